#pragma once

#include <string>
#include <string_view>

#include "Math/Colour.h"

class Component;
class GestureRecognizer;
class Scrollbar;
class ScrollView;

// Shortcuts over the widgets. A control's caption is the first label on or under it.

namespace ButtonExtensions {
void SetText(const Component& control, std::string_view text);
std::string GetText(const Component& control);
}  // namespace ButtonExtensions

namespace ToggleExtensions {
using ButtonExtensions::SetText;
}

namespace SelectableExtensions {
void SetTextColor(const Component& control, const Colour& colour);
void SetTextColorFromActiveState(const Component& control, bool active);  // greys a caption that leads to nothing
}  // namespace SelectableExtensions

namespace ScrollRectExtensions {
void ResetScrollPosition(const ScrollView& view);
void ScrollToPosition(ScrollView& view, float normalizedPosition);  // 0 is the top
}  // namespace ScrollRectExtensions

namespace RigUIExtensions {
void ResetScrollValue(Scrollbar& bar);  // to the left or the top
}

namespace GestureRecognizerExtensions {
bool IsRightMouseButton(const GestureRecognizer& gesture);
}
