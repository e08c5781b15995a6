#pragma once
// Decodes image files on a few worker threads while a frame is being built, so a scene's first
// frame waits for its largest image rather than for all of them one after another.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace eng {

struct PixelSize {
    int w = 0, h = 0;
};

// The size a PNG file declares in its header, without decoding it; nothing for any other file.
std::optional<PixelSize> pngSize(const std::string& file);

class ImageLoader {
public:
    ImageLoader() = default;
    ~ImageLoader();  // waits for the decodes still running and frees what they made
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    // Starts decoding file; the result comes back from finish() under this id.
    void start(int id, std::string file);
    bool busy() const { return !jobs_.empty(); }

    // Waits for every started decode and hands each over as it completes. The surface holds ARGB8888
    // pixels (whatever its format field says) and belongs to the callee only for the call; on
    // failure it is null and error says why.
    void finish(const std::function<void(int id, const SDL_Surface* argb, const std::string& error)>& take);

    static constexpr int kThreads = 2;  // two at once: each more holds another decoded sheet in memory

private:
    struct Job {
        int id = 0;
        std::string file;
        SDL_Surface* surface = nullptr;
        std::string error;
        bool done = false;
    };
    void work();
    void stopWorkers();

    std::mutex mutex_;
    std::condition_variable wake_, doneSignal_;
    std::vector<std::unique_ptr<Job>> jobs_;
    std::deque<Job*> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace eng
