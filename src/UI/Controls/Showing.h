#pragma once

#include "Platform/Scene/Component.h"

// Shows or hides a widget's whole object. A widget that the layout leaves out is passed over.
inline void SetShown(Ref<SceneObject> widget, bool shown) {
    if (widget) widget->SetActive(shown);
}

inline void SetShown(Ref<Component> widget, bool shown) {
    if (widget) widget->GetObject().SetActive(shown);
}
