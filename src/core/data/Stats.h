#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace game {

/// The player's upgrade levels. Stored as JSON with the members `speed`, `atkSpeed`, `damage`, `hp`, `armor`.
class Stats {
public:
    enum class Type : int32_t { Speed = 0, AtkSpeed = 1, HP = 2, Damage = 3, Armor = 4 };

    /// What one level of each kind adds: a fraction of speed, of attack speed and of damage, hit points, and a fraction
    /// of damage taken away.
    static constexpr float kSpeedPerLevel = 0.075f;
    static constexpr float kAtkSpeedPerLevel = 0.0025f;
    static constexpr float kHpPerLevel = 1.f;
    static constexpr float kDamagePerLevel = 0.06f;
    static constexpr float kArmorPerLevel = 0.03f;

    /// The level of that kind. A value outside the enumeration is an invalid argument.
    int32_t GetStat(Type type) const;
    /// One level more, saved at once.
    void Upgrade(Type type);
    /// The level times that kind's per-level value.
    float GetValue(Type type) const;
    /// Stores the record through the player data service.
    void Save() const;

    int32_t speed = 0;
    int32_t atkSpeed = 0;
    int32_t damage = 0;
    int32_t hp = 0;
    int32_t armor = 0;
};

/// The kind's name ("AtkSpeed"), as the upgrade placements spell it; empty for a value outside the enumeration.
std::string_view ToString(Stats::Type type);

void to_json(nlohmann::json& json, const Stats& stats);
void from_json(const nlohmann::json& json, Stats& stats);

}  // namespace game
