#include "drive/CrashWatch.h"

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
#include "Platform/Scene/Scenes.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Strings.h"

void CrashWatch::OnCollision(const Collision& collision) {
    if (!Tally) return;
    const Ref<Unit> ship = GetObject().GetComponent<Unit>();
    const Ref<Unit> other = collision.Other ? collision.Other->GetObject().GetComponentInParent<Unit>() : nullptr;
    const bool station = other && other->GetUnitType() == UnitType::Station;
    // Two watched ships each see their contact: it is counted once, by one of them.
    if (other && other->GetUnitType() == UnitType::Ship && other->GetObject().GetComponent<CrashWatch>() &&
        &other->GetObject() < &GetObject())
        return;
    const bool ships = other && other->GetUnitType() == UnitType::Ship;
    ++(station ? Tally->withStations : ships ? Tally->withShips : Tally->withOther);
    if (ships && ship && UnitExtensions::GetFleet(*ship) &&
        UnitExtensions::GetFleet(*ship) == UnitExtensions::GetFleet(*other))
        ++Tally->withinFleets;
    if (!station || Tally->logged >= Tally->toLog || !ship) return;
    ++Tally->logged;
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(*ship);
    const Ref<ActiveFleetOrder> order = fleet ? fleet->GetActiveOrder() : nullptr;
    Ref<NpcPilot> pilot;
    if (fleet)
        for (const Ref<NpcPilot>& candidate : fleet->GetNpcPilots())
            if (candidate->GetCurrentUnit() == ship) pilot = candidate;
    const Ref<FleetOrder> fleetOrder = order ? order->GetFleetOrder() : nullptr;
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
    tally->activeSeconds += frameSeconds;
    for (const Ref<Unit>& ship : sector->GetUnitsByType(UnitType::Ship)) {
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
    if (std::shared_ptr<CrashTally> tally = FindCrashCount()) return tally;
    const Ref<SceneObject> object = SceneObject::Create("CrashCounter");
    Scenes::KeepAcrossScenes(*object);
    return object->AddComponent<CrashCounter>()->Tally;
}

std::string DescribeCrashes(const CrashTally& tally) {
    return Format("contacts over {0} s of play: {1} with stations, {2} between ships ({3} of one fleet), {4} other",
                  RoundToInt(tally.activeSeconds), tally.withStations, tally.withShips, tally.withinFleets,
                  tally.withOther);
}
