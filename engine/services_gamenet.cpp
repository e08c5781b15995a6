// The game-services client. services=connected (the default): the start works and a sign-in
// connects; services=offline: the start works but every sign-in fails; services=fail: the start
// itself reports an error. Unlocks and best scores are kept in the box "gameservices".
#include "engine/engine.h"
#include "engine/services_internal.h"

namespace eng {

namespace {

// Models a sign-in session whose requests are answered through reply, which queues one event per
// request. The order is init, login, then unlocks, scores and screens. started_ changes at once,
// but connected_ changes only when the login answer is delivered, so an unlock made in the same
// update as the first login is still refused. Progress is read back from the box each time, so no
// copy is held here.
constexpr const char* kBox = "gameservices";

class GameServicesStandIn final : public CardPart<GameServices> {
public:
    explicit GameServicesStandIn(Hub& hub)
        : CardPart(hub), hub_(hub), mode_(modeOf(hub.option("services", "connected"))) {}

    Handle init(GameServicesCallback done) override {
        hub_.trace("gs.init", {{"mode", mode_}});
        const bool failed = mode_ == "fail";
        // After a failed start this stays false, so in that mode login reports that the services
        // were not started.
        if (!failed) started_ = true;
        return reply("init", std::move(done), failed ? "game services could not start" : "");
    }

    Handle login(bool userInitiated, GameServicesCallback done) override {
        hub_.trace("gs.login", {{"userInitiated", userInitiated}});
        std::string error;
        if (!started_) error = "game services were not started";
        else if (mode_ != "connected") error = "sign-in failed: no connection";
        // Signed in once the game hears so, not before.
        return reply("login", std::move(done), error, [this, ok = error.empty()] { if (ok) connected_ = true; });
    }

    bool isConnected() const override { return connected_; }

    Handle unlockAchievement(const std::string& id, GameServicesCallback done) override {
        hub_.trace("gs.unlock", {{"id", id}, {"connected", connected_}});
        if (connected_ && !achievementUnlocked(id)) {
            box()->store("achievement." + id, true);
            box()->save();
        }
        return reply("unlock", std::move(done), connected_ ? "" : "not signed in");
    }

    Handle submitScore(const std::string& leaderboard, double score, GameServicesCallback done) override {
        hub_.trace("gs.submit", {{"leaderboard", leaderboard}, {"score", score}, {"connected", connected_}});
        // Only a higher score is written: with 100 kept, submitting 100 or 80 stores nothing, yet
        // the reply still reports success.
        if (connected_ && score > bestScore(leaderboard)) {
            box()->store("leaderboard." + leaderboard, score);
            box()->save();
        }
        return reply("submit", std::move(done), connected_ ? "" : "not signed in");
    }

    void showLeaderboards() override { showScreen("leaderboards"); }
    void showAchievements() override { showScreen("achievements"); }

    bool achievementUnlocked(const std::string& id) const override {
        return box() && asBool(box()->retrieve("achievement." + id));
    }
    double bestScore(const std::string& leaderboard) const override {
        return box() ? asNumber(box()->retrieve("leaderboard." + leaderboard)) : 0;
    }

private:
    static std::string modeOf(const std::string& v) {
        return v == "offline" || v == "fail" ? v : "connected";  // anything else was reported; the default holds
    }
    // Null when the engine has no store; the getters then answer false and 0, and a screen says
    // "Nothing yet."
    Box* box() const { return hub_.engine.store ? &hub_.engine.store->box(kBox) : nullptr; }

    // An empty error text means success. The queued closure holds the callback, as the returned
    // handle is only a weak reference to it. first runs before the callback, so the game already
    // sees the new state when it is called.
    Handle reply(const std::string& name, GameServicesCallback done, const std::string& error,
                 std::function<void()> first = {}) {
        auto cb = makeCallback(std::move(done));
        GameServicesEvent e{name, !error.empty(), error};
        hub_.post([this, cb, e, first] {
            if (first) first();
            nlohmann::json f{{"name", e.name}, {"isError", e.isError}};
            if (e.isError) f["errorMessage"] = e.errorMessage;
            hub_.trace("gs.event", std::move(f));
            cb->call(e);
        });
        return handleOf(cb);
    }

    void showScreen(const std::string& which) {
        // Traced before the check, so a refused request is recorded too, with shown as false. The
        // game gets no event either way.
        hub_.trace("gs.show", {{"screen", which}, {"shown", connected_ && !card_.isOpen()}});
        if (!connected_ || card_.isOpen()) return;
        std::string body;
        const std::string prefix = which == "leaderboards" ? "leaderboard." : "achievement.";
        if (Box* b = box())
            for (const auto& [key, value] : b->data()) {
                // rfind with position 0 matches only at the start of the key. With the prefix
                // "leaderboard." a key "leaderboard.easy" holding 1200.7 becomes the line "easy:
                // 1200"; a value that is not a number leaves the name alone.
                if (key.rfind(prefix, 0) != 0) continue;
                body += key.substr(prefix.size());
                if (isNumber(value)) body += ": " + std::to_string(long(asNumber(value)));
                body += "\n";
            }
        if (body.empty()) body = "Nothing yet.";
        card_.open({which == "leaderboards" ? "Leaderboards" : "Achievements", body, {"Close"}, true});
    }

    Hub& hub_;
    const std::string mode_;
    bool started_ = false, connected_ = false;
};

}  // namespace

std::unique_ptr<Part<GameServices>> makeGameServices(Hub& hub) { return std::make_unique<GameServicesStandIn>(hub); }

}  // namespace eng
