#pragma once

#include "ui/bonus/Bonus.h"

namespace game {

/// Invisibility until the level ends.
class InvisibleBonusUI final : public Bonus {
public:
    void OnStart() override { Show(); }
    void OnEnd() override { Hide(); }
    void Apply() override;
    std::string GetId() const override { return "invisible"; }
};

}  // namespace game
