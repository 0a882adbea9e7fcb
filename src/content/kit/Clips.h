#pragma once

#include <memory>
#include <string>

#include "content/kit/Asset.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"

namespace content {

struct Model;

/// Reads a clip: keys of the joints of a model, by path, with events at times.
///
///     {"length": 0.6, "loop": false,
///      "keys": [{"joint": "Hips/Spine/ArmR", "turn": [0, [0, 0, 0], 0.25, [-100, 0, 0], 0.6, [0, 0, 0]]},
///               {"joint": "Hips", "move": [0, [0, 1.7, 0], 0.3, [0, 1.6, 0]]},
///               {"property": "_Blood", "value": [0, 0, 0.6, 1]}],
///      "events": {"OnAttackFrame": 0.25, "OnStep": [0.1, 0.4]}}
///
/// Each entry of "keys" names a "joint" path (the model's root when absent) and one channel: "move" (local position),
/// "turn" (local rotation in degrees, applied about z, then x, then y), "scale", or "value" for a "property". Its
/// keys alternate time in seconds and value, rising in time. "length" defaults to the last key's time. Given a
/// `model`, every path must name one of its joints.
std::shared_ptr<const AnimationClip> ParseClip(const Asset& asset, std::string name, const Model* model = nullptr);
/// The clip file at `path`, such as "clips/human/run.json", read once per application and then shared; its name is
/// the path without ".json".
std::shared_ptr<const AnimationClip> LoadClip(const std::string& path);

/// Reads an animator controller: parameters, states that play clip files, and transitions.
///
///     {"parameters": {"Run": "bool", "Attack": "trigger", "Skill": "int", "AtkSpeed": ["float", 1]},
///      "states": {"Idle": "clips/human/idle.json",
///                 "Attack": {"clip": "clips/human/swing.json", "speedParameter": "AtkSpeed"},
///                 "Move": {"blend": "Speed", "clips": [[0, "clips/human/walk.json"], [1, "clips/human/run.json"]]}},
///      "default": "Idle",
///      "transitions": [{"from": "Idle", "to": "Move", "when": "Run", "fade": 0.1},
///                      {"from": "any", "to": "Attack", "when": "Attack", "fade": 0.05},
///                      {"from": "Attack", "to": "Idle", "exitTime": 0.95, "fade": 0.1},
///                      {"from": "Move", "to": "exit", "when": ["!Run", "Skill == 2"]}]}
///
/// A parameter is "float", "int", "bool" or "trigger", or [type, default]. A state is a clip file, or an object with
/// "clip" or a "blend" parameter with "clips" at rising thresholds, and "speed", "speedParameter" and "behaviours". The
/// one behaviour known is {"kind": "randomValue", "parameter": "Variant", "min": 0, "max": 2, "stop": -1, "trigger":
/// "Change", "after": 2}: that many passes of the state after it is entered, it draws the integer parameter from min to
/// max and pulls the trigger, unless the parameter stands at "stop" (optional, like "trigger" and "after"). A
/// transition goes "from" a state or "any" "to" a state or "exit"; it is taken when every condition of "when" holds
/// ("Run",
/// "!Run", "Speed > 0.5", "Speed < 0.5", "Skill == 2", "Skill != 2") and, with an "exitTime", once the state's
/// normalised time reaches it. "fade" is the seconds of the cross-fade, and "self": true lets a transition from any
/// state start its state again.
std::shared_ptr<const AnimatorController> ParseAnimator(const Asset& asset);
/// The controller file at `path`, read once per application and then shared.
std::shared_ptr<const AnimatorController> LoadAnimator(const std::string& path);

}  // namespace content
