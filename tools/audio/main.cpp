// The audio half of the asset generator: reads the inventory and writes every sound and music file,
// then the manifest of their lengths.
//   skelvane_audio_gen INVENTORY.json ASSETS_DIR [--only TEXT] [--verbose]
#include <algorithm>
#include <atomic>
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

// Longest jobs first so the pool finishes together.
int cost(const audiogen::AudioEntry& e) {
    // Only the order of these numbers matters.
    if (e.what == "music") return 3;
    if (e.what == "umpire" || e.what == "voice") return 1;
    return 2;
}

}  // namespace

// Loads the inventory, renders the chosen entries on a pool of threads, then writes the manifest.
// Returns 2 for bad arguments, 1 if the inventory, a render or the manifest failed, and 0
// otherwise. One failed render does not stop the others.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s INVENTORY.json ASSETS_DIR [--only TEXT] [--verbose]\n", argv[0]);
        return 2;
    }
    std::string only;
    bool verbose = false;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        // A last --only with no text after it falls through to the unknown option error.
        if (a == "--only" && i + 1 < argc) only = argv[++i];
        else if (a == "--verbose") verbose = true;
        else {
            std::fprintf(stderr, "%s: unknown option %s\n", argv[0], a.c_str());
            return 2;
        }
    }
    std::string error;
    auto inventory = audiogen::loadInventory(argv[1], error);
    if (!inventory) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
        return 1;
    }
    std::vector<audiogen::AudioEntry> jobs;
    for (const auto& e : *inventory)
        if (only.empty() || e.path.find(only) != std::string::npos) jobs.push_back(e);
    // Being stable, the sort keeps inventory order among jobs of equal cost.
    std::stable_sort(jobs.begin(), jobs.end(), [](const auto& a, const auto& b) { return cost(a) > cost(b); });

    const auto t0 = std::chrono::steady_clock::now();
    std::atomic<std::size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex printing;
    // One slot per job, sized before the threads start, so workers write without a lock and the
    // verbose list comes out in job order.
    std::vector<std::string> lines(jobs.size());
    auto worker = [&] {
        // The atomic increment hands each index to a single worker; a worker stops when its index
        // passes the end.
        for (std::size_t i; (i = next++) < jobs.size();) {
            const audiogen::RenderResult r = audiogen::renderEntry(jobs[i], argv[2]);
            lines[i] = r.message;
            if (!r.ok) {
                ++failures;
                std::lock_guard<std::mutex> lock(printing);
                std::fprintf(stderr, "audio: %s\n", r.message.c_str());
            }
        }
    };
    // The reported core count may be 0, hence the minimum of one thread. With 8 cores and 3 jobs,
    // 3 threads start.
    const unsigned n = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), unsigned(jobs.size())));
    std::vector<std::thread> pool;
    for (unsigned k = 0; k < n; ++k) pool.emplace_back(worker);
    // All workers must be done before their messages are read and the files measured.
    for (auto& t : pool) t.join();
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    if (verbose)
        for (const auto& l : lines) std::printf("%s\n", l.c_str());
    // Takes the whole inventory, not the filtered jobs, so an --only run does not drop the other
    // files from the manifest.
    if (!audiogen::writeLengthsManifest(*inventory, argv[2], error)) {
        std::fprintf(stderr, "audio: lengths manifest: %s\n", error.c_str());
        ++failures;
    }
    std::printf("audio: %zu files in %.1f s on %u threads, %d failed\n", jobs.size(), secs, n, failures.load());
    return failures ? 1 : 0;
}
