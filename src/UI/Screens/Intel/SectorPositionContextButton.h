#pragma once

#include "Engine/Sectors/SectorTarget.h"
#include "Platform/Scene/Component.h"


// A button that names a position in a sector and opens its context screen.
class SectorPositionContextButton : public Component {
    COMPONENT(SectorPositionContextButton, Component)

public:
    void SetTarget(std::optional<SectorTarget> value);
};
