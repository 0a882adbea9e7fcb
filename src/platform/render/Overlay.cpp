/*
 * Collects flat triangles during a frame and sends them to the device in as few calls as their
 * order allows. Both drawing calls end in one queue of vertices, indices and batches, which
 * `DrawOverlay` renders and then empties, so triangles must be queued again for each frame. Device
 * objects are made at the first render and again whenever the device's generation changes.
 * Textures are held by plain pointer and must live until the queue has been drawn.
 */
#include "platform/render/Overlay.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/Graphics.h"
#include "platform/render/GraphicsPrivate.h"
#include "platform/render/OverlayPrivate.h"
#include "platform/render/Texture.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"

namespace platform {

namespace {
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 transform;
out vec2 pointUv;
out vec4 pointColor;
void main() {
    gl_Position = transform * vec4(position, 0.0, 1.0);
    pointUv = uv;
    pointColor = color;
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D image;
in vec2 pointUv;
in vec4 pointColor;
out vec4 fragmentColor;
void main() {
    fragmentColor = texture(image, pointUv) * pointColor;
}
)";

/// Triangles that go to the device in one call.
struct Batch {
    // Null stands for plain colour and is drawn with the white pixel.
    const Texture* texture = nullptr;
    PixelRect clip;
    // False means pixel positions: `Render` then ignores `transform` and uses the screen's own
    // projection.
    bool isTransformed = false;
    Mat4 transform{1.f};
    // Counted in indices from the start of the shared index list, not in bytes or triangles.
    size_t firstIndex = 0;
    size_t indexCount = 0;
};

bool SameClip(const PixelRect& a, const PixelRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled != GL_TRUE) {
        char log[1024] = {};
        // The last byte stays zero whatever the length, because OpenGL cuts the log to the given
        // size, terminator included.
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("the overlay's shader did not compile: ") + log);
    }
    return shader;
}

// The queue of the current frame together with the device objects that draw it, which last from
// frame to frame.
struct OverlayState {
    Event<> onDraw;
    std::vector<OverlayVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;

    GLuint program = 0, vertexArray = 0, vertexBuffer = 0, indexBuffer = 0, white = 0;
    GLint transformSlot = -1, imageSlot = -1;
    // Generation of the device that the names above belong to; they mean nothing on another one.
    uint64_t deviceGeneration = 0;

    ~OverlayState() {
        // Names from an earlier device died with it.
        if (!program || !Graphics::IsOpen() || deviceGeneration != Graphics::Generation()) return;
        glDeleteProgram(program);
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
        glDeleteTextures(1, &white);
    }

    void Queue(const Texture* texture, std::span<const OverlayVertex> newVertices, std::span<const uint32_t> newIndices,
               const PixelRect& clip, bool isTransformed, const Mat4& transform) {
        if (newIndices.empty()) return;
        // Checked before anything is stored, so a bad index throws and leaves the queue as it was.
        for (const uint32_t index : newIndices) {
            if (index >= newVertices.size()) throw std::out_of_range("an overlay index has no vertex");
        }
        // Blending by opacity leaves every pixel as it was under triangles of no opacity, as a faded-out panel over the
        // whole screen is: drawing them would only cost the rasteriser.
        if (std::all_of(newVertices.begin(), newVertices.end(),
                        [](const OverlayVertex& vertex) { return vertex.color.a <= 0.f; })) {
            return;
        }
        // Callers number their vertices from 0, so their indices are shifted by what is already
        // queued. With 4 vertices stored, a triangle 0, 1, 2 becomes 4, 5, 6. The count must be
        // taken before the insertion.
        const auto base = uint32_t(vertices.size());
        vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
        // Only the last batch may grow. Joining an earlier one with the same texture would draw
        // the new triangles beneath whatever was queued in between. Textures A, B, A therefore
        // make three batches, and A, A, B two.
        if (batches.empty() || batches.back().texture != texture || !SameClip(batches.back().clip, clip) ||
            batches.back().isTransformed != isTransformed || batches.back().transform != transform) {
            batches.push_back({texture, clip, isTransformed, transform, indices.size(), 0});
        }
        for (const uint32_t index : newIndices) indices.push_back(base + index);
        // Batches lie end to end in the index list, so the last one grows just by its count.
        batches.back().indexCount += newIndices.size();
    }

    void Prepare() {
        // Cheap on most frames: it goes on only for the first render or after the device was
        // replaced.
        if (program && deviceGeneration == Graphics::Generation()) return;
        deviceGeneration = Graphics::Generation();
        const GLuint vertexShader = Compile(GL_VERTEX_SHADER, kVertexShader);
        const GLuint fragmentShader = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
        program = glCreateProgram();
        glAttachShader(program, vertexShader);
        glAttachShader(program, fragmentShader);
        glLinkProgram(program);
        // The linked program keeps the attached shaders; OpenGL frees them once the program itself
        // is deleted.
        glDeleteShader(vertexShader);
        glDeleteShader(fragmentShader);
        transformSlot = glGetUniformLocation(program, "transform");
        imageSlot = glGetUniformLocation(program, "image");

        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        // Bound first, because the vertex array records the index buffer and the attribute layout
        // set below.
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        const auto stride = GLsizei(sizeof(OverlayVertex));
        glEnableVertexAttribArray(0);
        // Each pointer call also records the buffer bound to GL_ARRAY_BUFFER at that moment. The
        // attribute numbers 0, 1 and 2 must match the locations in the vertex shader.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(OverlayVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(OverlayVertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(OverlayVertex, color)));
        // Unbound so that later buffer calls elsewhere do not alter this vertex array.
        glBindVertexArray(0);

        // Plain colour samples a white pixel, so that one program draws both.
        const uint8_t pixel[] = {255, 255, 255, 255};
        glGenTextures(1, &white);
        glBindTexture(GL_TEXTURE_2D, white);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }

    void Render(const Vec2i& screen) {
        Prepare();
        glViewport(0, 0, screen.x, screen.y);
        // Without depth testing, later triangles cover earlier ones, which is what keeps the
        // queue's order visible. Culling is off, so corners may run either way round.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Colour is mixed by opacity, while the alpha channel adds coverage. A half-opaque
        // triangle over an opaque pixel gives 0.5 + 1 * 0.5 = 1, so the picture stays opaque;
        // using the source alpha as factor there too would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program);
        // The sampler reads texture unit 0, the unit made active on the next line and used for
        // every batch.
        glUniform1i(imageSlot, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(vertexArray);
        // The vertex array does not restore this binding, and the upload below needs it. The index
        // buffer does come back with the vertex array.
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(OverlayVertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STREAM_DRAW);
        // Pixels from the bottom left to clip space.
        const Mat4 toClip = glm::ortho(0.f, float(screen.x), 0.f, float(screen.y), -1.f, 1.f);
        for (const Batch& batch : batches) {
            const GLuint handle = batch.texture ? batch.texture->DeviceHandle() : white;
            // A texture whose device handle is 0 falls back to the white pixel, so its triangles
            // show in their vertex colours.
            glBindTexture(GL_TEXTURE_2D, handle ? handle : white);
            const Mat4 transform = batch.isTransformed ? batch.transform : toClip;
            glUniformMatrix4fv(transformSlot, 1, GL_FALSE, glm::value_ptr(transform));
            // Scissor rectangles count from the bottom left, as `PixelRect` does, so no flip is
            // needed. They are in screen pixels for transformed batches too.
            if (batch.clip.width > 0 && batch.clip.height > 0) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height);
            } else {
                // Needed inside the loop, since the batch before may have left its clip switched
                // on.
                glDisable(GL_SCISSOR_TEST);
            }
            FrameTarget::CountDraw();
            // With an index buffer bound, the last argument is a byte offset: a batch that starts
            // at index 6 begins at byte 24.
            glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(batch.firstIndex * sizeof(uint32_t)));
        }
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
        glUseProgram(0);
    }
};
}  // namespace

void Overlay::Draw(const Texture* texture, std::span<const OverlayVertex> vertices, std::span<const uint32_t> indices,
                   const PixelRect& clip) {
    // The identity is never used for drawing, but passing the same matrix each time lets
    // neighbouring pixel batches compare equal and merge.
    AppState<OverlayState>().Queue(texture, vertices, indices, clip, false, Mat4(1.f));
}

void Overlay::DrawTransformed(const Texture* texture, std::span<const OverlayVertex> vertices,
                              std::span<const uint32_t> indices, const Mat4& transform, const PixelRect& clip) {
    AppState<OverlayState>().Queue(texture, vertices, indices, clip, true, transform);
}

Event<>& Overlay::OnDraw() {
    return AppState<OverlayState>().onDraw;
}

void DrawOverlay(const Vec2i& screenPixels) {
    auto& state = AppState<OverlayState>();
    // Nothing queued means no device work at all, not even building the program.
    if (!state.batches.empty() && screenPixels.x > 0 && screenPixels.y > 0) state.Render(screenPixels);
    // Emptied even when nothing was drawn, as on a screen of zero size, or the triangles would
    // pile up and appear in a later frame. Clearing the vectors keeps their memory for the next
    // frame.
    state.vertices.clear();
    state.indices.clear();
    state.batches.clear();
}

}  // namespace platform
