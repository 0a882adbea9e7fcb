#include "platform/scene/SceneManager.h"

#include "platform/input/Input.h"
#include "platform/math/Bounds.h"
