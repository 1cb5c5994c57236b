#pragma once

#include "Common/Version.h"
#include "Platform/Scene/Component.h"

// Which game this is.
namespace Versioning {

inline constexpr ::Version Version{2, 0, 52};
inline constexpr bool IsAlphaVersion = false;

}  // namespace Versioning
