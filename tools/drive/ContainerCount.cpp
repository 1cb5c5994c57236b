/*
 * Sums up the active sector's cargo containers and the player's tractor ships in one line of text.
 * DescribeLooseContainers reads the game afresh at each call, first going over the player's ships
 * to learn which have room and how far they reach, then measuring each container against them.
 * LogLooseContainers sets up a component that outlives scene changes and prints that same line
 * whenever enough scenario time has passed.
 */
#include "drive/ContainerCount.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <regex>

#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoBayItem.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/UnitComponents/Turrets/TractorTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Text/Strings.h"

namespace {

// Kept across scenes, it writes the count on the error stream at an interval of play, in a script's frames and in
// a real window's after the script is done alike.
class ContainerLogger : public Component {
    COMPONENT(ContainerLogger, Component)

public:
    double Interval = 30;  // seconds of play

protected:
    void OnUpdate() override {
        const Ref<EngineKVO> engine = EngineKVO::Instance();
        if (!engine || engine->ScenarioElapsedTime < next) return;
        // The wait runs from the frame that reported, not from the time it was due: with an
        // interval of 30, a report at 30.4 s makes the next one due at 60.4 s, and a long frame
        // gives one report, not several.
        next = engine->ScenarioElapsedTime + Interval;
        std::fprintf(stderr, "%s\n", DescribeLooseContainers().c_str());
        std::fflush(stderr);
    }

private:
    double next = 0;
};

DESCRIBE(ContainerLogger) {}

}  // namespace

void LogLooseContainers(double interval) {
    Ref<ContainerLogger> logger = Scenes::FindComponent<ContainerLogger>();
    if (!logger) {
        const Ref<SceneObject> object = SceneObject::Create("ContainerLogger");
        Scenes::KeepAcrossScenes(*object);
        logger = object->AddComponent<ContainerLogger>();
    }
    // A logger that already exists is reused, so a second call changes only the interval, and that
    // takes effect after the report already due.
    logger->Interval = interval;
}

std::string DescribeLooseContainers() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine) return "containers: no game";
    const Ref<Sector> sector = engine->GetActiveSector();
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    // Without a player this is null: the ship figures stay 0 and no container counts as his, but
    // the sector's containers are still counted.
    const Ref<Faction> ours = player ? player->GetFaction() : nullptr;
    if (!sector) return "containers: no active sector";

    // The player's ships in the sector, and which of them have room for more.
    std::vector<std::pair<Vector3, float>> withRoom;  // where, and how far its tractor reaches
    const Ref<Unit> flown = engine->GetPlayerUnit();
    float fromPlayer = std::numeric_limits<float>::max();
    int ships = 0, full = 0;
    std::vector<std::string> orders;  // what each fleet of them is doing, once a fleet
    long ore = 0, load = 0, capacity = 0;
    if (ours)
        for (const Ref<Unit>& unit : ours->GetUnits()) {
            if (!unit || unit->GetUnitType() != UnitType::Ship || unit->GetSector() != sector) continue;
            const Ref<CargoBayComponent> hold = unit->GetCargoBayComponent();
            // The ship the player flies is left out of all the ship totals; it serves only as the
            // point the others' distances are measured from.
            if (!hold || !unit->GetComponents() || !unit->GetComponents()->GetTractorTurret() || unit == flown)
                continue;
            ++ships;
            if (const Ref<Fleet> fleet = UnitExtensions::GetFleet(*unit); fleet && fleet->GetActiveOrder()) {
                // The status text carries markup, so tags are cut out: "<b>Idle</b>" becomes
                // "Idle".
                const std::string order =
                    std::regex_replace(fleet->GetActiveOrder()->GetStatusText(ours), std::regex("<[^>]*>"), "");
                // Entries are compared by their text, so two fleets with the same status share
                // one.
                if (std::ranges::find(orders, order) == orders.end()) orders.push_back(order);
            }
            if (flown && flown->GetSector() == sector)
                fromPlayer = std::min(fromPlayer, Distance(flown->GetSectorPosition(), unit->GetSectorPosition()));
            // Each ship is rounded before summing, so two loads of 10.4 add up to 20, not 21.
            load += std::lround(hold->GetLoad());
            capacity += std::lround(hold->GetCapacity());
            for (const CargoBayItem& item : hold->GetCargos())
                if (item.cargoClass && item.cargoClass->IsOre) ore += item.Quantity;
            // Less than one whole unit of space counts as full: a ship with 0.6 free adds nothing
            // to the reach checked below.
            if (hold->GetFreeSpace() >= 1)
                withRoom.emplace_back(unit->GetSectorPosition(),
                                      unit->GetComponents()->GetTractorTurret()->GetTurretClass()->MaxFiringRange);
            else
                ++full;
        }

    const double now = engine->ScenarioElapsedTime;
    int loose = 0, theirs = 0, theirQuantity = 0, held = 0, older = 0, beyondReach = 0;
    double oldest = 0;
    for (const Ref<Unit>& unit : sector->GetUnitsByType(UnitType::Cargo)) {
        const Ref<Cargo> cargo = unit->CargoComponent;
        if (!cargo) continue;
        ++loose;
        if (ours && unit->GetFaction() == ours) {
            ++theirs;
            theirQuantity += cargo->Quantity;
        }
        // The double negation turns the reference into 0 or 1 so that it can be added up.
        held += !!unit->GetTractorer();
        const double age = now - cargo->GetSpawnTime();
        oldest = std::max(oldest, age);
        // Exactly 60 s is not yet older; 60.1 s is.
        older += age > 60;
        // A container counts here when no ship with room is near enough, so if withRoom is empty
        // every container does. One 400 m from a ship reaching 500 m does not.
        beyondReach += std::ranges::none_of(withRoom, [&](const std::pair<Vector3, float>& ship) {
            return Distance(ship.first, unit->GetSectorPosition()) <= ship.second;
        });
    }
    // The placeholders go by argument number, not by their order in the text: {15} is
    // theirQuantity though it follows {3}. Add a new argument at the end, or renumber the rest.
    return Format(
        "containers at {0:N0} s in {1}: {2} loose, {3} of the player's holding {15}, {4} held by a tractor, {5} older "
        "than 60 s (oldest {6:N0} s), {7} beyond the tractors of his ships with room; his {8} ships "
        "with a tractor hold {9} of {10} ({11} ore), {12} full, the nearest {14:N0} m from his own; {13} credits; "
        "{16}",
        now, sector->Name, loose, theirs, held, older, oldest, beyondReach, ships, load, capacity, ore, full,
        ours ? ours->GetCredits() : 0, fromPlayer, theirQuantity,
        orders.empty() ? std::string("no order") : Strings::Join(orders, "; "));
}
