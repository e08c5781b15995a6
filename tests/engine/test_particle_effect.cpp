// The particle effect: effect files, steady emission, colours, and a trail that stays on the court.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <fstream>

#include "engine/particle_effect.h"
#include "engine/engine.h"
#include "tests/temp_dir.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

std::string writeTemp(const fs::path& dir, const std::string& name, const std::string& text) {
    const fs::path p = dir / name;
    std::ofstream(p) << text;
    return p.string();
}

// A trail without drift: particles stay exactly where they were emitted.
const char* kStill = R"({"emissionRate": 60, "lifetime": 500, "speed": 0, "speedVariance": 0,
                         "sizeStart": 10, "sizeEnd": 10, "alphaStart": 1, "alphaEnd": 0})";

std::vector<std::shared_ptr<Circle>> particles(const ParticleEffect& e) {
    std::vector<std::shared_ptr<Circle>> out;
    for (const auto& c : e.children()) out.push_back(std::static_pointer_cast<Circle>(c));
    return out;
}

}  // namespace

TEST(ParticleEffect, SteadyRateAndLifetime) {
    const testdir::Private tmp("particles");
    Engine engine{EngineOptions{}};
    auto e = ParticleEffect::load(engine, writeTemp(tmp.path, "still.json", kStill), engine.stage.get());
    EXPECT_EQ(e->kind(), Kind::ParticleEffect);
    EXPECT_DOUBLE_EQ(e->rate(), 60);
    EXPECT_DOUBLE_EQ(e->effectRate(), 60);
    for (int i = 0; i < 60; ++i) engine.frame();
    // One particle a frame at 60 per second; each lives 500 ms (30 frames).
    EXPECT_NEAR(double(e->liveParticles()), 30, 1);
    EXPECT_EQ(e->numChildren(), e->liveParticles());

    e->setRate(2);  // one thirtieth of the full rate
    for (int i = 0; i < 60; ++i) engine.frame();
    EXPECT_NEAR(double(e->liveParticles()), 1, 1);

    e->setRate(0);
    for (int i = 0; i < 31; ++i) engine.frame();
    EXPECT_EQ(e->liveParticles(), 0u);
    EXPECT_EQ(e->numChildren(), 0u);

    // stop() holds emission whatever the rate; start() resumes it.
    e->setRate(60);
    e->stop();
    for (int i = 0; i < 10; ++i) engine.frame();
    EXPECT_EQ(e->liveParticles(), 0u);
    e->start();
    for (int i = 0; i < 10; ++i) engine.frame();
    EXPECT_NEAR(double(e->liveParticles()), 10, 1);
}

// The emitter rides in the ball's group; its particles stay where they were emitted on the court,
// keep their size when the ball shrinks, and move with the court when the camera moves it.
TEST(ParticleEffect, TrailStaysOnTheCourtBehindTheBall) {
    const testdir::Private tmp("particles");
    Engine engine{EngineOptions{}};
    auto court = newGroup(engine.stage.get());
    auto ball = newGroup(court.get());
    ball->x = 100;
    ball->y = 300;
    auto e = ParticleEffect::load(engine, writeTemp(tmp.path, "still.json", kStill), ball.get());
    engine.frame();
    ASSERT_EQ(e->liveParticles(), 1u);
    auto first = particles(*e).front();
    const Point born = first->localToContent(0, 0);
    EXPECT_NEAR(born.x, 100, 1e-9);
    EXPECT_NEAR(born.y, 300, 1e-9);

    for (int i = 0; i < 10; ++i) {
        ball->y -= 10;
        engine.frame();
    }
    const Point now = first->localToContent(0, 0);
    EXPECT_NEAR(now.x, 100, 1e-9);
    EXPECT_NEAR(now.y, 300, 1e-9);
    // Newer particles mark the ball's path: the newest is where the ball stood last frame or this one.
    const Point newest = particles(*e).back()->localToContent(0, 0);
    EXPECT_NEAR(newest.y, ball->y, 10.0 + 1e-9);

    ball->xScale = ball->yScale = 0.5;
    court->x = 32;
    court->y = 48;
    court->xScale = court->yScale = 0.8;
    engine.frame();
    const Point moved = first->localToContent(0, 0);
    EXPECT_NEAR(moved.x, 32 + 0.8 * 100, 1e-9);
    EXPECT_NEAR(moved.y, 48 + 0.8 * 300, 1e-9);
    // Diameter 10 in court points, whatever the ball's scale: on the canvas 10 × 0.8.
    const Affine m = first->contentTransform();
    EXPECT_NEAR(2 * first->radius * std::sqrt(std::fabs(m.a * m.d - m.b * m.c)), 8, 1e-9);

    ball->xScale = ball->yScale = 0;  // shrunk away: particles are hidden, nothing breaks
    engine.frame();
    EXPECT_FALSE(first->isVisible);
}

TEST(ParticleEffect, StartColourAppliesToNewParticlesOnly) {
    const testdir::Private tmp("particles");
    Engine engine{EngineOptions{}};
    auto e = ParticleEffect::load(engine, writeTemp(tmp.path, "still.json", kStill), engine.stage.get());
    engine.frame();
    e->setStartColor({1, 0, 0, 1});
    engine.frame();
    auto ps = particles(*e);
    ASSERT_EQ(ps.size(), 2u);
    EXPECT_DOUBLE_EQ(ps[0]->fill.color.g, 1);
    EXPECT_DOUBLE_EQ(ps[1]->fill.color.r, 1);
    EXPECT_DOUBLE_EQ(ps[1]->fill.color.g, 0);
    // Opacity runs from alphaStart to alphaEnd over the life.
    EXPECT_GT(ps[1]->alpha, ps[0]->alpha);
}

TEST(ParticleEffect, BadEffectFilesFallBackToDefaults) {
    const testdir::Private tmp("particles");
    struct Case {
        const char* what;
        const char* text;  // null: no file
        double rate;
    };
    const EffectDef defaults;
    const Case cases[] = {
        {"missing file", nullptr, defaults.rate},
        {"not JSON", "{rate: fast", defaults.rate},
        {"not an object", "[1, 2, 3]", defaults.rate},
        {"wrong type keeps the rest", R"({"emissionRate": "lots", "lifetime": 100})", defaults.rate},
        {"older key name", R"({"rate": 90})", 90},
        {"negative rate held at 0", R"({"emissionRate": -5})", 0},
        // A rate too large to count per frame must still give a full trail, not none at all.
        {"huge rate held to a countable one", R"({"emissionRate": 1e12, "maxParticles": 50, "seed": 1e30})", 100000},
    };
    for (const auto& c : cases) {
        Engine engine{EngineOptions{}};
        const std::string path = c.text ? writeTemp(tmp.path, "bad.json", c.text) : "/nonexistent/fire.json";
        testing::internal::CaptureStderr();
        auto e = ParticleEffect::load(engine, path, engine.stage.get());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(e->rate(), c.rate) << c.what;
        const bool bad = c.rate == defaults.rate;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), bad ? 1 : 0) << c.what << ": " << err;
        for (int i = 0; i < 5; ++i) engine.frame();  // runs on whatever it got
        if (c.rate >= 100000) {
            EXPECT_EQ(e->liveParticles(), size_t(e->effect().maxParticles)) << c.what;
        }
    }
    // The same holds for a rate the game sets.
    {
        Engine engine{EngineOptions{}};
        auto e = ParticleEffect::create(engine, EffectDef{}, engine.stage.get());
        e->setRate(1e15);
        engine.frame();
        EXPECT_EQ(e->liveParticles(), size_t(e->effect().maxParticles));
    }
    // The shipped effect parses cleanly.
    EffectDef d;
    std::string error;
    std::ifstream in(std::string(SKELVANE_SOURCE_DIR) + "/tools/effects/fire.json");
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_TRUE(EffectDef::parse(ss.str(), d, error)) << error;
    EXPECT_GT(d.rate, 0);
}

// Same effect, same particles; the game's own random sequence is left alone.
TEST(ParticleEffect, DeterministicAndPrivateRandom) {
    const testdir::Private tmp("particles");
    // A fixed seed: the default one follows the wall clock's second, which may tick between runs.
    EngineOptions opts;
    opts.seed = 7;
    auto run = [&opts, &tmp](std::vector<double>& xs) {
        Engine engine{opts};
        auto e = ParticleEffect::load(engine, writeTemp(tmp.path, "spray.json", R"({"emissionRate": 120, "speed": 50})"),
                               engine.stage.get());
        for (int i = 0; i < 20; ++i) engine.frame();
        for (const auto& p : particles(*e)) xs.push_back(p->x);
        return engine.random.unit();
    };
    std::vector<double> a, b;
    const double ra = run(a), rb = run(b);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a.empty());
    Engine fresh{opts};
    EXPECT_EQ(ra, fresh.random.unit());
    EXPECT_EQ(ra, rb);
}

TEST(ParticleEffect, RemovedEmitterStopsUpdating) {
    const testdir::Private tmp("particles");
    Engine engine{EngineOptions{}};
    const size_t before = engine.frames.count();
    auto e = ParticleEffect::load(engine, writeTemp(tmp.path, "still.json", kStill), engine.stage.get());
    engine.frame();
    EXPECT_EQ(engine.frames.count(), before + 1);
    e->removeSelf();
    engine.frame();
    EXPECT_EQ(e->liveParticles(), 0u);
    EXPECT_EQ(engine.frames.count(), before);
    {
        auto gone = ParticleEffect::load(engine, writeTemp(tmp.path, "still.json", kStill), engine.stage.get());
        gone->removeSelf();
    }  // destroyed outright: its frame listener goes with it
    for (int i = 0; i < 3; ++i) engine.frame();
}

// Particles leave when their time is up, whatever order the children are in by then: shuffled
// by toFront and toBack, or with one taken out early.
TEST(ParticleEffect, ParticlesLeaveOnTimeInAnyChildOrder) {
    const testdir::Private tmp("particles");
    Engine engine{EngineOptions{}};
    auto e = ParticleEffect::load(engine, writeTemp(tmp.path, "still.json", kStill), engine.stage.get());
    for (int i = 0; i < 10; ++i) engine.frame();
    auto born = particles(*e);  // one a frame, oldest first
    ASSERT_EQ(born.size(), 10u);
    born[0]->toFront();
    born[3]->toFront();
    born[8]->toBack();
    born[5]->removeSelf();
    e->setRate(0);
    // A particle lives 30 frames: the first leaves after 20 more, one more each frame after that.
    for (int i = 0; i < 20; ++i) engine.frame();
    for (size_t gone = 1; gone <= 10; ++gone) {
        engine.frame();
        for (size_t k = 0; k < born.size(); ++k)
            EXPECT_EQ(born[k]->removed(), k < gone || k == 5) << "particle " << k << " after " << gone;
        EXPECT_EQ(e->numChildren(), e->liveParticles());
    }
}
