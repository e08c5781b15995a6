// Text over bright ground reads at the usual accessibility contrast (4.5:1): white letters need a
// dark rim where the screen behind them is pale. Measured between the letters and their rim laid over
// the palest ground they can stand on (a white court line).
#include <cmath>

#include "tests/frontend/results_fixture.h"

namespace {

double luminance(const eng::Color& c) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double contrast(const eng::Color& a, const eng::Color& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

eng::Color over(const eng::Color& top, double alpha, const eng::Color& ground) {
    return {top.r * alpha + ground.r * (1 - alpha), top.g * alpha + ground.g * (1 - alpha),
            top.b * alpha + ground.b * (1 - alpha), 1};
}

TEST(TextContrast, KnockOutMessageReadsOverTheBrightBarAndTheLine) {
    for (const char* type : {"Arcade", "Tournament"}) {
        nlohmann::json box = resultstest::SingleMatchBox({{"GameType", type}, {"Arcade", 4}, {"Tournament", 5}});
        resultstest::ResultsRun r(box, {0, 2, false});
        r.start();
        r.runUntil(1500);
        auto* text = dynamic_cast<eng::EmbossedText*>(shelltest::findNamed(r.engine->stage.get(), "KnockOutText"));
        ASSERT_NE(text, nullptr) << type;
        for (const eng::Color ground : {eng::Color{1, 1, 1, 1}, eng::Color{0, 1, 0.24, 1}}) {
            const eng::Color rim = over(text->outline, text->outlineAlpha, ground);
            EXPECT_GE(contrast(text->fill.color, rim), 4.5) << type;
        }
    }
}

}  // namespace
