#pragma once

#include <memory>
#include <string_view>

#include "content/kit/Asset.h"

namespace game {
class CollectibleParameter;
class LetterData;
}  // namespace game

namespace content {

struct MasterParts;

/// The pickup kinds of the table "pickups/pickups.json", their templates, the stealth box and the quests' letters.
class Pickups {
public:
    static constexpr std::string_view kTableFile = "pickups/pickups.json";
    static constexpr std::string_view kStealthBoxModel = "pickups/models/stealth_box.json";

    /// The kind of that name in the table; a missing one is an error that names the table.
    static std::shared_ptr<CollectibleParameter> Kind(std::string_view name);
    /// The side quests' words, the letters' faces and the letter template, shared by every level of the run.
    static std::shared_ptr<LetterData> Letters();
    /// Puts every kind's template on the game root, the level key's kind and the stealth box on the template
    /// registry, and the invisible look on the skins. Runs after the bodies have been filled in.
    static void Fill(const MasterParts& parts);
    /// The stealth box's template: the model on a pooled box that sits over its wearer.
    static Template StealthBoxTemplate();
};

}  // namespace content
