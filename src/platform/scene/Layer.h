#pragma once

#include <cstdint>

namespace platform {

/// One bit for each of the 32 layers that an object can be on.
using LayerMask = uint32_t;

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ... | 0u);
}

inline constexpr int kIgnoreRaysLayer = 2;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr LayerMask kDefaultRayLayers = ~MaskOf(kIgnoreRaysLayer);

}  // namespace platform
