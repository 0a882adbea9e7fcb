#include "characters/look/DataTexture.h"

#include <stdexcept>
#include <string>

namespace game {

namespace {
/// The entry, or null at or past the end; a negative id is an error.
SpritePtr EntryOrNone(const std::vector<SpritePtr>& list, int id) {
    if (id < 0) throw std::out_of_range("icon id " + std::to_string(id) + " is negative");
    return size_t(id) < list.size() ? list[size_t(id)] : nullptr;
}
}  // namespace

SpritePtr DataTexture::GetIconHat(int id) const {
    return EntryOrNone(ListIconHats, id);
}

SpritePtr DataTexture::GetIconSkin(int id) const {
    return EntryOrNone(ListIconSkins, id);
}

SpritePtr DataTexture::GetIconPet(int id) const {
    return EntryOrNone(ListIconPets, id);
}

SpritePtr DataTexture::GetIconSkill(int id) const {
    return EntryOrNone(ListIconSkills, id == -1 ? 0 : id);  // -1 is "no skill chosen", shown as the first
}

SpritePtr DataTexture::GetIconKey(bool isActive) const {
    return ListIconSprKey.at(isActive ? 0 : 1);
}

}  // namespace game
