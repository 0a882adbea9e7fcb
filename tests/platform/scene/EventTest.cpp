/*
 * Checks what happens to an event's listeners when the list, an owner or the event itself changes,
 * also in the middle of a raise. Listeners are called in the order they were added, and one tied
 * to an owner goes when that owner is destroyed.
 */
#include <gmock/gmock.h>

#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "support/WorldTest.h"

namespace test {
namespace {

using platform::Event;
using ::testing::ElementsAre;

class EventTest : public WorldTest {};

TEST_F(EventTest, ListenersAddedOrRemovedDuringARaiseTakeEffectInOrder) {
    Event<int> event;
    std::vector<std::string> calls;
    std::function<void(int)> third = [&](int value) { calls.push_back("third " + std::to_string(value)); };
    platform::GameObject& owner = platform::GameObject::Create("owner");
    event.Add([&](int value) {
        calls.push_back("first " + std::to_string(value));
        // Only the first raise changes the list. The new listener waits for the next raise, while
        // the removed one is skipped at once, so "third" is never written.
        if (value == 1) {
            event.Add([&](int later) { calls.push_back("added " + std::to_string(later)); });
            event.Remove(&owner);
        }
    });
    event.Add([&](int value) { calls.push_back("second " + std::to_string(value)); });
    event.Add(&owner, third);
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre("first 1", "second 1", "first 2", "second 2", "added 2"));
}

TEST_F(EventTest, AListenerEndsWithItsOwnerAndAThrowingOneEndsOnlyItsCall) {
    platform::Log::SetEnabled(false);
    expectedExceptions = 1;
    // The count covers all events, so the test compares with a baseline and not with zero.
    const size_t before = platform::EventBase::ListenerCount();
    int heard = 0;
    {
        Event<> event;
        platform::GameObject& owner = platform::GameObject::Create("owner");
        event.Add(&owner, [] { throw std::runtime_error("listener failed"); });
        event.Add(&owner, [&] { ++heard; });
        event.Raise();
        platform::Destroy(owner);
        // Destroy takes effect at the end of a frame, so the owner's listeners go only after this
        // step.
        Step();
        event.Raise();
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(platform::EventBase::ListenerCount(), before);
        // This one has no owner, so the end of the event itself must take it off the count.
        event.Add([&] { ++heard; });
    }
    EXPECT_EQ(platform::EventBase::ListenerCount(), before);
}

TEST_F(EventTest, AListenerMayDestroyTheEventItHears) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    event->Add([&] {
        ++calls;
        // The raise is still running on this event, so it must not touch the event's members once
        // this call returns.
        event.reset();
    });
    event->Add([&] { ++calls; });
    event->Raise();
    EXPECT_EQ(calls, 1) << "the listeners of a destroyed event are not called";
}

}  // namespace
}  // namespace test
