#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace game {

/// A field of scattered decoration below the playing area, built once when the level starts: a grid of cells, each
/// taking one piece of the first element whose roll passes, or staying empty.
class RandomGrassBG : public platform::Component {
public:
    /// One kind of decoration.
    struct Element {
        std::string name;
        int density = 0;  ///< Chance in tenths that a cell takes this element.
        std::vector<platform::Template> templates;

        /// A whole number drawn from 0..9 below `density`.
        bool CanPlace() const;
    };

    /// World units that a piece may stray from its cell, along x and along z.
    static constexpr float kScatter = 11.25f;
    /// Height of the pieces in the field's frame, in world units.
    static constexpr float kFieldHeight = -35.f;
    /// Degrees of the pieces' greatest tilt about x and about z.
    static constexpr float kMaxTilt = 5.f;
    static constexpr float kMinScale = 1.5f;
    static constexpr float kMaxScale = 3.f;

    int forestSize = 25;     ///< World units along each side of the grid.
    int elementSpacing = 3;  ///< World units between cells.
    std::vector<Element> elements;

private:
    void Start() override;
};

}  // namespace game
