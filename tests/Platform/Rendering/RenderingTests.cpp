/*
 * Checks rendering from camera arithmetic up to finished pixels. The camera, model and particle
 * tests compare numbers taken from spawned objects, loaded meshes and stepped time. The picture
 * tests spawn a scene from short YAML texts, draw it and read back single pixels, with positions
 * chosen so that an object's place on screen can be worked out by hand. Quality level, time scale
 * and environment variables outlive a single object, so the code here sets them afresh or puts
 * them back. The last test opens windows of its own, under a changed environment.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/GltfReader.h"
#include "Platform/Rendering/Material.h"
#include "Platform/Rendering/Mesh.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/ParticleEmitter.h"
#include "Platform/Rendering/QualitySettings.h"
#include "Platform/Rendering/RenderSettings.h"
#include "Platform/Rendering/Rendering.h"
#include "Platform/Rendering/Skybox.h"
#include "Platform/Rendering/Texture.h"
#include "Platform/Rendering/Window.h"
#include "Support/SceneTest.h"
#include "drive/TemporaryFolder.h"

namespace {

using CameraTest = SceneTest;
using ModelTest = SceneTest;
using ParticleTest = SceneTest;

TEST_F(CameraTest, ProjectsAndUnprojects) {
    const Ref<Camera> camera =
        Spawn("{position: [10, 0, 0], rotation: [0, 90, 0], Camera: {FieldOfView: 90}}")->GetComponent<Camera>();
    // Turned by 90 degrees, the camera looks along +x, so the point lies 20 units ahead and 10 up.
    // With a 90 degree field of view the visible half height at that depth is 20, which puts the
    // point at 0.5 + 10 / 20 / 2 = 0.75. The third component is the depth in world units.
    EXPECT_LT(Distance(camera->WorldToViewportPoint({30, 10, 0}), {0.5f, 0.75f, 20}), 1e-3f);
    EXPECT_GT(camera->WorldToViewportPoint({30, 0, -5}).x, 0.5f) << "facing +x, -z is to the right";
    // The origin is 10 units behind the camera; a negative depth is what tells such a point from
    // one in view.
    EXPECT_LT(camera->WorldToViewportPoint({0, 0, 0}).z, 0);

    const Vector3 point(55, -7, 12);
    const Vector3 onScreen = camera->WorldToScreenPoint(point);
    EXPECT_LT(Distance(camera->ScreenToWorldPoint(onScreen), point), 1e-2f);
    // The distance is measured from the camera's own position, so this holds only if the ray
    // starts there and has a direction of unit length.
    EXPECT_LT(Distance(camera->ScreenPointToRay(onScreen).GetPoint(Distance(point, {10, 0, 0})), point), 1e-2f);
}

TEST_F(ModelTest, EveryShippedModelHasTrianglesAndMaterials) {
    for (const Ref<Mesh>& mesh : Content::LoadAll<Mesh>("Models")) {
        EXPECT_GT(mesh->GetRadius(), 0) << mesh->GetPath();
        for (const MeshData::Part& part : mesh->GetData().Parts) EXPECT_TRUE(part.material) << mesh->GetPath();
    }
}

TEST_F(ModelTest, MarkersAreFoundByName) {
    const std::vector<MeshMarker> nozzles = Content::Require<Mesh>("Models/Ships/HornetA")->FindMarkers("Thruster");
    // An assertion that stops the test, since the next line indexes the result.
    ASSERT_EQ(nozzles.size(), 2u);
    EXPECT_LT((nozzles[0].Rotation * Axis::Forward).z, -0.99f) << "flames go astern";
}

TEST_F(ModelTest, AFarModelHasFarFewerTrianglesAndTheSameSize) {
    const Mesh& ship = *Content::Require<Mesh>("Models/Ships/OverlordA");
    // Addresses are compared: for a small enough argument the very same mesh comes back, not an
    // equal copy.
    EXPECT_EQ(&ship.GetSimplified(0.01f), &ship);
    const Mesh& rough = ship.GetSimplified(1);
    EXPECT_LT(rough.GetData().Indices.size(), ship.GetData().Indices.size() / 5);
    // Dropping triangles may shift the outline a little, but the radius must stay within a quarter
    // of the full model's.
    EXPECT_NEAR(rough.GetRadius(), ship.GetRadius(), ship.GetRadius() / 4);
}

TEST_F(ModelTest, AFileThatIsNoModelIsRefused) {
    EXPECT_THROW(ReadGltf(Content::Folder() / "Layers.yaml", "Layers"), std::runtime_error);
}

TEST_F(ParticleTest, AnEffectLivesUntilItsLastLayerHasDiedOut) {
    // The parent's five particles die at 0.2 s. The child's single one is born at 0.5 s and dies
    // at 1.0 s.
    const Ref<ParticleEmitter> effect = Spawn(R"(
ParticleEmitter: {Loop: false, Duration: 0, Burst: 5, StartLifetime: 0.2}
children:
  Late: {ParticleEmitter: {Loop: false, Duration: 0, Delay: 0.5, Burst: 1, StartLifetime: 0.5}}
)")
                                            ->GetComponent<ParticleEmitter>();
    StepFrames();
    EXPECT_EQ(effect->GetParticleCount(), 5);
    StepSeconds(0.8f);
    // At about 0.8 s the count is zero while the effect is alive: the count covers the emitter's
    // own particles, whereas IsAlive also takes in its children.
    EXPECT_EQ(effect->GetParticleCount(), 0);
    EXPECT_TRUE(effect->IsAlive());
    StepSeconds(0.3f);
    EXPECT_FALSE(effect->IsAlive());
}

TEST_F(ParticleTest, AStreamCanBePrewarmedPausedAndStopped) {
    const Ref<ParticleEmitter> stream =
        Spawn("ParticleEmitter: {EmissionRate: 20, StartLifetime: 2}")->GetComponent<ParticleEmitter>();
    // Five seconds is longer than the two second lifetime, so births and deaths have come to
    // balance at 20 * 2 = 40 particles.
    stream->Simulate(5);
    EXPECT_NEAR(stream->GetParticleCount(), 40, 2);

    stream->Stop();
    Time::SetScale(0);
    // Three seconds would outlast every particle if time ran. The unchanged count shows both that
    // a zero scale stops ageing and that Stop leaves living particles alone.
    StepSeconds(3);
    EXPECT_NEAR(stream->GetParticleCount(), 40, 2);
    Time::SetScale(1);
    // Just over one full lifetime, so that even the youngest particle is gone once time runs
    // again.
    StepSeconds(2.1f);
    EXPECT_FALSE(stream->IsAlive());
}

// Particles of a burst whose lifetimes are spread die in no order: each frame drops just the dead among the living.
TEST_F(ParticleTest, ParticlesThatDieOutOfOrderLeaveTheRestFlying) {
    const Ref<ParticleEmitter> burst =
        Spawn("ParticleEmitter: {Loop: false, Duration: 0, Burst: 200, MaxParticles: 200, StartLifetime: [0.1, 1]}")
            ->GetComponent<ParticleEmitter>();
    StepFrames();
    ASSERT_EQ(burst->GetParticleCount(), 200);
    int last = 200;
    for (int frame = 0; frame < 20; ++frame) {  // a third of a second
        StepFrames();
        EXPECT_LE(burst->GetParticleCount(), last);
        last = burst->GetParticleCount();
    }
    // Lifetimes spread evenly from 0.1 to 1 s leave 1 - (0.333 - 0.1) / 0.9 = 0.74 of the burst
    // after a third of a second, about 148 of 200. The margin of 30 allows for chance. By the same
    // sum about 74 are left at two thirds of a second.
    EXPECT_NEAR(last, 200 * (1 - (1 / 3.f - 0.1f) / 0.9f), 30);
    StepSeconds(0.3f);
    EXPECT_NEAR(burst->GetParticleCount(), 200 * (1 - (2 / 3.f - 0.1f) / 0.9f), 30);
    // This passes one second in total, the longest lifetime there is.
    StepSeconds(0.4f);
    EXPECT_EQ(burst->GetParticleCount(), 0);
}

// Draws off screen with a camera at the origin, and looks at the pixels.
class PictureTest : public SceneTest {
protected:
    // The picture is square, so with a 90 degree field of view the camera sees as far to each
    // side, and up and down, as the depth: 10 units each way at depth 10.
    static constexpr int Size = 64;

    void SetUp() override {
        window = &application.OpenWindow({"Test", Size, Size, true});
        // The level is global and one of the tests below leaves it changed, so it is set again
        // before each picture test.
        QualitySettings::SetQualityLevel(0);
        camera = Spawn("Camera: {FieldOfView: 90, CullingMask: [Default]}")->GetComponent<Camera>();
    }

    // The place is in fractions of the picture, from its top left.
    Colour Look(float x = 0.5f, float y = 0.5f) {
        // Draws anew on each call, so a change made to the scene since the last look is seen.
        // Fractions must stay below 1, as 1 would give pixel 64, one past the edge.
        application.Draw();
        return window->Capture().At(ToInt(x * Size), ToInt(y * Size)).ToColour();
    }

    // The material is YAML text pasted into the description, so it needs its own braces; "{}"
    // takes the defaults. A quad is 4 units wide, which fills the picture exactly at depth 2.
    static Ref<SceneObject> SpawnQuad(Vector3 position, const std::string& material) {
        const Ref<SceneObject> quad = Spawn("QuadRenderer: {Size: 4, material: " + material + "}");
        quad->SetPosition(position);
        return quad;
    }

    // Not owned: it points at the window that the application opened in SetUp.
    Window* window = nullptr;
    Ref<Camera> camera;
};

TEST_F(PictureTest, RightIsRightAndUpIsUpAtEveryQuality) {
    // At depth 10, 5 units right and up is halfway from the centre to the edges: 0.75 across and
    // 0.25 down. The opposite corner is checked too, so a picture flipped both ways fails.
    SpawnQuad({5, 5, 10}, "{Tint: [1, 0, 0, 1]}");
    for (int level = 0; level < QualitySettings::GetLevelCount(); ++level) {
        QualitySettings::SetQualityLevel(level);
        EXPECT_GT(Look(0.75f, 0.25f).r, 0.9f) << level;
        EXPECT_LT(Look(0.25f, 0.75f).r, 0.1f) << level;
    }
}

TEST_F(PictureTest, BlendsFromFarToNearAndHidesWhatIsBehindSolids) {
    // Spawned nearest first and the solid last, so the right result cannot come from spawn order.
    // Green over the black solid gives 0.5, then red over that gives red 0.5 and green 0.25; the
    // wrong order would swap the two. Blue lies behind the solid and must add nothing.
    SpawnQuad({0, 0, 5}, "{Blend: Alpha, Tint: [1, 0, 0, 0.5]}");
    SpawnQuad({0, 0, 6}, "{Blend: Alpha, Tint: [0, 1, 0, 0.5]}");
    SpawnQuad({0, 0, 8}, "{Blend: Additive, Tint: [0, 0, 1, 1]}");
    SpawnQuad({0, 0, 7}, "{Tint: [0, 0, 0, 1]}");
    const Colour seen = Look();
    EXPECT_NEAR(seen.r, 0.5f, 0.02f);
    EXPECT_NEAR(seen.g, 0.25f, 0.02f);
    EXPECT_EQ(seen.b, 0);
}

// A marker meant to show through hulls is drawn where a solid stands before it, hatched and fainter, and whole where
// nothing does; without it, the solid hides it as anything else. The same for a translucent model.
TEST_F(PictureTest, WhatShowsThroughIsHatchedAndFainterBehindSolids) {
    SpawnQuad({2, 0, 6}, "{Tint: [0, 0, 0, 1]}");  // covers the right half of what lies behind
    const Ref<SceneObject> marker = SpawnQuad({0, 0, 8}, "{Blend: Additive, Tint: [0, 1, 0, 1]}");
    const Ref<SceneObject> ghost = Spawn(
        "{position: [0, -1, 8], scale: 1.5, MeshRenderer: {mesh: Models/Props/Sphere, Translucent: true, "
        "Tint: [0, 0, 1, 0.6], material: {}}}");
    for (const float seeThrough : {0.f, 0.5f}) {
        SCOPED_TRACE(seeThrough);
        // Zero means wholly hidden and is tried first; both objects stay in place and only this
        // value changes between rounds.
        marker->GetComponent<Renderer>()->SeeThrough = ghost->GetComponent<Renderer>()->SeeThrough = seeThrough;
        application.Draw();
        const Bitmap picture = window->Capture();
        // along a row through the marker (above the ghost) and one through the ghost, across the hidden half
        for (const auto& [row, channel] : {std::pair(0.4f, &Colour::g), std::pair(0.55f, &Colour::b)}) {
            // The solid's left edge falls on the middle of the picture, so 0.45 across is
            // uncovered and must look bright at either setting.
            EXPECT_GT(picture.At(ToInt(0.45f * Size), ToInt(row * Size)).ToColour().*channel, 0.5f) << "in the open";
            int shown = 0, dark = 0;
            for (int x = ToInt(0.52f * Size); x < ToInt(0.6f * Size); ++x) {
                const float seen = picture.At(x, ToInt(row * Size)).ToColour().*channel;
                // The limit follows the setting: 0.02 when nothing may show, 0.57 at a half.
                EXPECT_LT(seen, seeThrough * 1.1f + 0.02f) << "at " << x << " of row " << row;
                (seen > 0.1f ? shown : dark)++;
            }
            if (seeThrough == 0) {
                EXPECT_EQ(shown, 0) << row;
            } else {
                EXPECT_GT(shown, 0) << row;
                // Pixels of both kinds must occur in the strip of five, since an even fade without
                // gaps would also pass the brightness limit above.
                EXPECT_GT(dark, 0) << "not hatched, row " << row;
            }
        }
    }
}

TEST_F(PictureTest, TheSunLightsOneSideAndFogHidesIt) {
    Spawn("{position: [0, 0, 10], scale: 6, MeshRenderer: {mesh: Models/Props/Sphere, material: {Shader: Lit}}}");
    Spawn("{rotation: [0, 90, 0], Light: {Type: Directional}}");
    // The light is turned to shine towards +x, so the left side of the sphere is the bright one.
    EXPECT_GT(Look(0.25f).r, Look(0.75f).r + 0.1f);

    // The fog is complete at 2 units, well before the sphere, so its colour must come out exact.
    // Fields not named here go back to their defaults.
    RenderSettings::Current() = {.Fog = true, .FogColour = Colour::Green, .FogStart = 0, .FogEnd = 2};
    EXPECT_EQ(Look(), Colour::Green);
}

TEST_F(PictureTest, ALaterCameraDrawsOverAnEarlierOneWhateverTheDistance) {
    SpawnQuad({0, 0, 2}, "{Tint: [1, 0, 0, 1]}");
    SpawnQuad({0, 0, 20}, "{Tint: [0, 0, 1, 1]}")->SetLayer(Layers::Named("Ship"));
    // The first camera draws only the Default layer, so the blue quad is not seen yet.
    EXPECT_EQ(Look(), Colour::Red);
    // Clearing depth but not colour keeps the red picture while forgetting how near it was, so
    // blue at 20 units can cover red at 2.
    Spawn("Camera: {Depth: 1, Clear: Depth, CullingMask: [Ship]}");
    EXPECT_EQ(Look(), Colour::Blue);
}

TEST_F(PictureTest, TheSkyIsPaintedWhereItsSubjectLiesAndRepaintedWhenItChanges) {
    camera->Clear = CameraClear::Sky;
    // The camera's own mask leaves out the Nebula layer, so the patch can reach the picture only
    // through the painted sky.
    camera->GetObject().AddComponent<Skybox>()->PaintedLayers = LayerMask::Of(Layers::Named("Nebula"));
    const Ref<SceneObject> patch =
        Spawn("{layer: Nebula, QuadRenderer: {Size: 4, Offset: [5, 5, 10], material: {Blend: Additive}}}");
    for (const Vector3& angles :
         {Vector3(), Vector3(0, 90, 0), Vector3(-90, 0, 0), Vector3(90, 180, 0), Vector3(20, 200, 40)}) {
        // Patch and camera turn together, so the patch must stay at the upper right. A sky kept
        // from the previous round would show it elsewhere.
        patch->SetEulerAngles(angles);
        camera->GetObject().SetEulerAngles(angles);
        EXPECT_GT(Look(0.75f, 0.25f).r, 0.5f);
        EXPECT_EQ(Look(0.75f, 0.75f), Colour::Black);
    }
}

TEST_F(PictureTest, ACameraCanDrawIntoATextureTheRightWayUp) {
    const Ref<Camera> inset =
        Spawn("Camera: {FieldOfView: 90, CullingMask: [Ship], TargetSize: 32}")->GetComponent<Camera>();
    Spawn("{layer: Ship, position: [5, 5, 10], scale: 2, MeshRenderer: {mesh: Models/Props/Sphere, material: {}}}");
    // The quad fills the picture, so places in the inset's texture match places on screen. The
    // sphere is on a layer the main camera skips and can be seen only through that texture.
    SpawnQuad({0, 0, 2}, "{}")->GetComponent<Renderer>()->material->MainTexture = inset->GetTargetTexture();
    EXPECT_GT(Look(0.75f, 0.25f).r, 0.5f);
    EXPECT_EQ(Look(0.75f, 0.75f), Colour::Black);
}

TEST_F(PictureTest, AnEditedTextureShowsItsChanges) {
    const Ref<Texture> texture = Content::MakeAsset<Texture>(Bitmap(1, 1, Pixel::From(Colour::Red)));
    SpawnQuad({0, 0, 2}, "{}")->GetComponent<Renderer>()->material->MainTexture = texture;
    // Looking before the edit matters: the texture has then been drawn once, and the change must
    // replace what was used for that.
    EXPECT_EQ(Look(), Colour::Red);
    texture->EditBitmap().At(0, 0) = Pixel::From(Colour::Blue);
    EXPECT_EQ(Look(), Colour::Blue);
}

TEST_F(PictureTest, EqualModelsShareACallAndThoseOutOfSightCostNone) {
    const Ref<SceneObject> rock = Spawn("{position: [0, 0, -10], MeshRenderer: {mesh: Models/Asteroids/TypeA1}}");
    Look();
    // The only rock is behind the camera, so this is the cost of the scene without any in view.
    const int withNoneInSight = Rendering::GetDrawCalls();
    // The copies stand from x = 0 to 4.9 at depth 5, where the view reaches 5 units to the side.
    // All fifty together may add one call.
    for (int i = 0; i < 50; ++i) Instantiate(*rock, Vector3(0.1f * static_cast<float>(i), 0, 5), {});
    Look();
    EXPECT_EQ(Rendering::GetDrawCalls(), withNoneInSight + 1);
}

// Sets environment variables for the life of a test, and puts back what was there.
class Environment {
public:
    // An empty optional marks a variable that did not exist; it is removed again, not set to an
    // empty text.
    ~Environment() {
        for (const auto& [name, value] : saved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    void Set(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        // The old value is copied before the change, because the pointer from getenv may not
        // survive a setenv or unsetenv. A null value removes the variable.
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

// Where no window system answers, the game stops and says so rather than running unseen; a driver that the player
// names is still used as named.
TEST(WindowTest, WithoutAWindowSystemNoWindowOpensUnlessADriverIsNamed) {
    if (std::filesystem::exists("/dev/dri"))
        GTEST_SKIP() << "a graphics device could be driven without a window system";
    const TemporaryFolder emptyRuntimeFolder;
    // Declared after the folder and so destroyed before it: the variables are put back while the
    // folder object still exists.
    Environment environment;
    environment.Set("DISPLAY", ":987");
    environment.Set("WAYLAND_DISPLAY", nullptr);
    // With WAYLAND_DISPLAY unset, a Wayland client still tries a default socket in this folder, so
    // an empty one is needed as well.
    environment.Set("XDG_RUNTIME_DIR", emptyRuntimeFolder.GetPath().c_str());
    // A driver named by the machine running the test would otherwise be used and open a window.
    environment.Set("SDL_VIDEODRIVER", nullptr);
    try {
        Window window({.Title = "Unseen"});
        ADD_FAILURE() << "a window opened without a window system";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot use the display: no window system was found");
    }

    // Same environment as before, except that a driver is now named, so the name alone makes the
    // difference.
    environment.Set("SDL_VIDEODRIVER", "offscreen");
    const Window window({.Title = "Named", .Width = 800, .Height = 600});
    EXPECT_EQ(Screen::GetWidth(), 800);
}

}  // namespace
