// The headless driver's script parser.
#include <gtest/gtest.h>

#include "engine/script.h"

namespace {

// Seven of the nine lines are events, since the comment and the blank line give none. The tap at
// 50 is written after the touch at 100 so that only sorting can put it first, and the two events
// at 300 show that the sort is stable.
TEST(Script, ParsesEveryEventKindWithCommentsAndBlankLines) {
    const std::string text =
        "# a comment line\n"
        "\n"
        "100 touch 2 began 10 20.5\n"
        "50 tap 160 240   # trailing comment\n"
        "200 key down back\n"
        "300 snapshot out/a.png\n"
        "300 dump out/a.json\n"
        "400 alert 2\n"
        "500 quit\n";
    std::string err;
    auto s = eng::parseScript(text, "s.txt", err);
    // Stops the test here on failure, because the result is dereferenced on the next line.
    ASSERT_TRUE(s) << err;
    ASSERT_EQ(s->events.size(), 7u);
    using T = eng::ScriptEvent::Type;
    EXPECT_EQ(s->events[0].type, T::Tap) << "sorted by time";
    // Comment and blank lines count: the tap stands on the fourth line of the text, wherever
    // sorting places it.
    EXPECT_EQ(s->events[0].line, 4);
    const auto& t = s->events[1];
    EXPECT_EQ(t.type, T::Touch);
    EXPECT_EQ(t.id, 2);
    EXPECT_EQ(t.phase, eng::TouchPhase::Began);
    EXPECT_DOUBLE_EQ(t.y, 20.5);
    EXPECT_EQ(s->events[2].keyName, "back");
    EXPECT_EQ(s->events[3].type, T::Snapshot);
    EXPECT_EQ(s->events[4].type, T::Dump) << "equal times keep their line order";
    EXPECT_EQ(s->events[5].button, 2);
    EXPECT_TRUE(s->hasQuit());
    EXPECT_EQ(s->endMs(), 500);
}

TEST(Script, MalformedLinesAreReportedWithTheirNumber) {
    // Each text goes with the start of the message it must give. The case with a comment and a
    // blank line before the bad alert expects 3, the line number in the file, not the event
    // number.
    const std::pair<std::string, std::string> cases[] = {
        {"10 tap 1 1\n20 tuch 1 began 0 0\n", "s.txt:2: unknown event 'tuch'"},
        {"abc tap 1 1\n", "s.txt:1: bad time 'abc'"},
        {"-5 quit\n", "s.txt:1: bad time '-5'"},
        {"10 touch 1 pressed 0 0\n", "s.txt:1: bad touch phase 'pressed'"},
        {"10 touch 0 began 0 0\n", "s.txt:1: bad touch id '0'"},
        {"10 touch 1 began 0\n", "s.txt:1: too few arguments"},
        {"10 tap 1 2 3\n", "s.txt:1: unexpected '3'"},
        {"10 tap 1 y\n", "s.txt:1: bad y 'y'"},
        {"10 key press back\n", "s.txt:1: bad key phase 'press'"},
        {"# fine\n\n10 alert one\n", "s.txt:3: bad button number 'one'"},
        {"10 quit now\n", "s.txt:1: unexpected 'now'"},
        {"10\n", "s.txt:1: missing event"},
        {"10 snapshot\n", "s.txt:1: too few arguments"},
    };
    for (const auto& [text, want] : cases) {
        std::string err;
        EXPECT_FALSE(eng::parseScript(text, "s.txt", err)) << text;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test and the message may carry more text after it.
        EXPECT_EQ(err.rfind(want, 0), 0u) << "got: " << err;
    }
}

}  // namespace
