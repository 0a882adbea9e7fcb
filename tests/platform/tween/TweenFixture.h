#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/math/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "support/WorldTest.h"

namespace test {

/// A world with one object to move, stepped in frames whose length floats hold exactly, so that a tween's end
/// falls on a frame.
class TweenTest : public WorldTest {
protected:
    static constexpr float kFrame = 1.f / 16.f;

    TweenTest() : box(platform::GameObject::Create("box")) {}

    void Run(float seconds) { Step(int(std::lround(seconds / kFrame)), kFrame); }

    /// Records a callback by name, to check which ran and in what order.
    std::function<void()> Note(std::string name) {
        return [this, name] { notes.push_back(name); };
    }

    platform::GameObject& box;
    std::vector<std::string> notes;
};

inline void ExpectNear(const platform::Vec3& actual, const platform::Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_LT(platform::Distance(actual, expected), tolerance)
        << "at (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace test
