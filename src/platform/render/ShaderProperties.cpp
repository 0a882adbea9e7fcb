/*
 * Stores shader values under unique names in a flat list that `Find` searches from the front. The
 * header's setters go through `Set`, and the typed getters read through `Find` and then check
 * which kind the value holds.
 */
#include "platform/render/ShaderProperties.h"

namespace platform {

// The pointer leads into `entries`, so adding a name or clearing the list can leave it dangling.
const ShaderProperties::Value* ShaderProperties::Find(std::string_view name) const {
    for (const Entry& entry : entries) {
        if (entry.name == name) return &entry.value;
    }
    return nullptr;
}

void ShaderProperties::Set(std::string_view name, Value value) {
    for (Entry& entry : entries) {
        if (entry.name == name) {
            // Keeps the entry's place in the order, though the value's kind may change.
            entry.value = std::move(value);
            return;
        }
    }
    entries.push_back({std::string(name), std::move(value)});
}

float ShaderProperties::GetFloat(std::string_view name, float fallback) const {
    const Value* value = Find(name);
    return value && std::holds_alternative<float>(*value) ? std::get<float>(*value) : fallback;
}

Color ShaderProperties::GetColor(std::string_view name, const Color& fallback) const {
    const Value* value = Find(name);
    return value && std::holds_alternative<Vec4>(*value) ? std::get<Vec4>(*value) : fallback;
}

TexturePtr ShaderProperties::GetTexture(std::string_view name) const {
    const Value* value = Find(name);
    return value && std::holds_alternative<TexturePtr>(*value) ? std::get<TexturePtr>(*value) : nullptr;
}

}  // namespace platform
