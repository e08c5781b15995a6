#pragma once
// The observable-event trace: JSON lines, each with "t" (ms of the virtual clock) and "ev".
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

// A number for the trace and the store files: whole values print without a fraction (4000, not 4000.0).
nlohmann::json jsonNumber(double v);

class Trace {
public:
    Trace() = default;
    ~Trace();
    bool open(const std::string& path);  // false when the file cannot be written
    void setClock(std::function<double()> now) { now_ = std::move(now); }
    bool enabled() const { return file_ != nullptr || observer; }
    // Writes {"t":..,"ev":kind, ...fields}.
    void emit(const std::string& kind, nlohmann::json fields = nlohmann::json::object());
    std::function<void(const nlohmann::json&)> observer;  // tests watch events here

private:
    std::FILE* file_ = nullptr;
    std::function<double()> now_;
};

}  // namespace eng
