#pragma once

#include <vector>

#include "core/PlatformTypes.h"

namespace game {

/// Skin textures by skin id, and the invisible player's material.
class DataTextureSkin {
public:
    struct SkinTexture {
        TexturePtr studentTexture;
    };

    std::vector<SkinTexture> skinTextures;  ///< By skin id.
    MaterialPtr InvisibleMaterial;
    TexturePtr bossZombieTexture;
};

}  // namespace game
