// The platform stand-ins, each driven by its --service option on a headless engine. Every event
// must reach the game at a later update, never inside the call that caused it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/services.h"
#include "tests/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using Opts = std::map<std::string, std::string>;

// Drives the engine's platform services without a window and checks what the game hears, what the
// trace records and what appears on the overlay. The helper builds an engine with chosen service
// options, collects trace entries and keys, and offers ways to run frames, find an overlay object
// by name, touch it or press a key. Input and service events are queued, so a test calls a
// service, checks that nothing was heard yet, runs frames and then compares. One test builds a
// windowed engine itself to see a real program started.
struct Headless {
    explicit Headless(std::map<std::string, std::string> services = {}, std::string data = {}) {
        // Without a folder the helper makes one and removes it later. A folder passed in stays
        // with the caller, so a second engine can open what the first one left.
        ownsDir = data.empty();
        dataDir = ownsDir ? fresh() : data;
        eng::EngineOptions o;
        o.headless = true;
        o.dataDir = dataDir;
        o.seed = 1;
        o.services = std::move(services);
        engine = std::make_unique<eng::Engine>(o);
        engine->trace.observer = [this](const nlohmann::json& j) { events.push_back(j); };
        engine->input.setKeyListener([this](const eng::KeyEvent& e) {
            keysHeard.push_back(e.keyName + ":" + e.phase);
            return true;
        });
    }
    ~Headless() {
        // The engine is ended by hand because the two lists are declared after it and would
        // otherwise be destroyed first, while its observers still point at them. The folder can go
        // only after that.
        engine.reset();
        if (ownsDir) testdir::remove(dataDir);
    }
    // The observers hold this object's address, so a copy would leave them reporting to the wrong
    // place.
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;
    static std::string fresh() { return testdir::make("services").string(); }
    eng::Services& s() { return *engine->services; }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine->frame();
    }
    void runMs(double ms) {
        // The loop stops a hair before the target, so rounding in the summed frame times cannot
        // add a frame.
        const double until = engine->clock.now() + ms;
        while (engine->clock.now() < until - 1e-6) engine->frame();
    }
    // Entries without an "ev" member count as having an empty name and are skipped. The result
    // holds copies in the order they were traced.
    std::vector<nlohmann::json> of(const std::string& ev) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : events)
            if (e.value("ev", "") == ev) out.push_back(e);
        return out;
    }
    // Searches depth first, parent before children, starting at the overlay unless told otherwise.
    // The first match wins, and null means that no object has the name.
    eng::DisplayObject* find(const std::string& name, eng::DisplayObject* from = nullptr) const {
        if (!from) from = engine->overlay.get();
        if (from->name == name) return from;
        if (auto* g = dynamic_cast<eng::Group*>(from))
            for (const auto& c : g->children())
                if (auto* hit = find(name, c.get())) return hit;
        return nullptr;
    }
    // Touches the object's own origin, converted to canvas coordinates. Both phases are only
    // queued, so the caller must run a frame. A failed assertion leaves this helper, not the test
    // that called it.
    void touch(const std::string& name) {
        auto* obj = find(name);
        ASSERT_NE(obj, nullptr) << name;
        const eng::Point p = obj->localToContent(0, 0);
        engine->input.queueTouch(1, eng::TouchPhase::Began, p.x, p.y);
        engine->input.queueTouch(1, eng::TouchPhase::Ended, p.x, p.y);
    }
    // Queued like a touch: nothing happens until a frame runs.
    void key(const std::string& name) {
        engine->input.queueKey(name, "down");
        engine->input.queueKey(name, "up");
    }

    std::string dataDir;
    bool ownsDir = false;
    std::unique_ptr<eng::Engine> engine;
    std::vector<nlohmann::json> events;
    std::vector<std::string> keysHeard;
};

// ---- Advertising ----

TEST(ServicesAds, FillLoadsShowsAndClosesWithTheNetworksPhases) {
    Headless h;
    std::vector<std::string> heard;
    h.s().ads().init("banners", "app~1", [&](const eng::AdEvent& e) { heard.push_back(e.phase + "/" + e.type); });
    h.s().ads().load("banner", "unit/1");
    h.s().ads().load("interstitial", "unit/2");
    EXPECT_TRUE(heard.empty()) << "events wait for the next update";
    EXPECT_FALSE(h.s().ads().isLoaded("banner"));
    h.frames();
    // The answers come in the order of the calls, and one frame delivers them together.
    EXPECT_EQ(heard, (std::vector<std::string>{"init/", "loaded/banner", "loaded/interstitial"}));

    h.s().ads().show("banner", {0});
    EXPECT_TRUE(h.s().ads().bannerVisible());
    EXPECT_NE(h.find("banner"), nullptr);
    h.s().ads().hide();
    EXPECT_FALSE(h.s().ads().bannerVisible());
    EXPECT_EQ(h.find("banner"), nullptr);
    h.s().ads().show("banner", {0});  // a loaded banner stays loaded after hiding
    EXPECT_TRUE(h.s().ads().bannerVisible());

    // The three banner events of the calls above are still waiting, as no frame has run since.
    // They are therefore heard after this clear and stand first in the list below.
    heard.clear();
    h.s().ads().show("interstitial");
    EXPECT_TRUE(h.s().modalOpen());
    EXPECT_FALSE(h.s().ads().isLoaded("interstitial")) << "an interstitial is used up when shown";
    h.key("back");  // never reaches the game; closes the card
    // One frame takes the key and closes the card, the next brings the closed event.
    h.frames(2);
    EXPECT_TRUE(h.keysHeard.empty());
    EXPECT_FALSE(h.s().ads().interstitialVisible());
    EXPECT_EQ(heard, (std::vector<std::string>{"displayed/banner", "hidden/banner", "displayed/banner",
                                               "displayed/interstitial", "closed/interstitial"}));
    // Three from the first frame and five from the last two make 8. Clearing the heard list did
    // not touch the trace.
    EXPECT_EQ(h.of("ads.event").size(), 8u);  // every event is traced as it is heard

    // Nothing loaded: showing does nothing, and says so in the trace.
    h.s().ads().show("interstitial");
    EXPECT_FALSE(h.s().ads().interstitialVisible());
    EXPECT_EQ(h.of("ads.show").back()["shown"], false);
}

TEST(ServicesAds, NoFillReportsFailedLoadsAndShowsNothing) {
    Headless h(Opts{{"ads", "nofill"}});
    std::vector<eng::AdEvent> heard;
    h.s().ads().init("banners", "app~1", [&](const eng::AdEvent& e) { heard.push_back(e); });
    h.s().ads().load("banner", "unit/1");
    h.frames();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].phase, "init");
    // Starting up still succeeds without fill; it is the load that fails.
    EXPECT_EQ(heard[1].phase, "failed");
    EXPECT_TRUE(heard[1].isError);
    h.s().ads().show("banner", {0});
    EXPECT_FALSE(h.s().ads().bannerVisible());
}

TEST(ServicesAds, InterstitialCardClosesByItsButton) {
    Headless h;
    int closed = 0;
    // The comparison adds 1 for a closed event and 0 for others, so a second closing would show as
    // 2.
    h.s().ads().init("banners", "app~1", [&](const eng::AdEvent& e) { closed += e.phase == "closed"; });
    h.s().ads().load("interstitial", "unit/2");
    h.frames();
    h.s().ads().show("interstitial");
    h.touch("card.button1");
    h.frames(2);
    EXPECT_FALSE(h.s().ads().interstitialVisible());
    EXPECT_EQ(closed, 1);
    EXPECT_LT(h.engine->clock.now(), eng::kHeadlessCardMs) << "closed by the button, not by the timeout";
}

TEST(ServicesVideo, EachOptionGivesItsPhases) {
    struct Case {
        const char* mode;
        std::vector<std::string> want;
    } cases[] = {
        {"complete", {"adStart", "adView:completed", "adEnd"}},
        {"skip", {"adStart", "adView:skipped", "adEnd"}},
        {"fail", {"adStart:error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Headless h(Opts{{"video", c.mode}});
        std::vector<std::string> heard;
        h.s().video().init("0123456789abcdef01234567", [&](const eng::VideoEvent& e) {
            std::string s = e.type;
            if (e.isError) s += ":error";
            if (e.type == "adView") s += e.completed ? ":completed" : ":skipped";
            heard.push_back(s);
        });
        h.s().video().show();
        EXPECT_TRUE(heard.empty());
        h.key("back");  // disabled while the video plays
        // Long enough for the video to run to its end in the modes that play one.
        h.runMs(5000);
        EXPECT_EQ(heard, c.want);
        // In the failing mode no video is up to hold the key back, so there it may reach the game.
        EXPECT_TRUE(h.keysHeard.empty() || std::string(c.mode) == "fail");
        EXPECT_FALSE(h.s().video().visible());
        EXPECT_FALSE(h.s().modalOpen());
    }
}

TEST(ServicesVideo, ClosingTheCardEarlyIsASkippedView) {
    Headless h;
    std::vector<bool> views;
    h.s().video().init("id", [&](const eng::VideoEvent& e) {
        if (e.type == "adView") views.push_back(e.completed);
    });
    h.s().video().show();
    // Lets the card stand for a few frames, far from its end, before it is closed.
    h.frames(3);
    h.touch("card.button1");
    h.frames(2);
    // One view event and no more, reported as not completed.
    EXPECT_EQ(views, std::vector<bool>{false});
}

// ---- Game services ----

TEST(ServicesGame, ModesDecideStartSignInAndWhatIsKept) {
    struct Case {
        const char* mode;
        // Offline starts without an error but cannot sign in, while fail refuses both. Only a
        // successful sign-in lets achievements and scores be kept.
        bool initError, loginError, connected;
    } cases[] = {{"connected", false, false, true}, {"offline", false, true, false}, {"fail", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const testdir::Private own("services");
        const std::string data = own.path.string();
        {
            // This engine must be gone before the next one opens the same folder, so what the
            // second knows can only come from disk. The inner block sees to that.
            Headless h(Opts{{"services", c.mode}}, data);
            auto& gs = h.s().gameServices();
            std::vector<eng::GameServicesEvent> heard;
            auto keep = [&](const eng::GameServicesEvent& e) { heard.push_back(e); };
            gs.init(keep);
            gs.login(true, keep);
            EXPECT_TRUE(heard.empty());
            EXPECT_FALSE(gs.isConnected()) << "signed in only once the game hears so";
            h.frames();
            ASSERT_EQ(heard.size(), 2u);
            EXPECT_EQ(heard[0].isError, c.initError);
            EXPECT_EQ(heard[1].isError, c.loginError);
            EXPECT_EQ(gs.isConnected(), c.connected);
            gs.unlockAchievement("ach.first", keep);
            gs.submitScore("lead.wins", 12, keep);
            // A lower score is accepted without replacing the 12.
            gs.submitScore("lead.wins", 7, keep);  // the best score stays
            h.frames();
            // Two replies from before plus three new ones. The calls are answered when offline
            // too, then with an error.
            ASSERT_EQ(heard.size(), 5u);
            EXPECT_EQ(heard[2].isError, !c.connected);
        }
        Headless again(Opts{{"services", c.mode}}, data);
        // Asked without init or login, so the kept progress can be read before signing in.
        EXPECT_EQ(again.s().gameServices().achievementUnlocked("ach.first"), c.connected);
        EXPECT_EQ(again.s().gameServices().bestScore("lead.wins"), c.connected ? 12 : 0);
    }
}

TEST(ServicesGame, ScreensShowOnlyWhenConnected) {
    Headless h;
    auto& gs = h.s().gameServices();
    gs.showLeaderboards();
    EXPECT_FALSE(h.s().modalOpen());
    // Empty callbacks are allowed here; the sign-in still takes effect on the next frame.
    gs.init({});
    gs.login(true, {});
    h.frames();
    gs.showAchievements();
    EXPECT_TRUE(h.s().modalOpen());
    // With nobody to press a button, the card closes itself after kHeadlessCardMs. The extra 50 ms
    // is three frames of margin.
    h.runMs(eng::kHeadlessCardMs + 50);
    EXPECT_FALSE(h.s().modalOpen());
    const auto shows = h.of("gs.show");
    ASSERT_EQ(shows.size(), 2u);
    // The refused call from before the sign-in is traced as well, so it comes first.
    EXPECT_EQ(shows[0]["shown"], false);
    EXPECT_EQ(shows[1]["shown"], true);
}

// ---- Alerts ----

TEST(ServicesAlert, AnsweredByScriptButtonOrBackKey) {
    Headless h;
    std::vector<std::string> heard;
    auto note = [&](const eng::AlertEvent& e) { heard.push_back(e.action + ":" + std::to_string(e.index)); };

    EXPECT_FALSE(h.s().answerAlert(1)) << "no alert open";
    h.s().alerts().show("Exit?", "Really?", {"OK", "Cancel"}, note);
    EXPECT_TRUE(h.s().modalOpen());
    // Buttons count from 1, so with two of them 3 is out of range. The refusal leaves the alert
    // open for the answer below.
    EXPECT_FALSE(h.s().answerAlert(3)) << "no such button";
    ASSERT_TRUE(h.engine->onScriptAlert);
    h.engine->onScriptAlert(2);  // the driver's "alert 2"
    EXPECT_TRUE(heard.empty()) << "never inside the answering call";
    h.frames();
    EXPECT_EQ(heard, std::vector<std::string>{"clicked:2"});
    EXPECT_EQ(h.find("card"), nullptr);

    h.s().alerts().show("Exit?", "Really?", {"OK", "Cancel"}, note);
    h.frames();
    h.touch("card.button1");
    h.frames();
    h.s().alerts().show("Exit?", "Really?", {"OK", "Cancel"}, note);
    h.key("back");
    // The first frame delivers the key and closes the alert, the second brings its event.
    h.frames(2);
    // A cancelled alert reports index 0, which no button has.
    EXPECT_EQ(heard, (std::vector<std::string>{"clicked:2", "clicked:1", "cancelled:0"}));
    // The press itself must never reach the game. Its release may, because the alert can be gone
    // by then.
    EXPECT_TRUE(h.keysHeard.empty() || h.keysHeard == std::vector<std::string>{"back:up"});
    EXPECT_FALSE(h.s().alerts().isOpen());
}

TEST(ServicesAlert, CancelledHandleClosesTheAlertSilently) {
    Headless h;
    int calls = 0;
    eng::Scope scope;
    scope.add(h.s().alerts().show("t", "m", {"OK"}, [&](const eng::AlertEvent&) { ++calls; }));
    // Cancelling both closes the alert and drops its callback, so a later answer finds nothing
    // open and the count stays 0.
    scope.cancelAll();  // the scene that asked is gone
    h.frames();
    EXPECT_FALSE(h.s().alerts().isOpen());
    EXPECT_FALSE(h.s().answerAlert(1));
    h.frames();
    EXPECT_EQ(calls, 0);
}

TEST(ServicesSystem, ExitSavesTheStoreAndEndsTheLoop) {
    Headless h;
    auto& box = h.engine->store->box("scores");
    box.store("Coins", 1.0);
    ASSERT_TRUE(h.engine->store->saveAll());  // an older copy on disk, so the file alone proves nothing
    box.store("Coins", 5.0);
    h.s().system().requestExit();
    EXPECT_TRUE(h.engine->quitRequested());
    // Read without running a frame, so the save must have happened inside requestExit. A value of
    // 1 here would be the older copy.
    std::ifstream in(fs::path(h.dataDir) / "scores.json");
    const auto saved = nlohmann::json::parse(in, nullptr, false);
    EXPECT_EQ(saved.value("Coins", 0), 5) << saved.dump();
}

// ---- Web pop-up ----

struct WebRun {
    std::vector<eng::UrlRequestEvent> heard;
    std::vector<long> frames;
};

// Opens a pop-up, checks that the call itself reported nothing, and runs 8 frames. It notes every
// address heard with its frame number, and the caller's answer decides whether the pop-up stays
// open.
WebRun runWeb(Headless& h, const std::string& url, std::function<bool(const eng::UrlRequestEvent&)> answer) {
    WebRun r;
    h.s().web().show(0, 0, 320, 400, url, [&r, &h, answer](const eng::UrlRequestEvent& e) {
        r.heard.push_back(e);
        r.frames.push_back(h.engine->clock.frame());
        return answer(e);
    });
    EXPECT_TRUE(r.heard.empty());
    h.frames(8);
    return r;
}

TEST(ServicesWeb, WithoutAWebViewThePageReportsItCannotLoad) {
    Headless h;
    // The answer is true for the address and false for the error, so the second event is what
    // closes the pop-up.
    auto r = runWeb(h, "http://example.test/apps/android.asp?game=skelvane",
                    [](const eng::UrlRequestEvent& e) { return e.errorCode == 0; });
    ASSERT_EQ(r.heard.size(), 2u);
    EXPECT_EQ(r.heard[0].errorCode, 0) << "the first address is heard too";
    EXPECT_NE(r.heard[1].errorCode, 0);
    EXPECT_FALSE(r.heard[1].errorMessage.empty());
    EXPECT_FALSE(h.s().web().isOpen()) << "answering false closes the pop-up";
    EXPECT_EQ(h.find("webpopup"), nullptr);
}

TEST(ServicesWeb, ScriptFeedsAddressesOnePerFrame) {
    // The part after the mode name is split at commas only, so the first address keeps its own
    // colon and the closing bracket.
    Headless h(Opts{{"web", "script:mirvak:xabc),https://example.test/b"}});
    auto r = runWeb(h, "https://example.test/a", [](const eng::UrlRequestEvent&) { return true; });
    ASSERT_EQ(r.heard.size(), 3u);
    EXPECT_EQ(r.heard[1].url, "mirvak:xabc)");
    EXPECT_EQ(r.heard[2].url, "https://example.test/b");
    for (const auto& e : r.heard) EXPECT_EQ(e.errorCode, 0);
    // The page's own address comes first, then one scripted address in each following frame.
    EXPECT_EQ(r.frames[1], r.frames[0] + 1);
    EXPECT_EQ(r.frames[2], r.frames[1] + 1);
    EXPECT_TRUE(h.s().web().isOpen());
    h.s().web().close();
    EXPECT_FALSE(h.s().web().isOpen());
}

TEST(ServicesWeb, OnlyHttpPagesLoadAndAClosedPopupIsSilent) {
    Headless h(Opts{{"web", "script:https://example.test/b"}});
    auto r = runWeb(h, "file:///etc/passwd", [](const eng::UrlRequestEvent&) { return true; });
    // At least two, because answering true keeps the pop-up open and the script may add more.
    ASSERT_GE(r.heard.size(), 2u);
    EXPECT_NE(r.heard[1].errorCode, 0);

    Headless h2(Opts{{"web", "script:https://example.test/b"}});
    int calls = 0;
    // The comma expression counts the call and then answers true.
    h2.s().web().show(0, 0, 320, 400, "https://example.test/a", [&](const eng::UrlRequestEvent&) { return ++calls, true; });
    // Closed before any frame has run, so even the first address, which was still waiting, is
    // dropped.
    h2.s().web().close();
    h2.frames(5);
    EXPECT_EQ(calls, 0);
}

// The scene that opened the page ends (its handle is cancelled) while the page waits for nothing
// more: the pop-up must go rather than cover the next scene and take its touches.
TEST(ServicesWeb, CancelledHandleClosesThePopup) {
    for (const char* option : {"error", "script:https://example.test/b"}) {
        Headless h(Opts{{"web", option}});
        int calls = 0;
        eng::Handle page = h.s().web().show(0, 0, 320, 400, "https://example.test/a",
                                            [&](const eng::UrlRequestEvent&) { return ++calls, true; });
        h.frames(8);
        ASSERT_TRUE(h.s().web().isOpen()) << option;
        // The page has reported everything by now, so any later increase would come from the
        // cancelling.
        const int heard = calls;
        page.cancel();
        // The pop-up is looked at after the next updates, not right after the cancel.
        h.frames(2);
        EXPECT_FALSE(h.s().web().isOpen()) << option;
        EXPECT_EQ(h.find("webpopup"), nullptr) << option;
        EXPECT_EQ(calls, heard) << option;
        ASSERT_FALSE(h.of("web.close").empty()) << option;
        EXPECT_EQ(h.of("web.close").back()["reason"], "cancelled") << option;
    }
}

// ---- System and share ----

TEST(ServicesSystem, OpenUrlTakesOnlyWebAndStoreAddresses) {
    Headless h;
    // The scheme may be in capitals. An address with no scheme, an empty one and one containing a
    // line break are refused.
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {{"https://example.test/x", true},   {"http://example.test", true},
                 {"market://details?id=com.x.y", true}, {"MARKET://details?id=a", true},
                 {"file:///etc/passwd", false},       {"javascript:alert(1)", false},
                 {"", false},                         {"example.test", false},
                 {"http://a\nb", false}};
    ::testing::internal::CaptureStderr();
    for (const Case& c : cases) EXPECT_EQ(h.s().system().openURL(c.url), c.ok) << c.url;
    ::testing::internal::GetCapturedStderr();
    const auto traced = h.of("openURL");
    // Refused addresses are traced too, one entry per call, so entry and case share an index.
    ASSERT_EQ(traced.size(), std::size(cases));
    for (size_t i = 0; i < traced.size(); ++i) EXPECT_EQ(traced[i]["opened"], cases[i].ok) << cases[i].url;
}

TEST(ServicesSystem, WindowBuildHandsTheAddressToXdgOpenAsOneArgument) {
    // A stand-in xdg-open on PATH records what it was given.
    const testdir::Private binDir("services-bin"), dataDir("services-data");
    // Declared from the folder object above, which removes the folder when the test ends.
    const fs::path bin = binDir.path, out = bin / "args.txt";
    {
        std::ofstream f(bin / "xdg-open");
        // The script writes the number of arguments and then the first one, each on its own line.
        f << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << "'\n";
    }
    // The file must be executable, or a search along PATH passes it over.
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    // Copied into a string because setenv may invalidate the pointer from getenv, and the old
    // value is put back at the end.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    eng::EngineOptions o;
    o.headless = false;
    o.dataDir = dataDir.path.string();
    {
        eng::Engine e(o);
        // A shell would split this at the space, end the command at the semicolon and expand the
        // brackets. Arriving whole as one argument shows that no shell read it.
        const std::string url = "https://example.test/a b;touch x'$(id)'";
        ASSERT_TRUE(e.services->system().openURL(url));
        std::string text;
        // The program runs on its own, so the file is polled every 10 ms for up to 2 seconds.
        for (int i = 0; i < 200 && text.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::ifstream in(out);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // The count line "1" and its line break take positions 0 and 1, so a line break found
            // from position 2 on is the one that ends the address. Until it is there the text is
            // thrown away and read again.
            if (text.find('\n', 2) == std::string::npos) text.clear();  // not written through yet
        }
        EXPECT_EQ(text, "1\n" + url + "\n");
        EXPECT_FALSE(e.services->system().openURL("file:///etc/passwd"));
    }
    ::setenv("PATH", oldPath.c_str(), 1);
}

TEST(ServicesSystem, SettingsAreTraced) {
    Headless h;
    auto& sys = h.s().system();
    sys.vibrate(20);
    sys.setStatusBar(false);
    sys.setNavigationBar("immersiveSticky");
    sys.setIdleTimer(false);
    // The settings can be read back at once, with no frame run in between.
    EXPECT_FALSE(sys.statusBarVisible());
    EXPECT_EQ(sys.navigationBar(), "immersiveSticky");
    EXPECT_FALSE(sys.idleTimer());
    EXPECT_EQ(h.of("vibrate").at(0)["ms"], 20);
    EXPECT_EQ(h.of("statusbar").at(0)["visible"], false);
    EXPECT_EQ(h.of("immersive").at(0)["mode"], "immersiveSticky");
    EXPECT_EQ(h.of("idletimer").at(0)["enabled"], false);
}

TEST(ServicesShare, OptionDecidesWhetherThePopupShows) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        Headless h(Opts{{"share", yes ? "yes" : "no"}});
        EXPECT_EQ(h.s().share().canShowPopup("share"), yes);
        // The return value says whether the pop-up opened, and it must agree with canShowPopup and
        // with the modal state.
        EXPECT_EQ(h.s().share().showPopup("share", {"Play!", {"RovuVudaze.png"}, {"https://example.test/?game=1"}}), yes);
        EXPECT_EQ(h.s().modalOpen(), yes);
        const auto traced = h.of("share");
        // A refused share leaves its entry as well, with the addresses it was given.
        ASSERT_EQ(traced.size(), 1u);
        EXPECT_EQ(traced[0]["shown"], yes);
        EXPECT_EQ(traced[0]["urls"][0], "https://example.test/?game=1");
    }
}

}  // namespace
