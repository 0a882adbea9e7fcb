/*
 * Turns a material's shader name into a kind, and a kind with feature bits into a linked GLES
 * program. All variants come from two shared sources, with a header of defines choosing the code
 * that each one keeps. Get builds a program the first time it is asked for and then keeps it in a
 * table, so it needs a current GL context and passes on the exception of a failed compile or link.
 * After a change of device Refresh has to come before Get, as the table's ids belong to the
 * earlier device.
 */
#include "platform/render/detail/ShaderLibrary.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "platform/scene/Log.h"

namespace platform {

namespace {

// The u_ names must match the lookups in Build, and the v_ names the inputs of the fragment
// source. In the sky branch a w of 0 drops the view's translation, and xyww makes the depth equal
// w, thus 1 after the division. A zero normal stays zero, which leaves such a vertex with ambient
// light only. A u_mainTexST of (2, 2, 0.5, 0) takes uv (0.25, 1) to (1, 2).
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform mat4 u_shadowMatrix;
uniform vec4 u_mainTexST;
uniform float u_extrude;
uniform vec3 u_extrudeCenter;
uniform vec4 u_topColor;
uniform vec4 u_horizonColor;
uniform vec4 u_bottomColor;
uniform vec3 u_lightDirection;
out vec3 v_world;
out vec2 v_facing;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shadow;
void main() {
#ifdef SKY
    // A ball of directions round the eye, pressed onto the far plane. The gradient is worked out at its corners: a
    // software rasteriser pays for every operation of every pixel.
    gl_Position = (u_viewProjection * vec4(a_position, 0.0)).xyww;
    v_world = a_position;
    float up = a_position.y;
    v_color = up >= 0.0 ? mix(u_horizonColor, u_topColor, pow(up, 0.6))
                        : mix(u_horizonColor, u_bottomColor, pow(-up, 0.6));
#else
    vec3 normal = u_normalMatrix * a_normal;
    float normalLength = length(normal);
    normal = normalLength > 0.0 ? normal / normalLength : vec3(0.0);
    vec4 world = u_model * vec4(a_position, 1.0);
    // Pushed out from the middle rather than along the normals, a shell stays closed at hard edges.
    vec3 outward = world.xyz - u_extrudeCenter;
    float outwardLength = length(outward);
    if (outwardLength > 0.0) world.xyz += outward / outwardLength * u_extrude;
    v_world = world.xyz;
    // The sun's light on the front and on the back, worked out at the corners: there is only diffuse light, which
    // blends across a face almost as it would pixel by pixel, and a software rasteriser pays for every pixel's work.
    float toward = dot(normal, u_lightDirection);
    v_facing = vec2(max(toward, 0.0), max(-toward, 0.0));
    v_uv = a_uv * u_mainTexST.xy + u_mainTexST.zw;
    v_color = a_color;
#ifdef SHADOWS
    v_shadow = u_shadowMatrix * world;
#endif
    gl_Position = u_viewProjection * world;
#endif
}
)";

// The panorama test comes before the plain sky one because a panorama defines SKY as well; its
// direction (1, 0, 0) reads the picture at (0.5, 0.5). In the material branch the order matters:
// cut-out tests the opacity before fading lowers it, and fog is mixed in after lighting so that
// the light does not scale it. With a fog range of 30 to 120, a point 75 away gets (75 - 30) / 90
// = 0.5 of the fog. Points outside the shadow map count as sunlit.
constexpr const char* kFragmentSource = R"(
precision highp sampler2DShadow;
in vec3 v_world;
in vec2 v_facing;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_shadow;
uniform sampler2D u_baseMap;
uniform sampler2DShadow u_shadowMap;
uniform vec4 u_color;
uniform float u_cutoff;
uniform float u_cutOffHeight;
uniform float u_rootHeight;
uniform vec4 u_zombieColor;
uniform vec4 u_backColor;
uniform float u_strength;
uniform float u_transparency;
uniform float u_blood;
uniform vec4 u_bloodColor;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform float u_shadowStrength;
uniform vec4 u_fogColor;
uniform vec2 u_fogRange;
uniform vec3 u_eye;
out vec4 o_color;

#ifdef SHADOWS
float Sunlit() {
    vec3 p = v_shadow.xyz / v_shadow.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Linear filtering of a depth comparison already blends four neighbours.
    return texture(u_shadowMap, p);
}
#endif

void main() {
#if defined(SKY) && defined(PANORAMA)
    vec3 direction = normalize(v_world);
    vec2 uv = vec2(atan(direction.z, direction.x) / 6.2831853 + 0.5, acos(clamp(direction.y, -1.0, 1.0)) / 3.1415927);
    o_color = vec4((texture(u_baseMap, uv) * u_color).rgb, 1.0);
#elif defined(SKY)
    o_color = vec4(v_color.rgb, 1.0);
#elif defined(DEPTH)
    o_color = vec4(1.0);
#elif defined(FLAT)
    o_color = u_color;
#else
    vec4 color = texture(u_baseMap, v_uv) * u_color * v_color;
#ifdef CUTOUT
    if (color.a < u_cutoff) discard;
#endif
#ifdef LOOK
    if (v_world.y - u_rootHeight < u_cutOffHeight) color.rgb *= u_zombieColor.rgb;
    color.rgb = mix(color.rgb, u_backColor.rgb, u_backColor.a);
    color.rgb = mix(color.rgb, u_bloodColor.rgb, clamp(u_blood, 0.0, 1.0) * u_bloodColor.a);
    color.rgb *= 1.0 - clamp(u_strength, 0.0, 1.0);
    color.a *= 1.0 - clamp(u_transparency, 0.0, 1.0);
#endif
#ifdef LIT
    float facing = gl_FrontFacing ? v_facing.x : v_facing.y;
#ifdef SHADOWS
    float sun = facing > 0.0 ? mix(1.0, Sunlit(), u_shadowStrength) : 1.0;
    color.rgb *= u_ambient + u_lightColor * facing * sun;
#else
    color.rgb *= u_ambient + u_lightColor * facing;
#endif
#endif
#ifdef FOG
    float fog = clamp((distance(v_world, u_eye) - u_fogRange.x) / (u_fogRange.y - u_fogRange.x), 0.0, 1.0);
    color.rgb = mix(color.rgb, u_fogColor.rgb, fog * u_fogColor.a);
#endif
    o_color = color;
#endif
}
)";

// Indexed by ShaderKind, so the order must follow that enum. The last entry defines SKY too, since
// the vertex source tests only for SKY and has to take that path for a panorama.
constexpr const char* kDefines[] = {"#define LIT\n",   "#define UNLIT\n", "#define SKY\n",
                                    "#define DEPTH\n", "#define FLAT\n",  "#define SKY\n#define PANORAMA\n"};

// Returns a shader object that the caller must delete. On failure it is deleted here, after its
// log has been read for the exception.
uint32_t Compile(GLenum stage, const std::string& source) {
    const uint32_t shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("a shader did not compile: {}", log));
    }
    return shader;
}

bool Has(ShaderFeatures features, ShaderFeature feature) {
    return (features & ShaderFeatures(feature)) != 0;
}

// Compiles and links one variant and looks up its uniforms. The new program is left in use, so a
// caller that had bound another must bind it again.
ShaderProgram Build(ShaderKind kind, ShaderFeatures features) {
    // GLSL ES wants the version directive first, so the header goes before the source. Both stages
    // get the same defines to keep their branches in step.
    std::string header = std::string("#version 300 es\nprecision highp float;\n") + kDefines[size_t(kind)];
    if (Has(features, ShaderFeature::Cutout)) header += "#define CUTOUT\n";
    if (Has(features, ShaderFeature::Look)) header += "#define LOOK\n";
    if (Has(features, ShaderFeature::Fog)) header += "#define FOG\n";
    if (Has(features, ShaderFeature::Shadows)) header += "#define SHADOWS\n";
    const uint32_t vertex = Compile(GL_VERTEX_SHADER, header + kVertexSource);
    const uint32_t fragment = Compile(GL_FRAGMENT_SHADER, header + kFragmentSource);
    ShaderProgram built;
    built.program = glCreateProgram();
    glAttachShader(built.program, vertex);
    glAttachShader(built.program, fragment);
    glLinkProgram(built.program);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint isLinked = 0;
    glGetProgramiv(built.program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char log[2048] = {};
        glGetProgramInfoLog(built.program, sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("a shader did not link: {}", log));
    }
    ShaderUniforms& u = built.uniforms;
    // A name that the variant does not use gives -1, which glUniform calls ignore, so one list
    // serves every kind.
    auto at = [&](const char* name) { return glGetUniformLocation(built.program, name); };
    u.model = at("u_model");
    u.normalMatrix = at("u_normalMatrix");
    u.viewProjection = at("u_viewProjection");
    u.shadowMatrix = at("u_shadowMatrix");
    u.eye = at("u_eye");
    u.baseMap = at("u_baseMap");
    u.mainTexST = at("u_mainTexST");
    u.color = at("u_color");
    u.cutoff = at("u_cutoff");
    u.cutOffHeight = at("u_cutOffHeight");
    u.rootHeight = at("u_rootHeight");
    u.zombieColor = at("u_zombieColor");
    u.backColor = at("u_backColor");
    u.strength = at("u_strength");
    u.transparency = at("u_transparency");
    u.blood = at("u_blood");
    u.bloodColor = at("u_bloodColor");
    u.lightDirection = at("u_lightDirection");
    u.lightColor = at("u_lightColor");
    u.ambient = at("u_ambient");
    u.shadowMap = at("u_shadowMap");
    u.shadowStrength = at("u_shadowStrength");
    u.fogColor = at("u_fogColor");
    u.fogRange = at("u_fogRange");
    u.extrude = at("u_extrude");
    u.extrudeCenter = at("u_extrudeCenter");
    u.topColor = at("u_topColor");
    u.horizonColor = at("u_horizonColor");
    u.bottomColor = at("u_bottomColor");
    // glUniform writes to the program in use, which keeps the values, so the texture units are set
    // just once. The two samplers differ in type and may not share a unit in a draw.
    glUseProgram(built.program);
    glUniform1i(u.baseMap, 0);
    glUniform1i(u.shadowMap, 1);
    return built;
}

}  // namespace

ShaderKind ShaderLibrary::KindOf(std::string_view shaderName) {
    if (shaderName == "Lit") return ShaderKind::Lit;
    if (shaderName == "Unlit" || shaderName == "Sprite" || shaderName == "Particle") return ShaderKind::Unlit;
    if (shaderName == "Sky") return ShaderKind::Sky;
    // The list of names already reported keeps a material that is looked up again and again from
    // repeating the warning.
    if (std::find(unknownNames.begin(), unknownNames.end(), shaderName) == unknownNames.end()) {
        unknownNames.emplace_back(shaderName);
        Log::Warning(fmt::format("there is no shader \"{}\"; it is drawn lit", shaderName));
    }
    return ShaderKind::Lit;
}

const ShaderProgram& ShaderLibrary::Get(ShaderKind kind, ShaderFeatures features) {
    features &= kShaderVariants - 1;
    // Each kind has 16 entries in a row, and the mask above keeps the index among them. Flat (4)
    // with Cutout and Fog (1 + 4) lands at 16 * 4 + 5 = 69.
    ShaderProgram& program = programs[kShaderVariants * size_t(kind) + features];
    // GL never hands out 0 as a program, so 0 marks an entry not yet built. If Build throws, the
    // entry stays 0 and the next call tries again.
    if (!program.program) program = Build(kind, features);
    return program;
}

void ShaderLibrary::Refresh(uint64_t deviceGeneration) {
    if (deviceGeneration == generation) return;
    generation = deviceGeneration;
    // The ids are dropped without a GL delete call, as on the new device the same numbers may name
    // other programs.
    programs = {};
}

}  // namespace platform
