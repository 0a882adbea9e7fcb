#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Scene.h"

namespace platform {

enum class LoadMode { Single, Additive };

/// A load that has been asked for.
class SceneLoad {
public:
    bool IsDone() const { return isDone && *isDone; }

private:
    friend class SceneManager;
    std::shared_ptr<bool> isDone;
};

/// The build list and the loaded scenes. Loads and unloads finish at the start of a later frame, in the order asked.
class SceneManager {
public:
    /// Creates and wires a scene's objects. No hook runs before it returns.
    using Recipe = std::function<void(Scene&)>;

    SceneManager();

    /// Appends to the build list and answers the build index.
    int AddToBuild(std::string name, Recipe recipe);
    int BuildCount() const { return int(buildList.size()); }

    /// An index outside the build list is an error.
    SceneLoad Load(int buildIndex, LoadMode mode);
    void Unload(Scene& scene);

    /// Loaded scenes in the order of loading. An application starts with one that is empty.
    size_t LoadedCount() const { return loaded.size(); }
    Scene& LoadedAt(size_t index) const { return *loaded.at(index); }
    /// The scene that was last loaded alone. New root objects join it.
    Scene& Main() const { return *loaded.front(); }
    /// Makes `object` a root that no load destroys.
    void KeepAcrossLoads(GameObject& object) { kept.MoveHere(object); }

    /// The components of a kind in all scenes, the kept objects first.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) {
        std::vector<T*> all = kept.FindAll<T>(includeInactive);
        for (const auto& scene : loaded) {
            for (T* found : scene->FindAll<T>(includeInactive)) all.push_back(found);
        }
        return all;
    }

    /// Raised once an unloaded scene's objects are gone.
    Event<> OnSceneUnloaded;

private:
    friend class Application;

    struct BuildEntry {
        std::string name;
        Recipe recipe;
    };

    void FinishRequests();
    void LoadNow(int buildIndex, LoadMode mode);
    void UnloadNow(Scene& scene);
    void DestroyEverything();

    std::vector<BuildEntry> buildList;
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene kept;
    std::deque<std::function<void()>> requests;
};

/// The running application's scenes.
SceneManager& Scenes();

}  // namespace platform
