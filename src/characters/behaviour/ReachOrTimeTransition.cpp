#include "characters/behaviour/ReachOrTimeTransition.h"

#include "characters/Character.h"
#include "characters/behaviour/CharacterBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

namespace game {

ReachOrTimeTransition::ReachOrTimeTransition(CharacterBehaviour& start, CharacterBehaviour& end, float leastTime,
                                             float mostTime)
    : Transition(start, end),
      time(platform::Random().Range(leastTime, mostTime)),
      leastTime(leastTime),
      mostTime(mostTime) {}

bool ReachOrTimeTransition::IsOutOfReachOrTime(const platform::GameObject& target, float range) {
    const Character& self = Start().GetCharacter();
    if (platform::SqrDistance(self.Node().Position(), target.Position()) > range * range) return true;
    time -= platform::Time::Delta();
    if (time > 0.f) return false;
    time = platform::Random().Range(leastTime, mostTime);
    return true;
}

}  // namespace game
