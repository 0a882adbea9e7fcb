#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace test {

/// The killer that a player who wants to meet one heads for, from the driver's `state`: the first living killer that
/// strikes from close by, or else the first living killer at all (a thrower next to its victim barely hurts it);
/// null when no killer lives.
inline const nlohmann::ordered_json* KillerToMeet(const nlohmann::ordered_json& state) {
    const auto isRanged = [](const nlohmann::ordered_json& body) {
        const std::string role = body["role"];
        return role == "Thrower" || role.starts_with("RangedZombie");
    };
    const nlohmann::ordered_json* target = nullptr;
    for (const nlohmann::ordered_json& body : state["characters"]) {
        if (body["human"] == true || body["alive"] == false) continue;
        if (!target || (isRanged(*target) && !isRanged(body))) target = &body;
    }
    return target;
}

}  // namespace test
