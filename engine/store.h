#pragma once
// Persistent named boxes of key-value pairs, one JSON object per box at <dataDir>/<box>.json.
// Saving is crash-safe (temporary file, flush, fsync, rename); a damaged file is moved aside,
// reported on one stderr line, and the box starts empty.
#include <map>
#include <memory>
#include <string>

#include "engine/value.h"

namespace eng {

class Trace;

class Box {
public:
    Box(std::string name, std::string path, Trace* trace);
    Value retrieve(const std::string& key) const;
    void store(const std::string& key, const Value& v);  // absent removes the key
    bool save();                                          // false when the file could not be written
    const std::map<std::string, Value>& data() const { return data_; }
    const std::string& name() const { return name_; }

private:
    void load();
    std::string name_, path_;
    Trace* trace_;
    std::map<std::string, Value> data_;
};

class Store {
public:
    Store(std::string dataDir, Trace* trace);
    Box& box(const std::string& name);  // opened (loaded) on first use
    bool saveAll();                      // saves every open box; false when one failed
    const std::string& dataDir() const { return dir_; }
    static std::string defaultDataDir();  // $XDG_DATA_HOME/skelvane or ~/.local/share/skelvane

private:
    std::string dir_;
    Trace* trace_;
    std::map<std::string, std::unique_ptr<Box>> boxes_;
};

}  // namespace eng
