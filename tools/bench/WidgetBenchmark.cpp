/*
 * Times stepping, drawing and presenting an off-screen window that holds a grid of templated
 * cells. MeasureWidgets builds the cells, draws one frame, then reports the counts and the timing
 * through the run it is given. The Benchmark object ties it to the name "widgets".
 */
#include "Platform/Application.h"
#include "Platform/Content/Content.h"
#include "Platform/Rendering/Rendering.h"
#include "Platform/Rendering/Sprite.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Image.h"
#include "bench/Benchmark.h"

namespace {

// A full screen of small panels, each with a picture, a text and a button.
void MeasureWidgets(BenchmarkRun& run) {
    // The row itself, its picture, text and button make 4, so 200 widgets are reported; keep this
    // in step with the template.
    constexpr int Cells = 50, WidgetsPerCell = 4;
    constexpr const char* Pictures[] = {"Ship",  "Fleet",    "Station",  "Turret",
                                        "Cargo", "Wormhole", "Asteroid", "Planet"};
    Application application;
    application.OpenWindow({.Title = "Widgets", .OffScreen = true});
    const Ref<SceneObject> cell = Content::DefineTemplate("Bench/Cell", R"(
from: UI/Theme/ListRow
children:
  Picture: {from: UI/Theme/Picture, Size: 32}
  Name: {from: UI/Theme/Text, Text: Hornet, Grow: 1}
  More: {from: UI/Theme/IconButton, Icon: more_vert})");
    const Ref<SceneObject> grid = Instantiate(
        *Content::DefineTemplate("Bench/Grid", "{from: UI/Theme/Canvas, GridLayout: {Columns: 5, CellSize: 60}}"));
    for (int i = 0; i < Cells; ++i) {
        Image& picture = *Instantiate(*cell, grid)->FindChild("Picture")->GetComponent<Image>();
        picture.SetSprite(Content::Require<Sprite>(Format("Textures/UI/Map/{0}", Pictures[i % std::size(Pictures)])));
    }

    const auto drawFrame = [&] {
        application.Step(1.f / 60);
        application.Draw();
        Window::GetCurrent()->Present();
    };
    // The draw calls read below need a drawn frame, and first-frame work stays out of the timing.
    drawFrame();
    run.Report("widgets", Cells * WidgetsPerCell);
    run.Report("draw_calls", Rendering::GetDrawCalls());
    run.Report("frame_ms", 1000 * SecondsOf(drawFrame, 100));
}

const Benchmark widgetBenchmark("widgets", MeasureWidgets);

}  // namespace
