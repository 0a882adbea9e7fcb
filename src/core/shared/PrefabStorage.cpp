#include "core/shared/PrefabStorage.h"

#include "platform/scene/Random.h"

namespace game {

void PrefabStorage::Awake() {
    platform::AppState<Slot>().instance = this;
}

const platform::Template& PrefabStorage::FXObjectBreak() const {
    static const platform::Template kNone;
    if (fxObjectsBreak.empty()) return kNone;
    // An effect: drawing it must not change play.
    return fxObjectsBreak[platform::CosmeticRandom().Index(fxObjectsBreak.size())];
}

}  // namespace game
