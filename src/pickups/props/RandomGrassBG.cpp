/*
 * Walks a square grid once and tries the elements in list order for each cell until a roll passes,
 * then places one of that element's templates with random shift, tilt, turn and size.
 */
#include "pickups/props/RandomGrassBG.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"

namespace game {

namespace {
/// Tenths in which an element's density is given.
constexpr int kDensitySteps = 10;
}  // namespace

bool RandomGrassBG::Element::CanPlace() const {
    // A density of 3 passes on 0, 1 and 2, three times in ten; 0 never passes and 10 always does.
    return platform::Random().Range(0, kDensitySteps) < density;
}

void RandomGrassBG::Start() {
    // A step of zero would keep the loops below from ever ending.
    if (elementSpacing <= 0) return;
    platform::RandomGenerator& random = platform::Random();
    const platform::Vec3 origin = Node().Position();
    // A size of 25 and a spacing of 3 give the steps 0, 3 and so on to 24: nine a side, 81 cells.
    for (int a = 0; a < forestSize; a += elementSpacing) {
        for (int s = 0; s < forestSize; s += elementSpacing) {
            // Order counts: of two elements with density 5, the first takes half the cells and the
            // second half of the rest, a quarter.
            for (const Element& element : elements) {
                if (!element.CanPlace()) continue;
                const float dx = random.Range(-kScatter, kScatter);
                const float dz = random.Range(-kScatter, kScatter);
                const float tiltX = random.Range(0.f, kMaxTilt);
                const float yaw = random.Range(0.f, 360.f);
                const float tiltZ = random.Range(0.f, kMaxTilt);
                const float scale = random.Range(kMinScale, kMaxScale);
                // An element without templates still uses up the cell, which stays empty.
                if (element.templates.empty()) break;
                const platform::Template& pick = element.templates[random.Index(element.templates.size())];
                platform::GameObject& piece = pick.Instantiate(&Node());
                piece.SetLocalPosition({origin.x + float(a) + dx, kFieldHeight, origin.z + float(s) + dz});
                piece.SetRotation(platform::Euler(tiltX, yaw, tiltZ));
                piece.SetLocalScale(platform::Vec3(scale));
                break;
            }
        }
    }
}

}  // namespace game
