#pragma once

#include <string>

#include "Platform/Scene/Component.h"

// Whether and how the player can enter hypersleep.
namespace HypersleepHelper {

bool ShouldShowHypersleepOption();
bool IsHypersleepAvailable(std::string& reason);  // not while the player's root unit is under attack
void TryEnterHypersleep();
bool IsHypersleepActive();

}  // namespace HypersleepHelper
