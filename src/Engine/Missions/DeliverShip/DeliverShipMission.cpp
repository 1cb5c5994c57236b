/*
 * Covers a ship delivery from offer to payment. The generator picks a station of the offering
 * faction and a ship class, and stores both in a job. When the job creates its mission, it copies
 * the two over and reveals the route to the player. The mission then waits until the player sits
 * in a ship of that class at the destination. Handing it over moves the player out, pays for the
 * ship, destroys it and finishes the mission, in that order.
 */
#include "Engine/Missions/DeliverShip/DeliverShipMission.h"

#include <cmath>

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/IGameView.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/RigRichTextHelper.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Maths.h"
#include "Math/Scalar.h"
#include "Platform/Scene/Port.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Strings.h"
#include "Utils/CollectionExtensions.h"

namespace {

// A missing class yields empty text, so titles and briefs can be built without a test of their
// own.
std::string ClassName(const Ref<UnitClass>& unitClass) { return unitClass ? unitClass->GetClassAndSeriesName() : ""; }

bool IsPresent(const Ref<Unit>& unit) { return unit && !unit->IsDestroyed(); }

// Lets the giver share a path with the player when the two ends lie in different sectors. The
// destination is discovered even when no path can be shared, but the starting unit is not marked
// here.
void ShareRoute(const Ref<Faction>& giver, const Ref<Unit>& from, const Ref<Unit>& to) {
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    if (!player || !player->Intel) return;
    const Ref<Sector> fromSector = from ? from->GetSector() : Ref<Sector>{};
    const Ref<Sector> toSector = to ? to->GetSector() : Ref<Sector>{};
    if (giver && giver->Intel && fromSector && toSector && fromSector != toSector)
        giver->Intel->TrySharePathWithFaction(fromSector, toSector, *player);
    if (to) player->Intel->DiscoverUnit(to);
}

}  // namespace

DESCRIBE(DeliverShipMissionGenerator) { schema.Fields(REQUIRED(MissionSpecPrefab)); }
DESCRIBE(DeliverShipMissionSpec) { schema.Fields(FIELD(DestinationUnit), FIELD(unitClass)); }
DESCRIBE(DeliverShipMission) { schema.Fields(FIELD(DeliverShipObjective), FIELD(Destination), FIELD(unitClass)); }

Ref<MissionSpec> DeliverShipMissionGenerator::generateMissionSpec(Unit& unit, Faction& faction, EngineKVO& engine) {
    const Ref<Unit> destination = GetDestination(faction);
    if (!destination) return {};
    const Ref<Faction> player = engine.GetLocalFaction();
    // Without a player the worth is 0, and the strict price test then turns down every class
    // priced at zero or more.
    const std::int64_t netWorth = player ? player->GetCachedNetWorth() : 0;
    const Ref<UnitClass> wanted =
        CollectionExtensions::GetRandom(GetDeliverShipMissionUnitTypes(engine, unit, *destination, netWorth));
    if (!wanted) return {};
    const Ref<DeliverShipMissionSpec> job = Instantiate(*MissionSpecPrefab, &unit.GetObject());
    job->GetObject().SetLocalPosition({});
    job->DestinationUnit = destination;
    job->unitClass = wanted;
    return job;
}

// Only stations of the offering faction itself are considered, unlike courier jobs, which may lead
// to other factions. The caller treats an empty result as "no job".
Ref<Unit> DeliverShipMissionGenerator::GetDestination(Faction& faction) {
    std::vector<Ref<Unit>> stations;
    for (const Ref<Unit>& unit : faction.GetUnits())
        if (unit && unit->IsValidAndNotDestroyed() && UnitExtensions::IsStation(*unit) && unit->IsDockable())
            stations.push_back(unit);
    return CollectionExtensions::GetRandom(stations);
}

// Goes through the engine's unit classes and keeps those that pass the whole test, so that the
// random pick gives each listed entry its chance without retries.
std::vector<Ref<UnitClass>> DeliverShipMissionGenerator::GetDeliverShipMissionUnitTypes(EngineKVO& engine, Unit& source,
                                                                                        Unit& destination,
                                                                                        std::int64_t playerNetWorth) {
    std::vector<Ref<UnitClass>> classes;
    for (const Ref<UnitClass>& unitClass : engine.GetUnitClasses())
        if (unitClass && CanDeliverUnitClassToDestination(*unitClass, source, destination, playerNetWorth))
            classes.push_back(unitClass);
    return classes;
}

// All conditions must hold. The price test is strict: a class costing 100,000 is refused at a net
// worth of 100,000 and accepted at 100,001. Neither end may sell the class, or the player could
// buy the ship right there.
bool DeliverShipMissionGenerator::CanDeliverUnitClassToDestination(const UnitClass& unitClass, Unit& source,
                                                                   Unit& destination, std::int64_t playerNetWorth) {
    return !UnitHasExistingDeliverShipMissionSpec(source, unitClass, destination) &&
           unitClass.unitType == UnitType::Ship && unitClass.SeedInSandbox &&
           std::int64_t{unitClass.SaleCost} < playerNetWorth && unitClass.IsUsable && !unitClass.IsBarebonesShip() &&
           !unitClass.ExcludeFromDeliverShipMission && !UnitExtensions::IsSellerOfUnitClass(source, unitClass) &&
           !UnitExtensions::IsSellerOfUnitClass(destination, unitClass);
}

// A duplicate means the same class for the same destination at this source. The same class for
// another station, or another class for the same station, is still allowed.
bool DeliverShipMissionGenerator::UnitHasExistingDeliverShipMissionSpec(const Unit& source, const UnitClass& unitClass,
                                                                        const Unit& destination) {
    for (const Ref<MissionSpec>& job : EngineKVO::Instance()->GetJobsAtUnit(source)) {
        // Jobs of other kinds have no such component and drop out at the null test below.
        const Ref<DeliverShipMissionSpec> delivery =
            job ? job->GetObject().GetComponent<DeliverShipMissionSpec>() : Ref<DeliverShipMissionSpec>{};
        if (delivery && delivery->unitClass == unitClass && delivery->DestinationUnit == destination) return true;
    }
    return false;
}

bool DeliverShipMissionSpec::IsValid() const {
    return MissionSpec::IsValid() && unitClass && DestinationUnit && DestinationUnit->IsDockable();
}

// This is the premium alone; the value of the ship is paid separately by ManualComplete. With a
// base of 5000, a price of 200,000, a percentage of 0.1 and a factor of 1, it comes to 25,000.
// Without a class only the base remains.
int DeliverShipMissionSpec::CalculatePlayerReward(float profitability) const {
    const GameSettings& settings = GameSettings::Current();
    if (!unitClass) return settings.MissionsDeliverShipBaseIncome;
    const float share = static_cast<float>(unitClass->SaleCost) * settings.MissionsDeliverShipPercentage *
                        RewardRandomness(profitability);
    // In the default rounding mode nearbyint takes halves to the even neighbour, so 2.5 becomes 2
    // and 3.5 becomes 4.
    return settings.MissionsDeliverShipBaseIncome + ToInt(std::nearbyint(static_cast<double>(share)));
}

std::string DeliverShipMissionSpec::CalculateMissionSpecTitle() const {
    if (!unitClass) return "Deliver a ship";
    return Format("Deliver a {0}",
                  RigRichTextHelper::Color(ClassName(unitClass), GameSettings::Current().TextUnitClassColor));
}

// Each missing part becomes empty text, so the sentence can still be built for a job whose
// destination or class is gone.
std::string DeliverShipMissionSpec::CalculateBrief() const {
    const GameSettings& settings = GameSettings::Current();
    const Ref<Sector> sector = DestinationUnit ? DestinationUnit->GetSector() : Ref<Sector>{};
    return Format(
        "We urgently need a {0} class ship delivered to {1} in the {2} sector. We will pay the full value of the ship "
        "plus a "
        "percentage for your trouble.",
        RigRichTextHelper::Color(ClassName(unitClass), settings.TextUnitClassColor),
        RigRichTextHelper::Color(DestinationUnit ? UnitExtensions::GetFriendlyName(*DestinationUnit) : "",
                                 settings.TextUnitNameColor),
        RigRichTextHelper::Color(
            sector ? TextFormattingHelper::GetSectorNameAndDistance(*sector, EngineKVO::Instance()->GetActiveSector())
                   : "",
            settings.TextSceneColor));
}

// The fields are copied before the route is shared, and nothing is shared when the template or its
// DeliverShipMission component is missing.
Ref<Mission> DeliverShipMissionSpec::createMission() {
    if (!MissionPrefab) return {};
    const Ref<DeliverShipMission> mission = Instantiate(*MissionPrefab)->GetObject().GetComponent<DeliverShipMission>();
    if (!mission) return {};
    mission->unitClass = unitClass;
    mission->Destination = DestinationUnit;
    ShareRoute(GetFaction(), GetUnit(), DestinationUnit);
    return mission;
}

// Reveals the destination to the mission's owner, whereas ShareRoute does so for the local
// player's faction. Destination must already be set when this runs, or nothing is discovered.
void DeliverShipMission::OnInit() {
    if (OwnerFaction && OwnerFaction->Intel && Destination) OwnerFaction->Intel->DiscoverUnit(Destination);
}

// The class name is put in place of the marker in the template's title, so a title without the
// marker stays as written.
std::string DeliverShipMission::CalculateTitle() const {
    return Strings::Replace(Title, UnitClassEnvVar, ClassName(unitClass));
}

bool DeliverShipMission::IsValid() const { return Mission::IsValid() && IsPresent(Destination); }

// The player must be in the ship being delivered, and it must be of the exact class ordered.
// Comparing its root unit with the destination is what ties the handover to being docked there.
bool DeliverShipMission::CanPlayerManualComplete() const {
    const Ref<EngineKVO> engine = GetEngine();
    const Ref<Unit> ship = engine ? engine->GetPlayerUnit() : Ref<Unit>{};
    return ship && unitClass && ship->GetUnitClass() == unitClass && Destination && ship->GetRootUnit() == Destination;
}

// Checks only that the player has a ship. The class and the docking are tested in
// CanPlayerManualComplete, so callers must ask that first.
void DeliverShipMission::ManualComplete() {
    const Ref<EngineKVO> engine = GetEngine();
    const Ref<Unit> ship = engine ? engine->GetPlayerUnit() : Ref<Unit>{};
    if (!ship) return;
    const Ref<UnitComponentHolder> parts = ship->GetComponents();
    // The player is moved to the dock before the ship is destroyed, so that the player's unit is
    // not the one being removed.
    if (const Ref<Unit> dock = parts ? parts->GetDockUnit() : Ref<Unit>{}) engine->ChangePlayerUnit(*dock);
    // The revenue is worked out from the ship's current state, so this has to come before the ship
    // is destroyed.
    engine->AddCreditsToPlayerFactionWithMsg(CalculateShipRevenue(*ship), FactionTransactionType::ShipPurchase,
                                             Destination ? Destination->GetFaction() : Ref<Faction>{}, Destination);
    ship->SafeDestroy();
    Finish(true);
    if (const Ref<IGameView> view = Port<IGameView>::Get()) view->ShowPlayerSituation();
}

// Pays the ship's current value plus the upper trader markup, rounded with the economy's sale
// step. Without economy settings the fallbacks are a markup of 0.2 and a step of 250, so a ship
// worth 100,000 comes to about 120,000 before rounding.
int DeliverShipMission::CalculateShipRevenue(const Unit& deliveredShip) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const float markup = engine && engine->EconomySettings ? engine->EconomySettings->TraderMarkupUpper : 0.2f;
    const int rounding = engine && engine->EconomySettings ? engine->EconomySettings->ShipSaleRounding : 250;
    return Maths::RoundUpToInt(static_cast<float>(deliveredShip.CalculateCurrentMoneyValue()) * (1 + markup), rounding);
}

// A destroyed destination gets no waypoint, by the same test that makes the mission invalid.
void DeliverShipMission::AddWaypointsToList(std::vector<PlayerWaypoint>& waypoints) const {
    if (IsPresent(Destination)) waypoints.push_back(PlayerWaypoint::FromUnit(Destination));
}

std::string DeliverShipMission::GetMissionObjectiveText(const MissionObjective& objective) const {
    // Other objectives, and a mission without a destination, fall back to the base text. This test
    // also protects the dereferences of Destination below.
    if (DeliverShipObjective != objective || !Destination) return Mission::GetMissionObjectiveText(objective);
    const GameSettings& settings = GameSettings::Current();
    return Format("Deliver a {0} to {1} in the {2} sector",
                  RigRichTextHelper::Color(ClassName(unitClass), settings.TextUnitNameColor),
                  RigRichTextHelper::Color(UnitExtensions::GetFriendlyName(*Destination), settings.TextSceneColor),
                  RigRichTextHelper::Color(Destination->GetSector() ? Destination->GetSector()->Name : "",
                                           settings.TextSceneColor));
}
