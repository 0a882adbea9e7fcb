#pragma once

#include <cstdint>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {

enum class ObstacleShape : uint8_t { Box = 0, Cylinder = 1 };

/// Something that agents keep away from. Without carving, agents steer round it as it moves, and the mesh is left
/// whole. With carving it cuts a hole in the mesh that paths, sampling and mesh rays respect; disabling or destroying
/// it, or a `NavMeshBridge` over it, fills the hole again.
class NavMeshObstacle : public Component {
public:
    NavMeshObstacle();

    ObstacleShape Shape() const { return shape; }
    void SetShape(ObstacleShape newShape);
    /// Local offset of the shape's centre.
    const Vec3& Center() const { return center; }
    void SetCenter(const Vec3& newCenter);
    /// Box: the local size. Cylinder: x is the diameter, y the height.
    const Vec3& Size() const { return size; }
    void SetSize(const Vec3& newSize);
    /// Cylinder radius in local units.
    float Radius() const { return size.x / 2.f; }
    void SetRadius(float radius);
    bool IsCarving() const { return isCarving; }
    void SetCarving(bool carving);

    /// The shape's footprint in world space: centre, half size along its own axes, and yaw in degrees.
    Vec3 WorldCenter() const;
    Vec3 WorldHalfSize() const;
    float WorldYaw() const;

private:
    friend class NavSystem;

    void OnEnterWorld() override;
    void OnLeaveWorld() override;
    void OnMoved() override;
    void Changed();

    ObstacleShape shape = ObstacleShape::Box;
    Vec3 center;
    Vec3 size{1.f};
    bool isCarving = false;
    bool isRegistered = false;
    Vec3 standInPosition;
    uint32_t carveRef = 0;  ///< Its hole in the mesh, while it cuts one.
    int crowdIndex = -1;    ///< The stand-in that agents steer round, while it cuts no hole.
    bool hasMoved = false;
};

}  // namespace platform
