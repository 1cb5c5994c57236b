/*
 * Takes a mercenary faction through loitering, hire and release, with mercenaryHireInfo as the
 * switch between states. While it is unhired, the heavy update now and then moves the first fleet
 * away from rivals or offers its services to a nearby ship. A station search runs across many
 * calls of UpdateLight and ends in move orders. OnHired records the hire, charges the fee and
 * forms the alliance, after which war fleets guard the hirer. EndHire undoes this and sends the
 * fleets off. The static methods work on a FactionAIBase, so they don't need the AI to be of this
 * class.
 */
#include "Engine/Factions/AI/Types/FactionAIMercenary.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FleetCommands.h"
#include "Engine/Factions/AI/Modules/FactionAIRepairer.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/ActiveOrders/ActiveDockingOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveMovementOrders.h"
#include "Engine/Fleets/CargoOwnership.h"
#include "Engine/Fleets/FleetExtensions.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Fleets/Searches/UnitSearchOperation.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/People/Person.h"
#include "Engine/People/PersonExtensions.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/MercenarySettings.h"
#include "Engine/Speech/DialogEvent.h"
#include "Engine/Speech/EngineDialogEvents.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Ref.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE(FactionAIMercenary) {}

namespace {

constexpr int RateWithoutFleet = 1000;
constexpr float ChanceOfAvoidingRivals = 0.05f;  // per heavy pass
constexpr float ChanceOfLookingForWork = 0.4f;
constexpr float RivalDistance = 300;
constexpr float OfferDistance = 600;
constexpr float SecondsBetweenSalesPitches = 30;
constexpr float MaxClientSpeedRatio = 0.9f;
constexpr float GreedToLeaveMidFight = 0.7f;
constexpr int MaxJumpsToNextStation = 3;

std::vector<Ref<Unit>> FindShipsNearFleet(const Fleet& fleet, float radius) {
    return FindUnitsNear(*fleet.GetSector(), fleet.GetSectorPosition(), radius, GameController::Instance()->ShipsMask);
}

void MakeLeaderSay(const Fleet& fleet, Ref<DialogEvent> line, float delay) {
    const Ref<Person> leader = FleetExtensions::GetLeaderPilot(fleet);
    if (leader && fleet.IsInActiveSector()) leader->RaiseDialogEvent(line, delay);
}

// The move orders count because an unhired fleet gets them from this AI; a fleet on its way to a
// station can thus still be hired.
bool IsLoitering(const Fleet& fleet) {
    const Ref<ActiveFleetOrder> order = fleet.GetActiveOrder();
    return fleet.IsIdleAndNoObjectives() || order.Is<ActiveWaitOrder>() ||
           order.Is<ActiveMoveToNearestFriendlyStationOrder>() || order.Is<ActiveMoveToOrder>();
}

// Factions without an AI, and those that are always hostile, are left out of both peace methods
// below.
bool CanBePacified(const Faction& enemy, Faction& mercenaries) {
    return enemy.GetFactionAI() && !enemy.IsAlwaysHostileToFaction(mercenaries);
}

// Logs a standard exception and carries on, so a failed step costs no more than itself. What the
// step changed before it threw stays changed.
template <class Step>
void GuardMercenaryStep(std::string_view failure, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error("{0}: {1}", failure, error.what());
    }
}

}  // namespace

void FactionAIMercenary::SetFleetSettings(Fleet& fleet) {
    Base::SetFleetSettings(fleet);
    // Set after the base has filled in the settings, so that this value is the one that stands.
    if (!mercenaryHireInfo) fleet.Settings->PreferCloak = false;  // clients must be able to see it
}

bool FactionAIMercenary::RequestStealCargo(Ref<Faction> ownerFaction, CargoOwnership cargoOwnership) {
    // An unknown opinion counts as the worst, so such an owner is no possible client and the base
    // decides.
    const bool isPossibleClient =
        faction->GetEffectiveOpinionOrNull(ownerFaction).value_or(Faction::WorstOpinion) > Faction::UnfriendlyOpinion;
    if (cargoOwnership != CargoOwnership::OwnedByHostile && isPossibleClient) return false;
    return Base::RequestStealCargo(ownerFaction, cargoOwnership);
}

void FactionAIMercenary::UpdateLight() {
    Base::UpdateLight();
    if (!searchForFriendlyStationOperation) return;
    if (!searchForFriendlyStationOperation->HasFinished())
        return searchForFriendlyStationOperation->Process(Time::Delta());

    // The member is emptied before the result is used, so a finished search is handled once and a
    // new one can start.
    const Ref<Unit> station = std::exchange(searchForFriendlyStationOperation, nullptr)->GetResult();
    // A fleet hired while the search ran keeps its guard orders, and the result is dropped.
    if (station && !mercenaryHireInfo) MoveFleetsTo(*station);
}

float FactionAIMercenary::GetNextDueTime() const {
    // Minus infinity lies before any clock time, so the AI stays due for as long as a search needs
    // UpdateLight to advance it.
    return searchForFriendlyStationOperation ? -std::numeric_limits<float>::infinity() : Base::GetNextDueTime();
}

void FactionAIMercenary::UpdateHeavyExtra() {
    if (mercenaryHireInfo)
        UpdateWhenHired();
    else
        UpdateWhenUnhired();
}

void FactionAIMercenary::AssignOrdersToWarFleet(Fleet& fleet) {
    if (mercenaryHireInfo) return ProtectHirer(fleet);
    // The running search will give the fleets their orders itself, through MoveFleetsTo.
    if (searchForFriendlyStationOperation) return;
    if (Random::Chance(0.5f)) return StartSearchForFriendlyStation(fleet);

    WaitOrder& order = FleetCommands::NewOrder<WaitOrder>();
    order.WaitTime = Random::Range(600.f, 1200.f);
    FleetCommands::QueueAndStart(fleet, order);
}

void FactionAIMercenary::UpdateWhenUnhired() {
    // One roll decides between both steps, so they never share a pass. Below 0.05 the fleet avoids
    // rivals and above 0.6 it looks for work; a roll of 0.3 does nothing. Combat rules out only
    // the search for work.
    const float whim = Random::Value();
    const Ref<Fleet> fleet = GetFirstValidOrderableFleet();
    if (!fleet) return;

    if (whim < ChanceOfAvoidingRivals)
        GuardMercenaryStep("Mercenary failed to check for nearby mercenaries", [&] { AvoidRivals(*fleet); });
    else if (whim > 1 - ChanceOfLookingForWork && !fleet->IsInCombat())
        GuardMercenaryStep("Mercenary failed to offer services", [&] { LookForWork(*fleet); });
}

Ref<Fleet> FactionAIMercenary::GetFirstValidOrderableFleet() const {
    // If the first fleet can't take orders, no later one is tried, unlike in GetFirstUsableGroup.
    const Ref<Fleet> first = CollectionExtensions::ItemOrDefault(faction->GetFleets(), 0);
    return first && CanOrderFleet(*first) ? first : nullptr;
}

void FactionAIMercenary::AvoidRivals(Fleet& fleet) {
    if (!CheckForNearbyMercenaries(fleet)) return;
    ++DebugCounters().NumTimesMercenaryTriedToAvoidOtherMercenaries;
    StartSearchForFriendlyStation(fleet);
}

bool FactionAIMercenary::CheckForNearbyMercenaries(Fleet& fleet) {
    return std::ranges::any_of(FindShipsNearFleet(fleet, RivalDistance), [&](Ref<Unit> ship) {
        // Without the first test an idle fleet would see its own ships as rivals. Mercenaries that
        // have fleet orders don't count.
        return !fleet.ContainsUnit(ship) && UnitExtensions::IsMercenary(*ship) &&
               UnitExtensions::HasNoFleetOrders(*ship);
    });
}

void FactionAIMercenary::StartSearchForFriendlyStation(Fleet& fleet) {
    // This drops a search that is still running, along with its progress.
    searchForFriendlyStationOperation = std::make_shared<UnitSearchOperation>();
    WakeUp();
    UnitSearchOperation& search = *searchForFriendlyStationOperation;
    search.SearchAllSectors = true;
    search.CustomScorer = [self = Ref(this)](Unit& station, float) { return self->ScoreFriendlyStation(station); };
    // The fleet's own jump limit applies where it is below three.
    search.InitialiseAndStartSearch(fleet.GetSector(), fleet.GetHomeSectorOrCurrent(), fleet.GetSectorPosition(),
                                    faction, std::min(fleet.Settings->MaxJumpDistance, MaxJumpsToNextStation));
}

std::optional<float> FactionAIMercenary::ScoreFriendlyStation(Unit& station) const {
    const float opinion = faction->GetOpinion(station.GetFaction());
    if (!station.IsDockable() || station.IsHostileToOrAlwaysHostileToTwoWay(faction) ||
        opinion <= Faction::UnfriendlyOpinion)
        return std::nullopt;

    const StationPurpose purpose = station.GetUnitClass()->stationPurpose;
    const float footfall = purpose == StationPurpose::Refinery       ? 0.2f
                           : purpose == StationPurpose::TradeStation ? 0.1f
                                                                     : 0;
    // Opinion counts for 0.2 at most, so chance dominates. A refinery at opinion 0.8 gets 0.4 plus
    // its roll; a station at opinion 0 without footfall gets its roll alone, and wins if that is
    // more than 0.4 higher.
    return std::min(opinion, 0.2f) + footfall + Random::Value();
}

void FactionAIMercenary::MoveFleetsTo(Unit& station) {
    // The loop runs over a copy, so it doesn't depend on the faction's list staying the same while
    // orders are given.
    for (const Ref<Fleet> fleet : std::vector(faction->GetFleets())) {
        if (!fleet || !CanOrderFleet(*fleet)) continue;
        MoveToOrder& order = FleetCommands::NewOrder<MoveToOrder>();
        order.Target = SectorTarget::FromUnit(station);
        FleetCommands::Replace(*fleet, order);
    }
}

void FactionAIMercenary::LookForWork(Fleet& fleet) {
    const Ref<Person> client = TryOfferServices(fleet);
    if (!client || !TryAssignFleetToProtectHiringPerson(fleet, client)) return;

    // Both dereferences rest on TryOfferServices, which returns a client only if the client's
    // faction exists and has an AI.
    Faction& hirer = *client->GetFaction();
    const int hours = hirer.GetFactionAI()->GetHiredMercenaryHours(fleet, *this);
    if (hours < 1) return;
    OnHired(fleet, hours, hirer);
    ++DebugCounters().NumTimesMercenaryStartedWorkForOtherFaction;
}

Ref<Person> FactionAIMercenary::TryOfferServices(Fleet& ourFleet) {
    const std::vector<Ref<Unit>> ships = FindShipsNearFleet(ourFleet, OfferDistance);
    if (ships.size() <= 1) return {};
    const Ref<Person> client = UnitExtensions::GetPilot(*CollectionExtensions::GetRandom(ships));
    const Ref<Faction> hirer = client ? client->GetFaction() : nullptr;
    // The random pick can be one of the fleet's own ships, in which case the comparison with our
    // faction ends the attempt.
    if (!hirer || hirer == faction || hirer->IsHostileTo(faction)) return {};

    // The pitch comes before the checks on speed and consent, so it can be heard without a deal
    // following.
    MakeSalesPitch(ourFleet);
    const Ref<Fleet> clientFleet = PersonExtensions::GetFleet(*client);
    // A guard must be clearly faster than its charge: if our slowest speed is 100, a client fleet
    // at 90 or more is turned down.
    if (!clientFleet || clientFleet->GetCachedMinMoveSpeed() >= MaxClientSpeedRatio * ourFleet.GetCachedMinMoveSpeed())
        return {};
    // The hirer's AI is asked only after our own side has proved fit for hire.
    const bool agreed = CanFleetBeHiredAsMercenaryByPerson(*this, ourFleet, *client) &&
                        CanMercenaryBeHiredByNpcFaction(ourFleet, *clientFleet, *hirer);
    return agreed ? client : nullptr;
}

void FactionAIMercenary::MakeSalesPitch(Fleet& ourFleet) {
    // Leaving here doesn't renew the time, so passes outside the active sector don't delay the
    // next pitch.
    if (!ourFleet.IsInActiveSector() || Time::Now() - lastTimeRaisedSalesPitchDialog <= SecondsBetweenSalesPitches)
        return;
    MakeLeaderSay(ourFleet, engine->DialogEvents->MercenarySalesPitch, 0.25f);
    lastTimeRaisedSalesPitchDialog = Time::Now();
}

int FactionAIMercenary::GetHourlyRate(Ref<Fleet> mercenaryFleet, Ref<Faction> hiringFaction) const {
    // This flat rate is neither marked up nor rounded.
    if (!mercenaryFleet) return RateWithoutFleet;
    const float basePrice = GameSettings::Current().mercenarySettings->CombatRatingToHourRateConversion *
                            mercenaryFleet->GetCachedSimpleCombatRating();
    // Rounding comes last, after the markup. With a GeneralRounding of 10, a price of 1203 becomes
    // 1210.
    return Maths::RoundUpToInt(faction->GetMarkedUpPriceAfterOpinionChange(TradeType::Sell, basePrice, hiringFaction),
                               engine->EconomySettings->GeneralRounding);
}

bool FactionAIMercenary::CanFleetBeHiredAsMercenaryByPerson(FactionAIBase& factionAI, Ref<Fleet> mercenaryGroup,
                                                            Person& person) {
    const Faction& mercenaries = *factionAI.GetFaction();
    const Ref<Unit> ship = person.GetCurrentUnit();
    const Ref<Faction> hirer = person.GetFaction();
    // The person must be aboard a normal ship of their own faction, and that faction must have a
    // leader, whom ProtectHirer tries to guard first.
    const bool isClient = ship && UnitExtensions::IsNormalShip(*ship) && hirer && hirer != mercenaries &&
                          ship->GetFaction() == hirer && !mercenaries.IsHostileTo(hirer) && hirer->GetLeaderPerson();
    // An existing hire rules out another, so a faction serves one hirer at a time.
    const bool isForHire = mercenaries.GetFactionTypeInfo() &&
                           mercenaries.GetFactionTypeInfo()->factionType == FactionType::Mercenary &&
                           !factionAI.mercenaryHireInfo;
    const bool isFree = mercenaryGroup && CanUseFleet(*mercenaryGroup) && IsLoitering(*mercenaryGroup) &&
                        mercenaryGroup->GetPilotCount() > 0;
    // The fleet may be null; isFree is false then and keeps the last comparison from being
    // evaluated.
    return isClient && isForHire && isFree && person.GetSector() == mercenaryGroup->GetSector();
}

bool FactionAIMercenary::CanMercenaryBeHiredByNpcFaction(Fleet& ourFleet, Fleet& targetFleet, Faction& hirer) {
    return hirer.IsAIFactionType() && hirer.GetFactionAI() &&
           hirer.GetFactionAI()->RequestHireMercenary(ourFleet, targetFleet, *this);
}

bool FactionAIMercenary::TryAssignFleetToProtectHiringPerson(Fleet& mercenaryFleet, Ref<Person> hiringPerson) {
    const Ref<Unit> charge = hiringPerson ? hiringPerson->GetCurrentUnit() : nullptr;
    // The checks come before the orders are cleared, so a refusal leaves the fleet's current
    // orders alone.
    if (!charge || hiringPerson->GetFaction() == faction || charge->GetFaction() != hiringPerson->GetFaction())
        return false;

    ProtectOrder& order = FleetCommands::NewOrder<ProtectOrder>();
    order.Target = SectorTarget::FromUnit(*charge);
    // Without a timeout the guard doesn't lapse by itself; at the end of a hire
    // InvalidateProtectObjectives ends it.
    order.AllowTimeout = false;
    mercenaryFleet.ClearOrders();
    mercenaryFleet.EnqueueOrder(order, true);
    return true;
}

void FactionAIMercenary::OnHired(Fleet& mercenaryFleet, float numHours, Faction& hiringFaction) {
    // Hours are game time and the expiry is on the scenario clock. With a conversion of 60, two
    // hours are 7200 / 60 = 120 seconds.
    const float seconds = numHours * 60 * 60 / GameSettings::Current().GameTimeToRealTimeConversion;
    mercenaryHireInfo = MercenaryHireInfo{hiringFaction, ScenarioNow() + seconds};

    // Worked out before ChangeOpinion below, because the rate takes the hirer's standing into
    // account. An hourly rate of 1210 for two hours makes 2420, which is booked as a negative
    // amount on the hirer.
    const int fee = RoundToInt(GetHourlyRate(mercenaryFleet, hiringFaction) * numHours);
    if (hiringFaction.IsPlayerFaction())
        engine->AddCreditsToPlayerFactionWithMsg(-fee, FactionTransactionType::MiscPurchase, faction);
    else
        hiringFaction.ApplyTransaction(-fee, FactionTransactionType::MiscPurchase, faction);

    faction->ChangeOpinion(hiringFaction, Random::Range(0.05f, 0.2f));
    // Damage and neutrality are kept by each faction for itself, so both have to be changed from
    // both sides.
    faction->RemoveRecentDamageFrom(hiringFaction);
    hiringFaction.RemoveRecentDamageFrom(faction);
    faction->SetNeutralityWith(hiringFaction, Neutrality::Allied);
    hiringFaction.SetNeutralityWith(faction, Neutrality::Allied);
    MakeLeaderSay(mercenaryFleet, engine->DialogEvents->MercenaryHired, 1.5f);
}

// The hirer's people go where they please, and its leader may sit in a station far off in space that we have never
// flown. A guard that knows no way to its charge could only set out, find no route and be sent again, so it takes one
// that it can reach.
void FactionAIMercenary::ProtectHirer(Fleet& fleet) {
    // The hire info is read without a test, so this may be called only during a hire.
    const Ref<Faction> hirer = mercenaryHireInfo->HiringFaction;
    const auto protectIfReachable = [&](Ref<Person> person) {
        const Ref<Unit> unit = person ? person->GetCurrentUnit() : nullptr;
        return unit && faction->Intel->AreSectorsConnected(fleet.GetSector(), unit->GetSector()) &&
               TryAssignFleetToProtectHiringPerson(fleet, person);
    };
    // The leader has first claim. Otherwise the front ship of one random mobile fleet is tried,
    // and if that can't be reached either, the fleet gets no order from this call.
    if (!hirer || protectIfReachable(hirer->GetLeaderPerson())) return;
    const Ref<Fleet> charge = CollectionExtensions::GetRandom(hirer->GetFleets());
    if (charge && charge->IsMobile() && !charge->GetShips().empty())
        protectIfReachable(charge->GetShips().front()->GetPilotPerson());
}

void FactionAIMercenary::UpdateWhenHired() {
    // A hirer that is gone or has become hostile ends the hire at once, whatever time is left and
    // even in mid-fight.
    if (!mercenaryHireInfo->HiringFaction || IsHostileWithMercenaryHirer(*this)) return EndHire();

    if (!MercenaryHireTimeExpired(*this)) {
        // Repeated on each pass until the time is up, so enemies that the hirer makes during the
        // hire become ours too. The test keeps us from turning hostile to ourselves.
        for (const Ref<Faction> enemy : mercenaryHireInfo->HiringFaction->GetEnemies())
            if (enemy != faction) faction->SetNeutralityWith(enemy, Neutrality::Hostile);
    } else if (CanTimeoutMercenaryHire(*this)) {
        OnMercenaryHireTimeExpired();
    }
}

void FactionAIMercenary::OnMercenaryHireTimeExpired() {
    const Ref<Person> leader = faction->GetLeaderPerson();
    // The hirer must be read before EndHire, which wipes the hire info. UpdateWhenHired has
    // already made sure that it isn't null.
    if (leader && mercenaryHireInfo->HiringFaction->IsPlayerFaction()) {
        const auto message = std::make_shared<PlayerActiveMessage>();
        message->SubjectText = "Hired mercenary moving on";
        message->FromText = leader->GetFullNameWithFullRank();
        message->MessageText =
            "The time you hired me for has passed. You can hire me again if you have the credits. Nice doing business "
            "with you.";
        message->SetSenderUnitAndPosition(leader->GetCurrentUnit());
        engine->GetLocalPlayer()->AddMessage(message, true, false);
    }
    EndHire();
}

void FactionAIMercenary::EndHire() {
    // The hire is cleared first, so the new orders go to fleets whose guard duty is over and whose
    // faction has already made its peace.
    ClearMercenaryHireInfo(*this);
    OrderMercenaryAfterHire(*this);
}

bool FactionAIMercenary::MercenaryHireTimeExpired(const FactionAIBase& factionAI) {
    return factionAI.mercenaryHireInfo && ScenarioNow() > factionAI.mercenaryHireInfo->HireTimeExpiry;
}

bool FactionAIMercenary::CanTimeoutMercenaryHire(const FactionAIBase& factionAI) {
    const Ref<Fleet> fleet = GetFirstUsableGroup(factionAI);
    // A fight delays the end only for a faction whose Greed is 0.7 or less. Without a usable fleet
    // there is nothing to wait for.
    return !fleet || !fleet->IsInCombat() || factionAI.GetFaction()->Greed > GreedToLeaveMidFight;
}

bool FactionAIMercenary::IsHostileWithMercenaryHirer(const FactionAIBase& factionAI) {
    return factionAI.mercenaryHireInfo &&
           factionAI.GetFaction()->IsHostileTo(factionAI.mercenaryHireInfo->HiringFaction);
}

void FactionAIMercenary::ClearMercenaryHireInfo(FactionAIBase& factionAI) {
    factionAI.mercenaryHireInfo.reset();
    OnMercenaryHireFactionChanged(factionAI);
}

void FactionAIMercenary::OnMercenaryHireFactionChanged(FactionAIBase& factionAI) {
    // Alliances go first, then hostility in both directions, and last the guard orders that
    // belonged to the hire.
    factionAI.BreakAllAlliances();
    ForceEnemiesToMakePeace(factionAI);
    MakePeaceWithAIEnemiesOneWay(factionAI);
    InvalidateProtectObjectives(factionAI);
}

// Ends the hostility that others hold towards the mercenaries; MakePeaceWithAIEnemiesOneWay deals
// with the mercenaries' own side.
void FactionAIMercenary::ForceEnemiesToMakePeace(FactionAIBase& factionAI) {
    Faction& mercenaries = *factionAI.GetFaction();
    for (const Ref<Faction> other : factionAI.GetEngine()->GetFactions())
        if (other->IsHostileTo(mercenaries) && CanBePacified(*other, mercenaries)) other->MakePeace(mercenaries);
}

void FactionAIMercenary::MakePeaceWithAIEnemiesOneWay(FactionAIBase& factionAI) {
    Faction& mercenaries = *factionAI.GetFaction();
    for (const Ref<Faction> enemy : mercenaries.GetEnemies())
        if (CanBePacified(*enemy, mercenaries)) mercenaries.MakePeace(enemy);
}

void FactionAIMercenary::InvalidateProtectObjectives(FactionAIBase& factionAI) {
    // Also loops over a copy, in case OnInvalid changes the faction's fleets. Fleets with another
    // active order are left as they are.
    for (const Ref<Fleet> fleet : std::vector(factionAI.GetFaction()->GetFleets()))
        if (fleet && CanUseFleet(*fleet) && fleet->GetActiveOrder().Is<ActiveProtectOrder>())
            fleet->GetActiveOrder()->OnInvalid();
}

void FactionAIMercenary::OrderMercenaryAfterHire(FactionAIBase& factionAI) {
    for (const Ref<Fleet> fleet : std::vector(factionAI.GetFaction()->GetFleets())) {
        if (!fleet || !CanOrderFleet(*fleet)) continue;
        // Damage is judged first, so a hurt fleet is sent to be mended and the rest head for a
        // station. IsLoitering counts that trip as free time, so they can be hired again on the
        // way.
        if (FactionAIRepairer::EvaluateFleetNeedsRepair(*factionAI.GetFaction(), *fleet))
            FactionAIRepairer::RepairFleet(*fleet, factionAI, false);
        else
            FleetCommands::Replace(*fleet, FleetCommands::NewOrder<MoveToNearestFriendlyStationOrder>());
    }
}

Ref<Fleet> FactionAIMercenary::GetFirstUsableGroup(const FactionAIBase& factionAI) {
    for (const Ref<Fleet> fleet : factionAI.GetFaction()->GetFleets())
        if (fleet && CanOrderFleet(*fleet)) return fleet;
    // CanTimeoutMercenaryHire takes null to mean that no fight holds the faction back.
    return {};
}
