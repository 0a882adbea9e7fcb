/*
 * Draws small scenes into an image and reads single points to check materials, textures,
 * transparency, light, fog and sky. MaterialTest shows a picture on an unlit square with
 * ShowPicture() and reads its four pixels back with Quarters(), so changes to a texture can be
 * compared in memory and on screen. LightingTest sets up a sun and a dim ambient light before its
 * cases run, and they change the light or the shared RenderSettings between frames. A change is
 * seen only in the next Frame().
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTest.h"
#include "platform/render/Texture.h"

namespace {

using namespace platform;
using test::LooksLike;

class MaterialTest : public test::RenderTest {
protected:
    /// A square of `picture` filling the middle of the view.
    void ShowPicture(const std::shared_ptr<Texture>& picture) {
        auto material = std::make_shared<Material>("Unlit");
        material->SetMainTexture(picture);
        GameObject& object = GameObject::Create("picture");
        object.SetPosition({0.f, 0.f, 2.f});
        object.Add<MeshRenderer>(Mesh::Quad({4.f, 4.f}), material);
    }
    /// The top left, top right, bottom left and bottom right of a shown picture, as its pixels lie.
    static std::vector<Color> Quarters(const Image& frame) {
        // Points are measured from the bottom left, so 0.6 is the upper row. The result follows
        // the image's own order: (0, 0), (1, 0), (0, 1), (1, 1).
        return {At(frame, 0.4f, 0.6f), At(frame, 0.6f, 0.6f), At(frame, 0.4f, 0.4f), At(frame, 0.6f, 0.4f)};
    }
};

TEST_F(MaterialTest, APropertyBlockChangesOneRendererOfASharedMaterial) {
    AddCamera();
    auto shared = Flat(colors::kRed);
    MeshRenderer& left = AddBox({-3.f, 0.f, 10.f}, colors::kWhite, 0, {2.f, 2.f, 2.f});
    MeshRenderer& right = AddBox({3.f, 0.f, 10.f}, colors::kWhite, 0, {2.f, 2.f, 2.f});
    left.SetMaterial(shared);
    right.SetMaterial(shared);
    MaterialPropertyBlock block;
    // Reads what the renderer already overrides into the block first, so that setting the block
    // again adds the colour instead of replacing earlier overrides.
    right.GetPropertyBlock(block);
    block.SetColor("_Color", colors::kGreen);
    right.SetPropertyBlock(block);
    Image frame = Frame();
    EXPECT_THAT(At(frame, 0.3f, 0.5f), LooksLike(colors::kRed));
    EXPECT_THAT(At(frame, 0.7f, 0.5f), LooksLike(colors::kGreen));
    EXPECT_EQ(shared->MainColor(), colors::kRed);

    // An empty block takes the override away, and the shared material's red returns.
    right.SetPropertyBlock({});
    EXPECT_THAT(At(Frame(), 0.7f, 0.5f), LooksLike(colors::kRed));
}

TEST_F(MaterialTest, TexturesAreSampledWithTheirScaleAndOffsetAndFollowNewPixels) {
    AddCamera();
    // Two pixels side by side, sampled as nearest, give flat halves with no blend between them
    // that could upset the colour checks.
    Image halves(2, 1);
    halves.SetPixel(0, 0, colors::kRed);
    halves.SetPixel(1, 0, colors::kGreen);
    auto picture = std::make_shared<Texture>(halves, TextureFilter::Nearest, TextureWrap::Clamp, false);
    auto material = std::make_shared<Material>("Unlit");
    material->SetTexture("_MainTex", picture);
    GameObject& object = GameObject::Create("picture");
    object.SetPosition({0.f, 0.f, 2.f});
    object.Add<MeshRenderer>(Mesh::Quad({4.f, 4.f}), material);
    Image frame = Frame();
    EXPECT_THAT(At(frame, 0.4f, 0.5f), LooksLike(colors::kRed));
    EXPECT_THAT(At(frame, 0.6f, 0.5f), LooksLike(colors::kGreen));

    // The right half of the picture, stretched over the whole square.
    material->SetVector("_MainTex_ST", {0.5f, 1.f, 0.5f, 0.f});
    // The vector holds the scale and then the offset, so u becomes 0.5 * u + 0.5. The left edge
    // now samples at 0.5, where the green pixel starts, and the right edge at 1.
    EXPECT_THAT(At(Frame(), 0.4f, 0.5f), LooksLike(colors::kGreen));

    // "_BaseMap" wins over "_MainTex"; a new frame of pixels is seen at once.
    material->SetVector("_MainTex_ST", {1.f, 1.f, 0.f, 0.f});
    auto other = std::make_shared<Texture>(Image(1, 1, colors::kWhite));
    material->SetMainTexture(other);
    EXPECT_THAT(At(Frame(), 0.4f, 0.5f), LooksLike(colors::kWhite));
    // Only the texture is touched here; the material still points to the same object and has to
    // show its new pixels.
    other->SetPixels(Image(1, 1, colors::kBlack));
    EXPECT_THAT(At(Frame(), 0.4f, 0.5f), LooksLike(colors::kBlack));
}

TEST_F(MaterialTest, WrittenPixelsReachTheDrawingClippedToTheTexture) {
    AddCamera();
    auto picture =
        std::make_shared<Texture>(Image(2, 2, colors::kRed), TextureFilter::Nearest, TextureWrap::Clamp, false);
    // Written before the first drawing, and then after it, when only the changed rows go to the device.
    picture->WritePixels(Image(1, 1, colors::kYellow), 0, 1);
    // The yellow pixel went to column 0, row 1. Rows count from the top, so it appears at the
    // bottom left.
    ShowPicture(picture);
    EXPECT_THAT(Quarters(Frame()), testing::ElementsAre(LooksLike(colors::kRed), LooksLike(colors::kRed),
                                                        LooksLike(colors::kYellow), LooksLike(colors::kRed)));

    // Half of this patch lies above the picture and is dropped; its bottom row lands on the top row.
    Image patch(2, 2, colors::kGreen);
    patch.SetPixel(1, 1, colors::kWhite);
    // At y = -1 the patch's row 0 falls above the picture and its row 1 lands on row 0. That row
    // is green, then white, so the top becomes green and white while the lower row keeps yellow
    // and red.
    picture->WritePixels(patch, 0, -1);
    EXPECT_THAT(Quarters(Frame()), testing::ElementsAre(LooksLike(colors::kGreen), LooksLike(colors::kWhite),
                                                        LooksLike(colors::kYellow), LooksLike(colors::kRed)));
    EXPECT_EQ(picture->Pixels().Pixel(1, 0), colors::kWhite);
    picture->WritePixels(patch, 5, 5);
    EXPECT_EQ(picture->Pixels().Pixel(1, 1), colors::kRed) << "a patch wholly outside changes nothing";
}

TEST_F(MaterialTest, BodyPropertiesChangeTheLook) {
    // The camera is level with the middle of the two-unit box, so points under and over the
    // screen's centre fall on its lower and upper halves.
    AddCamera({0.f, 1.f, 0.f});
    const Color white = colors::kWhite;
    const Color blue{0.f, 0.f, 1.f, 1.f};
    struct Case {
        std::string what;
        // Applied to a fresh white material for each case, so that no property carries over into
        // the next one.
        std::function<void(Material&)> set;
        Color below;  ///< Of the box's lower half.
        Color above;
    };
    const Case kCases[] = {
        {"nothing", [](Material&) {}, white, white},
        {"zombie below the cut-off height",
         [&](Material& m) {
             m.SetFloat("_CutOffHeight", 1.f);
             m.SetColor("_ZombieColor", colors::kGreen);
         },
         colors::kGreen, white},
        {"back colour by its opacity", [&](Material& m) { m.SetColor("_BackColor", WithAlpha(blue, 1.f)); }, blue,
         blue},
        {"strength fades to black", [](Material& m) { m.SetFloat("_Strength", 1.f); }, colors::kBlack, colors::kBlack},
        {"blood",
         [](Material& m) {
             m.SetFloat("_Blood", 1.f);
             m.SetColor("_BloodColor", colors::kRed);
         },
         colors::kRed, colors::kRed},
    };
    for (const Case& c : kCases) {
        auto material = Flat(white);
        c.set(*material);
        // A root at the floor, with a two-unit-high box standing on it.
        GameObject& body = GameObject::Create("body");
        body.SetPosition({0.f, 0.f, 6.f});
        GameObject& part = body.CreateChild("part", {0.f, 1.f, 0.f});
        part.Add<MeshRenderer>(Mesh::Box({2.f, 2.f, 0.2f}), material);
        const Image frame = Frame();
        EXPECT_THAT(At(frame, 0.5f, 0.4f), LooksLike(c.below)) << c.what;
        EXPECT_THAT(At(frame, 0.5f, 0.6f), LooksLike(c.above)) << c.what;
        // The next case puts its box in the same place, so this one has to go first.
        Destroy(body);
    }
}

TEST_F(MaterialTest, TransparencyShowsWhatLiesBehind) {
    AddCamera();
    // Opaque and wider than the pane as seen from the camera, so the middle of the pane has only
    // red behind it.
    AddBox({0.f, 0.f, 12.f}, colors::kRed, 0, {6.f, 6.f, 1.f});
    auto glass = std::make_shared<Material>("Unlit", BlendMode::Transparent);
    glass->SetMainColor(colors::kGreen);
    GameObject& pane = GameObject::Create("pane");
    pane.SetPosition({0.f, 0.f, 6.f});
    pane.Add<MeshRenderer>(Mesh::Quad({2.f, 2.f}), glass);
    for (const auto& [transparency, expected] :
         {std::pair{0.f, colors::kGreen}, std::pair{1.f, colors::kRed}, std::pair{0.5f, Color(0.5f, 0.5f, 0.f, 1.f)}}) {
        // The pane's share is 1 minus this value: at 0.5, half of green over half of red gives
        // (0.5, 0.5, 0).
        glass->SetFloat("_Transparency", transparency);
        EXPECT_THAT(At(Frame(), 0.5f, 0.5f), LooksLike(expected)) << transparency;
    }
}

class LightingTest : public test::RenderTest {
protected:
    // Runs before each case, so every one starts with a sun whose shadows are at full strength.
    // The ambient 0.2 is what a white surface shows when no sunlight reaches it.
    LightingTest() {
        GameObject& sun = GameObject::Create("sun");
        sun.SetRotation(Euler(60.f, 0.f, 0.f));  // from behind the camera's top edge, so shadows fall forward
        light = &sun.Add<Light>();
        light->SetShadowStrength(1.f);
        RenderSettings::SetAmbient(Color(0.2f, 0.2f, 0.2f, 1.f));
    }

    // Takes AddBox()'s white box and gives it the "Lit" material in place of its own, so that the
    // sun and its shadows affect it.
    MeshRenderer& AddLit(const Vec3& position, const Vec3& size) {
        MeshRenderer& renderer = AddBox(position, colors::kWhite, 0, size);
        renderer.SetMaterial(std::make_shared<Material>("Lit"));
        return renderer;
    }

    // Points to the component on the sun object, which the world holds; the fixture only borrows
    // it.
    Light* light = nullptr;
};

TEST_F(LightingTest, TheSunLightsWhatFacesItAndCastsShadows) {
    Camera& camera = AddCamera({0.f, 10.f, 0.f});
    camera.Node().SetRotation(Euler(90.f, 0.f, 0.f));
    camera.SetOrthographic(true);
    // The size is half the view's height, so the picture spans z from -5 to 5. The point at 0.75
    // is then at z = 2.5, beyond the roof's edge at 1.5 and still within its shadow.
    camera.SetOrthographicSize(5.f);
    AddLit({0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f});  // the floor
    AddLit({-3.f, 3.f, 0.f}, {3.f, 0.2f, 3.f});    // a roof over the left
    Image frame = Frame();
    const Color sunlit = At(frame, 0.8f, 0.5f);
    // Seen from above, the roof covers x from -4.5 to -1.5 and z up to 1.5; its shadow reaches z = 3.2.
    const Color shaded = At(frame, 0.3f, 0.75f);
    EXPECT_THAT(sunlit, LooksLike(colors::kWhite));
    EXPECT_GT(sunlit.r, shaded.r + 0.3f) << "the roof's shadow";

    // Shadows are off for the remaining checks, so the dark underside can only come from the
    // surface facing away from the sun.
    light->SetShadows(false);
    EXPECT_THAT(At(Frame(), 0.8f, 0.5f), LooksLike(colors::kWhite));
    // Seen from below, the lit floor's underside gets ambient light alone.
    camera.Node().SetPose({0.f, -5.f, 0.f}, Euler(-90.f, 0.f, 0.f));
    EXPECT_THAT(At(Frame(), 0.8f, 0.5f), LooksLike(Color(0.2f, 0.2f, 0.2f, 1.f)));
}

TEST_F(LightingTest, FogAndSkyFillTheDistance) {
    Camera& camera = AddCamera();
    AddBox({0.f, 0.f, 100.f}, colors::kRed, 0, {20.f, 20.f, 1.f});
    RenderSettings::SetFogColor(colors::kGreen);
    RenderSettings::SetFogRange(10.f, 50.f);
    // The fog has its colour and range but isn't on yet, so the box keeps its red.
    EXPECT_THAT(At(Frame(), 0.5f, 0.5f), LooksLike(colors::kRed));
    // The box is 100 units away and the fog is complete at 50, so nothing of the red is left.
    RenderSettings::SetFogOn(true);
    EXPECT_THAT(At(Frame(), 0.5f, 0.5f), LooksLike(colors::kGreen));

    auto sky = std::make_shared<Material>("Sky");
    sky->SetColor("_TopColor", Color(0.f, 0.f, 1.f, 1.f));
    RenderSettings::SetSky(sky);
    camera.SetClear(CameraClear::Sky);
    // Looking straight up puts the top of the sky at the middle of the frame, where its top colour
    // shows unmixed.
    camera.Node().SetRotation(Euler(-90.f, 0.f, 0.f));  // straight up
    EXPECT_THAT(At(Frame(), 0.5f, 0.5f), LooksLike(Color(0.f, 0.f, 1.f, 1.f)));
}

}  // namespace

TEST_F(MaterialTest, ATextureThatPaintsItsPixelsPaintsThemOnceWhenFirstDrawnOrRead) {
    AddCamera();
    int paintings = 0;
    auto picture = std::make_shared<Texture>(
        2, 2,
        [&] {
            // Runs when the pixels are first needed and not when the texture is made. The counter
            // is captured by reference and so has to outlive that moment.
            ++paintings;
            Image pixels(2, 2, colors::kRed);
            pixels.SetPixel(1, 0, colors::kGreen);
            return pixels;
        },
        TextureFilter::Nearest, TextureWrap::Clamp, false);
    auto material = std::make_shared<Material>("Unlit");
    material->SetMainTexture(picture);
    GameObject& object = GameObject::Create("picture");
    object.SetPosition({0.f, 0.f, 2.f});
    object.Add<MeshRenderer>(Mesh::Quad({4.f, 4.f}), material);
    // The size comes from the constructor's arguments, so asking for it doesn't cause a painting.
    EXPECT_EQ(picture->Width(), 2);
    EXPECT_TRUE(picture->IsUnpainted());
    EXPECT_EQ(paintings, 0);

    const Image frame = Frame();
    EXPECT_THAT(At(frame, 0.4f, 0.6f), LooksLike(colors::kRed));
    EXPECT_THAT(At(frame, 0.6f, 0.6f), LooksLike(colors::kGreen));
    EXPECT_EQ(picture->Pixels().Pixel(1, 0), colors::kGreen);
    // The first frame painted the picture. Reading its pixels and drawing it again must both use
    // that result, so the count stays at 1.
    Frame();
    EXPECT_EQ(paintings, 1);

    // Read before it is drawn, or painted the wrong size.
    const Texture read(1, 1, [] { return Image(1, 1, colors::kYellow); });
    EXPECT_THAT(read.Pixels().Pixel(0, 0), LooksLike(colors::kYellow));
    const Texture wrong(4, 4, [] { return Image(2, 2); });
    // The size of the painted image is checked against the promised 4 by 4 when the pixels are
    // asked for, so the constructor itself doesn't throw.
    EXPECT_THROW(wrong.Pixels(), std::logic_error);
}

TEST_F(MaterialTest, PixelsLeftToTheDeviceAreGivenUpInMemoryAndStillTakePatches) {
    AddCamera();
    auto picture =
        std::make_shared<Texture>(Image(2, 2, colors::kRed), TextureFilter::Nearest, TextureWrap::Clamp, false);
    // Only a request at this point: the pixels leave memory after a drawing has brought them to
    // the device.
    picture->LeavePixelsToDevice();
    ShowPicture(picture);
    EXPECT_FALSE(picture->AreOnDeviceOnly()) << "kept until the device has them";
    EXPECT_THAT(Quarters(Frame()), testing::Each(LooksLike(colors::kRed)));
    EXPECT_TRUE(picture->AreOnDeviceOnly());
    // The image in memory is now empty, so the width and height have to come from the texture
    // itself.
    EXPECT_TRUE(picture->Pixels().IsEmpty());
    EXPECT_EQ(picture->Width(), 2);
    EXPECT_EQ(picture->Height(), 2);

    // A patch clipped at the top and one wholly outside, as with pixels kept in memory.
    Image patch(2, 2, colors::kGreen);
    patch.SetPixel(1, 1, colors::kWhite);
    // With no copy in memory, the patch has to go straight to the device's pixels. The lower row
    // shows that the rest of the texture is left as it was.
    picture->WritePixels(patch, 0, -1);
    picture->WritePixels(patch, 5, 5);
    EXPECT_THAT(Quarters(Frame()), testing::ElementsAre(LooksLike(colors::kGreen), LooksLike(colors::kWhite),
                                                        LooksLike(colors::kRed), LooksLike(colors::kRed)));

    // A whole new image puts pixels back in memory, so they can be read again even before the next
    // frame.
    picture->SetPixels(Image(2, 2, colors::kYellow));
    EXPECT_FALSE(picture->AreOnDeviceOnly());
    EXPECT_THAT(picture->Pixels().Pixel(0, 0), LooksLike(colors::kYellow));
    EXPECT_THAT(Quarters(Frame()), testing::Each(LooksLike(colors::kYellow)));
}
