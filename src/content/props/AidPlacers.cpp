#include "content/props/AidPlacers.h"

#include "characters/Character.h"
#include "content/kit/Clips.h"
#include "content/kit/ModelBuilder.h"
#include "core/Layers.h"
#include "core/level/LevelManager.h"
#include "core/shared/EventBroker.h"
#include "pickups/aids/Compass.h"
#include "pickups/aids/Indicator.h"
#include "pickups/aids/Observe.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SpriteImage.h"
#include "weapons/breakable/BreakableObject.h"

namespace content {

namespace {

/// The indicator's look and its appear clip, whose state the indicator plays by name.
constexpr std::string_view kIndicatorProp = "props/indicator.json";
constexpr std::string_view kAppearClip = "props/clips/appear.json";
/// Canvas units across a compass marker, a square stood on its corner.
constexpr float kMarkerSize = 22.f;
constexpr float kMarkerTurn = 45.f;
/// World units from an indicator's spot within which a breakable prop is the one that it flags.
constexpr float kPropReach = 1.5f;

/// Listens for the start and end of each match of its level, and lets go with the level.
class MatchListener : public platform::Component {
protected:
    virtual void OnMatchStart() = 0;
    virtual void OnMatchEnd() {}

private:
    void Start() override {
        if (EventBroker* hub = EventBroker::Instance()) {
            hub->OnEnterIngameState.Add(this, [this] { OnMatchStart(); });
            hub->OnExitIngameState.Add(this, [this] { OnMatchEnd(); });
        }
    }
};

/// Pops its indicator up over a prop each time the player comes near it in a match, for as long as the prop stands.
class ShowNearPlayer : public MatchListener {
public:
    platform::Ref<GameObject> indicator;
    float reach = AidPlacers::kIndicatorReach;

private:
    void OnMatchStart() override { isInMatch = true; }
    void OnMatchEnd() override { isInMatch = false; }

    /// The breakable prop standing on the spot, once the whole level is built; placements come in any order.
    void FindProp() {
        isSearched = true;
        GameObject* levelRoot = Node().Parent();
        if (!levelRoot) return;
        for (BreakableObject* found : levelRoot->GetAllInChildren<BreakableObject>(true)) {
            const Vec3 apart = found->Node().Position() - Node().Position();
            if (glm::length(Vec2(apart.x, apart.z)) < kPropReach) {
                prop = *found;
                hasProp = true;
            }
        }
    }

    void Update() override {
        if (!isSearched) FindProp();
        const LevelManager* level = LevelManager::Instance();
        const Character* player = level ? level->Player() : nullptr;
        bool isNear = isInMatch && player && player->IsAlive() && (!hasProp || (prop && prop->IsIntact()));
        if (isNear) {
            const Vec3 apart = player->Node().Position() - Node().Position();
            isNear = glm::length(Vec2(apart.x, apart.z)) < reach;
        }
        if (isNear && !wasNear && indicator) {
            indicator->SetActive(false);
            indicator->SetActive(true);
        }
        wasNear = isNear;
    }

    platform::Ref<BreakableObject> prop;
    bool hasProp = false;  ///< Without one it shows whatever stands there.
    bool isSearched = false;
    bool isInMatch = false;
    bool wasNear = false;
};

/// Gives the compass a marker for each NextBot and spitter of the match but the player, as the match starts, and
/// takes them away when it ends or the level goes. Those two roles are the ones that the markers' colours tell apart.
class CompassWatch : public MatchListener {
private:
    void OnMatchStart() override {
        Compass* compass = Compass::Instance();
        const LevelManager* level = LevelManager::Instance();
        if (!compass || !level) return;
        Clear();
        for (const platform::Ref<Character>& entry : level->Characters()) {
            Character* character = entry.Get();
            if (!character || character->IsPlayer() || !Observe::IsEvil(character->GetRole())) continue;
            GameObject& object = compass->Node().CreateChild("Observe");
            auto& rect = object.Add<platform::RectTransform>();
            rect.SetSize(Vec2(kMarkerSize));
            object.SetLocalRotation(Euler(0.f, 0.f, kMarkerTurn));
            object.Add<platform::SpriteImage>();
            auto& marker = object.Add<Observe>();
            marker.target = character->Node();
            marker.character = *character;
            marker.SetColor();
            compass->RegisterObserve(marker);
        }
    }
    void OnMatchEnd() override { Clear(); }
    void OnDestroy() override { Clear(); }

    void Clear() {
        if (Compass* compass = Compass::Instance()) compass->ClearAllObserve();
    }
};

void PlaceIndicator(const Placement& placement) {
    placement.data.AllowOnly({"kind", "at", "yaw", "height", "reach"});
    const float height = placement.data.Get("height", AidPlacers::kIndicatorHeight);
    GameObject& object = placement.object.CreateChild("Indicator", {0.f, height, 0.f});
    const Asset file = Asset::Load(std::string(kIndicatorProp));
    file.AllowOnly({"model"});
    const Model model = Model::Parse(file["model"]);
    const BuiltModel built = BuildModel(object, model);
    // Neither a shot nor the radar should meet it.
    for (platform::MeshRenderer* renderer : built.renderers) renderer->Node().SetLayer(layers::kIgnoreRays);
    const auto appear = ParseClip(Asset::Load(std::string(kAppearClip)), std::string(Indicator::kAppear), &model);
    auto& indicator = object.Add<Indicator>();
    indicator.animation = object.Add<platform::Animator>(platform::AnimatorController::OfClips({appear}));
    object.SetActive(false);
    auto& shower = placement.object.Add<ShowNearPlayer>();
    shower.indicator = object;
    placement.data.Read("reach", shower.reach);
}

void PlaceCompassMarks(const Placement& placement) {
    placement.data.AllowOnly({"kind", "at", "yaw"});
    placement.object.Add<CompassWatch>();
}

}  // namespace

void AidPlacers::AddTo(Placers& placers) {
    placers.emplace("indicator", &PlaceIndicator);
    placers.emplace("compassMarks", &PlaceCompassMarks);
}

}  // namespace content
