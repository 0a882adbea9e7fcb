#pragma once

#include <string_view>

namespace game {

namespace layers {
inline constexpr int kDefault = 0;           ///< Floors and walls; stops rays and projectiles.
inline constexpr int kIgnoreRays = 2;        ///< Left out of the default ray layers.
inline constexpr int kPlayer = 6;            ///< Every character's root, and third-person renderers.
inline constexpr int kFPS = 7;               ///< What the weapon camera draws.
inline constexpr int kCollectibles = 8;      ///< Pickup triggers.
inline constexpr int kEnemyBody = 9;         ///< Body renderers of the side opposing the player.
inline constexpr int kBrokenPiece = 10;      ///< What is left of a broken prop.
inline constexpr int kBreakableObject = 11;  ///< Intact props.
inline constexpr int kDetector = 12;         ///< Triggers that look for props and characters.
inline constexpr int kAllyBody = 13;         ///< Body renderers of the player's side.
inline constexpr int kObstacle = 14;         ///< Stops the end-of-level camera and blocks weapon-pickup points.
inline constexpr int kDoor = 15;             ///< Doors and closets.
inline constexpr int kMinimap = 16;          ///< What only the radar draws.
inline constexpr int kPreview = 17;          ///< What only the shop's preview camera draws.
}  // namespace layers

namespace tags {
inline constexpr std::string_view kPlayer = "Player";  ///< Every character's root.
inline constexpr std::string_view kBreakable = "Breakable";
}  // namespace tags

}  // namespace game
