#include "content/kit/Icons.h"

#include "content/kit/FlatDrawing.h"
#include "content/kit/Textures.h"

namespace content {

Image DrawFlatIcon(const Model& model, const IconView& view) {
    const Mat4 turn = view.Turn();
    std::vector<Geometry> solids(model.parts.size());
    std::vector<std::pair<std::string, Image>> textures;
    textures.reserve(model.parts.size());  // the drawing holds pointers to them
    FlatDrawing drawing(view.size, view.margin);
    for (size_t i = 0; i < model.parts.size(); ++i) {
        const ModelPart& part = model.parts[i];
        solids[i].Append(Geometry::Make(part.shape, part.size, part.round),
                         turn * model.MatrixInModel(int(i)) * glm::translate(Mat4(1.f), part.offset), part.color);
        const Image* texture = nullptr;
        if (!part.texture.empty()) {
            auto found = std::find_if(textures.begin(), textures.end(),
                                      [&](const auto& entry) { return entry.first == part.texture; });
            if (found == textures.end()) {
                textures.emplace_back(part.texture, DrawTexture(Asset::Load(part.texture)));
                found = textures.end() - 1;
            }
            texture = &found->second;
        }
        drawing.Add(solids[i], texture);
    }
    return drawing.Draw(view.background);
}

}  // namespace content
