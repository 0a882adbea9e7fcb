#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {

/// Makes a passage walkable: while it is in the world, carving obstacles that reach into its box cut no hole. An
/// opened door leaves one in its doorway.
class NavMeshBridge : public Component {
public:
    explicit NavMeshBridge(const Vec3& size = {2.f, 2.f, 2.f}) : size(size) { WatchMoves(); }

    /// Local size of the box round the object's position.
    const Vec3& Size() const { return size; }
    void SetSize(const Vec3& newSize);
    Bounds WorldBounds() const;

private:
    friend class NavSystem;

    void OnEnterWorld() override;
    void OnLeaveWorld() override;
    void OnMoved() override;

    Vec3 size;
};

}  // namespace platform
