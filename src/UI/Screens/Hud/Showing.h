#pragma once

#include "Platform/Scene/SceneObject.h"

// Showing and hiding the parts of the HUD.
namespace HudShowing {

// Switches an object only when it changes, so that its enabled and disabled hooks run once.
inline void SetShown(SceneObject& object, bool shown) {
    if (object.IsActiveSelf() != shown) object.SetActive(shown);
}

}  // namespace HudShowing
