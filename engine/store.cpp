// Persistent boxes. A save never leaves a half-written box behind, a bad file never stops the
// game, and nothing the player had is thrown away without a copy.
#include "engine/store.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/save_writer.h"
#include "engine/trace.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

nlohmann::json toJson(const std::map<std::string, Value>& data) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : data) {
        if (isBool(v))
            j[k] = std::get<bool>(v);
        else if (isNumber(v))
            j[k] = jsonNumber(std::get<double>(v));
        else if (isText(v))
            j[k] = std::get<std::string>(v);
    }
    return j;
}

std::string fileName(const std::string& path) { return fs::path(path).filename().string(); }

// Copy and process numbers have at most nine digits.
constexpr long kLastCopyNumber = 999'999'999;

// The number after prefix in a file name like "scores.json.damaged-12", when that is all it holds.
std::optional<long> numberAfter(const std::string& name, const std::string& prefix) {
    if (name.rfind(prefix, 0) != 0) return std::nullopt;
    const std::string digits = name.substr(prefix.size());
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    for (unsigned char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stol(digits);
}

enum class ReadResult { Ok, Missing, Unreadable };

// Reads a whole box file; on Unreadable, `why` says why. Only a regular file of at most
// Store::kMaxFileBytes is read: a FIFO would hold start-up up for ever, and a link to a device
// like /dev/zero never ends.
ReadResult readFile(const std::string& path, std::string& out, std::string& why) {
    // Opening a FIFO for reading waits for a writer unless told not to.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        why = std::strerror(errno);
        return ReadResult::Unreadable;
    }
    const std::string tooLarge = "larger than " + std::to_string(Store::kMaxFileBytes >> 20) + " MiB";
    struct stat st {};
    why.clear();
    if (::fstat(fd, &st) != 0)
        why = std::strerror(errno);
    else if (!S_ISREG(st.st_mode))
        why = "not a regular file";
    else if (st.st_size > off_t(Store::kMaxFileBytes))
        why = tooLarge;
    if (!why.empty()) {
        ::close(fd);
        return ReadResult::Unreadable;
    }
    out.clear();
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            ::close(fd);
            return ReadResult::Unreadable;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
        // The size it said it had is not a promise (it grew meanwhile, or it is a kernel file).
        if (out.size() > Store::kMaxFileBytes) {
            why = tooLarge;
            ::close(fd);
            return ReadResult::Unreadable;
        }
    }
    ::close(fd);
    return ReadResult::Ok;
}

// The numbers n of the existing "<file>.damaged-<n>" copies, oldest first.
std::vector<long> damagedCopies(const std::string& path) {
    std::vector<long> out;
    const std::string prefix = fileName(path) + ".damaged-";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path(), ec)) {
        if (auto n = numberAfter(entry.path().filename().string(), prefix)) out.push_back(*n);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string copyName(const std::string& path, long n) { return path + ".damaged-" + std::to_string(n); }

// Removes all but the newest `keep` copies, noting each one removed.
void keepNewest(const std::string& path, size_t keep, std::vector<std::string>& removed) {
    const std::vector<long> copies = damagedCopies(path);
    std::error_code ec;
    for (size_t i = 0; i + keep < copies.size(); ++i) {
        const std::string old = copyName(path, copies[i]);
        if (fs::remove(old, ec)) removed.push_back(fileName(old));
    }
}

// Moves a damaged file aside under a number above every earlier copy, so none is ever overwritten,
// and keeps only the newest few. Returns the line's middle part ("moved it to ..."), or nothing
// when the file could not be moved.
std::optional<std::string> moveAside(const std::string& path, std::string& error) {
    std::vector<long> copies = damagedCopies(path);
    long n = copies.empty() ? 1 : copies.back() + 1;
    std::vector<std::string> removed;
    bool renumbered = false;
    std::error_code ec;
    if (n <= kLastCopyNumber) {
        fs::rename(path, copyName(path, n), ec);
    } else {
        // The numbers have run out: the copies that stay are numbered again from 1, oldest first,
        // so the new one is again the highest. The file waits under a name no copy has meanwhile.
        const std::string parked = path + ".damaged-next";
        fs::rename(path, parked, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
        keepNewest(path, Store::kDamagedCopiesKept - 1, removed);
        long next = 1;
        for (long old : damagedCopies(path)) {
            std::error_code ignored;
            if (old != next && !fs::exists(copyName(path, next), ignored)) {
                fs::rename(copyName(path, old), copyName(path, next), ignored);
                renumbered = renumbered || !ignored;
            }
            ++next;
        }
        copies = damagedCopies(path);
        n = copies.empty() ? 1 : copies.back() + 1;
        if (n > kLastCopyNumber) {
            fs::rename(parked, path, ec);
            error = "no free number for a copy";
            return std::nullopt;
        }
        fs::rename(parked, copyName(path, n), ec);
    }
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    std::string said = "moved it to " + fileName(copyName(path, n));
    if (renumbered) said += " (the numbers ran out: the older copies are numbered from 1 again)";
    keepNewest(path, Store::kDamagedCopiesKept, removed);
    if (!removed.empty()) {
        said += " (only the newest " + std::to_string(Store::kDamagedCopiesKept) + " damaged copies are kept; removed";
        for (const auto& r : removed) said += " " + r;
        said += ")";
    }
    return said;
}

bool processAlive(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

// A temporary file left by a save that was cut short (its game was killed); the box file itself is
// still the last good one. The temporary files of games still running are theirs.
void removeStaleTemporaries(const std::string& path) {
    std::error_code ec;
    fs::remove(path + ".tmp", ec);  // the name before temporary files carried the process id
    for (const std::string& base : {path, path + ".bak"}) {
        const std::string prefix = fileName(base) + ".tmp-";
        for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path(), ec)) {
            const auto pid = numberAfter(entry.path().filename().string(), prefix);
            if (pid && !processAlive(*pid)) fs::remove(entry.path(), ec);
        }
    }
}

}  // namespace

Box::Box(std::string name, std::string path, Trace* trace, SaveWriter* writer)
    : name_(std::move(name)), path_(std::move(path)), trace_(trace), writer_(writer) {
    load();
}

bool Box::loadText(const std::string& text) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    data_.clear();
    damaged_.clear();
    for (const auto& [k, v] : j.items()) {
        if (v.is_boolean())
            data_[k] = v.get<bool>();
        else if (v.is_number())
            data_[k] = v.get<double>();
        else if (v.is_string())
            data_[k] = v.get<std::string>();
        else
            damaged_.push_back({k, v.type_name()});
    }
    return true;
}

void Box::load() {
    removeStaleTemporaries(path_);
    std::string text, unreadable;
    const ReadResult r = readFile(path_, text, unreadable);
    if (r == ReadResult::Missing) return;
    if (r == ReadResult::Unreadable) {
        // Not damaged: the player's data may be fine, so it is neither moved nor overwritten.
        std::fprintf(stderr, "skelvane: cannot read %s (%s); running on defaults and leaving the file as it is\n",
                     path_.c_str(), unreadable.c_str());
        readOnly_ = true;
        return;
    }
    if (loadText(text)) {
        onDisk_ = text;
        return;
    }

    const nlohmann::json probe = nlohmann::json::parse(text, nullptr, false);
    const std::string why = probe.is_discarded() ? "damaged (not valid JSON)" : "damaged (not a JSON object)";
    std::string error;
    const auto moved = moveAside(path_, error);
    if (!moved) {
        std::fprintf(stderr,
                     "skelvane: %s is %s and could not be moved aside (%s); running on defaults and leaving it "
                     "as it is\n",
                     path_.c_str(), why.c_str(), error.c_str());
        readOnly_ = true;
        return;
    }
    std::string backup;
    const bool restored = readFile(path_ + ".bak", backup, error) == ReadResult::Ok && loadText(backup);
    std::fprintf(stderr, "skelvane: %s is %s; %s and started %s\n", path_.c_str(), why.c_str(), moved->c_str(),
                 restored ? ("from the backup " + fileName(path_ + ".bak")).c_str()
                          : "with an empty box (no usable backup)");
}

Value Box::retrieve(const std::string& key) const {
    auto it = data_.find(key);
    return it == data_.end() ? Value{} : it->second;
}

void Box::store(const std::string& key, const Value& v) {
    if (isAbsent(v))
        data_.erase(key);
    else
        data_[key] = v;
}

bool Box::save() {
    if (readOnly_) return false;
    const nlohmann::json j = toJson(data_);
    std::string text = j.dump(2) + "\n";
    // The state being replaced becomes the backup; a save of the same state keeps the older one.
    SaveJob job{path_, text, onDisk_ != text ? onDisk_ : std::string()};
    onDisk_ = std::move(text);
    if (trace_) trace_->emitJson("save", {{"box", name_}, {"data", j}});
    writer_->enqueue(std::move(job));
    return true;
}

namespace {

// The data dir from the environment; `fallback` tells that neither variable could be used.
std::string dataDirFromEnvironment(bool& fallback) {
    fallback = false;
    // The base-directory rules: a relative path in XDG_DATA_HOME is invalid and ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return (fs::path(xdg) / "skelvane").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "skelvane").string();
    fallback = true;
    return "skelvane-data";
}

}  // namespace

Store::Store(std::string dataDir, Trace* trace)
    : dir_(std::move(dataDir)), trace_(trace), writer_(std::make_unique<SaveWriter>()) {
    if (dir_.empty()) {
        bool fallback = false;
        dir_ = dataDirFromEnvironment(fallback);
        std::error_code ec;
        if (fallback)
            std::fprintf(stderr, "skelvane: neither HOME nor XDG_DATA_HOME is set; keeping the game's data in %s\n",
                         fs::absolute(dir_, ec).string().c_str());
    }
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) std::fprintf(stderr, "skelvane: cannot create data dir %s: %s\n", dir_.c_str(), ec.message().c_str());
}

Store::~Store() = default;

Box& Store::box(const std::string& name) {
    auto it = boxes_.find(name);
    if (it == boxes_.end())
        it = boxes_
                 .emplace(name, std::make_unique<Box>(name, (fs::path(dir_) / (name + ".json")).string(), trace_,
                                                      writer_.get()))
                 .first;
    return *it->second;
}

bool Store::saveAll() {
    bool ok = true;
    // A box whose file could not be read is left alone on purpose, as start-up said.
    for (auto& [name, b] : boxes_)
        if (!b->readOnly()) ok = b->save() && ok;
    return flush() && ok;
}

bool Store::flush() { return writer_->flush(); }

void Store::setWriteDelay(std::chrono::milliseconds d) { writer_->setDelay(d); }

std::string Store::defaultDataDir() {
    bool fallback = false;
    return dataDirFromEnvironment(fallback);
}

}  // namespace eng
