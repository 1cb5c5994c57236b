/*
 * Reveals each unit reached to the source faction's intel, and adds the AI scan layers to the
 * search. Without a source faction, or for a type that cannot be discovered, nothing happens.
 */
#include "Engine/Projectiles/ActiveEffectBase.h"

#include "Engine/Application/GameController.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Units/Unit.h"

DESCRIBE(ActiveEffectBase) { schema.Fields(FIELD(Name)); }
DESCRIBE(RevealTargetActiveEffect) {}

void RevealTargetActiveEffect::ApplyToUnit(Unit& unit, Ref<Faction> sourceFaction) const {
    if (sourceFaction && unit.IsDiscoverableType()) sourceFaction->Intel->DiscoverUnit(unit, true);
}

std::optional<LayerMask> RevealTargetActiveEffect::GetTargetMask() const {
    return GameController::Instance()->AIScanMask;
}
