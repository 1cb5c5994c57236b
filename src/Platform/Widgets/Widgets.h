#pragma once

// The interface's part in the frame.
namespace Widgets {

void BeginFrame();  // after input: sends the pointer events and updates the gestures
void Draw();        // after the scene
void Shutdown();

}  // namespace Widgets
