// Box files are written here, away from the frame; the main thread only queues them.
#include "engine/save_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace eng {

namespace fs = std::filesystem;

namespace {

// One write may take fewer bytes than it was given, so the loop goes on from where the last one
// stopped: of 10 bytes with 4 taken, p moves on by 4 and 6 are left. Empty text succeeds without a
// write.
bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal that arrives before any byte is taken is not a failure, so the same range
            // is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The new name is an entry in the directory, so fsync on the file alone does not make the rename
// last through a power cut. A bare file name has an empty parent path, hence ".". Failure goes
// unreported because the rename has already happened.
void syncDir(const std::string& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string TemporaryPathFor(const std::string& path) { return path + ".tmp-" + std::to_string(::getpid()); }

bool WriteFileSafely(const std::string& path, const std::string& text) {
    const std::string tmp = TemporaryPathFor(path);
    bool ok = false;
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        // The data must be synced before the rename. Otherwise the new name could reach the disk
        // first, and a power cut would leave an empty or partial file under path.
        ok = writeAll(fd, text) && ::fsync(fd) == 0;
        // Takes the reason of a failed write or fsync before close can overwrite it.
        const int err = errno;
        ok = (::close(fd) == 0) && ok;
        if (!ok) errno = err;
        if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
        if (ok) syncDir(fs::path(path).parent_path().string());
    }
    if (!ok) {
        const int err = errno;
        std::error_code ec;
        fs::remove(tmp, ec);
        errno = err;
    }
    return ok;
}

bool KeepAsBackup(const std::string& path, const std::string& text) {
    const std::string backup = path + ".bak";
    const std::string tmp = TemporaryPathFor(backup);
    std::error_code ec;
    // link() refuses a name that exists, so a leftover from an earlier process with the same pid
    // has to go first.
    fs::remove(tmp, ec);
    // Both names now lead to the same data. The next save does not write into that data but
    // renames a new file over path, so the backup keeps the old contents.
    if (::link(path.c_str(), tmp.c_str()) == 0) {
        if (std::rename(tmp.c_str(), backup.c_str()) == 0) return true;  // the main save syncs the dir
        const int err = errno;
        fs::remove(tmp, ec);
        errno = err;
        return false;
    }
    return WriteFileSafely(backup, text);
}

// thread_ is the last member declared, so the mutex, the conditions and the queue exist before
// run() touches them.
SaveWriter::SaveWriter() : thread_([this] { run(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mu_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SaveWriter::enqueue(SaveJob job) {
    {
        std::lock_guard lock(mu_);
        bool merged = false;
        // Merging keeps at most one waiting job for a path, at its old place in the queue. A job
        // that run() has already taken is no longer here, so a newer save of that file is queued
        // as a new job.
        for (SaveJob& waiting : queue_)
            if (waiting.path == job.path) {
                waiting.text = std::move(job.text);
                merged = true;
                break;
            }
        if (!merged) queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

bool SaveWriter::flush() {
    std::unique_lock lock(mu_);
    // An empty queue is not enough: the job being written has already left it, and busy_ stands
    // for that one.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    const bool ok = !failed_;
    // Reading the failure clears it, so the next flush answers only for later writes.
    failed_ = false;
    return ok;
}

void SaveWriter::setDelay(std::chrono::milliseconds d) {
    std::lock_guard lock(mu_);
    delay_ = d;
}

void SaveWriter::run() {
    std::unique_lock lock(mu_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and everything is written
        SaveJob job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Copied while the lock is held, since setDelay() may change it during the sleep. The lock
        // is then released so that enqueue() never waits for the disk.
        const auto delay = delay_;
        lock.unlock();

        if (delay.count() > 0) std::this_thread::sleep_for(delay);
        // The backup first: a kill between the two writes leaves both files whole.
        bool ok = job.backup.empty() || KeepAsBackup(job.path, job.backup);
        if (!ok)
            std::fprintf(stderr, "skelvane: could not write the backup %s.bak: %s\n", job.path.c_str(),
                         std::strerror(errno));
        ok = WriteFileSafely(job.path, job.text);
        if (!ok) std::fprintf(stderr, "skelvane: could not save %s: %s\n", job.path.c_str(), std::strerror(errno));

        lock.lock();
        if (!ok) failed_ = true;
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace eng
