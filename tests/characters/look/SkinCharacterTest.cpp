/*
 * Shows and hides a model and checks that it puts on the currently equipped skin at each showing.
 */
#include <gtest/gtest.h>

#include "characters/look/LooksWorld.h"
#include "characters/look/SkinCharacter.h"
#include "core/data/TypeEquipment.h"

namespace {

using namespace platform;
using game::SkinCharacter;
using game::TypeEquipment;

class SkinCharacterTest : public test::LooksWorld {};

TEST_F(SkinCharacterTest, EachShowingWearsTheSkinEquippedThen) {
    GameObject& model = GameObject::Create("lobby model");
    // The model stays inactive until its renderers are listed, so the first showing already finds
    // them.
    model.SetActive(false);
    auto& look = model.Add<SkinCharacter>();
    for (const char* part : {"default body", "skinned body"}) {
        look.renderers.push_back(&model.CreateChild(part).Add<MeshRenderer>(Mesh::Box()));
    }
    for (int id : {0, 2, 1}) {
        // The choice is stored before the model is shown, since showing it is what applies the
        // skin.
        data->SetIdEquipSkin(TypeEquipment::SKIN, id);
        model.SetActive(true);
        EXPECT_EQ(look.renderers[0]->Node().IsActiveSelf(), id == 0) << id;
        EXPECT_EQ(SkinTextureOf(*look.renderers[1]), root->dataTextureSkin->skinTextures[size_t(id)].studentTexture)
            << id;
        model.SetActive(false);
    }
}

}  // namespace
