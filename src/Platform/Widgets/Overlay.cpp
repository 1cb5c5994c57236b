/*
 * Drawing calls are queued as closures and run later by Paint, in the order they were made, so a
 * later call lies on top. Each closure holds copies of its arguments, text included, because the
 * caller's string view may be gone by then. Paint leaves the queue filled; until Clear empties it,
 * the same commands are drawn again.
 */
#include "Platform/Widgets/Overlay.h"

#include "Platform/Input/Input.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Drawing/Painter.h"
#include "Platform/Widgets/Drawing/TextLayout.h"

namespace Overlay {
namespace {

constexpr float TextSize = 14;
constexpr Colour ButtonColour{0.1f, 0.16f, 0.26f, 0.9f};
constexpr Colour HoveredButtonColour{0.16f, 0.28f, 0.42f, 0.9f};

std::vector<std::function<void(Painter&)>> commands;

// The painter counts y upwards. On a screen 1080 high, an area at y 10 with height 30 gets 1080 -
// 10 - 30 = 1040, its lower edge.
Rect FromTopLeft(const Rect& area) {
    return {area.x, Screen::GetSize().y - area.y - area.height, area.width, area.height};
}

void AddText(const Rect& area, std::string_view text, const Colour& colour, TextAlignment alignment) {
    commands.push_back([=, text = std::string(text)](Painter& painter) {
        TextLayout::Style style;
        style.Size = TextSize;
        style.Tint = colour;
        style.Align = alignment;
        TextLayout(text, Typeface::Body, true).Paint(painter, FromTopLeft(area), style);
    });
}

}  // namespace

void DrawTexture(const Rect& area, Ref<Texture> texture, const Colour& tint) {
    commands.push_back([=](Painter& painter) { painter.DrawTexture(texture, FromTopLeft(area), {0, 0, 1, 1}, tint); });
}

void DrawLabel(const Rect& area, std::string_view text, const Colour& colour) {
    AddText(area, text, colour, TextAlignment::Left);
}

bool DrawButton(const Rect& area, std::string_view caption) {
    const bool isHovered = FromTopLeft(area).Contains(Input::GetMousePosition());
    const Colour colour = isHovered ? HoveredButtonColour : ButtonColour;
    // Queued before the caption, which would otherwise be covered by the box.
    commands.push_back([=](Painter& painter) { painter.FillBox({FromTopLeft(area), 3}, colour, colour); });
    AddText(area, caption, Colour::White, TextAlignment::Centre);
    return isHovered && Input::WasMouseButtonReleased(MouseButton::Left);
}

void Clear() { commands.clear(); }

void Paint(Painter& painter) {
    for (const auto& command : commands) command(painter);
}

}  // namespace Overlay
