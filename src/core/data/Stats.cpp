/*
 * Turns the player's upgrade levels into values, names and JSON. Reads and upgrades go through
 * CheckType first, so GetStat, GetValue and Upgrade throw on a kind outside the enumeration, while
 * ToString answers it with an empty view. Upgrade changes one level in place and then hands the
 * whole object to PlayerDataManager through Save. The JSON pair uses the same five member names in
 * both directions, so a renamed key would make older records read as 0.
 */
#include "core/data/Stats.h"

#include <array>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/data/PlayerDataManager.h"

namespace game {

namespace {

void CheckType(Stats::Type type) {
    if (int32_t(type) < int32_t(Stats::Type::Speed) || int32_t(type) > int32_t(Stats::Type::Armor)) {
        throw std::invalid_argument("type");
    }
}

}  // namespace

std::string_view ToString(Stats::Type type) {
    static constexpr std::array<std::string_view, 5> kNames{"Speed", "AtkSpeed", "HP", "Damage", "Armor"};
    // A negative value wraps to a huge unsigned index, so the one size comparison below rejects
    // both ends of the range.
    const auto index = size_t(type);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

int32_t Stats::GetStat(Type type) const {
    CheckType(type);
    switch (type) {
        case Type::Speed: return speed;
        case Type::AtkSpeed: return atkSpeed;
        case Type::HP: return hp;
        case Type::Damage: return damage;
        case Type::Armor: return armor;
    }
    // Not reached, since CheckType has already thrown for a value without a case.
    return 0;
}

void Stats::Upgrade(Type type) {
    CheckType(type);
    // A level already at the top, which only a damaged record holds, stays there.
    const auto step = [](int32_t& level) { level += level < std::numeric_limits<int32_t>::max() ? 1 : 0; };
    switch (type) {
        case Type::Speed: step(speed); break;
        case Type::AtkSpeed: step(atkSpeed); break;
        case Type::HP: step(hp); break;
        case Type::Damage: step(damage); break;
        case Type::Armor: step(armor); break;
    }
    Save();
}

float Stats::GetValue(Type type) const {
    // GetStat also does the range check for this method. Armor at level 4 gives 4 * 0.03 = 0.12.
    const float level = float(GetStat(type));
    switch (type) {
        case Type::Speed: return level * kSpeedPerLevel;
        case Type::AtkSpeed: return level * kAtkSpeedPerLevel;
        case Type::HP: return level * kHpPerLevel;
        case Type::Damage: return level * kDamagePerLevel;
        case Type::Armor: return level * kArmorPerLevel;
    }
    return 0.f;
}

void Stats::Save() const {
    PlayerDataManager::Instance()->SetStats(*this);
}

void to_json(nlohmann::json& json, const Stats& stats) {
    json = nlohmann::json{{"speed", stats.speed},
                          {"atkSpeed", stats.atkSpeed},
                          {"damage", stats.damage},
                          {"hp", stats.hp},
                          {"armor", stats.armor}};
}

void from_json(const nlohmann::json& json, Stats& stats) {
    // A missing member falls back to 0, so partial records load; a string in its place, or a
    // document that is not an object, throws.
    stats.speed = json.value("speed", 0);
    stats.atkSpeed = json.value("atkSpeed", 0);
    stats.damage = json.value("damage", 0);
    stats.hp = json.value("hp", 0);
    stats.armor = json.value("armor", 0);
}

}  // namespace game
