#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/scene/Application.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

/// The scene runtime's vocabulary, which all game code speaks.
namespace game {
using namespace platform;
}
