#pragma once

#include "Common/Units/DamageDirectType.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

class Faction;
class Unit;

// Lets pilots abandon their badly damaged ships.
class DitchUnitModule {
public:
    void ConsiderForDitching(Unit& unit, Ref<Faction> sourceFaction, Ref<Unit> sourceUnit, DamageDirectType directType);
    void Update();
};
