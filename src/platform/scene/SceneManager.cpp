/*
 * Keeps the list of loaded scenes and a queue of load and unload requests. `Load` and `Unload`
 * only queue closures, and `FinishRequests` runs them in order through `LoadNow` and `UnloadNow`.
 * `Main` is the front of `loaded`, so the list is refilled with an untitled scene whenever an
 * unload empties it.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/scene/Application.h"
#include "platform/scene/Log.h"
#include "platform/scene/detail/Lifecycle.h"

namespace platform {

namespace {
constexpr const char* kKeptName = "KeptAcrossLoads";
constexpr const char* kUntitledName = "Untitled";
}  // namespace

SceneManager::SceneManager() : kept(kKeptName, -1) {
    Lifecycle::ActivateScene(kept.node);
    loaded.push_back(std::make_unique<Scene>(kUntitledName, -1));
    Lifecycle::ActivateScene(loaded.front()->node);
}

int SceneManager::AddToBuild(std::string name, Recipe recipe) {
    buildList.push_back({std::move(name), std::move(recipe)});
    return BuildCount() - 1;
}

SceneLoad SceneManager::Load(int buildIndex, LoadMode mode) {
    if (buildIndex < 0 || buildIndex >= BuildCount()) {
        throw std::out_of_range(fmt::format("scene {} is not in the build list", buildIndex));
    }
    SceneLoad load;
    load.isDone = std::make_shared<bool>(false);
    // The flag is shared with the returned `SceneLoad`, so it outlives either side. It stays false
    // if `DestroyEverything` drops the request.
    requests.push_back([this, buildIndex, mode, isDone = load.isDone] {
        LoadNow(buildIndex, mode);
        *isDone = true;
    });
    return load;
}

void SceneManager::Unload(Scene& scene) {
    // The weak handle makes a second unload of the same scene do nothing.
    requests.push_back([this, target = Ref<Scene>(scene)] {
        if (Scene* scene = target.Get()) UnloadNow(*scene);
    });
}

void SceneManager::FinishRequests() {
    // Those asked for meanwhile wait for the next frame.
    for (size_t count = requests.size(); count > 0 && !requests.empty(); --count) {
        const auto request = std::move(requests.front());
        // The request leaves the queue before it runs, because it may itself add requests or clear
        // the queue.
        requests.pop_front();
        request();
    }
}

void SceneManager::LoadNow(int buildIndex, LoadMode mode) {
    const BuildEntry& entry = buildList.at(size_t(buildIndex));
    loaded.push_back(std::make_unique<Scene>(entry.name, buildIndex));
    Scene& scene = *loaded.back();
    if (mode == LoadMode::Single) {
        // The new scene is last, so it becomes the main one once the old ones are gone.
        while (loaded.front().get() != &scene) UnloadNow(*loaded.front());
    }
    // A recipe that throws is reported, and the scene is still activated with whatever it had
    // built.
    Guarded([&] { entry.recipe(scene); });
    Lifecycle::ActivateScene(scene.node);
}

void SceneManager::UnloadNow(Scene& scene) {
    Lifecycle::DestroyRoots(scene.node);
    const auto found = std::find_if(loaded.begin(), loaded.end(), [&](const auto& s) { return s.get() == &scene; });
    // A scene outside `loaded`, such as `kept`, loses its roots but stays, and no event is raised.
    if (found == loaded.end()) return;
    std::unique_ptr<Scene> gone = std::move(*found);
    loaded.erase(found);
    if (loaded.empty()) {
        loaded.push_back(std::make_unique<Scene>(kUntitledName, -1));
        Lifecycle::ActivateScene(loaded.front()->node);
    }
    // The scene dies before the event, so handlers find every `Ref` to it already false.
    gone.reset();
    OnSceneUnloaded.Raise();
}

void SceneManager::DestroyEverything() {
    requests.clear();
    // Passes repeat until one finds no roots, since destroying objects may create others. Kept
    // objects go last in each pass.
    bool hadRoots = true;
    while (hadRoots) {
        hadRoots = false;
        for (size_t i = loaded.size(); i-- > 0;) {
            if (loaded[i]->RootCount() == 0) continue;
            hadRoots = true;
            Lifecycle::DestroyRoots(loaded[i]->node);
        }
        if (kept.RootCount() > 0) {
            hadRoots = true;
            Lifecycle::DestroyRoots(kept.node);
        }
    }
    loaded.clear();
}

SceneManager& Scenes() {
    return AppState<SceneManager>();
}

}  // namespace platform
