#pragma once

#include "Platform/Scene/Component.h"

class Sector;
class Unit;
struct SectorTarget;

// What is, or may be, selected on the sector map: a unit or a bare position.
struct SectorMapSelectionItem {
    Ref<Unit> unit;
    Ref<Sector> sector;
    Vector3 SectorPosition;  // for a unit, where it was when selected
    bool HadUnit = false;

    static SectorMapSelectionItem FromUnit(Unit& selected);
    static SectorMapSelectionItem FromSectorPosition(Ref<Sector> sector, Vector3 position) {
        return {{}, sector, position, false};
    }

    SectorTarget ToSectorTargetPosition() const;
    Vector3 GetActualWorldPosition() const;
};
