// Random input soak: the game binary headless, fed seeded random touches (several ids, phases out
// of order, points off the canvas), taps on the buttons' own positions, keys and alert answers for
// a few virtual minutes, from every --scene name, under every --service setting. In the sanitizer
// build any report fails the run. Afterwards every box file is whole, and a button that leaves its
// screen did leave within seconds of a tap on it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "tests/file_text.h"
#include "tests/temp_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr double kRunMs = 150000;  // two and a half virtual minutes a run
constexpr int kSeedsPerScene = 5;
constexpr double kLookedAtMs = 1500;  // when a screen is surveyed: after its fade-in

// Screens whose buttons lead elsewhere by what is stored: the menu's Play opens the practice course
// on a first launch and the game modes, inside the menu, after it.
const std::set<std::string> kLeadsByProgress = {"menu"};

// Runs the game headless in dir with the script; stderr goes to err.txt there.
int runGame(const fs::path& dir, const std::string& args, const std::string& script) {
    std::ofstream(dir / "script.txt") << script;
    const std::string cmd = "cd '" + dir.string() + "' && '" + SKELVANE_BIN + "' --headless " + args +
                            " --script script.txt 2> err.txt";
    return std::system(cmd.c_str());
}

std::vector<std::pair<double, std::string>> sceneChanges(const fs::path& trace) {
    std::vector<std::pair<double, std::string>> out;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const auto j = nlohmann::json::parse(line);
        if (j["ev"] == "scene") out.emplace_back(j["t"].get<double>(), j["name"].get<std::string>());
    }
    return out;
}

// Every --scene name: the scene table's, which the driver checks --scene against.
std::vector<std::string> sceneNames() { return game::SceneNames(app::GameScenes()); }

// Something on a screen that a touch reaches (a button, a drag pad), as a dump shows it.
struct Touchable {
    double x, y, halfW, halfH;
    bool inside(double px, double py) const { return std::abs(px - x) < halfW && std::abs(py - y) < halfH; }
};

struct Screen {
    std::vector<Touchable> leave;  // buttons whose tap leads to another scene
    std::vector<Touchable> other;  // what a touch can change the screen with
};

void collectTouchables(const nlohmann::json& o, bool shown, std::vector<Touchable>& out) {
    shown = shown && o.value("visible", true) && o.value("alpha", 1.0) > 0;
    if (!shown) return;
    if (o.value("touchable", false))
        out.push_back({o["contentX"].get<double>(), o["contentY"].get<double>(),
                       o["width"].get<double>() * std::abs(o.value("xScale", 1.0)) / 2,
                       o["height"].get<double>() * std::abs(o.value("yScale", 1.0)) / 2});
    if (o.contains("children"))
        for (const auto& c : o["children"]) collectTouchables(c, shown, out);
}

bool onCanvas(const Touchable& t) { return t.x >= 0 && t.x < 320 && t.y >= 0 && t.y < 480; }

// Each scene started on its own: what it shows that a touch reaches, and which of its buttons
// lead on when tapped with nothing else going on.
const std::map<std::string, Screen>& screens() {
    static const std::map<std::string, Screen> surveyed = [] {
        std::map<std::string, Screen> out;
        const fs::path dir = testdir::make("soak-survey");
        const std::string look = std::to_string(int(kLookedAtMs));
        for (const std::string& scene : sceneNames()) {
            const std::string args = "--data-dir data-" + scene + " --seed 1 --scene " + scene;
            runGame(dir, args, look + " dump d.json\n" + look + " quit\n");
            std::vector<Touchable> all;
            collectTouchables(nlohmann::json::parse(readAll(dir / "d.json"), nullptr, false), true, all);
            Screen& screen = out[scene];
            for (const Touchable& t : all) {
                bool leads = false;
                if (onCanvas(t)) {
                    fs::remove_all(dir / "data-try");
                    std::ostringstream tap;
                    tap << look << " tap " << t.x << " " << t.y << "\n" << kLookedAtMs + 3000 << " quit\n";
                    runGame(dir, "--data-dir data-try --seed 1 --scene " + scene + " --trace t.jsonl", tap.str());
                    for (const auto& [at, name] : sceneChanges(dir / "t.jsonl"))
                        leads = leads || (at >= kLookedAtMs && at <= kLookedAtMs + 3000);
                }
                (leads ? screen.leave : screen.other).push_back(t);
            }
        }
        fs::remove_all(dir);
        return out;
    }();
    return surveyed;
}

struct Tap {
    double t, x, y;
};

struct Script {
    std::string text;
    std::vector<Tap> cleanTaps;              // taps on the canvas made while no finger was down
    std::vector<Tap> touches;                // where every touch and tap began
};

// Random input; half the taps land on a button of the scene the run starts in (early on) or of any
// scene.
Script randomScript(uint32_t seed, const std::string& start) {
    std::vector<Touchable> first, any, firstLeaving, leaving;
    for (const auto& [scene, screen] : screens()) {
        for (const auto* list : {&screen.leave, &screen.other})
            for (const Touchable& t : *list)
                if (onCanvas(t)) (scene == start ? first : any).push_back(t);
        auto& into = scene == start ? firstLeaving : leaving;
        into.insert(into.end(), screen.leave.begin(), screen.leave.end());
    }
    leaving.insert(leaving.end(), firstLeaving.begin(), firstLeaving.end());
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto coord = [&](int size) { return pick(-60, size + 60); };  // off-canvas points too
    const char* phases[] = {"began", "moved", "ended", "cancelled"};
    const char* keys[] = {"back", "menu", "volumeUp", "volumeDown", "search"};
    std::set<int> down;
    Script s;
    std::ostringstream out;
    double nextRest = pick(2000, 8000);
    for (double t = pick(0, 400); t < kRunMs - 2000; t += pick(16, 700)) {
        const int kind = pick(0, 99);
        if (t >= nextRest) {
            // Now and then every finger lifts and, after a pause longer than a fade, one taps a
            // button: the clean taps the leave check below looks at.
            for (int id : down) out << t << " touch " << id << " ended 0 0\n";
            down.clear();
            t += pick(1600, 2500);
            const std::vector<Touchable>& buttons = t < 10000 && !firstLeaving.empty() ? firstLeaving : leaving;
            if (!buttons.empty()) {
                const Touchable& b = buttons[size_t(pick(0, int(buttons.size()) - 1))];
                out << t << " tap " << b.x << " " << b.y << "\n";
                s.touches.push_back({t, b.x, b.y});
                s.cleanTaps.push_back({t, b.x, b.y});
            }
            nextRest = t + pick(5000, 20000);
        } else if (kind < 45) {
            // A drag, as a player plays: down, a few moves, up (sometimes never lifted).
            const int id = pick(1, 4);
            int x = coord(320), y = coord(480);
            out << t << " touch " << id << " began " << x << " " << y << "\n";
            s.touches.push_back({t, double(x), double(y)});
            down.insert(id);
            for (int m = pick(1, 12); m > 0; --m) {
                t += 16;
                x += pick(-25, 25);
                y += pick(-25, 25);
                out << t << " touch " << id << " moved " << x << " " << y << "\n";
            }
            if (pick(0, 9) > 0) {
                out << t + 16 << " touch " << id << " " << (pick(0, 4) ? "ended" : "cancelled") << " " << x << " "
                    << y << "\n";
                down.erase(id);
            }
        } else if (kind < 70) {
            const int id = pick(1, 4);
            const char* phase = phases[pick(0, 3)];
            const int x = coord(320), y = coord(480);
            out << t << " touch " << id << " " << phase << " " << x << " " << y << "\n";
            if (std::string(phase) == "began") s.touches.push_back({t, double(x), double(y)});
            if (std::string(phase) == "began") down.insert(id);
            else if (std::string(phase) != "moved") down.erase(id);
        } else if (kind < 85) {
            const std::vector<Touchable>& buttons = t < 10000 && !first.empty() ? first : any;
            double x = coord(320), y = coord(480);
            if (!buttons.empty() && pick(0, 1)) {
                const Touchable& b = buttons[size_t(pick(0, int(buttons.size()) - 1))];
                x = b.x;
                y = b.y;
            }
            out << t << " tap " << x << " " << y << "\n";
            s.touches.push_back({t, x, y});
            if (down.empty() && x >= 0 && x < 320 && y >= 0 && y < 480) s.cleanTaps.push_back({t, x, y});
        } else if (kind < 95) {
            out << t << " key " << (pick(0, 1) ? "down" : "up") << " " << keys[pick(0, 4)] << "\n";
        } else {
            out << t << " alert " << pick(1, 3) << "\n";
        }
    }
    out << kRunMs << " quit\n";
    s.text = out.str();
    return s;
}

std::string serviceOptions(uint32_t seed) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> services = {
        {"ads", {"fill", "nofill"}},
        {"video", {"complete", "skip", "fail"}},
        {"services", {"connected", "offline", "fail"}},
        {"share", {"yes", "no"}},
        {"web", {"error", "script:https://example.invalid/a,market://details?id=x"}},
    };
    std::string out;
    for (const auto& [name, values] : services)
        out += std::string(" --service '") + name + "=" + values[seed % values.size()] + "'";
    return out;
}

// Events of the phone-service stand-ins that put a card over the screen (the banner covers nothing).
bool coversTheScreen(const nlohmann::json& j) {
    const std::string ev = j["ev"];
    if (ev == "ads.show") return j["kind"] == "interstitial" && j["shown"] == true;
    if (ev == "video.show" || ev == "gs.show") return j["shown"] == true;
    return ev == "alert" || ev == "web.show" || ev == "share";
}

class Soak : public ::testing::TestWithParam<std::string> {};

TEST_P(Soak, RandomInputBreaksNothing) {
    const std::string scene = GetParam();
    int reachedMenu = 0;  // runs that came to the menu
    for (uint32_t seed = 1; seed <= kSeedsPerScene; ++seed) {
        SCOPED_TRACE(scene + " seed " + std::to_string(seed));
        const fs::path dir = testdir::make("soak-" + scene + "-" + std::to_string(seed));
        const Script script = randomScript(seed * 7919 + std::hash<std::string>{}(scene) % 1000, scene);
        const int st = runGame(dir, "--data-dir data --seed " + std::to_string(seed) + " --scene " + scene +
                                        serviceOptions(seed) + " --trace t.jsonl",
                               script.text);
        const std::string err = readAll(dir / "err.txt");
        ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << err;
        EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
        EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;

        for (const auto& e : fs::directory_iterator(dir / "data")) {
            const std::string name = e.path().filename().string();
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name << ": a save was left unfinished";
            if (e.path().extension() != ".json") continue;
            const auto j = nlohmann::json::parse(readAll(e.path()), nullptr, false);
            EXPECT_TRUE(j.is_object()) << name << " is not a whole box";
        }

        // Which scene was showing when, and when something of the stand-ins covered it.
        std::vector<std::pair<double, std::string>> scenes;
        std::vector<double> covered, keys;
        std::ifstream trace(dir / "t.jsonl");
        for (std::string line; std::getline(trace, line);) {
            const auto j = nlohmann::json::parse(line);
            const std::string ev = j["ev"];
            if (ev == "scene") scenes.emplace_back(j["t"].get<double>(), j["name"].get<std::string>());
            if (coversTheScreen(j)) covered.push_back(j["t"].get<double>());
            if (ev == "key" && j["name"] == "back" && j["phase"] == "down") keys.push_back(j["t"].get<double>());
        }
        for (const auto& [t, name] : scenes) reachedMenu += name == "menu";

        // A clean tap on a button that leaves its screen leads on within three seconds, unless
        // something since the screen came could have changed it: a touch on anything else it
        // shows, a key it took, a stand-in's card.
        auto within = [](const auto& times, double from, double to) {
            return std::any_of(times.begin(), times.end(), [&](double t) { return t >= from && t <= to; });
        };
        for (const Tap& tap : script.cleanTaps) {
            size_t i = 0;
            while (i + 1 < scenes.size() && scenes[i + 1].first <= tap.t) ++i;
            if (scenes.empty() || scenes[i].first > tap.t || tap.t - scenes[i].first < kLookedAtMs) continue;
            const auto found = screens().find(scenes[i].second);
            if (found == screens().end() || kLeadsByProgress.count(found->first)) continue;
            const Screen& screen = found->second;
            auto hits = [&](const std::vector<Touchable>& list, const Tap& at) {
                return std::any_of(list.begin(), list.end(), [&](const Touchable& b) { return b.inside(at.x, at.y); });
            };
            if (!hits(screen.leave, tap)) continue;
            const double since = scenes[i].first;
            if (within(keys, since, tap.t) || within(covered, since, tap.t + 3000)) continue;
            const bool changed = std::any_of(script.touches.begin(), script.touches.end(), [&](const Tap& o) {
                return o.t >= since && o.t < tap.t && !hits(screen.leave, o) && hits(screen.other, o);
            });
            if (changed) continue;
            ASSERT_LT(i + 1, scenes.size()) << "a tap at " << tap.t << " ms on " << scenes[i].second << " ("
                                            << tap.x << ", " << tap.y << ") led nowhere";
            EXPECT_LE(scenes[i + 1].first - tap.t, 3000)
                << "a tap at " << tap.t << " ms on " << scenes[i].second << " (" << tap.x << ", " << tap.y << ")";
        }
        if (HasFailure()) {
            std::fprintf(stderr, "soak: the failed run's script, trace and data are kept in %s\n", dir.c_str());
            return;
        }
        fs::remove_all(dir);
    }
    if (scene == "loader") {
        EXPECT_GT(reachedMenu, 0) << "the splash leads to the menu, which takes the random input too";
    }
}

INSTANTIATE_TEST_SUITE_P(FromEachStart, Soak, ::testing::ValuesIn(sceneNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
