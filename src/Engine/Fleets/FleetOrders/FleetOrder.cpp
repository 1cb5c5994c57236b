/*
 * Carries an order through its life: Init ties it to the engine, CreateActiveFleetOrder makes its
 * running form, and SafeDestroy pays back the budget, deregisters the order and destroys its scene
 * object. The engine reference doubles as the sign of life that IsValid tests. The other methods
 * restrict the budget and supply names and fallback texts for the derived orders.
 */
#include "Engine/Fleets/FleetOrders/FleetOrder.h"

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Naming/UnitNamer.h"
#include "Engine/Sectors/Sector.h"

DESCRIBE(FleetOrder) {
    schema.Fields(FIELD(UniqueId), FIELD(Notifications), FIELD(credits), FIELD(HasUnlimitedSpend), FIELD(Priority),
                  FIELD(AllowTimeout), FIELD(TimeoutTime), FIELD(MaxDuration), FIELD(AllowCombatInterception),
                  FIELD(completionMode), FIELD(MaxJumpDistance), FIELD(PreferCloak));
}

void FleetOrder::Init() { SetEngine(EngineKVO::Instance()); }

void FleetOrder::SetEngine(Ref<EngineKVO> value) {
    // Makes a repeated Init harmless: the order is not registered twice.
    if (value == engine) return;
    // The new engine is stored before the old one is told, so GetEngine already returns the new
    // value during deregistration.
    if (const Ref<EngineKVO> oldEngine = std::exchange(engine, value)) oldEngine->DeregisterFleetOrder(*this);
    if (!engine) return;
    // An id that is already set, 0 included, is kept. It must be settled before the registration
    // below.
    if (UniqueId < 0) UniqueId = engine->GetUniqueFleetOrderId();
    engine->RegisterFleetOrder(*this);
}

void FleetOrder::SafeDestroy(Ref<Fleet> fleet) {
    // Taking the credits with exchange leaves 0 behind, so a budget of 500 is paid back once even
    // if this runs twice.
    if (!HasUnlimitedSpend && credits > 0 && fleet && fleet->GetFaction())
        fleet->GetFaction()->ApplyTransaction(std::exchange(credits, 0), FactionTransactionType::FleetTransfer, {},
                                              fleet->GetLeaderUnit());
    if (!engine) return;
    // Deregisters while the object still exists. The engine is null from here on, so a second call
    // stops at the test above.
    SetEngine({});
    Destroy(GetObject());
}

Ref<ActiveFleetOrder> FleetOrder::CreateActiveFleetOrder() {
    // A derived order may return null. That is logged and passed on, so callers must test the
    // result.
    const Ref<ActiveFleetOrder> running = createActiveFleetOrder();
    if (running)
        running->SetFleetOrder(this);
    else
        Log::Error("Objective {0} did not return an active objective", this);
    return running;
}

void FleetOrder::SetAsRestrictedCreditsSpend(const Fleet& fleet) {
    HasUnlimitedSpend = false;
    if (fleet.GetFaction()) fleet.GetFaction()->CouldHaveFleetsWithRestrictedSpend = true;
}

void FleetOrder::SetCreditsAndSetAsRestrictedSpend(const Fleet& fleet, int budget) {
    // SetCredits raises a negative budget to 0, so -50 leaves the order restricted with nothing to
    // spend.
    SetCredits(budget);
    SetAsRestrictedCreditsSpend(fleet);
}

std::string FleetOrder::GetDescriptionForFaction(Ref<Faction>, Ref<Sector>) const { return GetDescription(); }

std::string FleetOrder::GetGameObjectAutoName() const { return EnumName(GetOrderType()); }

void FleetOrder::AutoNameGameObject() { GetObject().SetName(GetGameObjectAutoName()); }

std::string FleetOrder::GetKnownName(Faction& faction, Ref<Sector> currentSector, Unit& unit) {
    return UnitNamer::GetFriendlyNameInBracketsAndFactionShortNameAndLastKnownSector(faction, currentSector, unit, true,
                                                                                     false);
}

std::string FleetOrder::GetKnownName(Faction& faction, Ref<Sector> currentSector, Sector& sector) {
    return UnitNamer::GetSectorNameAndDistanceForFaction(faction, currentSector, sector, false);
}

std::string FleetOrder::InSector(Ref<Sector> sector) { return sector ? " in " + sector->Name : std::string(); }
