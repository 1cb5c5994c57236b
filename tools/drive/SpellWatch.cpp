/*
 * Times how long fleets, ships and stations in the active sector stay in one condition, and
 * describes those that stay too long. WatchSpells installs one SpellCounter, whose update calls
 * SpellWatch::Sample; that passes the sector's units to a sampler for each sort, which keeps a
 * spell's start, last sighting and told flag in a map. The samplers feed Keep, whose totals
 * DescribeSpells later prints. Ships and stations give no signal when a spell ends: their sampler
 * returns early, the entry's `seen` falls behind, and Sample erases it.
 */
#include "drive/SpellWatch.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "Common/Fleets/FleetOrderType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Text/Strings.h"

namespace {

// The test against this is strict and allows for drift: a ship at 0.3 m/s is still, one at exactly
// 1 is not.
constexpr float StillSpeed = 1;  // m/s

// Both a fleet without an active order and an active order without a fleet order behind it give
// "none".
std::string OrderName(const Ref<ActiveFleetOrder>& order) {
    const Ref<FleetOrder> fleetOrder = order ? order->GetFleetOrder() : nullptr;
    return fleetOrder ? Format("{0}", fleetOrder->GetOrderType()) : std::string("none");
}

// Serves both maps: the cast lets the seconds, which are doubles, and the integer counts go
// through the same rounding, so 140.4 s prints as 140.
std::string Json(const auto& byKind) {
    std::vector<std::string> entries;
    for (const auto& [kind, value] : byKind) entries.push_back(Format("\"{0}\": {1}", kind, RoundToInt(static_cast<double>(value))));
    return '{' + Strings::Join(entries, ", ") + '}';
}

}  // namespace

void SpellWatch::Sample() {
    const Ref<Sector> sector = engine.GetActiveSector();
    if (!sector) return;
    // One reading of the clock serves the whole sample. `ended` compares it with the `seen` that
    // the samplers copy from it, so an entry touched in this pass is equal and stays.
    const double now = engine.ScenarioElapsedTime;
    for (const Ref<Fleet>& fleet : engine.GetFleets())
        if (fleet && fleet->GetSector() == sector && fleet->GetFaction() != engine.GetLocalFaction()) SampleFleet(*fleet, now);
    for (const Ref<Unit>& ship : sector->GetUnitsByType(UnitType::Ship))
        if (ship && !ship->IsOwnedByPlayer()) SampleShip(*ship, now);
    // Stations are taken whoever owns them, unlike the fleets and ships above, which leave out the
    // player's.
    for (const Ref<Unit>& station : sector->GetUnitsByType(UnitType::Station))
        if (station) SampleStation(*station, now);
    // A spell not seen at this sample has ended: its fleet or ship left the sector, or the spell's thing changed.
    const auto ended = [&](const auto& entry) { return entry.second.seen < now; };
    std::erase_if(fleets, ended);
    std::erase_if(heldShips, ended);
    std::erase_if(buildingStations, ended);
}

// An idle fleet waits as its order says, and the stuck count sees it if it waits for ever; every other state is on
// its way to an end.
void SpellWatch::SampleFleet(Fleet& fleet, double now) {
    const Ref<ActiveFleetOrder> order = fleet.GetActiveOrder();
    const FleetState state = fleet.GetCurState();
    FleetSpell& spell = fleets[Ref<Fleet>(fleet)];
    // A `seen` of 0 marks the entry that the map has just created. A change of order restarts the
    // clock even when the state stays the same, and it clears `told`, so the new spell can be
    // reported in its turn.
    if (spell.seen == 0 || spell.order != order || spell.state != state) spell = {order, state, now, now, false};
    spell.seen = now;
    // Returns only after the entry is refreshed, so an idle fleet keeps its place in the map but
    // adds nothing to the totals. Leaving Idle changes the state and so starts from zero.
    if (state == FleetState::Idle) return;
    const std::string kind = Format("{0}", state);
    const double seconds = now - spell.since;
    const bool passed = seconds >= limit;
    // Comes before the return below so that the longest time goes on growing after the report.
    // With a limit of 120 and a start at 1000 s, the sample at 1120 counts and reports the spell;
    // one at 1150 only raises the longest to 150.
    Keep(kind, seconds, passed && !spell.told);
    if (!passed || spell.told) return;
    spell.told = true;
    const Vector3 at = fleet.GetSectorPosition();
    const Vector3 goal = fleet.GetNavTarget().GetTargetSectorPosition();
    std::fprintf(out, "spell at %.2f h: %s (%s) %s for %ds under %s, fleet point (%d,%d), target (%d,%d) %s;%s\n",
                 now / 3600, fleet.GetFriendlyName(true).c_str(),
                 fleet.GetFaction() ? fleet.GetFaction()->GetShortNameElseLong().c_str() : "-", kind.c_str(),
                 RoundToInt(seconds), OrderName(order).c_str(), RoundToInt(at.x), RoundToInt(at.z), RoundToInt(goal.x),
                 RoundToInt(goal.z), fleet.GetNavTarget().IsActive ? "active" : "inactive", DescribeShips(fleet).c_str());
}

void SpellWatch::SampleShip(Unit& ship, double now) {
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(ship);
    // The spell follows the ship, not the fleet's state or order: it runs on when the fleet passes
    // from one busy state to another, but a single sample at speed, docked or idle ends it.
    const bool held = fleet && !ship.IsDocked() && fleet->GetCurState() != FleetState::Idle && ship.GetCurrentSpeed() < StillSpeed;
    if (!held) return;
    ShipSpell& spell = heldShips[Ref<Unit>(ship)];
    if (spell.seen == 0) spell = {now, now, false};
    spell.seen = now;
    const double seconds = now - spell.since;
    const bool passed = seconds >= limit;
    Keep("ShipStill", seconds, passed && !spell.told);
    if (!passed || spell.told) return;
    spell.told = true;
    std::fprintf(out, "spell at %.2f h: %s still for %ds in %s of fleet %s under %s;%s\n", now / 3600,
                 ship.ToString().c_str(), RoundToInt(seconds), Format("{0}", fleet->GetCurState()).c_str(),
                 fleet->GetFriendlyName(true).c_str(), OrderName(fleet->GetActiveOrder()).c_str(), DescribeShips(*fleet).c_str());
}

void SpellWatch::SampleStation(Unit& station, double now) {
    if (!station.IsUnderConstructionOrDismantling()) return;
    ShipSpell& spell = buildingStations[Ref<Unit>(station)];
    if (spell.seen == 0) spell = {now, now, false};
    spell.seen = now;
    const double seconds = now - spell.since;
    // Building takes its time: a station is told of only once it has been building for ten limits.
    const bool passed = seconds >= 10 * limit;
    Keep("StationBuilding", seconds, passed && !spell.told);
    if (!passed || spell.told) return;
    spell.told = true;
    std::fprintf(out, "spell at %.2f h: %s of %s building for %ds at (%d,%d)\n", now / 3600, station.ToString().c_str(),
                 station.GetFaction() ? station.GetFaction()->GetShortNameElseLong().c_str() : "-", RoundToInt(seconds),
                 RoundToInt(station.GetSectorPosition().x), RoundToInt(station.GetSectorPosition().z));
}

// Each call with `passed` true adds one to the count, so callers must pass it for just one sample
// of a spell. A kind not met before starts at zero in both maps.
void SpellWatch::Keep(const std::string& kind, double seconds, bool passed) {
    double& most = longest[kind];
    most = std::max(most, seconds);
    if (passed) ++overLimit[kind];
}

// " [HaulerA (120,-40) 0.3 m/s slot 240 m, LaserIII 16 m, path 1, docked]" for each ship.
std::string SpellWatch::DescribeShips(Fleet& fleet) const {
    std::string text;
    for (const Ref<NpcPilot>& pilot : fleet.GetNpcPilots()) {
        const Ref<Unit> ship = pilot->GetCurrentUnit();
        if (!ship) continue;
        const Vector3 at = ship->GetSectorPosition();
        Ref<Unit> nearest;
        float gap = 0;
        // A ship without a sector gets an empty list, and the text then says "none 0 m". The gap
        // runs between centres, not hulls.
        for (const Ref<Unit>& station : ship->GetSector() ? ship->GetSector()->GetUnitsByType(UnitType::Station) : std::vector<Ref<Unit>>()) {
            const float d = Distance(station->GetSectorPosition(), at);
            if (!nearest || d < gap) nearest = station, gap = d;
        }
        // What fixed body's collider lies nearest the ship's own hull, of any kind: a ship held still is often held
        // against one.
        std::string closest;
        // Also the cutoff: a body is named only when it is less than 50 m from the hull, otherwise
        // `closest` stays empty and adds nothing to the text.
        float clearance = 50;
        for (const UnitType type : {UnitType::Station, UnitType::Wormhole, UnitType::Asteroid}) {
            for (const Ref<Unit>& body : ship->GetSector() ? ship->GetSector()->GetUnitsByType(type) : std::vector<Ref<Unit>>()) {
                // Measured between centres, this spares far bodies the collider query.
                if (!body->CollisionCollider || Distance(body->GetSectorPosition(), at) > 2000) continue;
                const Vector3 world = ship->GetObject().GetPosition();
                // The ship counts as a sphere: a collider point 18 m from its centre and a radius
                // of 15 give 3.0 m. A negative result means the point lies inside that sphere.
                const float d = Distance(body->CollisionCollider->ClosestPoint(world), world) - ship->Radius;
                if (d < clearance) clearance = d, closest = Format(", {0} hull {1} m off", body->GetUnitClass() ? body->GetUnitClass()->GetClassName(true) : std::string("?"), Format("{0:0.0}", d));
            }
        }
        // Placeholders go by argument number, not by place: {9} is `closest`, passed last but
        // printed right after the station's gap.
        text += Format(" [{0} ({1},{2}) {3} m/s slot {4} m, {5} {6} m{9}, path {7}{8}]",
                       ship->GetUnitClass() ? ship->GetUnitClass()->GetClassName(true) : std::string("?"), RoundToInt(at.x),
                       RoundToInt(at.z), Format("{0:0.0}", ship->GetCurrentSpeed()),
                       RoundToInt(Distance(fleet.GetPilotFleetFormationSectorPosition(*pilot), at)),
                       nearest && nearest->GetUnitClass() ? nearest->GetUnitClass()->GetClassName(true) : std::string("none"),
                       RoundToInt(gap), pilot->IsPathfindingToNavpoint() ? 1 : 0, ship->IsDocked() ? ", docked" : "", closest);
    }
    return text;
}

std::string SpellWatch::LongestJson() const { return Json(longest); }
std::string SpellWatch::OverLimitJson() const { return Json(overLimit); }

// Kept across scenes, it samples each frame's active sector once a second of play, with a watch of its own for each
// engine, since a new scenario brings a new one.
class SpellCounter : public Component {
    COMPONENT(SpellCounter, Component)

public:
    double Limit = 120;
    std::optional<SpellWatch> Watch;
    Ref<EngineKVO> WatchedEngine;
    double NextSample = 0;

protected:
    void OnUpdate() override {
        const Ref<EngineKVO> engine = EngineKVO::Instance();
        if (!engine) return;
        if (engine != WatchedEngine) {
            // SpellWatch holds a plain reference to its engine, so it has to be replaced along
            // with it. The longest times and counts start over too, so the summary covers the
            // current engine only.
            Watch.emplace(*engine, Limit, stderr);
            WatchedEngine = engine;
            // The new engine's clock may stand far below the old one's, and a kept NextSample
            // would hold off sampling until it caught up.
            NextSample = 0;
        }
        if (engine->ScenarioElapsedTime < NextSample) return;
        // Counted from this frame's time, so a long frame is followed by one sample, not several:
        // after one at 10.02 the next falls in the first frame at or past 11.02.
        NextSample = engine->ScenarioElapsedTime + 1;
        Watch->Sample();
    }
};

DESCRIBE(SpellCounter) {}

void WatchSpells(double limit) {
    // A second counter would describe the same spells again.
    if (Scenes::FindComponent<SpellCounter>()) return;
    const Ref<SceneObject> object = SceneObject::Create("SpellCounter");
    Scenes::KeepAcrossScenes(*object);
    // OnUpdate copies Limit into the watch when it makes one, so a later change would not reach a
    // watch already running.
    object->AddComponent<SpellCounter>()->Limit = limit;
}

std::string DescribeSpells() {
    const Ref<SpellCounter> counter = Scenes::FindComponent<SpellCounter>();
    // The watch is missing until the first update that finds an engine, so the text can be empty
    // even after WatchSpells.
    if (!counter || !counter->Watch) return {};
    return Format("spells: longest {0}, over the limit {1}", counter->Watch->LongestJson(), counter->Watch->OverLimitJson());
}
