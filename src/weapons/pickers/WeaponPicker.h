#pragma once

#include "characters/Role.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace game {

class Character;
class WeaponUser;

/// A weapon model floating on the ground: the player who walks onto it takes its role and the model.
class WeaponPicker : public platform::Component {
public:
    /// World units: the unsquared term of the reach test, and the clearance a spawn area keeps around it.
    float radius = 1.f;
    /// Where the weapon model hangs.
    platform::Ref<platform::GameObject> sphere;

    /// Raised once, when the player takes the pickup.
    platform::Event<WeaponPicker&> OnPickedUp;

    Role GetRole() const { return role; }
    WeaponUser* Model() const { return model.Get(); }
    /// Fixed when the pickup first starts.
    const platform::Vec3& Position() const { return position; }

    /// Shows one of the role's weapon models, drawn at random; a role without models removes the pickup.
    void SetRole(Role newRole);
    /// Hangs `newModel` under the display anchor and carries `newRole`; without a model the pickup removes itself.
    void SetWeaponUser(WeaponUser* newModel, Role newRole);
    /// Removes the pickup.
    void Clean();

private:
    void Start() override;
    void Update() override;
    /// The first living player on the pickup's level who reaches it and may take its role; null when none does.
    Character* FindTaker() const;
    bool Reaches(const Character& character) const;

    Role role = Role::Gunner;
    platform::Vec3 position{};
    platform::Ref<WeaponUser> model;
};

}  // namespace game
