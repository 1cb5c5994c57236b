#pragma once

#include "Math/Rect.h"
#include "Platform/Scene/Component.h"

// A widget that the player can see.
struct VisibleWidget {
    Ref<SceneObject> Object;
    std::string Text;  // of its label, without tags
    Rect Bounds;       // pixels from the bottom left

    bool IsControl() const;
    // Whether a pointer at its middle gets through to the control that it belongs to.
    bool IsReachable() const;
    bool IsUsable() const;  // reachable, and not locked
};

std::vector<VisibleWidget> ListVisibleWidgets();  // back to front

// The widgets that a name may mean, best first: by their whole text, by the end of their object's path, and by a part
// of their text. Case matters only in paths.
std::vector<VisibleWidget> FindVisibleWidgets(const std::string& name);

// What a player reads as one thing to tap: a control that can be selected, such as a button or a list row, with the
// texts within it joined by " | ", or a text that belongs to no such control, such as a name on a map. Top to bottom,
// then left to right.
std::vector<VisibleWidget> ListVisibleRows();

// Scrolls to a widget with that text or path, if one is out of sight in a scroll view.
void RevealWidget(const std::string& name);

std::string DescribeScreen();
