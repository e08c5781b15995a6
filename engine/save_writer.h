#pragma once
// The store's writer thread: box files are written off the frame, in the order they were saved,
// each by the crash-safe protocol (temporary file, fsync, rename, directory fsync).
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace eng {

struct SaveJob {
    std::string path, text;
    // The state the file holds becomes <path>.bak first. The caller passes that state: it is what
    // gets written when the file system cannot link the old file under the new name.
    std::string backup;  // empty: keep the backup as it is
};

class SaveWriter {
public:
    SaveWriter();
    ~SaveWriter();  // writes what is queued, then stops
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // A newer save of a file still waiting in the queue replaces it there: only the latest state
    // of a box needs to reach the disk, and the backup stays what the disk holds.
    void enqueue(SaveJob job);
    // Waits until everything queued is on disk; false when a write failed since the last flush.
    bool flush();
    // Slows every write by this much (benchmarks and tests of slow disks).
    void setDelay(std::chrono::milliseconds d);

private:
    void run();
    std::mutex mu_;
    std::condition_variable wake_, idle_;
    std::deque<SaveJob> queue_;
    bool busy_ = false, stop_ = false, failed_ = false;
    std::chrono::milliseconds delay_{0};
    std::thread thread_;
};

// One file by the crash-safe protocol, through a temporary file unique to this process.
// False (with errno set) when it could not be written; the old file is then untouched.
bool WriteFileSafely(const std::string& path, const std::string& text);
// Makes the file as it stands the backup <path>.bak (a hard link, renamed into place; the file's
// data was synced when it was written), else writes text there by the protocol above.
bool KeepAsBackup(const std::string& path, const std::string& text);
// "<path>.tmp-<pid>": two games running at once never share a temporary file.
std::string TemporaryPathFor(const std::string& path);

}  // namespace eng
