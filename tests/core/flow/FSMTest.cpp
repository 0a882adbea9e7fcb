/*
 * Fixes the order in which the state machine calls the actions of its states, above all when an
 * action changes the state or the action list in the middle of a pass. Probe actions write each
 * call to one shared journal, and a hook on a chosen pass lets a test act from inside that pass.
 * The fixture owns the machine, two states and the probes, so most tests add probes, begin a
 * state, tick, and compare the journal. Nothing is called before Begin has found a state.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/flow/FSM.h"
#include "core/flow/FSMAction.h"
#include "core/flow/FSMState.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// Writes "name.pass" to a shared journal for every call and runs an optional hook on one pass.
class Probe : public FSMAction {
public:
    // The journal is kept by address and must outlive the probe. The fixture sees to this by
    // declaring it before its probes, as members are destroyed in reverse order.
    Probe(FSMState& owner, std::string name, std::vector<std::string>& journal)
        : FSMAction(owner), name(std::move(name)), journal(&journal) {}

    void OnEnter() override { Note("enter"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnExit() override { Note("exit"); }

    std::string hookPass;
    std::function<void()> hook;

private:
    void Note(const std::string& pass) {
        journal->push_back(name + "." + pass);
        // The hook is emptied before it is called, so it runs once at most. It may change the
        // state and so bring further calls to this same probe without starting itself again.
        if (pass == hookPass && hook) std::exchange(hook, nullptr)();
    }

    std::string name;
    std::vector<std::string>* journal;
};

class FSMTest : public ::testing::Test {
protected:
    // The machine is declared before the two references, so it already exists when its states are
    // added. AddState returns null for an id in use, so the two ids must differ for these
    // dereferences to hold.
    FSMTest() : one(*machine.AddState(1)), two(*machine.AddState(2)) {}

    Probe& Add(FSMState& state, const std::string& name) {
        // The state lists actions by address. Holding each probe through its own pointer keeps
        // that address valid when the vector grows.
        probes.push_back(std::make_unique<Probe>(state, name, journal));
        state.AddAction(*probes.back());
        return *probes.back();
    }

    FSM machine{"Test FSM"};
    FSMState& one;
    FSMState& two;
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<Probe>> probes;
};

TEST_F(FSMTest, PassesCallActionsInOrderOnlyOnceStarted) {
    Add(one, "a");
    Add(one, "b");
    machine.Tick();
    machine.LateTick();
    machine.FixedTick();
    // No state has the id 7, so the machine stays unstarted and has no current state.
    machine.Begin(7);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(machine.CurrentState(), nullptr);

    machine.Begin(1);
    machine.Tick();
    machine.LateTick();
    machine.FixedTick();
    EXPECT_THAT(journal,
                ElementsAre("a.enter", "b.enter", "a.update", "b.update", "a.late", "b.late", "a.fixed", "b.fixed"));
    EXPECT_EQ(machine.GetCurrentState(), 1);
}

TEST_F(FSMTest, DuplicateStateIdIsRefusedAndTheFirstStays) {
    Add(one, "a");
    EXPECT_EQ(machine.AddState(1), nullptr);
    machine.Begin(1);
    EXPECT_EQ(machine.CurrentState(), &one);
    EXPECT_THAT(journal, ElementsAre("a.enter"));
}

TEST_F(FSMTest, ChangingToTheCurrentStateRunsItsExitThenEnter) {
    Add(one, "a");
    Add(one, "b");
    machine.Begin(1);
    // Drops the entries that Begin wrote, so that only the change itself is compared.
    journal.clear();
    machine.ChangeToState(one);
    EXPECT_THAT(journal, ElementsAre("a.exit", "b.exit", "a.enter", "b.enter"));
}

TEST_F(FSMTest, APassStopsOnceAnActionHasChangedTheState) {
    Add(one, "a");
    Probe& b = Add(one, "b");
    Add(one, "c");
    Add(two, "d");
    machine.Begin(1);
    journal.clear();
    b.hookPass = "update";
    b.hook = [&] { machine.ChangeToState(two); };
    machine.Tick();
    // The exit pass runs inside the change, while state one is still current, so c is left too.
    EXPECT_THAT(journal, ElementsAre("a.update", "b.update", "a.exit", "b.exit", "c.exit", "d.enter"));
    journal.clear();
    // State two was entered within the previous tick but gets its first update only in this one;
    // the interrupted pass did not carry on into the new state.
    machine.Tick();
    EXPECT_THAT(journal, ElementsAre("d.update"));
}

TEST_F(FSMTest, AnEnterActionThatChangesStateLeavesLaterActionsExitedButNeverEntered) {
    Probe& a = Add(one, "a");
    Add(one, "b");
    Add(two, "d");
    a.hookPass = "enter";
    a.hook = [&] { machine.ChangeToState(two); };
    machine.Begin(1);
    // The change happens while Begin is still entering state one. The exit pass covers the state's
    // whole list, so b is exited without having been entered, and an action's OnExit must be able
    // to cope with that.
    EXPECT_THAT(journal, ElementsAre("a.enter", "a.exit", "b.exit", "d.enter"));
    EXPECT_EQ(machine.GetCurrentState(), 2);
}

TEST_F(FSMTest, TheListIsWalkedLiveByPosition) {
    Probe& a = Add(one, "a");
    Add(one, "b");
    Add(one, "c");
    machine.Begin(1);

    // Appended during a pass: called in that same pass.
    Probe late(one, "late", journal);
    a.hookPass = "update";
    a.hook = [&] { one.AddAction(late); };
    journal.clear();
    machine.Tick();
    EXPECT_THAT(journal, ElementsAre("a.update", "b.update", "c.update", "late.update"));

    // Removing an action before the walk's position skips the one that moves into its place.
    Probe& b = *probes[1];
    b.hookPass = "update";
    b.hook = [&] { EXPECT_TRUE(one.RemoveAction(a)); };
    journal.clear();
    machine.Tick();
    // The list is a, b, c, late, and b runs at position 1. Removing a moves c to position 1, and
    // the walk goes on at position 2, which is now late, so c misses this pass.
    EXPECT_THAT(journal, ElementsAre("a.update", "b.update", "late.update"));
    EXPECT_FALSE(one.RemoveAction(a));
}

TEST_F(FSMTest, EventsFollowTransitionsAndUnknownEventsStay) {
    Add(one, "a");
    Add(two, "d");
    FSMState& three = *machine.AddState(3);
    one.AddTransition(10, two);
    one.AddTransition(10, three);  // the first destination is kept
    machine.Begin(1);

    EXPECT_EQ(machine.ResolveTransition(10), &two);
    EXPECT_EQ(machine.ResolveTransition(11), nullptr);
    machine.SendEvent(11);
    EXPECT_EQ(machine.GetCurrentState(), 1);

    // An event sent through the state reaches its machine and takes the transition just as one
    // sent to the machine does.
    one.SendEvent(10);
    EXPECT_EQ(machine.GetCurrentState(), 2);
    EXPECT_THAT(journal, ElementsAre("a.enter", "a.exit", "d.enter"));
}

TEST_F(FSMTest, AnActionIsListedOnceAndAForeignOneIsAddedAllTheSame) {
    Probe& a = Add(one, "a");
    one.AddAction(a);
    Probe foreign(two, "foreign", journal);
    one.AddAction(foreign);
    // The repeated a is refused, while the foreign probe is listed in state one although it was
    // built with state two as its owner.
    EXPECT_THAT(one.GetActions(), ElementsAre(&a, &foreign));
    EXPECT_EQ(a.ToString(), "Probe");
}

TEST_F(FSMTest, WarningTexts) {
    Probe& a = Add(one, "a");
    Probe foreign(two, "foreign", journal);
    machine.Begin(1);
    one.AddTransition(10, two);
    // The texts rely on the setup above: state 1 is current and already has a transition for event
    // 10. The failed Begin(-4) must leave state 1 current, because the next text names it.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { machine.AddState(2); }, "The FSM already contains: 2"},
        {[&] { machine.Begin(-4); }, "The FSM doesn't contain: -4"},
        {[&] { machine.SendEvent(12); }, "The current state 1 of FSM Test FSM has no transition for event 12"},
        {[&] { one.AddAction(a); }, "This state already contains Probe"},
        {[&] { one.AddAction(foreign); }, "This state doesn't own Probe"},
        {[&] { one.AddTransition(10, one); }, "state 1 already contains transition for 10"},
    };
    for (const auto& [call, text] : cases) {
        ::testing::internal::CaptureStderr();
        // The call runs between the start and the end of the capture, so each text is sought only
        // in what its own call wrote to stderr.
        call();
        EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr(text));
    }
}

}  // namespace
}  // namespace game
