/*
 * Gives static access to the look that the render world holds. Each getter reads that world and
 * each setter writes to it at once; nothing is stored here, so a value set before is seen by the
 * next reader.
 */
#include "platform/render/RenderSettings.h"

#include "platform/render/detail/RenderWorld.h"

namespace platform {

Color RenderSettings::Ambient() {
    return RenderWorld::Get().ambient;
}

void RenderSettings::SetAmbient(const Color& color) {
    RenderWorld::Get().ambient = color;
}

bool RenderSettings::IsFogOn() {
    return RenderWorld::Get().isFogOn;
}

void RenderSettings::SetFogOn(bool on) {
    RenderWorld::Get().isFogOn = on;
}

Color RenderSettings::FogColor() {
    return RenderWorld::Get().fogColor;
}

void RenderSettings::SetFogColor(const Color& color) {
    RenderWorld::Get().fogColor = color;
}

Vec2 RenderSettings::FogRange() {
    return RenderWorld::Get().fogRange;
}

void RenderSettings::SetFogRange(float start, float end) {
    // Start goes into x and end into y, the order in which `FogRange` hands them back.
    RenderWorld::Get().fogRange = {start, end};
}

MaterialPtr RenderSettings::Sky() {
    return RenderWorld::Get().sky;
}

void RenderSettings::SetSky(MaterialPtr material) {
    RenderWorld::Get().sky = std::move(material);
}

RenderPipelinePtr RenderSettings::Pipeline() {
    return RenderWorld::Get().pipeline;
}

void RenderSettings::SetPipeline(RenderPipelinePtr pipeline) {
    // Null is swapped for a default pipeline, so code that reads it need not test.
    RenderWorld::Get().pipeline = pipeline ? std::move(pipeline) : std::make_shared<RenderPipeline>();
}

}  // namespace platform
