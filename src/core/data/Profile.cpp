#include "core/data/Profile.h"

#include "core/data/PlayerDataManager.h"

namespace game {

namespace {

/// The skill that every player owns from the start.
constexpr int32_t kDefaultSkill = 0;
/// What an older install stored for "no skill equipped".
constexpr int32_t kNoSkill = -1;

PlayerDataManager& Data() {
    return *PlayerDataManager::Instance();
}

}  // namespace

Profile::Profile() {
    if (!Data().GetUnlockSkin(TypeEquipment::SKILL, kDefaultSkill))
        Data().SetUnlockSkin(TypeEquipment::SKILL, kDefaultSkill);
    if (Data().GetIdEquipSkin(TypeEquipment::SKILL) == kNoSkill)
        Data().SetIdEquipSkin(TypeEquipment::SKILL, kDefaultSkill);
}

int32_t Profile::GetGold() const {
    return Data().GetGold();
}

int32_t Profile::GetKey() const {
    return Data().GetKey();
}

void Profile::AddGold(int32_t amount, const std::string&) {
    Data().SetGold(Data().GetGold() + amount);
    if (Data().actionUITop) Data().actionUITop(TypeItem::Coin);
}

void Profile::AddKey(int32_t amount, const std::string&) {
    Data().SetKey(Data().GetKey() + amount);
    // Only a key taken in play is shown arriving; spending and grants of several refresh with their screens.
    if (amount == 1 && Data().actionUITop) Data().actionUITop(TypeItem::Key);
}

int32_t Profile::GetNumberPlay() const {
    return Data().GetNumberPlay();
}

void Profile::SetNumberPlay(int32_t count) {
    Data().SetNumberPlay(count);
}

}  // namespace game
