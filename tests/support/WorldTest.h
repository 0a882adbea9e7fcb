#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "support/TempFolder.h"

namespace test {

/// A running application with an empty scene and a fresh data folder. An exception that the frame loop caught fails the
/// test unless it is expected.
class WorldTest : public ::testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.f / 60.f;

    WorldTest() { Restart(); }
    ~WorldTest() override;

    /// Quits, and starts again on the same data folder.
    void Restart(uint64_t seed = 1);
    void Step(int frames = 1, float frameSeconds = kFrameSeconds);
    void StepSeconds(float seconds) { Step(int(std::ceil(seconds / kFrameSeconds))); }

    TempFolder dataFolder;
    std::unique_ptr<platform::Application> app;
    int expectedExceptions = 0;
};

}  // namespace test
