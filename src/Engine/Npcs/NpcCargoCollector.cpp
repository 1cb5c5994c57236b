#include "Engine/Npcs/NpcCargoCollector.h"

#include <limits>

#include "Engine/Application/GameController.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/CollectCargoHelper.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/UnitComponents/Turrets/TractorTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Math/Random.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "Platform/Physics/Rigidbody.h"

namespace {

constexpr float RequiredFreeSpaceUnitsToSearch = 1;
constexpr float CargoScanLeadSeconds = 1.5f;

bool IsCargoAfloat(Ref<Cargo> cargo) { return cargo && cargo->GetUnit() && cargo->GetUnit()->IsValidAndNotDestroyed(); }

// A container is scored each frame of normal play; a frame of faster time stands for as many of those, or a pilot
// would take ever longer in play to choose among a heap of containers than its lasers take to make one.
int ScoringBudget() { return std::max(1, static_cast<int>(std::lround(Time::GetScale()))); }

}  // namespace

void NpcCargoCollector::Update() {
    if (bestCargoToCollect && npc->HasComponentUseCooldownTimeExpired()) FireTurretIfAble();
    if (!cargoTargetQueue.empty()) {
        for (int budget = ScoringBudget(); budget > 0 && !cargoTargetQueue.empty(); --budget) ContinueScoringCache();
        return;
    }
    if (Time::Now() <= nextCheckTime) return;
    if (GetTractor() && IsReadyToStartSearching()) PerformScan();
    nextCheckTime = Time::Now() + DrawCheckInterval();
}

double NpcCargoCollector::GetIdleUntil() const {
    // A chosen container that is gone stays gone, and only Update chooses or queues another.
    return cargoTargetQueue.empty() && !bestCargoToCollect ? nextCheckTime : std::numeric_limits<double>::lowest();
}

Ref<TractorTurretComponent> NpcCargoCollector::GetTractor() const {
    const Ref<UnitComponentHolder> ship = npc->GetCurrentUnitComponents();
    return ship ? ship->GetTractorTurret() : nullptr;
}

bool NpcCargoCollector::IsReadyToStartSearching() const {
    return HasRoomToSearch(*npc->GetCurrentUnit()->GetCargoBayComponent());
}

bool NpcCargoCollector::HasRoomToSearch(const CargoBayComponent& hold) {
    return hold.GetFreeSpace() >= RequiredFreeSpaceUnitsToSearch;
}

float NpcCargoCollector::DrawCheckInterval() const {
    if (npc->IsInCombat() && Random::Value() < 0.25f) return Random::Range(2.0f, 8.0f);
    const PerformanceSettings& settings = *GameSettings::Current().performanceSettings;
    return npc->BySkill(settings.MinNpcCargoCollectorCheckInterval, settings.MaxNpcCargoCollectorCheckInterval);
}

void NpcCargoCollector::PerformScan() {
    bestCargoToCollect = {};
    bestCargoToCollectScore.reset();
    cargoTargetQueue.clear();
    const TractorTurretComponent& tractor = *GetTractor();
    if (!tractor.IsReadyToFireIgnoringTarget()) return;

    const Ref<Sector> sector = npc->GetSector();
    const PhysicsSpace& space = sector->GetPhysicsSpace();
    const LayerMask cargoLayer = GameController::Instance()->CargoLayer;
    // Most sectors hold no container at all, and asking that first spares working out where the tractor is, through
    // every node above it, each a line of memory apart in a sector gone cold.
    if (!space.HoldsAnyOf(cargoLayer)) return;
    const Ref<Rigidbody> body = sector->IsActive() ? npc->GetUnitRigidBody() : nullptr;
    const Vector3 centre =
        tractor.GetObject().GetPosition() + (body ? body->GetVelocity() * CargoScanLeadSeconds : Vector3());
    for (const Ref<Collider>& collider :
         space.OverlapSphere(centre, tractor.GetTurretClass()->MaxFiringRange, cargoLayer)) {
        const Ref<Unit> unit = collider->GetComponent<Unit>();
        if (unit && IsCargoAfloat(unit->CargoComponent) && unit->GetSector() == sector && !unit->GetTractorer())
            cargoTargetQueue.push_back(unit->CargoComponent);
    }
}

void NpcCargoCollector::ContinueScoringCache() {
    const Ref<Cargo> cargo = cargoTargetQueue.front();
    cargoTargetQueue.erase(cargoTargetQueue.begin());
    const std::optional<float> score = ScorePotentialTarget(cargo);
    if (score > bestCargoToCollectScore || (score && score == bestCargoToCollectScore && IsNearer(cargo))) {
        bestCargoToCollect = cargo;
        bestCargoToCollectScore = score;
    }
    if (cargoTargetQueue.empty()) FireTurretIfAble();
}

// Of containers a pilot wants as much, the nearer: the pilots of a fleet weigh the same containers in the same order,
// and each taking the first of a heap sent all their beams after one container.
bool NpcCargoCollector::IsNearer(Ref<Cargo> cargo) const {
    if (!IsCargoAfloat(bestCargoToCollect)) return true;
    const Vector3 ship = npc->GetCurrentUnit()->GetSectorPosition();
    return Distance(cargo->GetUnit()->GetSectorPosition(), ship) <
           Distance(bestCargoToCollect->GetUnit()->GetSectorPosition(), ship);
}

// A container another tractor took hold of while the queue was being weighed is no more to be had than one it held at
// the look.
std::optional<float> NpcCargoCollector::ScorePotentialTarget(Ref<Cargo> cargo) const {
    if (!IsCargoAfloat(cargo) || IsHeldByAnother(*cargo)) return std::nullopt;
    const float reactionTime = npc->BySkill(2, 1);
    if (cargo->Expires && npc->GetEngine()->ScenarioElapsedTime - cargo->GetSpawnTime() < reactionTime)
        return std::nullopt;

    // A container of a class that a damaged save named and the game lacks holds nothing to take.
    const Ref<CargoClass> cargoClass = cargo->GetCargoClass();
    if (!cargoClass) return std::nullopt;
    const int available =
        std::min(cargo->Quantity, npc->GetCurrentUnit()->GetCargoBayComponent()->GetFreeSpaceFor(*cargoClass));
    if (available < 1) return std::nullopt;
    const float score =
        npc->ScoreCargoToCollect(*cargo->GetUnit(), *cargoClass, available,
                                 CollectCargoHelper::CalculateCargoOwnership(*cargo, npc->GetFaction()));
    return score > 0 ? std::optional(score) : std::nullopt;
}

bool NpcCargoCollector::IsHeldByAnother(const Cargo& cargo) const {
    const Ref<TractorTurretComponent> holder = cargo.GetUnit()->GetTractorer();
    return holder && holder != GetTractor();
}

void NpcCargoCollector::FireTurretIfAble() {
    const Ref<TractorTurretComponent> tractor = GetTractor();
    if (!tractor || !IsCargoAfloat(bestCargoToCollect)) return;
    const Unit& ship = *npc->GetCurrentUnit();
    const Ref<Unit> container = bestCargoToCollect->GetUnit();
    const Ref<CargoClass> cargoClass = bestCargoToCollect->GetCargoClass();
    if (container->GetSector() != ship.GetSector() || !cargoClass || IsHeldByAnother(*bestCargoToCollect) ||
        ship.GetCargoBayComponent()->GetFreeSpaceFor(*cargoClass) <= 0)
        return;
    if (ship.IsInActiveSector() ? tractor->IsReadyToFireIgnoringTarget() : tractor->IsReadyToFire(container))
        tractor->Fire(container);
}
