#pragma once

namespace game {

class Character;

/// The hit points one blow of `owner` takes from `victim`, from the weapon's drawn `amount`: a blow on the player is
/// first cut to `playerShare` of itself and then lowered by the armour upgrade; the player's own blows add the damage
/// upgrade. Armour lowers a blow to nothing at most: a blow never heals.
float HitDamage(float amount, const Character& owner, const Character& victim, float playerShare);
/// Hit points the player's damage upgrade adds to a blow.
float DamageUpgrade();

}  // namespace game
