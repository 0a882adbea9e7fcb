#pragma once

#include "content/kit/Asset.h"

namespace content {

/// The burst of confetti that rises before the player who has won a level: bright scraps thrown up and every way,
/// drifting down slowly. Plays each time its object is shown.
Template WinEffectTemplate();

}  // namespace content
