// No window and no device: input comes from the driver's script, frames are drawn only for snapshots.
#include "engine/backend.h"
#include "engine/render.h"

namespace eng {

namespace {
class HeadlessBackend : public Backend {
public:
    bool pump(Engine&) override { return true; }
    void present(Engine&) override {}
    bool snapshot(Engine& engine, const std::string& pngPath) override { return renderSnapshotPng(engine, pngPath); }
};
}  // namespace

std::unique_ptr<Backend> makeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace eng
