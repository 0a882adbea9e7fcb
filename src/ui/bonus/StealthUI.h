#pragma once

#include "ui/bonus/Bonus.h"

namespace game {

/// The stealth box: while the player sits in it, nothing can kill it.
class StealthUI final : public Bonus {
public:
    void OnStart() override { Show(); }
    void OnEnd() override { Hide(); }
    void Apply() override;
    std::string GetId() const override { return "stealth"; }
};

}  // namespace game
