/*
 * Rebuilds and steps the application for a test, and checks the exception count at teardown.
 */
#include "support/WorldTest.h"

#include "platform/scene/Log.h"

namespace test {

WorldTest::~WorldTest() {
    if (app) {
        EXPECT_EQ(platform::Log::ExceptionCount(), expectedExceptions);
    }
}

void WorldTest::Restart(uint64_t seed) {
    // Assignment alone would construct the new application while the old one still lives.
    app.reset();
    app = std::make_unique<platform::Application>(platform::AppOptions{.dataFolder = dataFolder.Path(), .seed = seed});
}

void WorldTest::Step(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) app->RunFrame(frameSeconds);
}

}  // namespace test
