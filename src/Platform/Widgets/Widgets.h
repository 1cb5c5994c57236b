#pragma once

// The interface's part in the frame.
namespace Widgets {

void BeginFrame();  // takes in the input, and hands it to the gestures and the widgets
void Draw();        // after the scene
void Shutdown();

}  // namespace Widgets
