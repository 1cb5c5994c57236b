#pragma once

#include "Platform/Scene/Ref.h"

// The dock menus that a quick message can open.
enum class DockMenuType { None = 0, MissionUI = 1 };

// Which dock menu a quick message points to, and what it is about (for MissionUI, the mission).
struct DocKMenuRequestData {
    DockMenuType DockMenu = DockMenuType::None;
    AnyRef RelatedObject;
};
