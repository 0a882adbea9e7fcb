/*
 * Reads a theme file into plain fields, refusing unknown keys in each section. Texture recipes are
 * only stored here; they are painted when a LevelLook is made from the theme.
 */
#include "content/levels/Theme.h"

namespace content {

Theme Theme::Load(const std::string& name) {
    return Theme(Asset::Load("themes/" + name + ".json"));
}

Theme::Theme(const Asset& file) {
    file.AllowOnly({"floor", "wall", "cover", "step", "ambient", "sky", "fog", "sun", "textures"});
    floor = file.Get<Color>("floor");
    wall = file.Get<Color>("wall");
    cover = file.Get<Color>("cover");
    step = file.Get<Color>("step");
    ambient = file.Get<Color>("ambient");

    const Asset sky = file["sky"];
    sky.AllowOnly({"top", "horizon", "bottom"});
    skyTop = sky.Get<Color>("top");
    skyHorizon = sky.Get<Color>("horizon");
    skyBottom = sky.Get<Color>("bottom");

    const Asset fog = file["fog"];
    fog.AllowOnly({"color", "start", "end"});
    fogColor = fog.Get<Color>("color");
    fogStart = fog.Get<float>("start");
    fogEnd = fog.Get<float>("end");
    // The distances must differ: 0 to 220 passes, 60 to 60 fails. Being negated, the test also
    // refuses NaN.
    if (!(fogStart >= 0.f && fogEnd > fogStart))
        fog.Fail("must end further away than it starts, and start at 0 or more");

    const Asset sun = file["sun"];
    sun.AllowOnly({"color", "intensity", "angles"});
    sunColor = sun.Get<Color>("color");
    sunIntensity = sun.Get<float>("intensity");
    sunAngles = sun.Get<Vec3>("angles");

    // The section and each recipe in it are optional. A surface without one stays empty here and
    // is drawn in its plain colour.
    if (const auto textures = file.Find("textures")) {
        textures->AllowOnly({"floor", "wall", "cover", "step"});
        floorTexture = textures->Find("floor");
        wallTexture = textures->Find("wall");
        coverTexture = textures->Find("cover");
        stepTexture = textures->Find("step");
    }
}

}  // namespace content
