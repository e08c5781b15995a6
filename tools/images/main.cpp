// The image generator: draws every file of the inventory into the assets directory.
//   skelvane_imagegen --inventory images.json --texts images_texts.json --out DIR
//                     [--only TEXT] [--jobs N] [--contact FILE.png] [--characters FILE.png] [--stamp FILE]
#include "tools/images/contact_sheet.h"
#include "tools/images/drawers.h"
#include "tools/images/png_file.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;
using namespace imagegen;

namespace {

struct Options {
    std::string inventory, texts, out, only, contact, characters, stamp;
    unsigned jobs = 0;
};

// A whole number of threads from 1 to 256; anything else is refused with a message.
bool parseJobs(const std::string& text, unsigned& jobs) {
    unsigned long n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > 256) {
        std::cerr << "skelvane_imagegen: --jobs wants a whole number from 1 to 256, not '" << text << "'\n";
        return false;
    }
    jobs = unsigned(n);
    return true;
}

bool parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string jobs;
        bool ok = a == "--inventory" ? value(o.inventory)
                : a == "--texts"     ? value(o.texts)
                : a == "--out"       ? value(o.out)
                : a == "--only"      ? value(o.only)
                : a == "--contact"   ? value(o.contact)
                : a == "--characters" ? value(o.characters)
                : a == "--stamp"     ? value(o.stamp)
                : a == "--jobs"      ? (value(jobs) && parseJobs(jobs, o.jobs))
                                     : false;
        if (!ok) {
            std::cerr << "skelvane_imagegen: bad argument " << a << "\n";
            return false;
        }
    }
    if (o.inventory.empty() || o.out.empty()) {
        std::cerr << "usage: skelvane_imagegen --inventory FILE --texts FILE --out DIR [--only TEXT] [--jobs N]"
                     " [--contact FILE] [--characters FILE] [--stamp FILE]\n";
        return false;
    }
    return true;
}

// Draws one file; returns an empty string or the reason it failed.
std::string render(const ImageSpec& spec, const nlohmann::json& texts, const fs::path& outDir) {
    auto it = drawers().find(spec.draw);
    if (it == drawers().end()) return "no drawer named \"" + spec.draw + "\"";
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, spec.width, spec.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    Job job{spec, texts};
    it->second(cr, job);
    std::string error;
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) error = cairo_status_to_string(cairo_status(cr));
    cairo_destroy(cr);
    fs::path target = outDir / spec.path;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    fs::path temp = target;
    temp += ".tmp";
    if (error.empty()) {
        const std::string why = writePng(surface, temp.string());
        if (!why.empty()) error = why;
        else fs::rename(temp, target, ec);
        if (ec) error = "cannot rename: " + ec.message();
    }
    cairo_surface_destroy(surface);
    return error;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parseArgs(argc, argv, opt)) return 2;
    auto started = std::chrono::steady_clock::now();
    Inventory inv;
    nlohmann::json texts = nlohmann::json::object();
    try {
        inv = loadInventory(opt.inventory);
        if (!opt.texts.empty()) texts = readJsonFile(opt.texts).at("texts");
    } catch (const std::exception& e) {
        std::cerr << "skelvane_imagegen: " << e.what() << "\n";
        return 1;
    }
    std::vector<const ImageSpec*> todo;
    for (const auto& spec : inv.images)
        if (opt.only.empty() || spec.path.find(opt.only) != std::string::npos) todo.push_back(&spec);

#ifdef SKELVANE_LEAK_CHECK
    // Only for the leak checker: whatever way main returns, the font machinery goes too (this
    // thread's pango font map, cairo's font caches, fontconfig's). These debug resets assert when
    // anything still holds a font, which once failed a parallel build, so a normal build leaves
    // the caches to process exit.
    struct ReleaseFonts {
        ~ReleaseFonts() {
            pango_cairo_font_map_set_default(nullptr);
            cairo_debug_reset_static_data();
            FcFini();
        }
    } releaseFonts;
#endif
    // Warm up fontconfig and pango on this thread before the workers share them.
    {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
        cairo_t* cr = cairo_create(s);
        drawText(cr, "Aa 字", 0, 0, 8, 8, TextStyle{});
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    (void)drawers();

    unsigned workers = opt.jobs ? opt.jobs : std::max(1u, std::thread::hardware_concurrency());
    // The biggest files go first so no thread is left with a sheet at the end.
    std::stable_sort(todo.begin(), todo.end(), [](const ImageSpec* a, const ImageSpec* b) {
        return double(a->width) * a->height > double(b->width) * b->height;
    });
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex logLock;
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            for (size_t i = next++; i < todo.size(); i = next++) {
                std::string error = render(*todo[i], texts, opt.out);
                if (!error.empty()) {
                    std::lock_guard<std::mutex> lock(logLock);
                    std::cerr << "skelvane_imagegen: " << todo[i]->path << ": " << error << "\n";
                    ++failures;
                }
            }
        });
    for (auto& t : pool) t.join();
    if (failures) return 1;

    if (!opt.contact.empty()) {
        std::vector<std::string> paths;
        for (const auto* spec : todo) paths.push_back(spec->path);
        std::sort(paths.begin(), paths.end());
        if (!writeContactSheet(opt.out, paths, opt.contact)) {
            std::cerr << "skelvane_imagegen: cannot write the contact sheet " << opt.contact << "\n";
            return 1;
        }
    }
    if (!opt.characters.empty() && !writeCharacterSheet(opt.out, inv.characters, opt.characters)) {
        std::cerr << "skelvane_imagegen: cannot write the character sheet " << opt.characters << "\n";
        return 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("skelvane_imagegen: %zu images in %.1f s with %u threads\n", todo.size(), seconds, workers);
    if (!opt.stamp.empty()) {
        FILE* f = std::fopen(opt.stamp.c_str(), "w");
        if (f) { std::fprintf(f, "%zu images\n", todo.size()); std::fclose(f); }
    }
    return 0;
}
