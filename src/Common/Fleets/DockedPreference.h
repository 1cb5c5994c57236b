#pragma once

#include "Common/Enum.h"

// Whether the docked ships of an idle fleet stay inside.
enum class DockedPreference { DontCare = 0, Undock = 1, Dock = 2 };
ENUM_NAMES(DockedPreference, DontCare, Undock, Dock)
