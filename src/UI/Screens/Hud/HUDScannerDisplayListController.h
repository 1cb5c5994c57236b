#pragma once

#include "Platform/Scene/Component.h"

// Fills the scanner's list.
class HUDScannerDisplayListController : public Component {
    COMPONENT(HUDScannerDisplayListController, Component)

public:
    void RefreshItems();
    void Tick();
    void CleanupOnDisable();
};
