#pragma once

// Sound's part in the frame.
namespace Audio {

// Tells whether there is a sound device. Without one, or without this call, the game runs silent.
bool OpenDevice();
void Update(float realSeconds);  // after the late updates
void Shutdown();

}  // namespace Audio
