#pragma once

#include <cstdint>

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

class PopupChooseRole;
enum class Role : int32_t;

/// One role button of the role choice: the role's picture, name and colour, and the weapon model it will hold.
class RoleChooserItem : public platform::Component {
public:
    /// The role colour's opacity on the button.
    static constexpr float kAlpha = 0.75f;

    platform::Ref<platform::Button> button;
    platform::Ref<platform::SpriteImage> imageRole;
    platform::Ref<platform::Text> textMesh;
    platform::Ref<PopupChooseRole> popupChooseRole;

    Role GetRole() const { return role; }
    int WeaponIndex() const { return weaponIndex; }

    void Init(Role newRole);
    void OnButtonClicked();

private:
    void Start() override;

    Role role{};
    int weaponIndex = -1;
};

}  // namespace game
