#pragma once

#include "Platform/Scene/Component.h"

// Questions about hypersleep.
namespace HypersleepHelper {

bool IsHypersleepActive();

}  // namespace HypersleepHelper
