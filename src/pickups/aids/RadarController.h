#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

namespace platform {
class Camera;
}

namespace game {

class Character;

/// The radar panel: its camera draws while the panel shows, its player marker turns with the view over a map that
/// keeps north up, and a mark drops wherever someone dies.
class RadarController : public platform::Component {
public:
    platform::Ref<platform::GameObject> rectPlayerTransform;  ///< The player marker on the panel.
    platform::Ref<platform::Camera> RadarCamera;
    platform::Template combatMark;  ///< Dropped, from the pool, where a character died.

    /// A mark at `position`, with the template's own rotation.
    void SpawnCombatMark(const platform::Vec3& position);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnCharacterDie(Character& victim, Character* killer);
};

}  // namespace game
