#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace test {

/// A component that writes each hook that it gets as "name:Hook", and can act inside any of them.
class Probe : public platform::Component {
public:
    using Action = std::function<void(Probe&)>;

    Probe(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}

    std::string name;
    std::vector<std::string>& log;
    Action onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;

private:
    void Note(const char* hook, const Action& action) {
        log.push_back(name + ":" + hook);
        // A copy, so that the action may replace itself.
        if (const Action running = action) running(*this);
    }
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
};

}  // namespace test
