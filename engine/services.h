#pragma once
// Local stand-ins for what a desktop lacks: advertising, game services, native alerts, the web
// pop-up, sharing, vibration and system settings. Every call and event goes to the trace; their
// events reach the game between frames (update()), never inside the call that caused them.
// Behaviour is chosen by --service NAME=VALUE options.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {

class Engine;

class Services {
public:
    virtual ~Services() = default;
    virtual void update() = 0;  // delivers pending events; called once per frame by the engine
    // (the full interface of each stand-in is declared below as it is built)
};

std::unique_ptr<Services> makeServices(Engine& engine);

}  // namespace eng
