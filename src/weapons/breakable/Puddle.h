#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

namespace platform {
class SpriteRenderer;
}

namespace game {

class Character;

/// A puddle that makes whoever walked through it leave fading footprints for a while after stepping out.
class Puddle : public platform::Component {
public:
    /// One footprint, pooled; its rotation and colour are every footprint's base rotation and colour.
    platform::TemplateOf<platform::SpriteRenderer> footprint;
    float footprintLifeTime = 2.f;     ///< Game seconds a footprint takes to fade.
    float timeBetweenFootStep = 0.2f;  ///< Game seconds between footprints.
    float affectTime = 8.f;            ///< Game seconds a character keeps printing after its last step inside.
    /// Its bounds on the ground plane are the puddle's area.
    platform::Ref<platform::SpriteRenderer> puddleSprite;

    /// Whether `character` stands inside the puddle's area, taken at the puddle's height.
    bool Contains(const Character& character) const;
    /// Characters printing now, whichever puddle they walked through.
    static size_t EffectingCount();

private:
    /// Shared by every puddle: one footprint routine per character.
    struct Effecting {
        platform::Ref<Character> character;
        platform::Task routine;
        platform::Ref<Puddle> puddle;  ///< The one that last started it.
    };
    struct Shared {
        std::vector<Effecting> effectingCharacters;
    };

    void FixedUpdate() override;
    void OnDestroy() override;
    platform::Routine Footprints(platform::Ref<Character> character);
};

}  // namespace game
