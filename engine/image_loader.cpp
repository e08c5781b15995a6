#include "engine/image_loader.h"

#include "engine/png_rows.h"
#include "engine/sheet_atlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <fstream>

namespace eng {

namespace {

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
    d.owner_ = SDL_ConvertSurfaceFormat(raw, format, 0);
    SDL_FreeSurface(raw);
    if (!d.owner_) error = SDL_GetError();
    return d;
}

std::optional<PixelSize> pngSize(const std::string& file) {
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

void ImageLoader::start(int id, std::string file, uint32_t format, bool sheet, int frameW, int frameH) {
    auto job = std::make_unique<Job>();
    job->id = id;
    job->file = std::move(file);
    job->format = format;
    job->sheet = sheet || frameW > 0 || frameH > 0;
    job->frameW = frameW;
    job->frameH = frameH;
    queue(std::move(job));
}

void ImageLoader::startInto(int id, std::string file, uint32_t format, unsigned char* dst, int pitch, int w, int h) {
    auto job = std::make_unique<Job>();
    job->id = id;
    job->file = std::move(file);
    job->format = format;
    job->dst = dst;
    job->pitch = pitch;
    job->w = w;
    job->h = h;
    queue(std::move(job));
}

DecodedImage ImageLoader::decodeInto(const Job& job, std::string& error) {
    PngRows rows(job.file, job.format);
    if (rows.ok()) {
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
    return DecodedImage::adopt(SDL_CreateRGBSurfaceWithFormatFrom(job.dst, job.w, job.h, 32, job.pitch, job.format));
}

void ImageLoader::queue(std::unique_ptr<Job> job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(job.get());
        jobs_.push_back(std::move(job));
    }
    if (workers_.size() < size_t(kThreads)) workers_.emplace_back([this] { work(); });
    wake_.notify_one();
}

void ImageLoader::work() {
    for (;;) {
        Job* job = nullptr;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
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
        } else {
            image = DecodedImage::load(job->file, job->format, error);
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            job->image = std::move(image);
            job->layout = std::move(layout);
            job->error = std::move(error);
            job->done = true;
        }
        doneSignal_.notify_all();
    }
}

void ImageLoader::finish(
    const std::function<void(int, const SDL_Surface*, const SheetLayout*, const std::string&)>& take) {
    size_t handed = 0;
    std::vector<bool> taken(jobs_.size(), false);
    while (handed < jobs_.size()) {
        Job* ready = nullptr;
        size_t index = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            doneSignal_.wait(lock, [&] {
                for (size_t i = 0; i < jobs_.size(); ++i)
                    if (!taken[i] && jobs_[i]->done) {
                        index = i;
                        return true;
                    }
                return false;
            });
            ready = jobs_[index].get();
        }
        taken[index] = true;
        ++handed;
        // Handed over and freed one at a time, so finished surfaces do not pile up in memory.
        take(ready->id, ready->image.get(), ready->layout.get(), ready->error);
        ready->image = DecodedImage();
        ready->layout.reset();
    }
    stopWorkers();
    jobs_.clear();
}

void ImageLoader::stopWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
    workers_.clear();
    stopping_ = false;
}

}  // namespace eng
