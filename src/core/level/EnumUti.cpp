#include "core/level/EnumUti.h"

#include "characters/Role.h"
#include "platform/scene/Application.h"

namespace game {

EnumUti::Pools& EnumUti::GetPools() {
    return platform::AppState<Pools>();
}

}  // namespace game
