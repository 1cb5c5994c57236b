/*
 * Counts and times the contacts of the active sector's ships in a shared CrashTally. Each frame
 * CrashCounter calls WatchForCrashes, which advances the tally's clock, ends touches that no
 * longer hold and gives unwatched ships a CrashWatch. The physics then calls OnCollision on those
 * watches, which counts the contact and opens or extends a touch for the pair through BeginTouch.
 * EndTouch turns a finished touch into seconds. DescribeCrashes can be called at any time, since
 * it closes open touches only in a copy.
 */
#include "drive/CrashWatch.h"

#include <algorithm>
#include <cstdio>

#include "Common/Fleets/FleetOrderType.h"
#include "Common/Fleets/FleetState.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PlacedShape.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Strings.h"

namespace {

// Within this of each other two solid colliders are in contact, as the physics step has it.
constexpr float ContactMargin = 0.05f;

// Either unit may be gone by the time a touch ends, so both are checked for null, and hullGone is
// the wording for a missing second one. Time is given in hours: 5400 s prints as 1.50.
void DescribeHeld(const std::pair<Ref<Unit>, Ref<Unit>>& pair, double seconds, const char* hullGone) {
    const Ref<Fleet> fleet = pair.first ? UnitExtensions::GetFleet(*pair.first) : nullptr;
    const Ref<Fleet> other = pair.second ? UnitExtensions::GetFleet(*pair.second) : nullptr;
    std::fprintf(stderr, "held at %.2f h: %s against %s for %.1f s, %s in state %s, %s\n",
                 EngineKVO::Instance() ? EngineKVO::Instance()->ScenarioElapsedTime / 3600 : 0.0,
                 pair.first ? pair.first->ToString().c_str() : "a ship gone",
                 pair.second ? pair.second->ToString().c_str() : hullGone, seconds,
                 fleet ? fleet->GetFriendlyName(true).c_str() : "no fleet",
                 fleet ? Format("{0}", fleet->GetCurState()).c_str() : "none",
                 !other ? "the hull of no fleet" : other == fleet ? "a mate" : "of another fleet");
}

// Closes an open touch and adds its length to the sums for stations or for ships. The entry stays
// in the map with its began count, so later contacts of the same pair add to it. Call it only
// while since is 0 or more, or the length would be wrong.
void EndTouch(CrashTally& tally, const std::pair<Ref<Unit>, Ref<Unit>>& pair, CrashTally::Touch& touch) {
    const double seconds = tally.activeSeconds - touch.since;
    touch.since = -1;
    touch.colliders.clear();
    if (!touch.station) {
        tally.shipSeconds += seconds;
        tally.longestBetweenShips = std::max(tally.longestBetweenShips, seconds);
        // Mates brush along each other as they form up; a pair held together longer than this is told.
        constexpr double HeldShipsSeconds = 5;
        // Here toLog only switches the line on; these lines do not add to logged.
        if (seconds > HeldShipsSeconds && tally.toLog > 0) DescribeHeld(pair, seconds, "a ship gone");
        return;
    }
    tally.stationSeconds += seconds;
    tally.longestWithStation = std::max(tally.longestWithStation, seconds);
    // A touch of exactly 1 s is in the sum and the longest, but not in this count.
    if (seconds <= 1) return;
    ++tally.stationOverSecond;
    if (tally.toLog > 0) DescribeHeld(pair, seconds, "a station gone");
}

void BeginTouch(CrashTally& tally, const Ref<Unit>& ship, const Ref<Unit>& hull, const Ref<Collider>& collider,
                bool station) {
    const std::pair<Ref<Unit>, Ref<Unit>> pair(ship, hull);
    // A pair met for the first time gets a new entry here, with since at -1, meaning none is open.
    CrashTally::Touch& touch = tally.touches[pair];
    touch.station = station;
    // The physics step saw the last contact of these two colliders end, though they are still within its margin.
    if (touch.since >= 0 && std::ranges::find(touch.colliders, collider) != touch.colliders.end())
        EndTouch(tally, pair, touch);
    // Every contact counts, even within an open touch: a ship that meets three colliders of one
    // station has begun 3.
    ++touch.began;
    int& most = station ? tally.mostWithOneStation : tally.mostWithOneShip;
    most = std::max(most, touch.began);
    // Only the first contact sets the start. Contacts at 10 s and 12 s that end together at 15 s
    // make one touch of 5 s.
    if (touch.since < 0) touch.since = tally.activeSeconds;
    if (std::ranges::find(touch.colliders, collider) == touch.colliders.end()) touch.colliders.push_back(collider);
}

// Colliders that fail this cannot keep a touch open, so one that is switched off or becomes a
// trigger counts as parted.
bool IsSolid(const Ref<Collider>& collider) {
    return collider && collider->IsActiveAndEnabled() && !collider->IsTrigger() && collider->GetWorld();
}

// Tests the ship's present colliders against the hull colliders met in this touch, not against the
// whole hull. A ship that is gone touches nothing, which ends its touch.
bool IsStillTouching(const Ref<Unit>& ship, const CrashTally::Touch& touch) {
    if (!ship) return false;
    for (const Ref<Collider>& own : ship->GetObject().GetComponentsInChildren<Collider>()) {
        if (!IsSolid(own)) continue;
        PlacedShape grown = PlacedShape::Of(*own, nullptr);
        // Only the ship's side is grown, so the margin applies once: a gap of 0.04 still touches,
        // one of 0.06 does not.
        grown.Radius += ContactMargin;
        for (const Ref<Collider>& other : touch.colliders)
            if (IsSolid(other) && other->GetWorld() == own->GetWorld() &&
                grown.Touches(PlacedShape::Of(*other, nullptr)))
                return true;
    }
    return false;
}

}  // namespace

void CrashWatch::OnCollision(const Collision& collision) {
    if (!Tally) return;
    const Ref<Unit> ship = GetObject().GetComponent<Unit>();
    // The collider hit may sit on a child object, so its unit is looked for up through the
    // parents.
    const Ref<Unit> other = collision.Other ? collision.Other->GetObject().GetComponentInParent<Unit>() : nullptr;
    const bool station = other && other->GetUnitType() == UnitType::Station;
    // Two watched ships each see their contact: it is counted once, by one of them.
    if (other && other->GetUnitType() == UnitType::Ship && other->GetObject().GetComponent<CrashWatch>() &&
        &other->GetObject() < &GetObject())
        return;
    // Of two watched ships, the one whose object has the lower address gets this far, so their
    // pair is always stored in the same order and has one entry in touches.
    const bool ships = other && other->GetUnitType() == UnitType::Ship;
    ++(station ? Tally->withStations : ships ? Tally->withShips : Tally->withOther);
    // The fleet must exist before the two are compared, or two ships without a fleet would count
    // as mates.
    if (ships && ship && UnitExtensions::GetFleet(*ship) &&
        UnitExtensions::GetFleet(*ship) == UnitExtensions::GetFleet(*other))
        ++Tally->withinFleets;
    // Contacts with anything else are counted above but never timed.
    if (ship && (station || ships)) BeginTouch(*Tally, ship, other, collision.Other, station);
    // The rest only describes station contacts, up to toLog of them: with 3, the fourth is counted
    // but not printed.
    if (!station || Tally->logged >= Tally->toLog || !ship) return;
    ++Tally->logged;
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(*ship);
    const Ref<ActiveFleetOrder> order = fleet ? fleet->GetActiveOrder() : nullptr;
    Ref<NpcPilot> pilot;
    if (fleet)
        for (const Ref<NpcPilot>& candidate : fleet->GetNpcPilots())
            if (candidate->GetCurrentUnit() == ship) pilot = candidate;
    const Ref<FleetOrder> fleetOrder = order ? order->GetFleetOrder() : nullptr;
    // The last figure is 1 or 0 for a pilot who is or is not on a path, and -1 when no pilot of
    // the fleet flies this ship.
    std::fprintf(stderr, "crash at %.2f h: %s into %s at %.1f m/s, fleet of %d in state %s, order %s, on a path %d\n",
                 EngineKVO::Instance()->ScenarioElapsedTime / 3600, ship->ToString().c_str(), other->ToString().c_str(),
                 Length(collision.RelativeVelocity), fleet ? fleet->GetPilotCount() : 0,
                 fleet ? Format("{0}", fleet->GetCurState()).c_str() : "none",
                 fleetOrder ? Format("{0}", fleetOrder->GetOrderType()).c_str() : "none",
                 pilot ? static_cast<int>(pilot->IsPathfindingToNavpoint()) : -1);
}
DESCRIBE(CrashWatch) {}

void WatchForCrashes(EngineKVO& engine, const std::shared_ptr<CrashTally>& tally, double frameSeconds) {
    const Ref<Sector> sector = engine.GetActiveSector();
    if (!sector) return;
    // The clock moves before touches are checked, so one that ends now includes this frame. Frames
    // without an active sector have returned already and add no time.
    tally->activeSeconds += frameSeconds;
    for (auto& [pair, touch] : tally->touches)
        if (touch.since >= 0 && !IsStillTouching(pair.first, touch)) EndTouch(*tally, pair, touch);
    for (const Ref<Unit>& ship : sector->GetUnitsByType(UnitType::Ship)) {
        // A second watch on the same ship would count its contacts twice.
        if (!ship || ship->GetObject().GetComponent<CrashWatch>()) continue;
        ship->GetObject().AddComponent<CrashWatch>()->Tally = tally;
    }
}

// Kept across scenes, it gives the ships of each frame's active sector their watches.
class CrashCounter : public Component {
    COMPONENT(CrashCounter, Component)

public:
    std::shared_ptr<CrashTally> Tally = std::make_shared<CrashTally>();

protected:
    void OnUpdate() override {
        if (const Ref<EngineKVO> engine = EngineKVO::Instance()) WatchForCrashes(*engine, Tally, Time::Delta());
    }
};

DESCRIBE(CrashCounter) {}

std::shared_ptr<CrashTally> FindCrashCount() {
    const Ref<CrashCounter> counter = Scenes::FindComponent<CrashCounter>();
    return counter ? counter->Tally : nullptr;
}

std::shared_ptr<CrashTally> CountCrashes() {
    // Ships already watched keep feeding the first tally, so a second counter would miss their
    // contacts.
    if (std::shared_ptr<CrashTally> tally = FindCrashCount()) return tally;
    const Ref<SceneObject> object = SceneObject::Create("CrashCounter");
    Scenes::KeepAcrossScenes(*object);
    return object->AddComponent<CrashCounter>()->Tally;
}

// Calling this twice adds nothing more, as a closed touch has since at -1.
void EndOpenContacts(CrashTally& tally) {
    for (auto& [pair, touch] : tally.touches)
        if (touch.since >= 0) EndTouch(tally, pair, touch);
}

std::string DescribeCrashes(const CrashTally& tally) {
    CrashTally ended = tally;
    // Closing touches in the copy would otherwise print them as held each time a description is
    // asked for. A touch open since 10 s reads as 4 s at 14 s, and goes on in the real tally.
    ended.toLog = 0;
    EndOpenContacts(ended);
    return Format("contacts over {0} s of play: {1} with stations, {2} between ships ({3} of one fleet), {4} other; "
                  "with stations at most {5} by one ship with one, {6:0.0} s touching, the longest {7:0.0} s, {8} over "
                  "1 s; between ships at most {9} of one pair, {10:0.0} s touching, the longest {11:0.0} s",
                  RoundToInt(tally.activeSeconds), tally.withStations, tally.withShips, tally.withinFleets,
                  tally.withOther, ended.mostWithOneStation, ended.stationSeconds, ended.longestWithStation,
                  ended.stationOverSecond, ended.mostWithOneShip, ended.shipSeconds, ended.longestBetweenShips);
}
