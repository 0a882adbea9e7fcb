#pragma once

#include <vector>

#include "ui/bonus/Bonus.h"

namespace game {

enum class Role : int32_t;

/// A random armed role for the player.
class WeaponBonusUI final : public Bonus {
public:
    /// The roles drawn from; made on first use.
    std::vector<Role> randomRoles;

    /// In reach of any player but a `NextBot`.
    void OnStart() override;
    void OnEnd() override { Hide(); }
    void Apply() override;
    std::string GetId() const override { return "weapon"; }
};

}  // namespace game
