/*
 * Decodes image files into surfaces, either directly through load() or as jobs on worker threads.
 * A job goes into jobs_, which owns it, and into queue_, from which a worker pops it, decodes it
 * by one of four routes and marks it done; finish() then hands it over on its caller's thread.
 * mutex_ guards queue_, stopping_, each job's bands and its done flag, while three condition
 * variables signal new work, results and room for more bands. The jobs are started first, then
 * finish() drains them, joins the workers and leaves the loader ready for another round.
 */
#include "engine/image_loader.h"

#include "engine/image_ink.h"
#include "engine/png_rows.h"
#include "engine/sheet_atlas.h"
#include "engine/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace eng {

namespace {

// The first byte is widened before its shift because as an int a value of 0x80 or more would run
// into the sign bit.
uint32_t be32(const unsigned char* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

}  // namespace

DecodedImage& DecodedImage::operator=(DecodedImage&& o) noexcept {
    if (this != &o) {
        reset();
        owner_ = std::exchange(o.owner_, nullptr);
        view_ = std::exchange(o.view_, nullptr);
    }
    return *this;
}

// view_ borrows owner_'s pixels, so it goes first; freeing it leaves those pixels alone.
void DecodedImage::reset() {
    if (view_) SDL_FreeSurface(view_);
    if (owner_) SDL_FreeSurface(owner_);
    view_ = owner_ = nullptr;
}

DecodedImage DecodedImage::load(const std::string& file, uint32_t format, std::string& error) {
    DecodedImage d;
    SDL_Surface* raw = file.empty() ? nullptr : IMG_Load(file.c_str());
    if (!raw) {
        error = file.empty() ? "no file named" : IMG_GetError();
        return d;
    }
    d.owner_ = raw;
    if (raw->format->format == format) return d;
    const bool swapped = (raw->format->format == SDL_PIXELFORMAT_ABGR8888 && format == SDL_PIXELFORMAT_ARGB8888) ||
                         (raw->format->format == SDL_PIXELFORMAT_ARGB8888 && format == SDL_PIXELFORMAT_ABGR8888);
    // Only the order of red and blue differs, so each pixel is rewritten where it lies: 0xFF112233
    // keeps 0xFF002200, moves 0x33 up and 0x11 down, and becomes 0xFF332211. The view is made
    // before any pixel changes, so if that fails the conversion below still starts from intact
    // data.
    if (swapped) {
        d.view_ = SDL_CreateRGBSurfaceWithFormatFrom(raw->pixels, raw->w, raw->h, 32, raw->pitch, format);
        if (d.view_) {
            SDL_LockSurface(raw);
            for (int y = 0; y < raw->h; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(raw->pixels) + y * raw->pitch);
                for (int x = 0; x < raw->w; ++x) {
                    const uint32_t p = row[x];
                    row[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
                }
            }
            SDL_UnlockSurface(raw);
            return d;
        }
    }
    // raw must outlive the conversion that reads it. Overwriting owner_ drops d's claim on raw, so
    // it is freed once, here; a failed conversion leaves d empty.
    d.owner_ = SDL_ConvertSurfaceFormat(raw, format, 0);
    SDL_FreeSurface(raw);
    if (!d.owner_) error = SDL_GetError();
    return d;
}

std::optional<PixelSize> pngSize(const std::string& file) {
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then width at 16 and height at 20.
    unsigned char h[24];
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(h, kSignature, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return std::nullopt;
    const uint32_t w = be32(h + 16), ht = be32(h + 20);
    // Anything beyond what a texture can be is left to the ordinary decode to refuse.
    if (w == 0 || ht == 0 || w > 16384 || ht > 16384) return std::nullopt;
    return PixelSize{int(w), int(ht)};
}

ImageLoader::~ImageLoader() { stopWorkers(); }

// A size of 0 or a failed mapping leaves data null, which callers test before use.
ImageLoader::Job::Pages::Pages(size_t n) : bytes(n) {
    void* p = n ? mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) : MAP_FAILED;
    data = p == MAP_FAILED ? nullptr : static_cast<unsigned char*>(p);
}

ImageLoader::Job::Pages::~Pages() {
    if (data) munmap(data, bytes);
}

std::unique_ptr<ImageLoader::Job> ImageLoader::newJob(int id, std::string file, uint32_t format, int w, int h) {
    auto job = std::make_unique<Job>();
    job->id = id;
    job->file = std::move(file);
    job->format = format;
    job->w = w;
    job->h = h;
    return job;
}

void ImageLoader::start(int id, std::string file, uint32_t format, bool sheet, int frameW, int frameH) {
    auto job = newJob(id, std::move(file), format);
    job->sheet = sheet || frameW > 0 || frameH > 0;
    job->frameW = frameW;
    job->frameH = frameH;
    queue(std::move(job));
}

void ImageLoader::startInto(int id, std::string file, uint32_t format, unsigned char* dst, int pitch, int w, int h) {
    auto job = newJob(id, std::move(file), format, w, h);
    job->dst = dst;
    job->pitch = pitch;
    queue(std::move(job));
}

// Runs on a worker without the lock: once popped, the job's fields are this worker's alone until
// done is set.
DecodedImage ImageLoader::decodeInto(Job& job, std::string& error) {
    PngRows rows(job.file, job.format);
    if (rows.ok()) {
        // Checked before any row is written, since dst has room only for the size given to
        // startInto().
        if (rows.width() != job.w || rows.height() != job.h) {
            error = "its size differs from its header";
            return {};
        }
        if (!rows.read(job.dst, job.pitch, job.h)) {
            error = rows.error().empty() ? "damaged" : rows.error();
            return {};
        }
    } else {
        // What the row reader does not take decodes whole and is copied in.
        const DecodedImage whole = DecodedImage::load(job.file, job.format, error);
        const SDL_Surface* s = whole.get();
        if (!s) return {};
        if (s->w != job.w || s->h != job.h) {
            error = "its size differs from its header";
            return {};
        }
        for (int y = 0; y < s->h; ++y)
            std::memcpy(job.dst + size_t(y) * size_t(job.pitch), static_cast<const unsigned char*>(s->pixels) + y * s->pitch,
                        size_t(s->w) * 4);
    }
    DecodedImage view =
        DecodedImage::adopt(SDL_CreateRGBSurfaceWithFormatFrom(job.dst, job.w, job.h, 32, job.pitch, job.format));
    job.ink = std::make_unique<TextureInfo>();
    findInk(view.get(), *job.ink);
    return view;
}

void ImageLoader::startBands(int id, std::string file, uint32_t format, int w, int h) {
    auto job = newJob(id, std::move(file), format, w, h);
    job->banded = true;
    queue(std::move(job));
}

void ImageLoader::decodeBands(Job& job, std::string& error) {
    PngRows rows(job.file, job.format);
    if (!rows.ok()) {
        // Stored in the job directly, so work()'s own image stays empty and must not replace this
        // one.
        job.image = DecodedImage::load(job.file, job.format, error);  // handed over whole
        return;
    }
    if (rows.width() != job.w || rows.height() != job.h) {
        error = "its size differs from its header";
        return;
    }
    // Bands of about a megabyte, a few waiting at most; the alpha is kept to find the ink by.
    const int bandRows = std::max(1, (1 << 18) / job.w);
    // At a width of 1024 a band is 256 rows, or 1 MiB. The limit is tested after decoding, so a
    // worker can hold a fourth band while three wait.
    constexpr size_t kWaiting = 3;
    // One byte a pixel, a quarter of the picture's size, because the bands may already be freed
    // when the ink is looked for.
    const Job::Pages alpha(size_t(job.w) * size_t(job.h));
    if (!alpha.data) {
        error = "out of memory";
        return;
    }
    for (int y = 0; y < job.h; y += bandRows) {
        const int n = std::min(bandRows, job.h - y);
        Job::Rows band{y, n, Job::Pages(size_t(job.w) * size_t(n) * 4)};
        if (!band.pixels.data || !rows.read(band.pixels.data, job.w * 4, band.n)) {
            error = !band.pixels.data ? "out of memory" : rows.error().empty() ? "damaged" : rows.error();
            return;
        }
        const auto* px = reinterpret_cast<const uint32_t*>(band.pixels.data);
        unsigned char* a = alpha.data + size_t(y) * size_t(job.w);
        // Copied before the band is queued, as finish() may free its pixels from then on.
        for (size_t i = 0; i < size_t(job.w) * size_t(n); ++i) a[i] = px[i] >> 24;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // Stopping must also end this wait, or the join in stopWorkers() would hang on a full
            // job that nobody drains.
            bandTaken_.wait(lock, [&] { return stopping_ || job.bands.size() < kWaiting; });
            if (stopping_) return;
            job.bands.push_back(std::move(band));
        }
        doneSignal_.notify_all();
    }
    job.ink = std::make_unique<TextureInfo>();
    findInk(alpha.data, job.w, job.h, *job.ink);
}

void ImageLoader::queue(std::unique_ptr<Job> job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The raw pointer stays valid when jobs_ grows, because only the unique_ptr moves, not the
        // Job.
        queue_.push_back(job.get());
        jobs_.push_back(std::move(job));
    }
    // Threads are added one per job up to kThreads. workers_ needs no lock, as the workers never
    // touch it.
    if (workers_.size() < size_t(kThreads)) workers_.emplace_back([this] { work(); });
    wake_.notify_one();
}

void ImageLoader::work() {
    for (;;) {
        Job* job = nullptr;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Stopping alone does not end a worker: jobs still queued are run first, though a
            // banded one gives up after its first band.
            if (queue_.empty()) return;
            job = queue_.front();
            queue_.pop_front();
        }
        std::string error;
        DecodedImage image;
        std::unique_ptr<SheetLayout> layout;
        if (job->sheet) {
            PackedSheet packed = loadPackedSheet(job->file, job->format, job->frameW, job->frameH, error);
            image = std::move(packed.pixels);
            if (image.get()) layout = std::make_unique<SheetLayout>(std::move(packed.layout));
        } else if (job->dst) {
            image = decodeInto(*job, error);
        } else if (job->banded) {
            decodeBands(*job, error);
        } else {
            image = DecodedImage::load(job->file, job->format, error);
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // An empty image is skipped to keep the one decodeBands() may have stored.
            if (image.get()) job->image = std::move(image);
            job->layout = std::move(layout);
            job->error = std::move(error);
            job->done = true;
        }
        doneSignal_.notify_all();
    }
}

// The callbacks must not start further jobs: taken is sized once, from the jobs present on entry.
void ImageLoader::finish(const Take& take, const Band& band) {
    size_t handed = 0;
    std::vector<bool> taken(jobs_.size(), false);
    while (handed < jobs_.size()) {
        Job* ready = nullptr;
        std::deque<Job::Rows> rows;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            doneSignal_.wait(lock, [&] {
                for (size_t i = 0; i < jobs_.size(); ++i)
                    if (!taken[i] && (jobs_[i]->done || !jobs_[i]->bands.empty())) {
                        ready = jobs_[i].get();
                        // A job with rows waiting is not yet taken, even when done. Its rows go
                        // out in this pass and the job itself in a later one, so take always
                        // follows the last band.
                        if (ready->bands.empty()) taken[i] = true;
                        return true;
                    }
                return false;
            });
            // Swapped out under the lock and handed over outside it, so decoding goes on during
            // the callbacks.
            rows.swap(ready->bands);
        }
        if (!rows.empty()) {
            // The swap made room, so a worker waiting on a full job can go on. This holds without
            // a band callback too: the rows are then simply dropped.
            bandTaken_.notify_all();
            for (const Job::Rows& r : rows)
                if (band) band(ready->id, r.y, r.n, r.pixels.data, ready->w * 4);
            continue;
        }
        // Failed jobs count as well. The job is read without the lock from here, since its worker
        // writes nothing to it after setting done.
        ++handed;
        // Handed over and freed one at a time, so finished surfaces do not pile up in memory.
        take(ready->id, ready->image.get(), ready->layout.get(), ready->ink.get(), ready->error);
        ready->image = DecodedImage();
        ready->layout.reset();
    }
    stopWorkers();
    jobs_.clear();
}

void ImageLoader::stopWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock so that a worker between testing its condition and going to sleep
        // cannot miss the wake-up.
        stopping_ = true;
    }
    wake_.notify_all();
    bandTaken_.notify_all();
    for (auto& t : workers_) t.join();
    workers_.clear();
    // Cleared once all workers are joined, so threads started for a later round do not quit at
    // once.
    stopping_ = false;
}

}  // namespace eng
