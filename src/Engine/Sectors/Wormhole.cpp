/*
 * Links a gate to its destination, places and names it, and retargets unstable gates. The
 * destination is derived: changes to the manual sector or the target gate go through
 * UpdateActualTargetScene, which swaps the neighbour link in the gate's own sector. Init must come
 * first, since the gate finds its sector through its unit. For unstable gates,
 * UpdateUnstableWormhole waits for the due time, then scores the sectors, picks an exit and clears
 * what factions know of the gate.
 */
#include "Engine/Sectors/Wormhole.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Diagnostics/EngineDebugInfo.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorNeighbour.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Rules/UnstableWormholeSettings.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Math/Geometry.h"
#include "Math/Random.h"

namespace {

constexpr float UnstableExitClearance = 200;
constexpr float UnstableExitGateDistanceMultiplier = 1.15f;

// Searches the scene parents and not the unit, so it also works on a gate that has not been
// through Init.
Ref<Sector> SectorAbove(Ref<Wormhole> gate) { return gate ? gate->GetComponentInParent<Sector>() : nullptr; }

}  // namespace

// The actual target sector is not among the fields; InitGateTargets works it out from these.
DESCRIBE(Wormhole) {
    schema.Fields(FIELD(TargetGate), FIELD(IsUnstable), FIELD(DistanceMultiplier), FIELD(ManualTargetSectorPosition),
                  FIELD(ManualTargetRotation), FIELD(manualTargetSector));
}

void Wormhole::Init(Unit& owner) {
    unit = owner;
    owner.GetDestructable()->IsInvulnerable = true;
    owner.GetDestructable()->AllowDestruction = false;
}

Ref<Sector> Wormhole::GetSector() const { return unit ? unit->GetSector() : nullptr; }

Ref<Sector> Wormhole::CalcTargetSector() const {
    if (manualTargetSector) return manualTargetSector;
    return TargetGate ? TargetGate->GetSector() : nullptr;
}

void Wormhole::SetActualTargetSector(Ref<Sector> value) {
    // An equal value returns before any linking, so the gate should be in its sector by the time
    // its target is first set. Otherwise the target is stored without a link, and setting it again
    // adds none.
    if (value == actualTargetSector) return;
    const Ref<Sector> oldTarget = std::exchange(actualTargetSector, value);
    const Ref<Sector> sector = GetSector();
    if (!sector) return;
    // The old link goes before the new one is added, so the gate does not stand for two neighbours
    // at once.
    sector->RemoveNeighbor(oldTarget, this);
    if (value) sector->AddNeighbor(*value, *this);
}

void Wormhole::SetManualTargetSector(Ref<Sector> value) {
    if (value == manualTargetSector) return;
    manualTargetSector = value;
    UpdateActualTargetScene();
}

void Wormhole::UpdateActualTargetScene() { SetActualTargetSector(CalcTargetSector()); }

void Wormhole::InitGateTargets() {
    UpdateActualTargetScene();
    if (TargetGate) OnTargetGateChanged();
}

void Wormhole::OnTargetGateChanged() {
    // The target gate's sector is read through its unit, so that unit is initialised before the
    // destination is worked out.
    if (TargetGate) TargetGate->GetComponent<Unit>()->InitAndFindParents();
    UpdateActualTargetScene();
}

bool Wormhole::IsEnterable() const { return unit && unit->IsValidAndNotDestroyed() && actualTargetSector; }

void Wormhole::ValidateTargetGate() const {
    if (TargetGate == this) Log::Error("My Target gate is myself!");
    // A target gate that has no target of its own passes; only one that points at a third gate is
    // reported.
    if (TargetGate && TargetGate->TargetGate && TargetGate->TargetGate != this)
        Log::Error("My Target gate does not point back to me");
}

Vector3 Wormhole::GetExitPosition(float distanceFromTargetGate) const {
    // Without a target gate there is no facing to step along, so the distance is ignored and the
    // manual exit is used as it is.
    if (!TargetGate) return ManualTargetSectorPosition;
    return TargetGate->unit->GetSectorPosition() + TargetGate->GetObject().GetForward() * distanceFromTargetGate;
}

Vector3 Wormhole::GetTargetSectorPosition() const { return GetExitPosition(0); }

Vector3 Wormhole::GetTargetGatePosition() const {
    return TargetGate ? TargetGate->unit->GetSectorPosition() : ManualTargetSectorPosition;
}

Vector3 Wormhole::GetSafeTargetSectorPosition(float entererRadius) const {
    // Adding the radius brings larger ships out farther ahead of the gate.
    return GetExitPosition(GameSettings::Current().JumpGateExitDistance + entererRadius);
}

Vector3 Wormhole::GetSafeTargetSectorPositionWithExitDistanceMultiplier(float multiplier) const {
    return GetExitPosition(GameSettings::Current().JumpGateExitDistance * multiplier);
}

Vector3 Wormhole::GetTargetWorldPosition() const {
    // Needs an actual target sector, which IsEnterable checks for.
    return actualTargetSector->ToWorldPosition(GetTargetSectorPosition());
}

Quaternion Wormhole::GetTargetRotation() const {
    return TargetGate ? TargetGate->GetObject().GetRotation() : Euler(ManualTargetRotation);
}

void Wormhole::AutoTransformGate(bool position, bool rotate) {
    AutoTransformGate(*GetSector(), *EngineKVO::Instance()->GetWorld(), position, rotate);
}

void Wormhole::AutoTransformGate(const Sector& sector, const WorldBase& world, bool position, bool rotate) {
    AutoTransformGate(sector.GetActualGateDistance(world) * DistanceMultiplier, position, rotate);
}

void Wormhole::AutoTransformGate(float gateDistance, bool position, bool rotate) {
    const Ref<Sector> from = SectorAbove(this);
    const Ref<Sector> to = SectorAbove(TargetGate);
    // Only a stable gate with a sector at both ends is moved; the rest keep their transform.
    if (IsUnstable || !from || !to) return;

    // Sectors at the same map position give no direction to normalise, so forward stands in.
    const Vector3 direction = Approximately(from->MapPosition, to->MapPosition)
                                  ? Axis::Forward
                                  : Normalized(to->MapPosition - from->MapPosition);
    if (position) GetObject().SetLocalPosition(direction * gateDistance);
    // The gate faces back to the centre. With the neighbour along +X and a distance of 1000 it
    // sits at (1000, 0, 0) looking along -X, so an arrival 100 ahead of it appears at (900, 0, 0).
    if (rotate) GetObject().SetRotation(LookRotation(-direction));
}

std::string Wormhole::GetEditorName() const { return GetEditorName(SectorAbove(this), SectorAbove(TargetGate)); }

std::string Wormhole::GetEditorName(Ref<Sector> sector, Ref<Sector> targetSector) const {
    const auto nameOf = [](Ref<Sector> named) { return named ? named->Name : "NULL"; };
    return Format("Wormhole_{0}_{1}_to_{2}", GetComponent<Unit>()->GetUniqueId(), nameOf(sector),
                  IsUnstable ? "Unstable" : nameOf(targetSector));
}

void Wormhole::AutoNameObject() { GetObject().SetName(GetEditorName()); }

std::string Wormhole::GetFriendlyName(bool shortName) const {
    if (IsUnstable) return "Unstable Wormhole " + unit->GetDesignation();
    if (!actualTargetSector) return "Wormhole";
    return shortName ? actualTargetSector->Name : "Wormhole to " + actualTargetSector->Name;
}

std::string Wormhole::GetUnexploredName() const { return "Wormhole " + unit->GetDesignation(); }

bool Wormhole::SectorCanTargetOtherSectorWithUnstableWormhole(const Sector& sector, const Sector& otherSector) {
    // Both directions are tested, since each sector keeps its own list of neighbours and a link
    // may be present on one side only.
    return !sector.IsNeighbourOfIncludingUnstable(otherSector) && !otherSector.IsNeighbourOfIncludingUnstable(sector) &&
           sector.GetJumpDistanceTo(otherSector) > 1;
}

// Favours poorly connected sectors on the rim of the map, in directions where the source has no other gate.
float Wormhole::ScoreUnstableWormholeTargetSector(const Sector& sourceSector, const Sector& sector) const {
    float score = -1.5f * static_cast<float>(sector.GetNeighbours().size());
    if (&sector == &sourceSector || sector.IsNeighbourOfIgnoringUnstable(sourceSector)) score -= 20;
    score += 5 * sector.GetDistanceFromUniverseCenter01();
    // Cubing keeps the random bonus small for most draws: 0.5 adds 0.625, and only a draw near 1
    // adds close to 5.
    score += 5 * std::pow(Random::Value(), 3.f);

    const Vector3 direction = Normalized(sector.MapPosition - sourceSector.MapPosition);
    for (const SectorNeighbour& neighbour : sourceSector.GetNeighbours()) {
        // This gate's present link is about to be replaced, so it does not count against any
        // direction.
        if (neighbour.ConnectingGate == this) continue;
        const float alignment = Dot(Normalized(neighbour.ConnectingGate->GetObject().GetLocalPosition()), direction);
        // An alignment of 0.5 is 60 degrees, and wider gaps cost nothing. At 0.8 the penalty is
        // 40, far more than the random bonus can make up.
        if (alignment > 0.5f) score -= 50 * alignment;
    }
    return score;
}

Ref<Sector> Wormhole::ChooseUnstableTarget() const {
    const Sector& source = *GetSector();
    Ref<Sector> best;
    // Scores are often negative, so the search starts from the lowest float to let the first
    // eligible sector win.
    float bestScore = -MaxFloat;
    for (const Ref<Sector>& candidate : EngineKVO::Instance()->GetSectors()) {
        if (!SectorCanTargetOtherSectorWithUnstableWormhole(source, *candidate)) continue;
        const float score = ScoreUnstableWormholeTargetSector(source, *candidate);
        // Equal scores replace the best, so the later sector wins a tie.
        if (score < bestScore) continue;
        best = candidate;
        bestScore = score;
    }
    return best;
}

void Wormhole::LeadToRandomPlaceIn(Sector& target) {
    const Vector3 direction = Geometry::RandomXZUnitVector();
    // With a gate distance of 1000 and a draw of 0.5, the exit is sought 575 from the centre.
    const float distance = target.GetActualGateDistance() * UnstableExitGateDistanceMultiplier * Random::Value();
    ManualTargetSectorPosition = PhysicsNonOverlappingPositionFinder::FindSectorPosition(
        target, direction * distance, UnstableExitClearance, GameController::Instance()->NonOVerlappingUnitsMask);
    ManualTargetRotation = {0, Random::Value() * 360, 0};
    // The target gate must be cleared, because GetExitPosition prefers it to the manual position
    // just set.
    TargetGate = {};
    SetManualTargetSector(target);
}

void Wormhole::RandomizeTarget() {
    // When no sector is eligible the old destination stays, but faction intel is still removed and
    // the caller still sets a new due time.
    if (const Ref<Sector> target = ChooseUnstableTarget()) LeadToRandomPlaceIn(*target);
    RemoveAllFactionIntelOfWormholeEntry();
    OnTargetGateChanged();
}

void Wormhole::RandomizeTargetAndSetNextChangeTime() {
    RandomizeTarget();
    const UnstableWormholeSettings& settings = *GameSettings::Current().unstableWormholeSettings;
    nextUnstableChgTargetTime =
        EngineKVO::Instance()->ScenarioElapsedTime +
        Random::Range(settings.MinTimeBeforeDestinationChange, settings.MaxTimeBeforeDestinationChange);
}

void Wormhole::UpdateUnstableWormhole() {
    EngineKVO& engine = *EngineKVO::Instance();
    // The due time starts at 0, so unless one has been set, a gate picks a destination at its
    // first update after scenario time 0.
    if (nextUnstableChgTargetTime >= engine.ScenarioElapsedTime) return;
    ++engine.DebugInfo->NumUnstableWormholesChangedTarget;
    RandomizeTargetAndSetNextChangeTime();
}

void Wormhole::RemoveAllFactionIntelOfWormholeEntry() {
    for (const Ref<Faction>& faction : EngineKVO::Instance()->GetFactions())
        if (faction && faction->Intel) faction->Intel->RemoveWormholeEntry(*this);
}
