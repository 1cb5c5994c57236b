#pragma once

#include "Platform/Scene/Component.h"

class EngineKVO;
class Sector;
class Unit;
class UnitComponentHolder;

// What the docked screens need to know about the player's situation, and the few ways they change it.
// Everything is read from the engine when asked, so nothing here goes stale.
class DockUI : public Object {
public:
    Ref<EngineKVO> GetEngine() const;
    Ref<Unit> GetPlayerCurrentUnit() const;
    void SetPlayerCurrentUnit(Ref<Unit> unit);
    Ref<Unit> GetPlayerDockUnit() const;  // the current unit itself when it is not docked
    Ref<Unit> GetPlayerRootUnit() const;
    Ref<Sector> GetPlayerSector() const;  // none while the player has no unit

    bool IsPlayerUnitOwnedByPlayer() const;
    bool IsPlayerUnitDocked() const;
    bool IsUnitDockedAndOwnedByPlayer(Ref<Unit> unit) const;
    bool IsPlayerUnitDockedAndOwnedByPlayer() const { return IsUnitDockedAndOwnedByPlayer(GetPlayerCurrentUnit()); }
    bool CanUnitTrade(Ref<Unit> unit) const { return IsUnitDockedAndOwnedByPlayer(unit); }
    bool CanDockedShipTrade() const { return IsPlayerUnitDockedAndOwnedByPlayer(); }
    bool CanDockedShipTradeCargo() const;
    bool CanPilotCurrentShip() const;
    bool CanUndockShip(UnitComponentHolder& ship) const;
    bool CanUndockCurrentShip() const;
    static bool AreRepairsNeeded(UnitComponentHolder& ship);

    void MovePlayerToDockUnit() { SetPlayerCurrentUnit(GetPlayerDockUnit()); }
    void MovePlayerToRootUnit() { SetPlayerCurrentUnit(GetPlayerRootUnit()); }
    void UndockShip(UnitComponentHolder& ship);
    void UndockCurrentShip();
    void PilotCurrentShip();
    void NavigateToInitialScreen();
    void PlayBuySellBeep() const;
};
