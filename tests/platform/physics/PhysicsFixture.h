#pragma once

#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/GameObject.h"
#include "support/WorldTest.h"

namespace test {

/// A world with helpers to lay out boxes and balls.
class PhysicsTest : public WorldTest {
protected:
    static platform::GameObject& Box(const platform::Vec3& position, const platform::Vec3& size, int layer = 0) {
        auto& object = platform::GameObject::Create("box");
        object.SetPosition(position);
        object.SetLayer(layer);
        object.Add<platform::BoxCollider>(size);
        return object;
    }

    static platform::GameObject& Ball(const platform::Vec3& position, float radius, int layer = 0) {
        auto& object = platform::GameObject::Create("ball");
        object.SetPosition(position);
        object.SetLayer(layer);
        object.Add<platform::SphereCollider>(radius);
        return object;
    }
};

/// Writes down what the triggers tell its object, as "enter box", "stay box" and "exit box".
class TriggerLog : public platform::Component, public platform::TriggerListener {
public:
    std::vector<std::string> heard;

    void OnTriggerEnter(platform::Collider& other) override { heard.push_back("enter " + other.Node().name); }
    void OnTriggerStay(platform::Collider& other) override { heard.push_back("stay " + other.Node().name); }
    void OnTriggerExit(platform::Collider& other) override { heard.push_back("exit " + other.Node().name); }

    /// What was heard, with each run of the same words shown once.
    std::vector<std::string> Summary() const {
        std::vector<std::string> summary;
        for (const auto& words : heard) {
            if (summary.empty() || summary.back() != words) summary.push_back(words);
        }
        return summary;
    }
};

}  // namespace test
