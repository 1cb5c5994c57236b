#pragma once

#include <optional>

#include "Platform/Scene/Component.h"

class Image;
class Label;
class Unit;

// The percentage of a station that is being built or dismantled. Its host refreshes it.
class UnitConstructionControllerUI : public Component {
    COMPONENT(UnitConstructionControllerUI, Component)

public:
    Ref<Unit> unit;
    Ref<Label> Text;
    Ref<Image> image;
    bool IgnoreDistance = false;  // otherwise it shows only near the camera

    void Refresh();
    bool ShouldShowUnderConstructionInfo() const;

protected:
    void OnCreated() override { Refresh(); }

private:
    // Whether the percentage was last shown or hidden: a HUD bracket refreshes it every frame, and the widgets are
    // only switched, and so only visited, when that changes.
    std::optional<bool> shown;
};
