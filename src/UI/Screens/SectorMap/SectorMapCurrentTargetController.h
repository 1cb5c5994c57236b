#pragma once

#include "Platform/Scene/Component.h"

// What is selected on the sector map.
class SectorMapCurrentTargetController : public Component {
    COMPONENT(SectorMapCurrentTargetController, Component)

public:
    bool SyncSelectionWithHud = false;
    bool EnabledSelectedUnitContextMenu = true;

    void ClearSelection();
};
