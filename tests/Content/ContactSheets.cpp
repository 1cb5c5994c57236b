// Renders docs/screenshots/ships.png and stations.png in the game's own renderer, to look at the models as the
// player will see them, and a fighter's death blast moment by moment into the folder that VELTRANE_SHEETS names (the
// system's temporary folder without it). It is no test: run it by hand after changing a model or an effect,
//     build/release/veltrane-tests --gtest_also_run_disabled_tests --gtest_filter='ContactSheets.*'

#include <cstdlib>
#include <filesystem>

#include "Platform/Application.h"
#include "Platform/Content/Content.h"
#include "Platform/Rendering/Bitmap.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/Mesh.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Rendering/Window.h"
#include "Platform/Widgets/Label.h"
#include "Support/SceneTest.h"

namespace {

constexpr int SheetWidth = 1680;
constexpr float FieldOfView = 24;
constexpr float Fill = 0.86f;   // of the room above the name
constexpr int NameHeight = 34;  // pixels

// Seen from ahead, to the right and above, so that the bow points down and to the right.
const Vector3 ViewDirection = Normalized(Vector3(0.75f, 0.55f, 0.62f));

class ContactSheets : public SceneTest {
protected:
    void Render(const std::string& file, const std::vector<std::string>& models, int columns) {
        const int width = SheetWidth / columns, height = width * 5 / 6;
        Screen::SetSize(width, height);
        application.OpenWindow({"Sheet", width, height, true});
        const Ref<SceneObject> stage = Spawn(R"(
children:
  Sun: {rotation: [38, -35, 0], Light: {Type: Directional, Intensity: 2.4, Colour: "#fff4e6"}}
  Fill: {rotation: [-15, 150, 0], Light: {Type: Directional, Intensity: 0.6, Colour: "#7f9cff"}})");
        const Ref<SceneObject> eye = Spawn(Format(R"(
Camera: {{IsMain: true, Clear: Colour, BackgroundColour: "#0b1424", FieldOfView: {0}, NearClip: 0.5, FarClip: 5000}})",
                                                  FieldOfView));
        Camera& camera = *eye->GetComponent<Camera>();
        const Ref<SceneObject> canvas = Spawn(Format(R"(
from: UI/Theme/Canvas
CanvasScaler: {{Mode: Constant, ScaleFactor: 1}}
children:
  Name: {{from: UI/Theme/Heading, Anchor: BottomEdge, Height: {0}, Align: Centre, Colour: "#8fd8f0", Size: 18}})",
                                                     NameHeight));

        const int rows = (static_cast<int>(models.size()) + columns - 1) / columns;
        Bitmap sheet(SheetWidth, rows * height, Pixel::From(Colour::Parse("#0b1424").value()));
        for (std::size_t index = 0; index < models.size(); ++index) {
            const Ref<SceneObject> model = Spawn("MeshRenderer: {mesh: " + models[index] + "}");
            Frame(camera, *Content::Require<Mesh>(models[index]),
                  static_cast<float>(width) / static_cast<float>(height - NameHeight));
            canvas->FindChild("Name")->GetComponent<Label>()->SetText(
                std::filesystem::path(models[index]).filename().string());
            StepFrames();
            application.Draw();
            const Bitmap cell = Window::GetCurrent()->Capture();
            const int left = static_cast<int>(index) % columns * width,
                      top = static_cast<int>(index) / columns * height;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) sheet.At(left + x, top + y) = cell.At(x, y);
            DestroyImmediate(model);
        }
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        sheet.WritePng(file);
        for (const Ref<SceneObject>& used : {stage, eye, canvas}) DestroyImmediate(used);
    }

    // Moves the camera along the view direction until the model fills the picture above its name.
    static void Frame(Camera& camera, const Mesh& mesh, float aspect) {
        const Quaternion rotation = LookRotation(-ViewDirection);
        const Vector3 right = rotation * Axis::Right, up = rotation * Axis::Up;
        Vector3 low(MaxFloat), high(-MaxFloat);
        for (const Vertex& vertex : mesh.GetData().Vertices) {
            const Vector3 seen(Dot(vertex.Position, right), Dot(vertex.Position, up),
                               Dot(vertex.Position, ViewDirection));
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
        const float slope = std::tan(FieldOfView * DegToRad / 2) * Fill;
        const Vector3 middle = (low + high) / 2.f;
        const float distance = std::max((high.y - low.y) / 2 / slope, (high.x - low.x) / 2 / (slope * aspect)) + high.z;
        // The name takes the bottom of the picture, so the model sits a little above the middle.
        const float lift = (high.y - low.y) / 2 / Fill * NameHeight / 300;
        camera.GetObject().SetRotation(rotation);
        camera.GetObject().SetPosition(right * middle.x + up * (middle.y - lift) + ViewDirection * distance);
    }
};

TEST_F(ContactSheets, DISABLED_RenderThem) {
    const std::filesystem::path folder = Content::Folder().parent_path() / "docs/screenshots";
    std::vector<std::string> ships;
    for (const char* series : {"Shuttle", "Flyer", "Hornet", "Raptor", "Drake", "Pioneer", "Ranger", "Venture",
                               "Hauler", "Ares", "Creon", "Orion", "Magnus", "Thunder", "Overlord"})
        ships.push_back(std::string("Models/Ships/") + series + "A");
    Render((folder / "ships.png").string(), ships, 5);
    Render((folder / "stations.png").string(), Content::List("Models/Stations", Mesh::Extension), 7);
}

// A medium death blast beside a fighter, at moments from the flash to the last of the smoke.
TEST_F(ContactSheets, DISABLED_Explosion) {
    constexpr int Width = 420, Height = 320;
    const std::vector<float> moments{0.05f, 0.15f, 0.3f, 0.6f, 1.0f, 1.6f, 2.4f, 3.2f};
    Screen::SetSize(Width, Height);
    application.OpenWindow({"Sheet", Width, Height, true});
    const Ref<SceneObject> stage = Spawn(R"(
children:
  Sun: {rotation: [38, -35, 0], Light: {Type: Directional, Intensity: 2.4, Colour: "#fff4e6"}}
  Fill: {rotation: [-15, 150, 0], Light: {Type: Directional, Intensity: 0.6, Colour: "#7f9cff"}}
  Fighter: {position: [-14, -2, 6], rotation: [0, 60, 0], MeshRenderer: {mesh: Models/Ships/HornetA}})");
    const Ref<SceneObject> eye = Spawn(R"(
position: [0, 8, -70]
rotation: [6, 0, 0]
Camera: {IsMain: true, Clear: Colour, BackgroundColour: "#05080f", FieldOfView: 40, NearClip: 0.5, FarClip: 5000})");
    Bitmap sheet(Width * 4, Height * 2, Pixel::From(Colour::Parse("#05080f").value()));
    const Ref<SceneObject> blast = Spawn("from: Prefabs/WorldData/Particles/ExplosionMedium");
    float elapsed = 0;
    for (std::size_t index = 0; index < moments.size(); ++index) {
        while (elapsed < moments[index]) {
            StepFrames();
            elapsed += 1.f / 60;
        }
        application.Draw();
        const Bitmap cell = Window::GetCurrent()->Capture();
        const int left = static_cast<int>(index) % 4 * Width, top = static_cast<int>(index) / 4 * Height;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) sheet.At(left + x, top + y) = cell.At(x, y);
    }
    const char* folder = std::getenv("VELTRANE_SHEETS");
    sheet.WritePng(
        (std::filesystem::path(folder ? folder : std::filesystem::temp_directory_path().string()) / "explosion.png")
            .string());
    for (const Ref<SceneObject>& used : {stage, eye, blast})
        if (used) DestroyImmediate(used);
}

}  // namespace
