#pragma once

#include "core/PlatformTypes.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace game {

class Character;

/// The `NextBot`'s picture face: it flashes on kills, falls off on death and comes back on renewal.
class NextBotController : public platform::Component {
public:
    static constexpr const char* kStrengthProperty = "_Strength";
    static constexpr const char* kBackColorProperty = "_BackColor";

    platform::Ref<platform::SpriteRenderer> image;
    platform::Ref<platform::Rigidbody> imageRb;
    platform::Color defaultColor{0.44f, 0.44f, 0.44f, 0.44f};
    platform::Color whiteColor{1.f, 1.f, 1.f, 0.6f};

private:
    void Start() override;
    void OnDestroy() override;
    void ChooseFace();
    void SetBackColor(const platform::Color& color);
    void SetStrength(float strength);
    void OnCharacterKilled(Character& killer, Character& victim);
    void OnCharacterDied(Character& victim, Character* killer);
    /// Back on the body after a revive or renewal; a renewal also picks the face again.
    void Restore(bool chooseFace);
    platform::Routine Flash();
    platform::Routine Fade();

    platform::Ref<Character> character;  ///< Found among the parents.
    MaterialPtr imgMaterial;             ///< The picture's own copy.
};

/// The first-person view of the `NextBot`'s face.
class NextBotFPP : public platform::Component {
public:
    platform::Ref<platform::SpriteImage> image;
};

}  // namespace game
