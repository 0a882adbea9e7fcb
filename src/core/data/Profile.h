#pragma once

#include <cstdint>
#include <string>

namespace game {

/// The player's coins and keys, a facade over the player data service. Made by the game root.
class Profile {
public:
    /// Makes sure that the default skill is owned and equipped.
    Profile();

    int32_t GetGold() const;
    int32_t GetKey() const;
    /// No lower bound; refreshes the top bar's coins. `analytic` names the source and is not sent.
    void AddGold(int32_t amount, const std::string& analytic = {});
    /// Refreshes the top bar only when exactly one key is added.
    void AddKey(int32_t amount, const std::string& analytic = {});
    int32_t GetNumberPlay() const;
    void SetNumberPlay(int32_t count);
};

}  // namespace game
