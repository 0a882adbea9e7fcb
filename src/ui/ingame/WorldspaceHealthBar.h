#pragma once

#include "core/PlatformTypes.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

class Character;
class Health;

/// A character's overhead health bar.
class WorldspaceHealthBar : public platform::Component {
public:
    /// The bar of the player's side, and of the other side.
    static inline const platform::Color kAllyColor{0.f, 0.5f, 1.f, 1.f};
    static inline const platform::Color kEnemyColor{1.f, 40.f / 255.f, 40.f / 255.f, 1.f};

    platform::Ref<Health> health;
    platform::Ref<platform::SpriteImage> healthBarImage;
    /// Carries the bar; turned toward the camera.
    platform::Ref<platform::GameObject> healthBarPivot;
    /// Hides the bar while it is full or empty.
    bool hideFullHealthBar = true;

    /// Colours the bar by the character's side against the player's; later role changes keep the colour.
    void Init(Character& character);

protected:
    void Update() override;

private:
    bool isPlayer = false;
};

}  // namespace game
