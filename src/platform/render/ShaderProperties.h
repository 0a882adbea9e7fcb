#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/render/Texture.h"

namespace platform {

/// Named values that shaders read, such as "_BaseMap", "_Color" or "_CutOffHeight". Colours and vectors share a kind.
class ShaderProperties {
public:
    using Value = std::variant<float, Vec4, TexturePtr>;

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetColor(std::string_view name, const Color& value) { Set(name, value); }
    void SetVector(std::string_view name, const Vec4& value) { Set(name, value); }
    void SetTexture(std::string_view name, TexturePtr value) { Set(name, std::move(value)); }

    /// `fallback` when the property is missing or of another kind.
    float GetFloat(std::string_view name, float fallback = 0.f) const;
    Color GetColor(std::string_view name, const Color& fallback = colors::kWhite) const;
    Vec4 GetVector(std::string_view name, const Vec4& fallback = {}) const { return GetColor(name, fallback); }
    TexturePtr GetTexture(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    bool IsEmpty() const { return entries.empty(); }
    void Clear() { entries.clear(); }

    struct Entry {
        std::string name;
        Value value;
    };
    /// In the order first set.
    const std::vector<Entry>& Entries() const { return entries; }
    const Value* Find(std::string_view name) const;

private:
    void Set(std::string_view name, Value value);

    std::vector<Entry> entries;
};

/// Values that one renderer lays over its materials' own, so that bodies can share a material and still differ.
class MaterialPropertyBlock : public ShaderProperties {};

}  // namespace platform
