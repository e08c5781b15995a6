// JSON-lines trace of observable events.
#include "engine/trace.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>

namespace eng {

namespace {
nlohmann::json toJson(const TraceValue& v) {
    return std::visit([](const auto& x) { return nlohmann::json(x); }, v.data());
}
}  // namespace

// Whole values become int64, so 4000.0 prints as 4000 while 2.5 stays a double. The bound sits
// just under 2^53, where a double still holds each integer exactly and the cast fits. NaN and
// infinities fail isfinite first and stay doubles, which the JSON library writes as null.
TraceValue TraceValue::number(double v) {
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15) return static_cast<int64_t>(v);
    return v;
}

nlohmann::json jsonNumber(double v) { return toJson(TraceValue::number(v)); }

Trace::~Trace() {
    if (file_) std::fclose(file_);
}

// Truncates the target. If it cannot be opened, file_ is null and only an observer keeps the trace
// enabled.
bool Trace::open(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "w");
    path_ = path;
    failed_ = false;
    return file_ != nullptr;
}

void Trace::emit(const std::string& kind, const TraceFields& fields) {
    if (!enabled()) return;
    nlohmann::json object = nlohmann::json::object();
    for (const TraceField& f : fields) object.emplace(f.key, toJson(f.value));
    emitJson(kind, object);
}

void Trace::emitJson(const std::string& kind, const nlohmann::json& fields) {
    if (!enabled()) return;
    // Frame times are sums of 1000/60: round to the microsecond so frame 240 reads 4000.
    const double now = now_ ? std::round(now_() * 1000.0) / 1000.0 : 0.0;
    // Ordered, so "t" and "ev" lead the line; a plain json object would sort its keys.
    nlohmann::ordered_json line;
    line["t"] = jsonNumber(now);
    line["ev"] = kind;
    // Fields that are not an object are dropped, and one named "t" or "ev" would overwrite the
    // value set above.
    if (fields.is_object())
        for (auto& [k, v] : fields.items()) line[k] = v;
    if (file_) {
        // Invalid UTF-8 in a text is replaced; the default handler would throw here.
        const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        std::fputs(text.c_str(), file_);
        std::fputc('\n', file_);
        // A crash still leaves every event before it on disk.
        if ((std::fflush(file_) != 0 || std::ferror(file_)) && !failed_) {
            failed_ = true;
            std::fprintf(stderr, "skelvane: cannot write the trace file %s (%s)\n", path_.c_str(), std::strerror(errno));
        }
    }
    if (observer) observer(nlohmann::json(line));
}

}  // namespace eng
