// Box files that are no plain files (a FIFO, a link to a device, a folder), files far too large,
// and damaged copies once their numbers run out. Each is one line on stderr; the box runs on its
// defaults and whatever is at the path stays as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store.h"
#include "tests/file_text.h"
#include "tests/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Sorted because directory iteration has no fixed order, so callers can compare whole lists.
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(StoreOddFiles, WhatIsNoPlainBoxFileIsLeftAloneAndTheBoxRunsOnDefaults) {
    // A FIFO with no writer used to block start-up for ever: a hang fails here instead.
    ::alarm(30);
    // make puts the odd thing at the path it is given; why is the reason expected in brackets in
    // the error line.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* why;
    };
    const Case cases[] = {
        {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
        {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file"},
        {"huge",
         [](const fs::path& p) {
             std::ofstream(p) << R"({"Coins": 1})";
             // One byte over the limit is enough for refusal. The size is set after the stream
             // above has closed, so the file keeps its opening text and grows with zeros.
             fs::resize_file(p, eng::Store::kMaxFileBytes + 1);  // sparse: nothing is really written
         },
         "larger than 4 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testdir::Private tmp(std::string("odd-") + c.name);
        const fs::path& dir = tmp.path;
        const fs::path file = dir / "scores.json";
        c.make(file);
        // symlink_status looks at the link itself, so the device case compares a link with a link;
        // following it would hide a link replaced by something else.
        const auto before = fs::symlink_status(file).type();
        {
            ::testing::internal::CaptureStderr();
            // The store lives in an inner scope, so the checks after it also see anything written
            // while it closes.
            eng::Store s(dir.string(), nullptr);
            auto& b = s.box("scores");
            const std::string err = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(err.find("cannot read " + file.string() + " (" + c.why + ")"), std::string::npos) << err;
            EXPECT_TRUE(b.data().empty());
            EXPECT_TRUE(b.readOnly());
            b.store("Coins", 5.0);
            // The two results differ on purpose: save() tells the caller that this box was not
            // written, while saveAll() does not count a read-only box as a failure.
            EXPECT_FALSE(b.save());
            EXPECT_TRUE(s.saveAll()) << "a box left alone on purpose is no failed save";
        }
        EXPECT_EQ(fs::symlink_status(file).type(), before);
        EXPECT_EQ(namesIn(dir), std::vector<std::string>{"scores.json"}) << "nothing moved aside or written";
        // Only this case has a regular file whose size can be compared; the others are covered by
        // their type.
        if (std::string(c.name) == "huge") {
            EXPECT_EQ(fs::file_size(file), eng::Store::kMaxFileBytes + 1);
        }
    }
    ::alarm(0);
}

TEST(StoreOddFiles, WhenCopyNumbersRunOutTheCopiesAreNumberedAgainAndTheCapHolds) {
    const testdir::Private tmp("odd-numbers");
    const fs::path& dir = tmp.path;
    // Starts at the highest nine-digit number, so the next copy cannot simply count one further.
    std::ofstream(dir / "scores.json.damaged-999999998") << "older";
    std::ofstream(dir / "scores.json.damaged-999999999") << "newer";
    std::ofstream(dir / "scores.json.damaged-1000000000") << "not a copy";  // ten digits: not ours to count
    // In the first pass the two old copies become 1 and 2 and the new one 3. In the second the new
    // copy is 4, and 1 is dropped to keep three.
    const std::vector<std::vector<std::string>> want = {
        {"scores.json.damaged-1", "scores.json.damaged-2", "scores.json.damaged-3"},
        {"scores.json.damaged-2", "scores.json.damaged-3", "scores.json.damaged-4"},
    };
    for (size_t i = 0; i < want.size(); ++i) {
        // The stream closes at the end of the statement, so the damaged text is complete before
        // the store reads it. It has no backup, which is why the box must start empty.
        std::ofstream(dir / "scores.json") << "broken " << i;
        ::testing::internal::CaptureStderr();
        {
            eng::Store s(dir.string(), nullptr);
            EXPECT_TRUE(s.box("scores").data().empty());
        }
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        // The message must name the number given after renumbering, 3 in the first pass and 4 in
        // the second.
        EXPECT_NE(err.find("moved it to " + want[i].back()), std::string::npos) << err;
        std::vector<std::string> copies;
        for (const auto& n : namesIn(dir))
            if (n.rfind("scores.json.damaged-", 0) == 0 && n != "scores.json.damaged-1000000000") copies.push_back(n);
        EXPECT_EQ(copies, want[i]);
        EXPECT_EQ(readAll(dir / want[i].back()), "broken " + std::to_string(i)) << "the newest is the highest";
    }
    // "newer" was renumbered to 2 in the first pass and must still be there after the second:
    // counting on from 3 to 4 leaves the other copies' numbers alone.
    EXPECT_EQ(readAll(dir / "scores.json.damaged-2"), "newer") << "the older copies keep their order";
    // The ten-digit name is neither renumbered nor removed, and it does not count towards the
    // three copies kept.
    EXPECT_EQ(readAll(dir / "scores.json.damaged-1000000000"), "not a copy");
}

}  // namespace
