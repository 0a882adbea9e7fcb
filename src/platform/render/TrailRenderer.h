#pragma once

#include <deque>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace platform {

/// A ribbon left behind by its moving object, as a shot or thrown thing draws through the air. It turns its face to
/// the camera. Points are laid in game time.
class TrailRenderer : public Component {
public:
    float time = 0.3f;  ///< Seconds that a point of the ribbon lasts.
    float startWidth = 0.2f;
    float endWidth = 0.f;
    Color startColor = colors::kWhite;
    Color endColor = colors::kClear;
    float minVertexDistance = 0.1f;  ///< Units moved before a new point is laid.

    bool IsEmitting() const { return isEmitting; }
    void SetEmitting(bool emitting) { isEmitting = emitting; }
    /// Removes the ribbon, as when a pooled shot starts again elsewhere.
    void Clear() { points.clear(); }
    size_t PointCount() const { return points.size(); }

    MaterialPtr GetMaterial() const { return material; }
    void SetMaterial(MaterialPtr newMaterial) { material = std::move(newMaterial); }

    struct Point {
        Vec3 position;
        float bornAt = 0.f;  ///< Game time.
    };
    const std::deque<Point>& Points() const { return points; }

private:
    friend class ParticleWorld;

    void OnEnterWorld() override;
    void OnLeaveWorld() override;
    void Advance(float now);

    MaterialPtr material;
    std::deque<Point> points;
    bool isEmitting = true;
};

}  // namespace platform
