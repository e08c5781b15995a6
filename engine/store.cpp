// Persistent boxes. A save never leaves a half-written box behind, and a bad file never stops the game.
#include "engine/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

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

// Moves a bad file out of the way under the first free name "<file>.damaged-<n>".
void moveAside(const std::string& path, const std::string& why) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        const std::string aside = path + ".damaged-" + std::to_string(n);
        if (fs::exists(aside, ec)) continue;
        fs::rename(path, aside, ec);
        if (ec)
            std::fprintf(stderr, "skelvane: %s is %s and could not be moved aside (%s); starting with an empty box\n",
                         path.c_str(), why.c_str(), ec.message().c_str());
        else
            std::fprintf(stderr, "skelvane: %s is %s; moved it to %s and started with an empty box\n", path.c_str(),
                         why.c_str(), aside.c_str());
        return;
    }
}

bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

void syncDir(const std::string& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Box::Box(std::string name, std::string path, Trace* trace)
    : name_(std::move(name)), path_(std::move(path)), trace_(trace) {
    load();
}

void Box::load() {
    std::error_code ec;
    // A temporary file means a save was cut short; the box file itself is still the last good one.
    fs::remove(path_ + ".tmp", ec);
    if (!fs::exists(path_, ec)) return;

    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        moveAside(path_, "unreadable");
        return;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    const nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        moveAside(path_, j.is_discarded() ? "damaged (not valid JSON)" : "damaged (not a JSON object)");
        return;
    }
    for (const auto& [k, v] : j.items()) {
        if (v.is_boolean())
            data_[k] = v.get<bool>();
        else if (v.is_number())
            data_[k] = v.get<double>();
        else if (v.is_string())
            data_[k] = v.get<std::string>();
        else
            std::fprintf(stderr, "skelvane: %s: dropped key '%s' (a %s is not a boolean, number or text)\n",
                         path_.c_str(), k.c_str(), v.type_name());
    }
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
    const nlohmann::json j = toJson(data_);
    const std::string text = j.dump(2) + "\n";
    const std::string tmp = path_ + ".tmp";
    bool ok = false;
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ok = writeAll(fd, text) && ::fsync(fd) == 0;
        ok = (::close(fd) == 0) && ok;
        if (ok) ok = std::rename(tmp.c_str(), path_.c_str()) == 0;
        if (ok) syncDir(fs::path(path_).parent_path().string());
    }
    if (!ok) {
        std::fprintf(stderr, "skelvane: could not save %s: %s\n", path_.c_str(), std::strerror(errno));
        std::error_code ec;
        fs::remove(tmp, ec);
        return false;
    }
    if (trace_) trace_->emit("save", {{"box", name_}, {"data", j}});
    return true;
}

Store::Store(std::string dataDir, Trace* trace) : dir_(std::move(dataDir)), trace_(trace) {
    if (dir_.empty()) dir_ = defaultDataDir();
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) std::fprintf(stderr, "skelvane: cannot create data dir %s: %s\n", dir_.c_str(), ec.message().c_str());
}

Box& Store::box(const std::string& name) {
    auto it = boxes_.find(name);
    if (it == boxes_.end())
        it = boxes_.emplace(name, std::make_unique<Box>(name, (fs::path(dir_) / (name + ".json")).string(), trace_))
                 .first;
    return *it->second;
}

bool Store::saveAll() {
    bool ok = true;
    for (auto& [name, b] : boxes_) ok = b->save() && ok;
    return ok;
}

std::string Store::defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return (fs::path(xdg) / "skelvane").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "skelvane").string();
    return "skelvane-data";
}

}  // namespace eng
