#include "characters/look/MaterialModifier.h"

#include "core/PlatformTypes.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"

namespace game {

namespace {
constexpr float kRandomSaturation = 0.25f;
constexpr float kRandomValue = 0.87f;
}  // namespace

void MaterialModifier::Start() {
    auto* renderer = Node().Get<platform::MeshRenderer>();
    if (!renderer || !renderer->GetMaterial()) return;
    // A colour is only looks, so it draws from the cosmetic generator and leaves play's draws alone.
    const platform::Color color =
        isRandom ? platform::Hsv(platform::CosmeticRandom().Range(0.f, 1.f), kRandomSaturation, kRandomValue)
                 : mainColor;
    // The material may be shared with other props; this one gets its own copy.
    MaterialPtr own = renderer->GetMaterial()->Clone();
    own->SetMainColor(color);
    renderer->SetMaterial(own);
}

}  // namespace game
