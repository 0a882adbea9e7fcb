#pragma once

#include "characters/Role.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class SpriteRenderer;
}

namespace game {

class Character;

/// A character's icon on the radar: yellow and large for the player, green for the player's side, unseen for the
/// other side except red while the vision bonus reveals enemies. A dead character's icon is unseen.
class MinimapIconManager : public platform::Component {
public:
    /// Uniform scales of the icon: the player's, and everyone else's.
    static constexpr float kPlayerScale = 6.f;
    static constexpr float kOtherScale = 4.f;
    static inline const platform::Color kPlayerColor{1.f, 0.92f, 0.016f, 1.f};
    static inline const platform::Color kAllyColor{0.f, 1.f, 0.f, 1.f};
    static inline const platform::Color kEnemyColor{1.f, 0.f, 0.f, 1.f};
    static inline const platform::Color kHiddenColor{0.f, 0.f, 0.f, 0.f};

    platform::SpriteRenderer* Sprite() const { return sprite.Get(); }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnRoleChanged(Character& changed, Role role);
    void OnDie(Character& victim, Character* killer);
    void OnShowEnemy();
    void OnHideEnemy();
    /// The character is the player, or on the side of the level's player role.
    bool IsFriendly() const;
    void SetColor(const platform::Color& color);

    platform::Ref<platform::SpriteRenderer> sprite;
    platform::Ref<Character> character;
};

}  // namespace game
