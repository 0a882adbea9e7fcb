/*
 * Registers the latest awakened instance in a shared slot and draws random break effects from its
 * list.
 */
#include "core/services/PrefabStorage.h"

#include "platform/scene/Random.h"

namespace game {

void PrefabStorage::Awake() {
    platform::AppState<Slot>().instance = this;
}

const platform::Template& PrefabStorage::FXObjectBreak() const {
    // Static, because the returned reference must outlive the call.
    static const platform::Template kNone;
    if (fxObjectsBreak.empty()) return kNone;
    return fxObjectsBreak[platform::Random().Index(fxObjectsBreak.size())];
}

}  // namespace game
