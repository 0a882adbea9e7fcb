#pragma once

#include <array>
#include <vector>

#include "platform/scene/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

namespace game {

class Observe;

/// A heading strip: the south mark slides along it as the view turns, and each observed character's marker sits where
/// that character faces. The first compass is the one in force; another removes itself.
class Compass : public platform::Component {
public:
    /// Null when there is none.
    static Compass* Instance() { return platform::AppState<Slot>().instance.Get(); }

    /// The strip's two ends: the first where a heading a half turn clockwise of the view sits, the second a half turn
    /// counter-clockwise.
    std::array<platform::Ref<platform::GameObject>, 2> boundaries;
    platform::Ref<platform::GameObject> SouthMark;
    platform::Ref<platform::GameObject> target;  ///< Whose heading is shown: the main camera's object.
    platform::TemplateOf<Observe> observePfb;
    std::vector<platform::Ref<Observe>> observes;
    platform::Vec2 targetForwardXY{0.f, 1.f};  ///< The target's forward on the ground plane, as (x, z).

    void RegisterObserve(Observe& observe);
    void RemoveObserve(Observe& observe);
    /// Destroys every registered marker's object and forgets them.
    void ClearAllObserve();
    /// The share of the strip from its left end for a heading `degrees` from the south, -180 to 180.
    static float StripShare(float degrees);

private:
    struct Slot {
        platform::Ref<Compass> instance;
    };

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    /// Puts `mark` on the strip for the signed angle from the view's heading to `direction`, given as (x, z).
    void Place(platform::GameObject& mark, const platform::Vec2& direction) const;
};

}  // namespace game
