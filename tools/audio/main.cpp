// The audio half of the asset generator: reads the inventory and writes every sound and music file,
// then the manifest of their lengths.
//   skelvane_audio_gen INVENTORY.json ASSETS_DIR [--only TEXT] [--jobs N] [--verbose]
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/audio/inventory.h"
#include "tools/audio/lengths_manifest.h"
#include "tools/audio/render_entry.h"

namespace {

constexpr const char* kUsage =
    "usage: skelvane_audio_gen INVENTORY.json ASSETS_DIR [--only TEXT] [--jobs N] [--verbose]\n";

struct Options {
    std::string inventory, assets, only;
    unsigned jobs = 0;  // 0: one thread a core
    bool verbose = false;
};

// Longest jobs first so the pool finishes together.
int cost(const audiogen::AudioEntry& e) {
    // Only the order of these ranks matters; whatever is neither music nor speech falls in
    // between.
    if (e.what == "music") return 3;
    if (e.what == "umpire" || e.what == "voice") return 1;
    return 2;
}

// The options go anywhere among the two file arguments. False, having said why, on anything else.
bool parseArgs(int argc, char** argv, Options& o) {
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given last has no value, so it falls through to the unknown-option branch,
        // which adds the hint. Otherwise the next argument is taken as it stands, even if it
        // starts with a dash.
        const bool hasValue = i + 1 < argc;
        if (a == "--only" && hasValue) {
            o.only = argv[++i];
        } else if (a == "--jobs" && hasValue) {
            const std::string text = argv[++i];
            unsigned long n = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            // Parsing stops at the first character that is not a digit, so the end check is what
            // rejects "8x". Zero is refused because Options keeps it for "not given".
            if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > 256) {
                std::fprintf(stderr, "skelvane_audio_gen: --jobs wants a whole number from 1 to 256, not '%s'\n",
                             text.c_str());
                return false;
            }
            o.jobs = unsigned(n);
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a.rfind("-", 0) == 0 && a != "-") {
            std::fprintf(stderr, "skelvane_audio_gen: unknown option %s%s\n", a.c_str(),
                         a == "--only" || a == "--jobs" ? " (it needs a value)" : "");
            return false;
        } else {
            files.push_back(a);
        }
    }
    // No message is printed for a wrong file count; the usage text from main has to do.
    if (files.size() != 2) return false;
    o.inventory = files[0];
    o.assets = files[1];
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parseArgs(argc, argv, opt)) {
        std::fputs(kUsage, stderr);
        // Exit code 2 means a bad command line; 1 means the inventory, a render or the manifest
        // failed.
        return 2;
    }
    const std::string& only = opt.only;
    const bool verbose = opt.verbose;
    std::string error;
    auto inventory = audiogen::loadInventory(opt.inventory, error);
    if (!inventory) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
        return 1;
    }
    std::vector<audiogen::AudioEntry> jobs;
    // A plain, case-sensitive substring match on the path; no filter selects everything.
    for (const auto& e : *inventory)
        if (only.empty() || e.path.find(only) != std::string::npos) jobs.push_back(e);
    // Stable, so entries of equal cost keep their inventory order.
    std::stable_sort(jobs.begin(), jobs.end(), [](const auto& a, const auto& b) { return cost(a) > cost(b); });

    const auto t0 = std::chrono::steady_clock::now();
    std::atomic<std::size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex printing;
    std::vector<std::string> lines(jobs.size());
    auto worker = [&] {
        // The atomic increment hands each index to exactly one thread. A worker stops when it
        // draws an index past the end, so the counter finishes above the job count.
        for (std::size_t i; (i = next++) < jobs.size();) {
            const audiogen::RenderResult r = audiogen::renderEntry(jobs[i], opt.assets);
            // Needs no lock: the vector already has its full size and each slot is written by one
            // thread only.
            lines[i] = r.message;
            if (!r.ok) {
                ++failures;
                std::lock_guard<std::mutex> lock(printing);
                std::fprintf(stderr, "audio: %s\n", r.message.c_str());
            }
        }
    };
    const unsigned threads = opt.jobs ? opt.jobs : std::thread::hardware_concurrency();
    // Never more threads than jobs: 8 threads for 3 jobs become 3. The lower bound of 1 also
    // covers hardware_concurrency() returning 0 when it cannot tell.
    const unsigned n = std::max(1u, std::min<unsigned>(threads, unsigned(jobs.size())));
    std::vector<std::thread> pool;
    for (unsigned k = 0; k < n; ++k) pool.emplace_back(worker);
    // All workers must finish before the lines are read and the written files are measured.
    for (auto& t : pool) t.join();
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    if (verbose)
        for (const auto& l : lines) std::printf("%s\n", l.c_str());
    // Gets the whole inventory rather than the filtered jobs, and runs even after failed renders.
    if (!audiogen::writeLengthsManifest(*inventory, opt.assets, error)) {
        std::fprintf(stderr, "audio: lengths manifest: %s\n", error.c_str());
        ++failures;
    }
    std::printf("audio: %zu files in %.1f s on %u threads, %d failed\n", jobs.size(), secs, n, failures.load());
    return failures ? 1 : 0;
}
