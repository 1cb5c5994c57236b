#pragma once

// What the god mode's tools share.
namespace GodModeUtils {

void OnGodModeActionExecuted();  // marks the running game as cheated

}  // namespace GodModeUtils
