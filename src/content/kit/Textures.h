#pragma once

#include <string>

#include "content/kit/Asset.h"
#include "platform/render/Image.h"

namespace content {

/// Draws a texture recipe: a size, a seed and layers, each laid over the ones before. The same recipe and seed give the
/// same pixels in every run. Lengths are shares of the picture (0 to 1, from the top left) unless said otherwise, and
/// the tiling patterns repeat seamlessly.
///
///     {"size": [128, 64], "seed": 3, "wrap": "repeat", "layers": [
///         {"draw": "bricks", "colors": ["#b5523b", "#9c4330"], "mortar": "#d8cfc0", "rows": 8, "columns": 4},
///         {"draw": "noise", "colors": ["#00000000", "#00000040"], "scale": 16}]}
///
/// Every layer takes "opacity" (0 to 1). The kinds and what they read, with their defaults:
/// - "fill": "color".
/// - "noise": "colors" [low, high], "scale" 8 (cells across), "octaves" 3.
/// - "gradient": "colors" [from, to], "direction" "down", "across" or "radial" (from the middle out).
/// - "checker": "colors" [a, b], "cells" 8 (or [across, down]).
/// - "stripes": "colors" [...] in turn, "count" 8, "direction" "down" (bands stacked downward) or "across".
/// - "bricks": "colors" [...] drawn at random, "mortar", "rows" 8, "columns" 4, "gap" 0.1 (of a brick's height),
///   "jitter" 0.08 (brightness varies by up to this share).
/// - "planks": "colors", "line" (the dark seam), "rows" 4, "grain" 0.2, "jitter".
/// - "tiles": "colors", "grout", "cells" 4 (or [across, down]), "gap" 0.06 and "round" 0.2 (of a tile), "jitter".
/// - "grass": "colors" of the blades, "blades" 500, "length" 0.12, "width" 1.5 (pixels).
/// - "face": over what lies below, any of "eyes" {"y", "spacing", "size" [w, h], "white", "pupil", "pupilSize" (of
///   the eye), "look" [x, y] (of the eye)}, "brows" {"y", "spacing", "length", "width", "angle" (degrees, inner ends
///   down), "color"}, "mouth" {"y", "width", "height", "shape" "smile", "frown", "flat" or "open", "line", "color"} and
///   "teeth" {"count", "size" (of the mouth's height), "sharp", "color"}, which line the top of an open mouth.
Image DrawTexture(const Asset& recipe);

}  // namespace content
