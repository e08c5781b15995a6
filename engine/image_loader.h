#pragma once
// Decoding image files: in the caller's thread, or on a few worker threads while a frame is being
// built, so a scene's first frame waits for its largest image rather than for all of them one
// after another.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace eng {

struct SheetLayout;
struct TextureInfo;

struct PixelSize {
    int w = 0, h = 0;
};

// The size a PNG file declares in its header, without decoding it; nothing for any other file.
std::optional<PixelSize> pngSize(const std::string& file);

// A decoded image in the pixel format asked for (ARGB8888 or ABGR8888). A PNG decodes as
// ABGR8888; the other order is made by swapping red and blue in place, seen through a second
// surface, so a large sheet is never copied whole.
class DecodedImage {
public:
    DecodedImage() = default;
    DecodedImage(DecodedImage&& o) noexcept
        : owner_(std::exchange(o.owner_, nullptr)), view_(std::exchange(o.view_, nullptr)) {}
    DecodedImage& operator=(DecodedImage&& o) noexcept;
    DecodedImage(const DecodedImage&) = delete;
    DecodedImage& operator=(const DecodedImage&) = delete;
    ~DecodedImage() { reset(); }

    // Empty on failure, with error saying why.
    static DecodedImage load(const std::string& file, uint32_t format, std::string& error);
    static DecodedImage adopt(SDL_Surface* owned) {
        DecodedImage d;
        d.owner_ = owned;
        return d;
    }
    SDL_Surface* get() const { return view_ ? view_ : owner_; }

private:
    void reset();
    SDL_Surface* owner_ = nullptr;
    SDL_Surface* view_ = nullptr;
};

class ImageLoader {
public:
    ImageLoader() = default;
    ~ImageLoader();  // waits for the decodes still running and frees what they made
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    // Starts decoding file into format; the result comes back from finish() under this id. A sheet
    // (frameW or frameH above 0, or sheet set) comes back packed (sheet_atlas.h), the whole
    // decoded sheet freed on the worker.
    void start(int id, std::string file, uint32_t format, bool sheet = false, int frameW = 0, int frameH = 0);
    // Decodes file straight into w × h pixels at dst, pitch bytes a row, which stay the caller's and
    // must outlive finish(); finish() hands over a surface viewing them (null, with error, when the
    // file does not hold such a picture).
    void startInto(int id, std::string file, uint32_t format, unsigned char* dst, int pitch, int w, int h);
    // Decodes file (w × h) a band of rows at a time, handed over by finish() as they come, so only
    // a few bands wait beside the texture they go to.
    void startBands(int id, std::string file, uint32_t format, int w, int h);
    bool busy() const { return !jobs_.empty(); }

    // Waits for every started decode and hands each over as it completes: a banded one's rows
    // through band as they come, then take with no surface. Surface, layout (a sheet's) and ink
    // (the image's, when the worker found it) belong to the callee only for the call and may be
    // null; on failure error says why.
    using Take = std::function<void(int id, const SDL_Surface* image, const SheetLayout* layout, const TextureInfo* ink,
                                    const std::string& error)>;
    using Band = std::function<void(int id, int y, int rows, const unsigned char* pixels, int pitch)>;
    void finish(const Take& take, const Band& band = {});

    static constexpr int kThreads = 2;  // two at once: each more holds another decoded sheet in memory

private:
    struct Job {
        int id = 0;
        std::string file;
        uint32_t format = 0;
        bool sheet = false;
        int frameW = 0, frameH = 0;
        unsigned char* dst = nullptr;
        bool banded = false;
        int pitch = 0, w = 0, h = 0;
        // Memory straight from the system: a band is made on a worker and freed on the calling
        // thread, and a heap block would stay in the worker's heap once freed.
        struct Pages {
            explicit Pages(size_t bytes);
            Pages(Pages&& o) noexcept : data(std::exchange(o.data, nullptr)), bytes(std::exchange(o.bytes, 0)) {}
            Pages& operator=(Pages&&) = delete;
            ~Pages();
            unsigned char* data = nullptr;
            size_t bytes = 0;
        };
        struct Rows {
            int y = 0, n = 0;
            Pages pixels;
        };
        std::deque<Rows> bands;  // decoded, not yet handed over
        std::unique_ptr<TextureInfo> ink;
        DecodedImage image;
        std::unique_ptr<SheetLayout> layout;
        std::string error;
        bool done = false;
    };
    static std::unique_ptr<Job> newJob(int id, std::string file, uint32_t format, int w = 0, int h = 0);
    void work();
    void queue(std::unique_ptr<Job> job);
    static DecodedImage decodeInto(Job& job, std::string& error);
    void decodeBands(Job& job, std::string& error);
    void stopWorkers();

    std::mutex mutex_;
    std::condition_variable wake_, doneSignal_, bandTaken_;
    std::vector<std::unique_ptr<Job>> jobs_;
    std::deque<Job*> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace eng
