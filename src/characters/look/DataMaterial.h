#pragma once

#include <map>
#include <vector>

#include "characters/look/Skin.h"
#include "core/PlatformTypes.h"

namespace game {

/// The materials of each skin for the living body and for the dead one. Nothing reads it: skins are textures of
/// `DataTextureSkin`.
struct DataMaterial {
    std::map<Skin, std::vector<MaterialPtr>> dictMaterialsBody;
    std::map<Skin, std::vector<MaterialPtr>> dictMaterialsDead;
};

}  // namespace game
