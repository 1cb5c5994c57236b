#pragma once

#include <deque>

#include "Common/Units/DamageDirectType.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

class DitchUnitSettings;
class Faction;
class Unit;

// Lets pilots abandon their badly damaged ships: each hull hit is queued, and one a frame is judged. An abandoned
// ship is left unowned where it drifts, for anyone to claim.
class DitchUnitModule {
public:
    struct PossibleUnitToDitch {
        Ref<Unit> unit;
        Ref<Faction> DamageSourceFaction;
        Ref<Unit> DamageSourceUnit;
        DamageDirectType damageDirectType{};
    };

    void ConsiderForDitching(Unit& unit, Ref<Faction> sourceFaction, Ref<Unit> sourceUnit, DamageDirectType directType);
    void Update();
    static bool CouldDitch(const Unit& unit);

    static void DitchUnit(Unit& unit, Ref<Faction> sourceFaction, Ref<Unit> sourceUnit, DamageDirectType directType);
    static void DitchUnitWithKill(Unit& unit, Ref<Faction> sourceFaction, Ref<Unit> sourceUnit,
                                  DamageDirectType directType);
    static void DitchUnitWithAbandon(Unit& unit, Ref<Faction> sourceFaction, Ref<Unit> sourceUnit,
                                     DamageDirectType directType);
    static void DitchAndKill(Unit& unit, Ref<Faction> sourceFaction);
    static void DitchAndAbandon(Unit& unit, Ref<Faction> sourceFaction);
    static void PostDitchInternal(Unit& unit, Ref<Faction> sourceFaction, Ref<Unit> sourceUnit,
                                  DamageDirectType directType, Ref<Faction> formerFaction);

private:
    static const DitchUnitSettings& Settings();

    std::deque<PossibleUnitToDitch> queue;
};
