#pragma once
// Persistent named boxes of key-value pairs, one JSON object per box at <dataDir>/<box>.json.
// A save is traced and queued at once, then written on the store's writer thread by the crash-safe
// protocol (temporary file, fsync, rename, directory fsync); the state it replaces is kept as
// <box>.json.bak. A damaged file is moved aside (the newest few copies are kept) and the box starts
// from its backup, else empty; a file that cannot be read (permissions, not a regular file, too
// large) is left alone and never written.
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/value.h"

namespace eng {

class Trace;
class SaveWriter;

class Box {
public:
    Box(std::string name, std::string path, Trace* trace, SaveWriter* writer);
    Value retrieve(const std::string& key) const;
    void store(const std::string& key, const Value& v);  // absent removes the key
    // Traces the box and queues it for writing. False when the box is never written (its file
    // could not be read); a write that fails later is reported on stderr and by Store::flush().
    bool save();
    const std::map<std::string, Value>& data() const { return data_; }
    const std::string& name() const { return name_; }

    // A key the file held with a value that is no boolean, number or text (null, a list, an
    // object), with that value's JSON type. It reads as absent; its owner decides what replaces it.
    struct DamagedKey {
        std::string key, type;
    };
    const std::vector<DamagedKey>& damagedKeys() const { return damaged_; }
    bool readOnly() const { return readOnly_; }

private:
    void load();
    bool loadText(const std::string& text);  // false when it is not a JSON object
    std::string name_, path_;
    Trace* trace_;
    SaveWriter* writer_;
    std::map<std::string, Value> data_;
    std::vector<DamagedKey> damaged_;
    std::string onDisk_;  // what the box file holds (as far as this process knows): the next backup
    bool readOnly_ = false;
};

class Store {
public:
    Store(std::string dataDir, Trace* trace);
    ~Store();  // writes everything saved so far
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    Box& box(const std::string& name);  // opened (loaded) on first use
    bool saveAll();                      // saves every open box (not those left alone) and waits
    // Waits until every save so far is on disk; false when one could not be written since the
    // last flush. The engine calls it at scene changes and the run loops at exit.
    bool flush();
    void setWriteDelay(std::chrono::milliseconds d);  // slows every write (benchmarks, tests)
    const std::string& dataDir() const { return dir_; }
    // $XDG_DATA_HOME/skelvane when XDG_DATA_HOME is an absolute path, else ~/.local/share/skelvane;
    // with neither, ./skelvane-data (start-up says so).
    static std::string defaultDataDir();

    static constexpr int kDamagedCopiesKept = 3;
    // A box holds a few kilobytes; a file much larger is no box and is not read (nor moved).
    static constexpr std::size_t kMaxFileBytes = std::size_t(4) << 20;

private:
    std::string dir_;
    Trace* trace_;
    std::unique_ptr<SaveWriter> writer_;
    std::map<std::string, std::unique_ptr<Box>> boxes_;
};

}  // namespace eng
