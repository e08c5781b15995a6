#include "engine/particle_effect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/engine.h"

namespace eng {

namespace {

bool readNumber(const nlohmann::json& j, const char* key, double& out, std::string& error) {
    if (!j.contains(key)) return true;
    const auto& v = j[key];
    if (!v.is_number() || !std::isfinite(v.get<double>())) {
        error = std::string("\"") + key + "\" is not a number";
        return false;
    }
    out = v.get<double>();
    return true;
}

bool readColor(const nlohmann::json& j, const char* key, Color& out, bool* present, std::string& error) {
    if (!j.contains(key) || j[key].is_null()) return true;
    const auto& v = j[key];
    if (!v.is_array() || v.size() < 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
        error = std::string("\"") + key + "\" is not [r, g, b]";
        return false;
    }
    out = {std::clamp(v[0].get<double>(), 0.0, 1.0), std::clamp(v[1].get<double>(), 0.0, 1.0),
           std::clamp(v[2].get<double>(), 0.0, 1.0), 1};
    if (present) *present = true;
    return true;
}

double lerp(double a, double b, double t) { return a + (b - a) * t; }

constexpr double kMaxFillJump = 60;  // points per frame; beyond this the emitter was moved, not flown
constexpr double kMaxRate = 100000;  // particles per second; far beyond any cap, small enough to count in an int

// A rate from a file or the game, held to what the counter can take (NaN and below 0 mean none).
double saneRate(double r) { return r > 0 ? std::min(r, kMaxRate) : 0.0; }

}  // namespace

bool EffectDef::parse(const std::string& text, EffectDef& out, std::string& error) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const std::exception& e) {
        error = std::string("not JSON (") + e.what() + ")";
        return false;
    }
    if (!j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    EffectDef d;
    bool ok = true;
    if (j.contains("emissionRate"))
        ok &= readNumber(j, "emissionRate", d.rate, error);
    else
        ok &= readNumber(j, "rate", d.rate, error);
    ok &= readNumber(j, "lifetime", d.lifetime, error);
    ok &= readNumber(j, "speed", d.speed, error);
    ok &= readNumber(j, "speedVariance", d.speedVariance, error);
    ok &= readNumber(j, "angle", d.angle, error);
    ok &= readNumber(j, "spread", d.spread, error);
    ok &= readNumber(j, "sizeStart", d.sizeStart, error);
    ok &= readNumber(j, "sizeEnd", d.sizeEnd, error);
    ok &= readNumber(j, "alphaStart", d.alphaStart, error);
    ok &= readNumber(j, "alphaEnd", d.alphaEnd, error);
    ok &= readNumber(j, "gravityX", d.gravityX, error);
    ok &= readNumber(j, "gravityY", d.gravityY, error);
    double maxP = d.maxParticles, seed = static_cast<double>(d.seed);
    ok &= readNumber(j, "maxParticles", maxP, error);
    ok &= readNumber(j, "seed", seed, error);
    ok &= readColor(j, "startColor", d.startColor, nullptr, error);
    ok &= readColor(j, "endColor", d.endColor, &d.hasEndColor, error);
    // Values that would break the simulation are held to something sane.
    d.rate = saneRate(d.rate);
    d.lifetime = std::max(1.0, d.lifetime);
    d.sizeStart = std::max(0.0, d.sizeStart);
    d.sizeEnd = std::max(0.0, d.sizeEnd);
    d.alphaStart = std::clamp(d.alphaStart, 0.0, 1.0);
    d.alphaEnd = std::clamp(d.alphaEnd, 0.0, 1.0);
    d.maxParticles = static_cast<int>(std::clamp(maxP, 0.0, 5000.0));
    d.seed = static_cast<uint64_t>(std::clamp(seed, 0.0, 9007199254740992.0));
    out = d;
    return ok;
}

ParticleEffect::ParticleEffect(const EffectDef& def)
    : Group(Kind::ParticleEffect), def_(def), rate_(saneRate(def.rate)), startColor_(def.startColor), gen_(def.seed) {}

ParticleEffect::~ParticleEffect() { frame_.cancel(); }

std::shared_ptr<ParticleEffect> ParticleEffect::load(Engine& engine, const std::string& effectFile, Group* parent) {
    const std::string path =
        !effectFile.empty() && effectFile[0] == '/' ? effectFile : engine.assetPath(effectFile);
    EffectDef def;
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "skelvane: effect file %s not found; using the built-in effect\n", path.c_str());
    } else {
        std::stringstream ss;
        ss << in.rdbuf();
        std::string error;
        if (!EffectDef::parse(ss.str(), def, error))
            std::fprintf(stderr, "skelvane: effect file %s: %s; using built-in values\n", path.c_str(),
                         error.c_str());
    }
    return create(engine, def, parent);
}

std::shared_ptr<ParticleEffect> ParticleEffect::create(Engine& engine, const EffectDef& def, Group* parent) {
    std::shared_ptr<ParticleEffect> e(new ParticleEffect(def));
    e->name = "emitter";
    if (parent) parent->insert(e);
    std::weak_ptr<ParticleEffect> w = e;
    e->frame_ = engine.frames.add([w](const FrameEvent&) {
        if (auto self = w.lock()) self->update(kFrameMs);
    });
    return e;
}

void ParticleEffect::setRate(double particlesPerSecond) {
    rate_ = saneRate(particlesPerSecond);
    if (rate_ == 0) due_ = 0;
}

void ParticleEffect::setStartColor(const Color& c) { startColor_ = c; }

void ParticleEffect::markRemoved() {
    frame_.cancel();
    particles_.clear();
    Group::markRemoved();
}

Affine ParticleEffect::toSpace() const {
    // The emitter's own coordinates up to its grandparent (or its parent when that is the top).
    Affine m = localTransform();
    const Group* p = parent();
    if (p && p->parent()) m = p->localTransform() * m;
    return m;
}

void ParticleEffect::emitOne(Point origin) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double dir = (def_.angle + (unit(gen_) - 0.5) * def_.spread) * M_PI / 180.0;
    const double speed = std::max(0.0, def_.speed + (unit(gen_) * 2 - 1) * def_.speedVariance);
    Particle p;
    p.dot = std::make_shared<Circle>();
    p.dot->name = "particle";
    p.x = origin.x;
    p.y = origin.y;
    p.vx = std::cos(dir) * speed;
    p.vy = std::sin(dir) * speed;
    p.color = startColor_;
    insert(p.dot);
    particles_.push_back(std::move(p));
}

void ParticleEffect::place(Particle& p, const Affine& inv, double invScale) {
    const double t = std::clamp(p.age / def_.lifetime, 0.0, 1.0);
    const Point local = inv.apply({p.x, p.y});
    Circle& c = *p.dot;
    c.x = local.x;
    c.y = local.y;
    c.radius = lerp(def_.sizeStart, def_.sizeEnd, t) / 2;
    // Sizes are in particle-space points: undo the scale of the ball (or whatever carries us).
    c.xScale = c.yScale = invScale;
    c.alpha = lerp(def_.alphaStart, def_.alphaEnd, t);
    c.isVisible = invScale > 0;
    Color col = p.color;
    if (def_.hasEndColor) col = {lerp(p.color.r, def_.endColor.r, t), lerp(p.color.g, def_.endColor.g, t),
                                 lerp(p.color.b, def_.endColor.b, t), 1};
    c.fill.type = Paint::Type::Solid;
    c.fill.color = col;
}

void ParticleEffect::update(double ms) {
    if (removed()) {
        frame_.cancel();
        return;
    }
    const double dt = ms / 1000.0;
    // Age and move what is in flight; retire what has lived its time.
    size_t keep = 0;
    std::vector<const DisplayObject*> retired;
    for (auto& p : particles_) {
        p.age += ms;
        if (p.age >= def_.lifetime || p.dot->removed()) {
            if (!p.dot->removed()) retired.push_back(p.dot.get());
            continue;
        }
        p.vx += def_.gravityX * dt;
        p.vy += def_.gravityY * dt;
        p.x += p.vx * dt;
        p.y += p.vy * dt;
        particles_[keep++] = std::move(p);
    }
    particles_.resize(keep);
    // In one pass over the children, not a search of them per particle. The retired are the oldest,
    // so they usually lead the children in the order they were born: matched in turn, and once all
    // are gone the rest is kept without a look. Children in another order are looked up.
    if (!retired.empty()) {
        std::vector<const DisplayObject*> sorted;
        size_t next = 0;
        removeChildrenWhere(
            [&](const DisplayObject& o) {
                if (next < retired.size() && retired[next] == &o) {
                    ++next;
                    return true;
                }
                if (sorted.empty()) {
                    sorted = retired;
                    std::sort(sorted.begin(), sorted.end());
                }
                return std::binary_search(sorted.begin(), sorted.end(), &o);
            },
            retired.size());
    }

    const Affine m = toSpace();
    const Point origin = m.apply({0, 0});
    if (running_ && rate_ > 0) {
        due_ += rate_ * dt;
        const double whole = std::floor(due_);
        due_ -= whole;
        // More than the cap can hold would be dropped anyway; the count stays within an int.
        const int n = static_cast<int>(std::min(whole, static_cast<double>(def_.maxParticles)));
        // Several particles in one frame are spread along the way the emitter came, so a fast ball
        // leaves a line rather than a row of blobs; a jump (a teleport to the serve spot) is not filled.
        const double jx = origin.x - lastOrigin_.x, jy = origin.y - lastOrigin_.y;
        const bool fill = hasLast_ && jx * jx + jy * jy < kMaxFillJump * kMaxFillJump;
        for (int k = 1; k <= n; ++k) {
            if (particles_.size() >= static_cast<size_t>(def_.maxParticles)) break;
            const double t = fill ? double(k) / n : 1.0;
            emitOne({lastOrigin_.x + jx * t, lastOrigin_.y + jy * t});
        }
    }
    lastOrigin_ = origin;
    hasLast_ = true;

    const double det = m.a * m.d - m.b * m.c;
    const double scale = std::sqrt(std::fabs(det));
    const Affine inv = m.inverse();
    const double invScale = scale > 1e-9 ? 1.0 / scale : 0.0;
    for (auto& p : particles_) place(p, inv, invScale);
}

}  // namespace eng
