/*
 * Moves components into the world and out of it, and calls the matching hooks. Entering goes
 * through `Activate`, `Adopt` or `SetEnabled` to `Run`, which queues a first `Start`; `RunStarts`
 * then adds the component to the lists that the update passes walk. Destruction runs the last
 * hooks, marks the objects and parks them in a graveyard until `FreeGraveyard`, except that
 * `DestroyRoots` frees its roots itself. A hook may change or destroy the very objects being
 * handled, so flags change before the hook that reports them, and handles are tested again after
 * it.
 */
#include "platform/scene/detail/Lifecycle.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>

#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/detail/Scheduler.h"

namespace platform {

namespace {

struct UpdateEntry {
    uint64_t serial;
    Component* component;  ///< Null once it left; the entry goes at the end of the next pass.
};

/// The components that want one kind of update, in the order of creation. Only components in the world are listed.
struct UpdateList {
    std::vector<UpdateEntry> entries;
    std::vector<UpdateEntry> joining;  ///< Listed during a pass over `entries`.
    bool isPassing = false;
    bool hasGaps = false;

    // Keeps `entries` sorted by serial: with 3, 7 and 9 listed, 5 goes in before 7. During a pass
    // the entry waits in `joining`, since an insertion would shift the positions that `RunUpdates`
    // walks by index; the newcomer gets its first update in the next pass.
    void Insert(Component& component, uint64_t serial) {
        const UpdateEntry entry{serial, &component};
        if (isPassing) {
            joining.push_back(entry);
            return;
        }
        if (entries.empty() || entries.back().serial < serial) {
            entries.push_back(entry);
            return;
        }
        auto at = std::lower_bound(entries.begin(), entries.end(), serial,
                                   [](const UpdateEntry& e, uint64_t s) { return e.serial < s; });
        // A component that left and came back between two passes takes its own gap again.
        if (at != entries.end() && at->serial == serial && !at->component) {
            at->component = &component;
        } else {
            entries.insert(at, entry);
        }
    }

    // Blanks the entry but leaves it in place, so that indices hold during a pass. A component
    // that joined during the running pass is found in `joining`, and `EndPass` then skips it.
    void Erase(const Component& component, uint64_t serial) {
        auto at = std::lower_bound(entries.begin(), entries.end(), serial,
                                   [](const UpdateEntry& e, uint64_t s) { return e.serial < s; });
        for (; at != entries.end() && at->serial == serial; ++at) {
            if (at->component == &component) {
                at->component = nullptr;
                hasGaps = true;
                return;
            }
        }
        for (auto& entry : joining) {
            if (entry.component == &component) entry.component = nullptr;
        }
    }

    void EndPass() {
        // Must be cleared before the insertions below, or `Insert` would send the entries back to
        // `joining`.
        isPassing = false;
        if (hasGaps) {
            std::erase_if(entries, [](const UpdateEntry& entry) { return !entry.component; });
            hasGaps = false;
        }
        const std::vector<UpdateEntry> joined = std::move(joining);
        joining.clear();
        for (const auto& entry : joined) {
            if (entry.component) Insert(*entry.component, entry.serial);
        }
    }
};

// One queued destruction, with either `object` or `component` set.
struct Doomed {
    Ref<GameObject> object;
    Ref<Component> component;
};

struct LifecycleState {
    uint64_t nextSerial = 1;
    std::vector<Ref<Component>> starts;
    UpdateList lists[3];  ///< Fixed update, update, late update.
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

LifecycleState& State() {
    return AppState<LifecycleState>();
}

constexpr int kUpdateKinds = 3;

template <class Visit>
void ForEachComponent(GameObject& top, Visit&& visit) {
    top.ForEachInTree([&](GameObject& object) {
        for (const auto& component : object.Components()) visit(*component);
    });
}

}  // namespace

void Lifecycle::Prepare() {
    State();
}

size_t& Lifecycle::ObjectCount() {
    static size_t count = 0;
    return count;
}

void Lifecycle::InitSceneNode(GameObject& node, Scene& scene) {
    node.scene = &scene;
    --ObjectCount();
}

GameObject& Lifecycle::Link(GameObject& parent, std::unique_ptr<GameObject> child, bool keepWorldPose) {
    GameObject& linked = *child;
    // A scene's hidden node is no transform parent, so a root's local pose is its world pose.
    linked.SetParentTransform(parent.scene ? nullptr : &parent, keepWorldPose);
    linked.parent = &parent;
    parent.children.push_back(std::move(child));
    return linked;
}

// An object without a parent counts as inactive, so a tree that hangs below no scene node runs no
// hooks. Nothing happens unless the computed state differs from the stored one.
void Lifecycle::UpdateActivity(GameObject& object) {
    if (object.scene) return;
    const bool isActive =
        object.isActiveSelf && !object.isBeingDestroyed && object.parent && object.parent->isActiveInHierarchy;
    if (isActive == object.isActiveInHierarchy) return;
    if (isActive) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

void Lifecycle::ActivateScene(GameObject& node) {
    if (!node.isActiveInHierarchy) Activate(node);
}

// Works in three rounds: flags for the whole tree, `OnEnterWorld` for the enabled components, then
// `Awake` and `Run` one component at a time, parents before children. No hook runs during the
// walk, so the vectors cannot change under it. Disabled components are awoken too, but do not run.
void Lifecycle::Activate(GameObject& top) {
    std::vector<Ref<Component>> awakening;
    std::vector<Component*> entering;
    auto collect = [&](auto& self, GameObject& object) -> void {
        object.isActiveInHierarchy = true;
        for (const auto& component : object.components) {
            awakening.emplace_back(component.get());
            if (component->isEnabled && !component->isInWorld) {
                component->isInWorld = true;
                entering.push_back(component.get());
            }
        }
        for (const auto& child : object.children) {
            if (child->isActiveSelf && !child->isBeingDestroyed) self(self, *child);
        }
    };
    collect(collect, top);

    // Platform systems first, so that hooks find the colliders and meshes of the whole tree.
    for (Component* component : entering) Guarded([&] { component->OnEnterWorld(); });
    for (const auto& handle : awakening) {
        Component* component = handle.Get();
        // An earlier hook may have destroyed the component or switched its object off. In the
        // second case `hasAwoken` stays false, and a later activation calls `Awake`.
        if (!component || !component->node->isActiveInHierarchy) continue;
        if (!component->hasAwoken) {
            component->hasAwoken = true;
            Guarded([&] { component->Awake(); });
            if (!handle) continue;
        }
        if (component->isInWorld && !component->isRunning) Run(*component);
    }
}

// `OnDisable` comes before `OnLeaveWorld`, so that hook still finds the components of the tree in
// the platform's systems. Flags and update entries go before both, which keeps a hook from seeing
// a half inactive tree.
void Lifecycle::Deactivate(GameObject& top) {
    std::vector<Ref<Component>> leaving;
    std::vector<Ref<Component>> hosts;
    auto collect = [&](auto& self, GameObject& object) -> void {
        if (!object.isActiveInHierarchy) return;
        object.isActiveInHierarchy = false;
        for (const auto& component : object.components) {
            if (component->isInWorld) {
                component->isInWorld = false;
                RemoveFromLists(*component);
                leaving.emplace_back(component.get());
            }
            // Collected for disabled components too, because `SetEnabled` does not stop routines.
            if (component->hostedRoutines > 0) hosts.emplace_back(component.get());
        }
        for (const auto& child : object.children) self(self, *child);
    };
    collect(collect, top);

    for (const auto& handle : leaving) {
        Component* component = handle.Get();
        if (!component || !component->isRunning) continue;
        component->isRunning = false;
        Guarded([&] { component->OnDisable(); });
    }
    for (const auto& handle : hosts) {
        if (Component* component = handle.Get(); component && component->hostedRoutines > 0) {
            Scheduler::StopHostedBy(*component);
        }
    }
    for (const auto& handle : leaving) {
        Component* component = handle.Get();
        // One that a hook brought back stays in its systems.
        if (component && !component->isInWorld) Guarded([&] { component->OnLeaveWorld(); });
    }
}

// Sets `isRunning` ahead of `OnEnable`, so a hook that disables its own component gets the
// matching `OnDisable`, and the test after it ends the method. Until `Start` has run, the
// component is only queued and gets no updates; after that it goes straight back to the lists.
void Lifecycle::Run(Component& component) {
    const Ref<Component> handle(component);
    component.isRunning = true;
    Guarded([&] { component.OnEnable(); });
    if (!handle || !component.isRunning) return;
    if (!component.hasStarted) {
        State().starts.push_back(handle);
    } else {
        AddToLists(component);
    }
}

// The serial grows with each adoption and fixes the component's place in the update order for
// good. On an inactive object only the links are made, and `Activate` runs the hooks later.
void Lifecycle::Adopt(GameObject& object, std::unique_ptr<Component> owned) {
    Component& component = *owned;
    component.node = &object;
    component.serial = State().nextSerial++;
    if (component.watchesMoves) object.hasMoveWatchers = true;
    object.components.push_back(std::move(owned));
    if (!object.isActiveInHierarchy) return;

    const Ref<Component> handle(component);
    if (component.isEnabled) {
        component.isInWorld = true;
        Guarded([&] { component.OnEnterWorld(); });
    }
    component.hasAwoken = true;
    Guarded([&] { component.Awake(); });
    if (handle && component.isInWorld && !component.isRunning && object.isActiveInHierarchy) Run(component);
}

// Expects `isEnabled` to hold the new value already and brings the other flags in line with it. On
// an inactive object it does nothing, as `Activate` reads `isEnabled` itself.
void Lifecycle::SetEnabled(Component& component) {
    if (!component.node || !component.node->isActiveInHierarchy || component.IsDestroyed()) return;
    const Ref<Component> handle(component);
    if (component.isEnabled) {
        if (component.isInWorld) return;
        component.isInWorld = true;
        Guarded([&] { component.OnEnterWorld(); });
        // Happens when a hook enables a component that the last round of `Activate` has not
        // reached yet; that round then finds `hasAwoken` set and does not repeat the call.
        if (!component.hasAwoken) {
            component.hasAwoken = true;
            Guarded([&] { component.Awake(); });
            if (!handle) return;
        }
        if (component.isInWorld && !component.isRunning) Run(component);
    } else {
        if (!component.isInWorld) return;
        component.isInWorld = false;
        RemoveFromLists(component);
        if (component.isRunning) {
            component.isRunning = false;
            Guarded([&] { component.OnDisable(); });
        }
        if (handle && !component.isInWorld) Guarded([&] { component.OnLeaveWorld(); });
    }
}

void Lifecycle::AddToLists(Component& component) {
    auto& lists = State().lists;
    for (int kind = 0; kind < kUpdateKinds; ++kind) {
        const uint8_t bit = uint8_t(1 << kind);
        // The second test keeps a component from being listed twice: with 6 wanted and 2 listed,
        // only `lists[2]` gains an entry, and `listedUpdates` becomes 6.
        if ((component.wantedUpdates & bit) && !(component.listedUpdates & bit)) {
            lists[kind].Insert(component, component.serial);
            component.listedUpdates |= bit;
        }
    }
}

void Lifecycle::RemoveFromLists(Component& component) {
    if (!component.listedUpdates) return;
    auto& lists = State().lists;
    for (int kind = 0; kind < kUpdateKinds; ++kind) {
        if (component.listedUpdates & (1 << kind)) lists[kind].Erase(component, component.serial);
    }
    component.listedUpdates = 0;
}

void Lifecycle::RunStarts() {
    auto& starts = State().starts;
    // The size is read anew each time, so a component that a `Start` creates or enables is started
    // in this same call.
    for (size_t i = 0; i < starts.size(); ++i) {
        // A copy, because the vector may grow and move during `Start`.
        const Ref<Component> handle = starts[i];
        Component* component = handle.Get();
        // A component that is disabled and enabled again before its first `Start` is queued twice;
        // `hasStarted` drops the second entry.
        if (!component || !component->isRunning || component->hasStarted) continue;
        component->hasStarted = true;
        Guarded([&] { component->Start(); });
        if (handle && component->isRunning) AddToLists(*component);
    }
    starts.clear();
}

void Lifecycle::Call(uint8_t kind, Component& component) {
    switch (kind) {
        case Component::kFixedUpdate: component.FixedUpdate(); break;
        case Component::kUpdate: component.Update(); break;
        default: component.LateUpdate(); break;
    }
}

void Lifecycle::RunUpdates(uint8_t kind) {
    UpdateList& list = State().lists[kind == Component::kFixedUpdate ? 0 : kind == Component::kUpdate ? 1 : 2];
    list.isPassing = true;
    const size_t count = list.entries.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = list.entries[i].component;
        if (!component) continue;
        // The call may take the component out of the list, so the code below compares its pointer
        // with the entry before reading through it.
        try {
            Call(kind, *component);
        } catch (...) {
            Log::ReportCurrentException();
        }
        // A component that does not override the update cleared its wish, and leaves the list for good.
        if (list.entries[i].component == component && !(component->wantedUpdates & kind)) {
            list.entries[i].component = nullptr;
            list.hasGaps = true;
            component->listedUpdates &= uint8_t(~kind);
        }
    }
    list.EndPass();
}

void Lifecycle::RunFixedUpdates() {
    RunUpdates(Component::kFixedUpdate);
}

void Lifecycle::RunFrameUpdates() {
    RunUpdates(Component::kUpdate);
}

void Lifecycle::RunLateUpdates() {
    RunUpdates(Component::kLateUpdate);
}

void Lifecycle::QueueDestroy(GameObject& object) {
    if (object.IsDestroyed()) return;
    if (!object.parent)
        throw std::logic_error(fmt::format("\"{}\" belongs to no tree, so only its owner can end it", object.name));
    State().doomed.push_back({Ref<GameObject>(object), {}});
}

void Lifecycle::QueueDestroy(Component& component) {
    if (component.IsDestroyed()) return;
    State().doomed.push_back({{}, Ref<Component>(component)});
}

// Raising `isBeingDestroyed` makes `UpdateActivity` compute an inactive state, so an active tree
// goes through `Deactivate` before its first `OnDestroy`. Components that never awoke get no
// `OnDestroy`.
void Lifecycle::RunLastHooks(GameObject& top) {
    top.isBeingDestroyed = true;
    UpdateActivity(top);
    std::vector<Ref<Component>> awoken;
    ForEachComponent(top, [&](Component& component) {
        if (component.hasAwoken) awoken.emplace_back(&component);
    });
    for (const auto& handle : awoken) {
        if (Component* component = handle.Get()) Guarded([&] { component->OnDestroy(); });
    }
}

// Comes after the last hooks, so that handles to the tree still work inside `OnDestroy`.
void Lifecycle::MarkTree(GameObject& top) {
    top.ForEachInTree([](GameObject& object) {
        for (const auto& component : object.components) {
            if (component->hostedRoutines > 0) Scheduler::StopHostedBy(*component);
            component->MarkDestroyed();
        }
        object.isBeingDestroyed = true;
        object.MarkDestroyed();
    });
}

// Takes the object from its parent at once, but leaves the memory to the graveyard, so a hook that
// destroys its own object can still return into it. `IsDestroyed` is tested again because a last
// hook may have destroyed a parent, and this object with it.
void Lifecycle::DestroyNow(GameObject& object) {
    if (object.IsDestroyed() || object.isBeingDestroyed) return;
    if (!object.parent)
        throw std::logic_error(fmt::format("\"{}\" belongs to no tree, so only its owner can end it", object.name));
    RunLastHooks(object);
    if (object.IsDestroyed()) return;
    MarkTree(object);
    // Its parent may be freed before it is.
    object.SetParentTransform(nullptr, true);
    State().deadObjects.push_back(object.Detach());
}

// The component moves to `deadComponents` and is not freed here, since one of its own methods may
// still be on the call stack.
void Lifecycle::DestroyNow(Component& component) {
    if (component.IsDestroyed()) return;
    const Ref<Component> handle(component);
    if (component.isInWorld) {
        component.isInWorld = false;
        RemoveFromLists(component);
        if (component.isRunning) {
            component.isRunning = false;
            Guarded([&] { component.OnDisable(); });
        }
        if (handle && !component.isInWorld) Guarded([&] { component.OnLeaveWorld(); });
    }
    if (!handle) return;
    if (component.hostedRoutines > 0) Scheduler::StopHostedBy(component);
    if (component.hasAwoken) Guarded([&] { component.OnDestroy(); });
    // Destroying the object from a hook ends the component with it.
    if (!handle) return;
    component.MarkDestroyed();
    auto& components = component.node->components;
    const auto found = std::find_if(components.begin(), components.end(),
                                    [&](const auto& owned) { return owned.get() == &component; });
    if (found == components.end()) return;
    State().deadComponents.push_back(std::move(*found));
    components.erase(found);
}

void Lifecycle::DestroyRoots(GameObject& node) {
    // With the node inactive first, roots that a hook adds stay inactive, as `UpdateActivity` asks
    // for an active parent.
    Deactivate(node);
    // Roots that the hooks make meanwhile go the same way.
    while (!node.children.empty()) {
        std::vector<Ref<GameObject>> roots;
        for (const auto& root : node.children) roots.emplace_back(root.get());
        for (const auto& root : roots) {
            if (GameObject* object = root.Get(); object && !object->isBeingDestroyed) RunLastHooks(*object);
        }
        for (const auto& root : roots) {
            if (GameObject* object = root.Get()) MarkTree(*object);
        }
        // Holds the roots until `erase_if` has finished, so that no destructor runs while
        // `children` is being rearranged.
        std::vector<std::unique_ptr<GameObject>> gone;
        std::erase_if(node.children, [&](std::unique_ptr<GameObject>& root) {
            if (!root->IsDestroyed()) return false;
            gone.push_back(std::move(root));
            return true;
        });
        gone.clear();
    }
}

void Lifecycle::RunDestruction() {
    auto& state = State();
    // The doomed leave their parents together at the end, as one by one would cost the square of their number.
    std::vector<GameObject*> parents;
    std::unordered_set<const GameObject*> listed;
    for (size_t i = 0; i < state.doomed.size(); ++i) {
        // A copy, because hooks may queue more and move the vector. Their requests are handled in
        // this same loop, which reads the size anew each time.
        const Doomed doomed = state.doomed[i];
        if (GameObject* object = doomed.object.Get()) {
            if (object->isBeingDestroyed) continue;
            RunLastHooks(*object);
            if (object->IsDestroyed()) continue;
            MarkTree(*object);
            // The raw pointer holds even if the parent is doomed as well, because what this loop
            // destroys is freed no earlier than `FreeGraveyard`.
            if (listed.insert(object->parent).second) parents.push_back(object->parent);
        } else if (Component* component = doomed.component.Get()) {
            DestroyNow(*component);
        }
    }
    state.doomed.clear();
    for (GameObject* parent : parents) {
        std::erase_if(parent->children, [&](std::unique_ptr<GameObject>& child) {
            if (!child->IsDestroyed()) return false;
            child->parent = nullptr;
            state.deadObjects.push_back(std::move(child));
            return true;
        });
    }
    FreeGraveyard();
}

// The vectors are moved out and cleared before their contents die at the end of each round. Should
// a destructor bury something more, it lands in the emptied vectors, and the loop takes another
// round.
void Lifecycle::FreeGraveyard() {
    auto& state = State();
    while (!state.deadObjects.empty() || !state.deadComponents.empty()) {
        auto objects = std::move(state.deadObjects);
        auto components = std::move(state.deadComponents);
        state.deadObjects.clear();
        state.deadComponents.clear();
    }
}

}  // namespace platform
