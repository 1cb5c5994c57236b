#pragma once

#include <string_view>

#include "Math/Rect.h"
#include "Platform/Scene/Component.h"

class Painter;
class Texture;

// Draws over the whole interface, for one frame, from any per-frame hook. Rectangles are in pixels from the top-left
// corner of the screen.
namespace Overlay {

void DrawTexture(const Rect& area, Ref<Texture> texture, const Colour& tint = {1, 1, 1, 1});
void DrawLabel(const Rect& area, std::string_view text, const Colour& colour = {1, 1, 1, 1});
bool DrawButton(const Rect& area, std::string_view caption);  // true in the frame in which it is clicked

// For the frame loop.
void Clear();
void Paint(Painter& painter);

}  // namespace Overlay
