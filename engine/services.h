#pragma once
// Local stand-ins for what a desktop lacks: advertising, game services, native alerts, the web
// pop-up, sharing, vibration and system settings. Every call and event goes to the trace; their
// events reach the game between frames (update()), never inside the call that caused them.
// Behaviour is chosen by --service NAME=VALUE options (engine.options().services):
//   ads=fill|nofill                 banner and interstitial loads succeed or report "failed" (default fill)
//   video=complete|skip|fail        a rewarded video is watched to the end, closed early, or fails
//                                   to start (default complete)
//   services=connected|offline|fail game services: start works and a sign-in connects (default
//                                   connected: connected only after a sign-in), start works but every
//                                   sign-in fails, or the start itself reports an error
//   web=error|script:<a>,<b>,...    the web pop-up reports that its page cannot be loaded (default),
//                                   or loads and then asks for the listed addresses, one per frame
//   share=yes|no                    whether the share pop-up can be shown (default yes)
//
// Callbacks are registered with a Handle: cancel it (or put it in a scene's Scope) and the callback
// never runs again. The modal cards (interstitial, video, alert, game-services screens, share) are
// drawn in engine.overlay; while one is up the back key never reaches the game.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"

namespace eng {

class Engine;

// In headless runs nobody closes a card: interstitials, game-services screens and the share sheet
// close by themselves after this long on the virtual clock (a rewarded video runs 2000 ms).
constexpr double kHeadlessCardMs = 1000;

// ---- Advertising: banner and interstitial network ----
struct AdEvent {
    std::string phase;     // "init", "loaded", "failed", "displayed", "closed", "hidden"
    std::string type;      // "banner" or "interstitial" ("" for "init")
    bool isError = false;  // "failed": nothing to show (no fill, no connection)
    std::string response;  // error text when isError
};
using AdListener = std::function<void(const AdEvent&)>;

struct AdShowParams {
    double y = 0;  // banner: top edge of the strip in canvas points
};

class Ads {
public:
    virtual ~Ads() = default;
    // Starts the network; the listener gets every later event ("init" first).
    virtual Handle init(const std::string& provider, const std::string& appId, AdListener listener) = 0;
    virtual void load(const std::string& kind, const std::string& unitId) = 0;  // "banner" | "interstitial"
    // A banner shows only once one has loaded (it stays loaded after hide); an interstitial is used up
    // when shown. Showing what has not loaded does nothing (traced with "shown":false).
    virtual void show(const std::string& kind, AdShowParams params = {}) = 0;
    virtual void hide() = 0;  // hides the banner
    virtual bool isLoaded(const std::string& kind) const = 0;
    virtual bool bannerVisible() const = 0;
    virtual bool interstitialVisible() const = 0;
};

// ---- Advertising: rewarded-video network ----
struct VideoEvent {
    std::string type;        // "adStart", "adView", "adEnd"
    bool isError = false;    // "adStart": the video could not start (then nothing follows)
    bool completed = false;  // "adView": watched to the end
    std::string response;    // error text when isError
};
using VideoListener = std::function<void(const VideoEvent&)>;

class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    virtual Handle init(const std::string& appId, VideoListener listener) = 0;
    // Shows a video card: "adStart", then "adView" (completed or not) and "adEnd" when it closes.
    virtual void show() = 0;
    virtual bool isAdAvailable() const = 0;
    virtual bool visible() const = 0;
};

// ---- Game services ----
struct GameServicesEvent {
    std::string name;      // "init", "login", "unlock", "submit"
    bool isError = false;
    std::string errorMessage;
};
using GameServicesCallback = std::function<void(const GameServicesEvent&)>;

class GameServices {
public:
    virtual ~GameServices() = default;
    virtual Handle init(GameServicesCallback done) = 0;                        // isError when the start failed
    virtual Handle login(bool userInitiated, GameServicesCallback done) = 0;   // runs whatever the outcome
    virtual bool isConnected() const = 0;
    // Unlocks and scores are kept in the box "gameservices"; both need a connection (isError otherwise).
    virtual Handle unlockAchievement(const std::string& id, GameServicesCallback done = {}) = 0;
    virtual Handle submitScore(const std::string& leaderboard, double score, GameServicesCallback done = {}) = 0;
    virtual void showLeaderboards() = 0;   // the client's own screen; nothing when not connected
    virtual void showAchievements() = 0;
    virtual bool achievementUnlocked(const std::string& id) const = 0;
    virtual double bestScore(const std::string& leaderboard) const = 0;  // 0 when none
};

// ---- Native alert ----
struct AlertEvent {
    std::string action;  // "clicked" or "cancelled"
    int index = 0;       // the button, from 1 ("clicked" only)
};
using AlertListener = std::function<void(const AlertEvent&)>;

class Alerts {
public:
    virtual ~Alerts() = default;
    // A modal dialog above everything. The newest open alert is the one answered.
    virtual Handle show(const std::string& title, const std::string& message,
                        const std::vector<std::string>& buttons, AlertListener done) = 0;
    // Answers the open alert as if button (1-based) were pressed; 0 cancels it.
    // False when no alert is open or there is no such button.
    virtual bool answer(int button) = 0;
    virtual bool isOpen() const = 0;
};

// ---- Web pop-up ----
struct UrlRequestEvent {
    std::string url;
    int errorCode = 0;         // non-zero when the page failed to load
    std::string errorMessage;
};
// Answers whether the pop-up goes on (true) or stops and closes (false).
using UrlRequestListener = std::function<bool(const UrlRequestEvent&)>;

class WebPopup {
public:
    virtual ~WebPopup() = default;
    // A rectangle above the scene. Only http and https addresses load; any other is an error event.
    // The listener hears every requested address, the first one included.
    virtual Handle show(double x, double y, double w, double h, const std::string& url,
                        UrlRequestListener listener) = 0;
    virtual void close() = 0;  // no more events; harmless when none is open
    virtual bool isOpen() const = 0;
};

// ---- Share pop-up ----
struct ShareOptions {
    std::string message;
    std::vector<std::string> images;
    std::vector<std::string> urls;
};

class Share {
public:
    virtual ~Share() = default;
    virtual bool canShowPopup(const std::string& service) const = 0;  // service "share"
    virtual bool showPopup(const std::string& service, const ShareOptions& options) = 0;  // false when it can't
};

// ---- System ----
class System {
public:
    virtual ~System() = default;
    // Only http, https and market addresses; on the desktop window build handed to xdg-open.
    virtual bool openURL(const std::string& url) = 0;
    virtual void vibrate(int ms = 500) = 0;
    virtual void setStatusBar(bool visible) = 0;
    virtual void setNavigationBar(const std::string& mode) = 0;  // "immersiveSticky" or "default"
    virtual void setIdleTimer(bool enabled) = 0;                 // false keeps the screen from dimming
    // Ends the program cleanly: the store is saved, then the engine's loop stops.
    virtual void requestExit() = 0;
    // What was last asked for (nothing changes on the desktop).
    virtual bool statusBarVisible() const = 0;
    virtual const std::string& navigationBar() const = 0;
    virtual bool idleTimer() const = 0;
};

class Services {
public:
    virtual ~Services() = default;
    virtual void update() = 0;  // delivers pending events; called once per frame by the engine

    virtual Ads& ads() = 0;
    virtual RewardedVideo& video() = 0;
    virtual GameServices& gameServices() = 0;
    virtual Alerts& alerts() = 0;
    virtual WebPopup& web() = 0;
    virtual Share& share() = 0;
    virtual System& system() = 0;

    // The driver's script line "<ms> alert <button>": answers the open alert (see Alerts::answer).
    bool answerAlert(int button) { return alerts().answer(button); }
    // True while a card or dialog covers the game (the back key is swallowed then).
    virtual bool modalOpen() const = 0;
};

std::unique_ptr<Services> makeServices(Engine& engine);

// Empty when --service name=value is one the stand-ins understand, else one line saying what
// they know.
std::string serviceOptionError(const std::string& name, const std::string& value);

}  // namespace eng
