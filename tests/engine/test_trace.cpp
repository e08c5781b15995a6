// The trace's lines: what the game's event sites hand over prints as JSON would print it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/trace.h"

namespace {

// Collects the text a trace writes, so that tests can compare whole lines. Each test passes a
// callback that emits events; the helper opens a trace on a temporary file, fixes its clock, runs
// the callback and returns the file's contents. The trace goes out of scope before the file is
// read, so the result doesn't depend on when lines are flushed. The process id in the name keeps
// test processes running side by side apart.
std::string traceLines(const std::function<void(eng::Trace&)>& emit) {
    const auto path = std::filesystem::temp_directory_path() / ("trace_test_" + std::to_string(getpid()) + ".jsonl");
    {
        eng::Trace trace;
        EXPECT_TRUE(trace.open(path.string()));
        // 240 frames of 1000/60 ms make 4000, which the expected lines show without a fraction.
        trace.setClock([] { return 1000.0 / 60.0 * 240; });
        emit(trace);
    }
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return text;
}

TEST(Trace, FieldsKeepTheirJsonTypesAndPrintInKeyOrder) {
    const unsigned big = UINT_MAX;
    const std::string line = traceLines([&](eng::Trace& t) {
        t.emit("kinds", {{"int", 3}, {"double", 2.0}, {"fraction", 0.25}, {"flag", true}, {"text", "x"},
                         {"string", std::string("y")}, {"negative", int64_t{-5}}, {"unsigned", big}});
    });
    // The time and event name lead, outside the key order. 2.0 keeps its fraction so it still
    // reads as a double, and UINT_MAX would show as -1 if it were narrowed to a signed int.
    EXPECT_EQ(line,
              "{\"t\":4000,\"ev\":\"kinds\",\"double\":2.0,\"flag\":true,\"fraction\":0.25,\"int\":3,"
              "\"negative\":-5,\"string\":\"y\",\"text\":\"x\",\"unsigned\":4294967295}\n");
}

TEST(Trace, NoFieldsAndJsonFieldsAndTheObserver) {
    std::vector<nlohmann::json> seen;
    const std::string lines = traceLines([&](eng::Trace& t) {
        t.observer = [&](const nlohmann::json& j) { seen.push_back(j); };
        t.emit("bare");
        t.emit("twice", {{"a", 1}, {"a", 2}});  // the first of a repeated key, as a JSON literal keeps it
        // A braced list of pairs that start with a string becomes an object, while {1, 2} becomes
        // an array.
        t.emitJson("nested", {{"data", {{"k", {1, 2}}}}});
    });
    EXPECT_EQ(lines,
              "{\"t\":4000,\"ev\":\"bare\"}\n"
              "{\"t\":4000,\"ev\":\"twice\",\"a\":1}\n"
              "{\"t\":4000,\"ev\":\"nested\",\"data\":{\"k\":[1,2]}}\n");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1]["a"], 1);
    EXPECT_EQ(seen[2]["data"]["k"][1], 2);
}

}  // namespace
