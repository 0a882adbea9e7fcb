/*
 * Turns a level's "pickups" placement into spawner objects. Each entry becomes a child of the
 * placement's object, gets the spawner component that its shape calls for, and is then given the
 * kind of pickup to make. The spawner manager is added to the same root after the children stand,
 * and the side quests, if wanted, come last; both are handed to the level through the placement.
 */
#include "content/pickups/PickupPlacer.h"

#include "content/pickups/Pickups.h"
#include "content/screens/QuestPanel.h"
#include "core/level/LevelManager.h"
#include "pickups/collect/CircleOutlineSpawner.h"
#include "pickups/collect/CircleSpawner.h"
#include "pickups/collect/CollectibleSpawnerManager.h"
#include "pickups/collect/DirectSpawner.h"
#include "pickups/collect/LineSpawner.h"
#include "pickups/collect/RectangleSpawner.h"
#include "pickups/quest/SideQuestManager.h"
#include "platform/scene/GameObject.h"

namespace content {

namespace {

enum class Shape { Circle, Outline, Line, Rectangle, Direct };

// Adds the component for the entry's shape and fills in the fields that only this shape has. The
// caller sets the pickup kind through the returned base class, since that part is the same for
// each shape.
CollectibleSpawner& AddSpawner(GameObject& object, const Asset& entry, const Placement& placement) {
    const Shape shape = entry["shape"].OneOf<Shape>({{"circle", Shape::Circle},
                                                     {"outline", Shape::Outline},
                                                     {"line", Shape::Line},
                                                     {"rectangle", Shape::Rectangle},
                                                     {"direct", Shape::Direct}});
    switch (shape) {
        case Shape::Circle: {
            // Each shape has its own list of keys, so one that belongs to another shape, such as
            // "startAngle" on a plain circle, is refused and not silently ignored.
            entry.AllowOnly({"shape", "at", "radius", "amount", "pickup"});
            auto& circle = object.Add<CircleSpawner>();
            circle.amount = entry.Get<int>("amount");
            entry.Read("radius", circle.radius);
            return circle;
        }
        case Shape::Outline: {
            entry.AllowOnly({"shape", "at", "radius", "amount", "startAngle", "maxAngle", "pickup"});
            auto& outline = object.Add<CircleOutlineSpawner>();
            outline.amount = entry.Get<int>("amount");
            entry.Read("radius", outline.radius);
            entry.Read("startAngle", outline.startAngle);
            entry.Read("maxAngle", outline.maxAngle);
            return outline;
        }
        case Shape::Line: {
            entry.AllowOnly({"shape", "from", "to", "amount", "pickup"});
            auto& line = object.Add<LineSpawner>();
            entry.Read("amount", line.amount);
            // A line takes no "at": its object stays at the placement, and the two children, set
            // in world space, say where it runs.
            GameObject& start = object.CreateChild("Start");
            start.SetPosition(placement.toWorld(entry["from"]));
            GameObject& end = object.CreateChild("End");
            end.SetPosition(placement.toWorld(entry["to"]));
            line.startPoint = start;
            line.endPoint = end;
            return line;
        }
        case Shape::Rectangle: {
            entry.AllowOnly({"shape", "at", "size", "amount", "pickup"});
            auto& rectangle = object.Add<RectangleSpawner>();
            entry.Read("amount", rectangle.amount);
            const Vec2 size = entry.Get<Vec2>("size");
            // The file gives the size on the ground as two numbers, and the second one goes to z:
            // [12, 8] becomes (12, 0, 8).
            rectangle.size = {size.x, 0.f, size.y};
            return rectangle;
        }
        // A direct spawner has no fields of its own to read, so this case only checks the keys and
        // leaves the switch for the return below.
        case Shape::Direct: entry.AllowOnly({"shape", "at", "pickup"}); break;
    }
    return object.Add<DirectSpawner>();
}

}  // namespace

void PlacePickups(const Placement& placement) {
    placement.data.AllowOnly({"kind", "at", "yaw", "spawners", "quests"});
    GameObject& root = placement.object;
    const auto spawners = placement.data.Items("spawners");
    for (size_t i = 0; i < spawners.size(); ++i) {
        const Asset& entry = spawners[i];
        GameObject& object = root.CreateChild(entry.Get<std::string>("shape") + " " + std::to_string(i));
        if (const auto at = entry.Find("at")) object.SetPosition(placement.toWorld(*at));
        // An unknown pickup name throws here, while the level is being placed. Spawners of one
        // kind share the one cached parameter object.
        AddSpawner(object, entry, placement).collectibleParameter = Pickups::Kind(entry.Get<std::string>("pickup"));
    }
    placement.level.collectibleSpawnerManager = root.Add<CollectibleSpawnerManager>();
    // Letters are asked for only on this branch, so placing a level without quests does not make
    // the letter data.
    if (placement.data.Get("quests", false)) {
        placement.level.sideQuestManager = QuestPanel::Build(root, Pickups::Letters());
    }
}

}  // namespace content
