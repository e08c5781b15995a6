// skelvane: the game in a window, or headless for tests (see README.md, "The headless driver").
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/assets_location.h"
#include "app/driver.h"
#include "app/options.h"
#include "app/scene_table.h"
#include "engine/asset_folders.h"
#include "engine/script.h"
#include "shell/scene_registry.h"
#include "shell/startup.h"

namespace {

// False for anything but a readable regular file (a directory opens, but reads as nothing).
bool readFile(const std::string& path, std::string& out) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    out = ss.str();
    return true;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();
#ifdef __GLIBC__
    // Decoded images (up to 25 MB each) go straight back to the system when freed. By default the
    // allocator starts keeping blocks that large in its heap once one has been freed, and a match's
    // first frame then peaks up to 40 MB higher. The heap keeps up to 16 MB of free space, so the
    // frame's own buffers are reused, not handed back and faulted in again every frame.
    mallopt(M_MMAP_THRESHOLD, 8 << 20);
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
    std::string error;
    const auto opts = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!opts) {
        std::fprintf(stderr, "skelvane: %s\n%s", error.c_str(), app::usage());
        return 2;
    }
    if (opts->help) {
        std::fputs(app::help(), stdout);
        return 0;
    }
    if (opts->version) {
        std::printf("skelvane %s\n", SKELVANE_VERSION);
        return 0;
    }
    // The window runs in real time until it is closed; a frame count only makes sense headless.
    if (opts->frames && !opts->headless) {
        std::fprintf(stderr, "skelvane: --frames needs --headless\n");
        return 2;
    }
    if (!opts->headless) {
        std::string why;
        if (!eng::windowSystemAvailable(why)) {
            std::fprintf(stderr, "skelvane: no window can be opened (%s); use --headless for runs without a display\n",
                         why.c_str());
            return 1;
        }
    }

    // Before the engine exists: an unknown scene must not leave a data dir or a save behind.
    if (!opts->scene.empty()) {
        const auto names = game::SceneNames(app::GameScenes());
        if (std::find(names.begin(), names.end(), opts->scene) == names.end()) {
            std::fprintf(stderr, "skelvane: unknown scene '%s' (known: %s)\n", opts->scene.c_str(), joined(names).c_str());
            return 2;
        }
    }

    eng::Script script;
    if (!opts->scriptFile.empty()) {
        if (!opts->headless) {
            std::fprintf(stderr, "skelvane: --script needs --headless\n");
            return 2;
        }
        std::string text;
        if (!readFile(opts->scriptFile, text)) {
            std::fprintf(stderr, "skelvane: cannot read the script %s (want a readable file)\n",
                         opts->scriptFile.c_str());
            return 2;
        }
        auto parsed = eng::parseScript(text, opts->scriptFile, error);
        if (!parsed) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        script = std::move(*parsed);
    }
    if (!opts->traceFile.empty()) {
        // Fail before anything runs rather than run a test with nothing recorded.
        std::FILE* f = std::fopen(opts->traceFile.c_str(), "w");
        if (!f) {
            std::fprintf(stderr, "skelvane: cannot write the trace file %s\n", opts->traceFile.c_str());
            return 2;
        }
        std::fclose(f);
    }

    eng::EngineOptions eo;
    eo.headless = opts->headless;
    eo.dataDir = opts->dataDir;
    eo.assetsDir = opts->assetsDir.empty() ? app::defaultAssetsDir() : opts->assetsDir;
    eo.traceFile = opts->traceFile;
    eo.seed = opts->seed;
    eo.clockEpoch = opts->clock;
    eo.services = opts->services;
    if (const std::string missing = eng::missingAssetFolders(eo.assetsDir); !missing.empty())
        std::fprintf(stderr, "skelvane: no %s in the assets dir %s; the game runs without them\n", missing.c_str(),
                     eo.assetsDir.c_str());

    eng::Engine engine(eo);
    std::unique_ptr<eng::Backend> backend =
        opts->headless ? eng::makeHeadlessBackend() : eng::makeWindowBackend(engine, "Skelvane");
    if (!backend) {
        std::fprintf(stderr, "skelvane: cannot open a window (try --headless)\n");
        return 1;
    }
    // The window is up, so nothing else initialises SDL now: the sound device opens alongside the
    // rest of start-up.
    if (!opts->headless) engine.audio->startDevice();

    game::Game game(engine);
    const std::string first = opts->scene.empty() ? "loader" : opts->scene;
    game::StartUp(engine, game, app::GameScenes(), first);
    // Start-up is a safe point: the first scene is built now, at 0 ms, so its timeline counts from
    // the launch (the splash's 4000 ms hand-over happens at 4000 on the clock).
    engine.scenes->update(0);

    return opts->headless ? app::runHeadless(engine, *backend, script, opts->frames) : app::runWindow(engine, *backend, launched);
}
