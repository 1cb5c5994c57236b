#pragma once

#include "Platform/Scene/Component.h"

class EngineKVO;
class Label;
class SectorDisplayIcons;
class Unit;
class UnitConstructionControllerUI;
class UnitPathIconsDisplay;

// On while the player's missiles hold a lock on the unit that the info panel shows.
class TargetMissileLockController : public Component {
    COMPONENT(TargetMissileLockController, Component)

public:
    Ref<SceneObject> ToggleObject;
    Ref<Unit> TargetUnit;

protected:
    void OnUpdate() override;
};

// The HUD's description of its target: name, faction and fleet, class, distance, speed, the sector behind a
// wormhole, and the marks of the player's paths and of bounties.
class UnitInfoUI : public Component {
    COMPONENT(UnitInfoUI, Component)

public:
    Ref<SectorDisplayIcons> sectorDisplayIcons;
    Ref<UnitConstructionControllerUI> UnitConstructionController;
    Ref<UnitPathIconsDisplay> unitPathIconsDisplay;
    Ref<Label> ClassLabel, DistanceLabel, NameLabel, JumpGateNameLabel, SpeedLabel;
    Ref<SceneObject> InfoRoot, SpeedRoot;
    Ref<TargetMissileLockController> targetMissileLockController;
    Ref<Unit> LocalUnit;  // the player's ship, set before the foreign unit

    Ref<Unit> GetForeignUnit() const { return foreignUnit; }
    void SetForeignUnit(Ref<Unit> unit);
    void SetLocalUnit(Ref<Unit> unit) { LocalUnit = unit; }
    void Refresh();
    void Invalidate() { lastTimeRefreshStatic = -1; }

protected:
    void OnStarted() override { Refresh(); }
    void OnUpdate() override;

private:
    void RefreshInfoRoot();
    void RefreshStatic();
    void RefreshVolatile();
    void RefreshSpeedRoot();
    Ref<Label> GetNameLabel() const;

    float lastTimeUpdatedSpeedLabel = 0;  // game time
    float lastTimeRefreshStatic = -1;     // game time; -1 forces a refresh
    int cargoLastCount = -1;
    Ref<Unit> foreignUnit;
    bool showingShipNameInLabel = false;
};
