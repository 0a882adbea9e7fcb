#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// Merges the mesh renderers below its object, which must not move, into one mesh per material and layer, so that a
/// map of many parts costs few draws. The originals are disabled; their objects stay, colliders and all.
class MergedMeshes : public Component {
public:
    /// Renderers merged into the new ones.
    size_t MergedCount() const { return mergedCount; }

private:
    void Awake() override;

    size_t mergedCount = 0;
};

}  // namespace platform
