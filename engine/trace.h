#pragma once
// The observable-event trace: JSON lines, each with "t" (ms of the virtual clock) and "ev".
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

// A number for the trace and the store files: whole values print without a fraction (4000, not 4000.0).
nlohmann::json jsonNumber(double v);

// One field of a traced event: a flag, a number, a text or a list of texts. Integers stay
// integers and doubles doubles, so a field prints as JSON would print the value it was given. Its
// own small type, so the game's many event sites need no JSON library.
class TraceValue {
public:
    using Data = std::variant<bool, std::int64_t, std::uint64_t, double, std::string, std::vector<std::string>>;
    template <class T>
        requires std::is_arithmetic_v<T>
    TraceValue(T v) : data_(convert(v)) {}
    TraceValue(std::string s) : data_(std::move(s)) {}
    TraceValue(const char* s) : data_(std::string(s)) {}
    TraceValue(std::string_view s) : data_(std::string(s)) {}
    TraceValue(std::vector<std::string> texts) : data_(std::move(texts)) {}
    // A number printed as jsonNumber prints it: whole values without a fraction.
    static TraceValue number(double v);
    const Data& data() const { return data_; }

private:
    template <class T>
    static Data convert(T v) {
        if constexpr (std::is_same_v<T, bool>) return v;
        else if constexpr (std::is_floating_point_v<T>) return static_cast<double>(v);
        else if constexpr (std::is_signed_v<T>) return static_cast<std::int64_t>(v);
        else return static_cast<std::uint64_t>(v);
    }
    Data data_;
};

struct TraceField {
    std::string key;
    TraceValue value;
};
// Written in key order, as a JSON object holds them.
using TraceFields = std::vector<TraceField>;

class Trace {
public:
    Trace() = default;
    ~Trace();
    bool open(const std::string& path);  // false when the file cannot be written
    // True once a line could not be written (the disk is full, the file is gone): the trace is
    // incomplete. The first failure is reported on stderr.
    bool failed() const { return failed_; }
    void setClock(std::function<double()> now) { now_ = std::move(now); }
    bool enabled() const { return file_ != nullptr || observer; }
    // Writes {"t":..,"ev":kind, ...fields}.
    void emit(const std::string& kind, const TraceFields& fields = {});
    // The same with any JSON object as the fields (lists, nested objects); needs <nlohmann/json.hpp>.
    void emitJson(const std::string& kind, const nlohmann::json& fields);
    std::function<void(const nlohmann::json&)> observer;  // tests watch events here

private:
    std::FILE* file_ = nullptr;
    std::string path_;
    bool failed_ = false;
    std::function<double()> now_;
};

}  // namespace eng
