#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSettings.h"

namespace platform {

class Camera;
class Light;
class Outline;
class Renderer;

/// One sub-mesh to draw with one material.
struct DrawItem {
    const Mesh* mesh = nullptr;
    size_t subMesh = 0;
    const Material* material = nullptr;
    const ShaderProperties* block = nullptr;  ///< The renderer's own values; may be null.
    Mat4 model{1.f};
    float rootHeight = 0.f;  ///< World height of the object's root, which "_CutOffHeight" counts from.
    float distance = 0.f;    ///< From the eye, for drawing see-through things from far to near.
    bool castsShadows = true;
    uint32_t order = 0;  ///< Position in the list, which keeps sorting stable.
};

/// What a camera or the sun sees this frame.
class DrawList {
public:
    void Add(DrawItem item) {
        item.order = uint32_t(items.size());
        items.push_back(item);
    }
    std::vector<DrawItem> items;
};

/// The drawable things of the running application, each list in the order in which the components were made.
class RenderWorld {
public:
    static RenderWorld& Get();
    /// What `renderer` draws as seen from `eye`.
    static void Collect(const Renderer& renderer, DrawList& list, const Vec3& eye);

    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Outline*> outlines;

    Color ambient{0.4f, 0.4f, 0.45f, 1.f};
    bool isFogOn = false;
    Color fogColor{0.6f, 0.65f, 0.7f, 1.f};
    Vec2 fogRange{30.f, 120.f};
    MaterialPtr sky;
    RenderPipelinePtr pipeline = std::make_shared<RenderPipeline>();

    /// Keeps `list` ordered by the components' serial numbers, so that nothing depends on addresses.
    template <class T>
    static void Insert(std::vector<T*>& list, T* item) {
        auto place = std::lower_bound(list.begin(), list.end(), item,
                                      [](const T* a, const T* b) { return a->Serial() < b->Serial(); });
        list.insert(place, item);
    }
    template <class T>
    static void Erase(std::vector<T*>& list, T* item) {
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }
};

}  // namespace platform
