#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

class Component;
class GameObject;
class Scene;

/// Brings objects and components into the world and out of it, runs their hooks in order, and keeps the lists of
/// components that want per-frame updates.
class Lifecycle {
public:
    /// Makes the running application's lists.
    static void Prepare();
    static void InitSceneNode(GameObject& node, Scene& scene);
    /// Objects that exist, the hidden nodes of scenes left out.
    static size_t& ObjectCount();

    /// Makes `child` the last child of `parent`. No hook runs.
    static GameObject& Link(GameObject& parent, std::unique_ptr<GameObject> child, bool keepWorldPose);
    /// Runs the hooks that follow from a change of the object's place, activity or destruction.
    static void UpdateActivity(GameObject& object);
    /// Brings a scene's hidden node and all below it into the world.
    static void ActivateScene(GameObject& node);
    static void Adopt(GameObject& object, std::unique_ptr<Component> component);
    static void SetEnabled(Component& component);

    static void QueueDestroy(GameObject& object);
    static void QueueDestroy(Component& component);
    static void DestroyNow(GameObject& object);
    /// Destroys every root below a scene's hidden node at once, and frees them.
    static void DestroyRoots(GameObject& node);

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunFrameUpdates();
    static void RunLateUpdates();
    /// The deferred destruction at the end of the frame.
    static void RunDestruction();
    static void FreeGraveyard();

private:
    static void Activate(GameObject& top);
    static void Deactivate(GameObject& top);
    static void Run(Component& component);
    static void AddToLists(Component& component);
    static void RemoveFromLists(Component& component);
    static void DestroyNow(Component& component);
    static void RunLastHooks(GameObject& top);
    static void MarkTree(GameObject& top);
    static void Call(uint8_t kind, Component& component);
    static void RunUpdates(uint8_t kind);
};

}  // namespace platform
