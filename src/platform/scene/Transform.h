#pragma once

#include "platform/math/Math.h"

namespace platform {

/// A position, rotation and scale below an optional parent. The world pose is worked out when it is first asked for.
class Transform {
public:
    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the local scales up to the root; exact unless a turned child lies below an uneven scale.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPose(const Vec3& position, const Quat& rotation);
    void LookAt(const Vec3& point) { SetRotation(LookRotation(point - Position())); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    const Mat4& WorldMatrix() const {
        if (isStale) Refresh();
        return worldMatrix;
    }
    Vec3 TransformPoint(const Vec3& local) const { return Vec3(WorldMatrix() * Vec4(local, 1.f)); }
    Vec3 InverseTransformPoint(const Vec3& world) const;

protected:
    ~Transform() = default;

    void SetParentTransform(const Transform* parent, bool keepWorldPose);
    /// Marks the world pose as out of date.
    void Invalidate();
    /// The world pose, which was up to date, no longer is.
    virtual void OnInvalidated() = 0;

private:
    void Refresh() const;

    const Transform* parentTransform = nullptr;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1.f};
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
    mutable bool isStale = true;
};

}  // namespace platform
