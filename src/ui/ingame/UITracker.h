#pragma once

#include <memory>
#include <vector>

#include "core/flow/FSMAction.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

namespace game {

class Character;
class Tracker;

/// Arrows at the screen's edge that point a `NextBot` player toward prey within reach but out of sight.
class UITracker : public platform::Component {
public:
    /// Squared world units beyond which prey gets no arrow (40 units).
    static constexpr float kMaxSquaredDistance = 1600.f;

    /// Drives the arrows while the level is in play.
    class UITrackerAction : public FSMAction {
    public:
        UITrackerAction(FSMState& owner, UITracker& uiTracker) : FSMAction(owner), uiTracker(&uiTracker) {}
        void OnEnter() override;
        void OnUpdate() override;
        void OnExit() override;

        platform::Ref<Character> player;
        platform::Ref<UITracker> uiTracker;
        /// Made as needed and reused; their number only grows.
        std::vector<platform::Ref<Tracker>> trackers;
        int activeTrackerCount = 0;
    };

    platform::TemplateOf<Tracker> tracker;
    std::unique_ptr<UITrackerAction> trackerAction;

private:
    void Start() override;
};

}  // namespace game
