/*
 * Holds the switches for what the running scenario permits, reached through Current(). They all
 * start as true, so a scenario that sets nothing restricts nothing, and one that does need only
 * name what it turns off.
 */
#pragma once

#include "Platform/Scene/Component.h"

// What a scenario lets the player do.
class WorldPlayerPermissions : public Component {
    COMPONENT(WorldPlayerPermissions, Component)

public:
    static const WorldPlayerPermissions& Current();  // of the running scenario

    bool AllowCargoPricesButton = true;
    bool AllowContinueOnCompletion = true;
    bool AllowDockMissionSpecs = true;
    bool AllowDockPassengerModule = true;
    bool AllowDockUIDockedShips = true;
    bool AllowDockUIEquipment = true;
    bool AllowDockUIFactionInfo = true;
    bool AllowDockUIMap = true;
    bool AllowDockUIMessages = true;
    bool AllowDockUIMissions = true;
    bool AllowDockUIRepair = true;
    bool AllowDockUIShipCargo = true;
    bool AllowDockUIShipTrader = true;
    bool AllowBuySectorIntel = true;
    bool AllowDockUITrade = true;
    bool AllowSaving = true;
    bool AllowTruce = true;
    bool AllowPropertyScreen = true;
    bool AllowFactionSettings = true;
    bool AllowOrders = true;
    bool AllowHypersleep = true;
    // This switch and the next ask for hiding, not for permission, so true does not mean more
    // freedom here.
    bool AutoHidePlayerShieldAndHull = true;
    bool AutoHideCapacitor = true;
    bool AllowGodMode = true;
    bool AllowHudViewOptions = true;
};
