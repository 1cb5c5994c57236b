/*
 * Controls which sector is live and carries the player from one sector to another. A jump starts
 * in TryStartSectorTransition, which saves the time scale and invulnerability, pauses, clears the
 * active sector and records the passage in state->sectorTransitionInfo. FinishSectorTransition
 * then places the unit, activates the target sector and restores what was saved, either at once or
 * when the wormhole animation reports its end. Both halves go through SetActiveSector, which keeps
 * fleets, units, backdrop and effects in step with activeSector. The remaining methods answer
 * questions about the sector map, with jump counts cached per pair of sectors.
 */
#include "Engine/Core/EngineKVO.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Application/GameController.h"
#include "Engine/Application/PlayerOptions.h"
#include "Engine/Audio/EngineAmbientSoundManager.h"
#include "Engine/Backdrop/ActiveSectorData.h"
#include "Engine/Cameras/HudCamera.h"
#include "Engine/Core/EngineKVO.Modules.h"
#include "Engine/Core/EngineKVO.State.h"
#include "Engine/Core/IGameView.h"
#include "Engine/FX/CustomParticles.h"
#include "Engine/FX/EnginePooler.h"
#include "Engine/FX/ShieldHitRenderer.h"
#include "Engine/FX/WormholeAnimator.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/GasClouds/GasCloudController.h"
#include "Engine/GasClouds/GasCloudHelper.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Player/GamePlayerStats.h"
#include "Engine/Player/IFlightView.h"
#include "Engine/Player/INotices.h"
#include "Engine/SaveGame/AutoSaveSettings.h"
#include "Engine/Scenario/ICinematics.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorPositioner.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/UniverseBoundsSettings.h"
#include "Engine/Speech/SpeechModel.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Math/Ray.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/LineRenderer.h"
#include "Platform/Scene/Port.h"
#include "Platform/Scene/SceneObject.h"
#include "Utils/Helper.h"
#include "Utils/LogWrapper.h"

namespace {

bool IsWormholeAnimationEnabled() { return GameController::Instance()->playerOptions->Video_WormholeAnimationEnabled; }

// Factions without an AI or a ranking system, freelancers and factions of a non-AI type keep the
// ranks they have. For the others the most powerful fleet is cached afresh before the ranks are
// assigned.
void ReassignPilotRanks(Faction& faction) {
    const Ref<FactionAIBase> ai = faction.GetFactionAI();
    if (!ai || faction.IsFreelancer() || !faction.IsAIFactionType() || !faction.pilotRankingSystem) return;
    ai->CacheMostPowerfulFleet();
    ai->AssignAllPilotRanks(true);
}

// A passage without a wormhole moves the unit directly and drops its forces and control inputs, so
// that it does not carry its old motion into the new sector.
void PlaceTraveller(const SectorTransitionInfo& transition) {
    Unit& unit = *transition.WormholeUserUnit;
    if (transition.wormhole) {
        unit.EnterWormhole(*transition.wormhole);
    } else {
        unit.SetSector(transition.TargetSector);
        unit.RemoveForcesAndControlInputs();
    }
    // The manual position and rotation come last because they override the placement made above,
    // also when a wormhole was used.
    if (transition.ManualTargetSectorPosition)
        unit.GetObject().SetLocalPosition(*transition.ManualTargetSectorPosition);
    if (transition.ManualTargetLocalRotation) unit.GetObject().SetLocalRotation(*transition.ManualTargetLocalRotation);
}

// A missing active unit costs only the push out of the gate and a logged warning; the arrival
// itself goes on.
void LaunchTraveller(Unit& unit) {
    if (const Ref<ActiveUnit> activeUnit = unit.GetActiveUnit())
        activeUnit->PropelFromWormhole();
    else if (LogWrapper::LogMsgs)
        Log::Warning("Expecting player unit to have active unit on jump gate exit");
    if (!unit.IsActiveInEngine()) return;
    // Inactive children are included because the trails to be switched on may be switched off at
    // this point, and a search of active children would miss them.
    for (const auto& trail : unit.GetComponentsInChildren<TrailRenderer>(Inactive::Include))
        trail->GetObject().SetActive(true);
}

}  // namespace

// An empty sector is valid and means that no sector is active. A jump from A to B therefore passes
// through here twice, A to none and none to B, and listeners of ActiveSectorChanged get two
// events, the second with an empty previous sector.
void EngineKVO::SetActiveSector(Ref<Sector> sector) {
    if (sector == activeSector) return;
    // The member changes before anything is refreshed, so that all code called from here on
    // already sees the new sector. The old one is kept for its own refresh and for the event.
    const Ref<Sector> previous = std::exchange(activeSector, sector);
    ClearSectorPresentation(static_cast<bool>(previous));
    if (LogWrapper::LogMsgs) Log::Info("{0}: changing active sector from {1} to {2}", *this, previous, sector);

    SectorPositioner::PositionSectors(sectors, *GetGameSettings().universeBoundsSettings);
    for (const Ref<Fleet>& fleet : fleets) {
        if (fleet) fleet->RefreshIsInActiveSector();
    }
    // Both sectors need the refresh: the units of the old one have just lost their place in the
    // active sector, and those of the new one have gained it.
    if (previous) previous->RefreshSectorUnitsActive();
    if (sector) sector->RefreshSectorUnitsActive();
    activeSectorData->OnSectorChanged();
    EnvironmentController->UpdateImmediate();
    SetCameraParticleSystemsActive(static_cast<bool>(sector));

    modules->Wrecks.Trim();
    modules->WormholeEntries.Trim();
    if (sector) {
        GasCloudHelper::FindGasCloudForUnitsInSector(*sector);
        if (localPlayer && localPlayer->GetStats()) localPlayer->GetStats()->AddVisitedSector(*sector);
    }
    for (const Ref<Faction>& faction : factions) ReassignPilotRanks(*faction);
    if (hudCamera) hudCamera->ResetOrientation();
    // Raised last, so listeners find fleets, units, backdrop and pilot ranks already brought up to
    // date.
    ActiveSectorChanged(*this, previous);
}

// With no sector active before, the pooled objects and ambient sounds are left alone. The gas
// cloud, shield hits and the flight view's scan, auto turn and speech requests are cleared in
// either case.
void EngineKVO::ClearSectorPresentation(bool hadActiveSector) {
    if (hadActiveSector) {
        Pooler->ReturnAllObjectsToPool();
        AmbientSoundManager->Clear();
    }
    EnvironmentController->ClearGasCloud();
    if (shieldHitRenderer) shieldHitRenderer->Clear();
    const Ref<IFlightView> view = Port<IFlightView>::Get();
    if (!view) return;
    view->ForgetScan();
    view->StopAutoTurn();
    if (const Ref<SpeechModel> speech = view->GetSpeech()) speech->ClearRequests();
}

void EngineKVO::SetActiveSceneToPlayerUnit() {
    const Ref<Sector> sector = GetLocalUnitSector();
    if (LogWrapper::LogMsgs && sector != activeSector) Log::Info("Engine setting scene to player scene: {0}", sector);
    SetActiveSector(sector);
}

void EngineKVO::SetAllScenesActive(bool active) {
    for (const Ref<Sector>& sector : sectors) sector->GetObject().SetActive(active);
}

// This only switches sectors off and does not switch the active one on. With no active sector,
// every sector is switched off.
void EngineKVO::DeactivateInactiveScenes() {
    for (const Ref<Sector>& sector : sectors) {
        if (sector != activeSector) sector->GetObject().SetActive(false);
    }
}

void EngineKVO::SetCameraParticleSystemsActive(bool active) {
    for (const Ref<CustomParticles>& particles : cameraParticleSystems) {
        if (particles) particles->GetObject().SetActive(active);
    }
}

bool EngineKVO::AllowPlayerEnterGate() const { return world && world->GetObjectiveState() == ScenarioState::Playing; }

bool EngineKVO::IsShowingJumpGateAnimation() const { return state->sectorTransitionInfo.has_value(); }

// The cooldown comparison is strict: with NextAllowedPlayerGateEntry at 105, entry is still
// refused at 105 and allowed just after it.
bool EngineKVO::CanPlayerEnterWormholeAutomatically() const {
    return !state->sectorTransitionInfo && IsPlayerPilot() && AllowPlayerEnterGate() &&
           Time::Now() > NextAllowedPlayerGateEntry;
}

bool EngineKVO::CheckPlayerUnitWormholeCollision(Vector3 worldPosition, Vector3 forward, float checkDistance) {
    const Ref<Sector> sector = GetLocalUnitSector();
    if (!sector) return false;
    const auto hit = sector->GetPhysicsSpace().Raycast(Ray(worldPosition, forward), checkDistance,
                                                       GameController::Instance()->WormholeMask);
    // A collider without a Wormhole component is no special case here, since TryEnterWormhole
    // turns down an empty reference.
    return hit && TryEnterWormhole(hit->collider->GetComponent<Wormhole>());
}

bool EngineKVO::TryEnterWormhole(Ref<Wormhole> wormhole) {
    if (!wormhole || !CanPlayerEnterWormholeAutomatically()) return false;
    Unit& ship = *GetPlayerUnit();
    const Ref<Unit> gate = wormhole->GetUnit();
    if (!gate || !gate->IsValidAndNotDestroyed() || gate->GetSector() != ship.GetSector()) return false;
    if (LogWrapper::LogMsgs) Log::Info("Player entered wormhole {0}", wormhole);

    // With no active sector there is nothing on show to tear down, so the ship passes straight
    // through, with no transition record, pause or cooldown.
    if (!activeSector) {
        constexpr float ExitDistanceMultiplier = 2;
        ship.EnterWormhole(*wormhole, ExitDistanceMultiplier);
        return true;
    }
    if (!TryStartSectorTransition(ship, wormhole, wormhole->GetActualTargetSector())) return false;
    if (const Ref<ActiveUnit> activeUnit = ship.GetActiveUnit()) activeUnit->UpdateFxVisibility();
    // Set only after a transition was accepted, so a refused attempt does not delay the next one.
    // Without the animation the ship has already arrived by now; with it, the cooldown counts from
    // the entry.
    NextAllowedPlayerGateEntry = Time::Now() + GateEntryCoolDownTime;
    return true;
}

// The null test has to come first: while no sector is active, an empty target would equal
// activeSector and be reported as the wrong error.
bool EngineKVO::CanStartSectorTransition(Ref<Sector> targetSector) const {
    if (!targetSector)
        Log::Error("Target sector is null");
    else if (targetSector == activeSector)
        Log::Error("Can't transition into same sector");
    else if (state->sectorTransitionInfo)
        Log::Error("Cannot start wormhole transition. Transition already in progress");
    else
        return true;
    return false;
}

// Returns false, with nothing changed, when the transition is refused. True means it has started,
// and without the animation also that it has finished.
bool EngineKVO::TryStartSectorTransition(Unit& unit, Ref<Wormhole> wormhole, Ref<Sector> targetSector,
                                         std::optional<Vector3> targetSectorPosition,
                                         std::optional<Quaternion> targetLocalRotation) {
    if (!CanStartSectorTransition(targetSector)) return false;
    if (!wormhole && !(targetSectorPosition && targetLocalRotation))
        throw std::invalid_argument("A transition without a wormhole needs a position and a rotation");

    // Read before the arrival, because activating the target adds it to the player's visited
    // sectors and the notice of a discovery depends on the earlier answer.
    const bool wasDiscovered = HasPlayerDiscovered(*targetSector);
    const Ref<ICinematics> cinematics = Port<ICinematics>::Get();
    // Jumping while the intro cinematic is shown ends the intro, so the scenario is in play on
    // arrival.
    if (cinematics && cinematics->IsCinematicShown() && world->GetObjectiveState() == ScenarioState::Intro)
        world->SetObjectiveState(ScenarioState::Playing);
    invulnerableOnWormholeEntry = unit.GetDestructable() && unit.GetDestructable()->IsInvulnerable;
    if (const Ref<SpeechModel> speech = SpeechModel::OfFlightView()) speech->ClearRequests();
    if (const Ref<IGameView> view = Port<IGameView>::Get()) view->ClearScreens();
    // Taken before Pause(), so that the arrival restores the speed the player had: a scale of 2 is
    // saved here and set again at the end.
    timeScaleOnWormholeEntry = Time::GetScale();
    Pause();
    TrySetCameraSpectatorEnabled(false);
    TrySetHudCameraEnabled(false);

    const bool animated = IsWormholeAnimationEnabled() && WormholeAnimationPrefab;
    if (animated) StartWormholeAnimation();
    PreSectorChangeCleanup();
    // Recorded after the cleanup and before any finish. FinishSectorTransition reads it with
    // value(), which throws when the optional is empty, so the animation must not report its end
    // before this line.
    state->sectorTransitionInfo = {wormhole,     targetSector, unit, targetSectorPosition, targetLocalRotation,
                                   wasDiscovered};
    if (!animated) FinishSectorTransition();
    return true;
}

void EngineKVO::StartWormholeAnimation() {
    SceneObject& camera = GameController::Instance()->GetMainCamera()->GetObject();
    wormholeAnimator = Instantiate(*WormholeAnimationPrefab, camera.GetPosition(), camera.GetRotation(), camera);
    wormholeAnimator->AnimationFinished.Subscribe(*this, &EngineKVO::FinishSectorTransition);
}

void EngineKVO::PreSectorChangeCleanup() {
    const Ref<IFlightView> view = Port<IFlightView>::Get();
    if (view) view->StopAutoTurn();
    SetActiveSector({});
    if (view) view->SetVisible(false);
    // SetActiveSector({}) returns early when no sector was active and then leaves the particles as
    // they were; this call covers that case.
    SetCameraParticleSystemsActive(false);
}

void EngineKVO::FinishSectorTransition() {
    const SectorTransitionInfo transition = state->sectorTransitionInfo.value();
    Unit& unit = *transition.WormholeUserUnit;
    // The unit must be in the target sector before that sector becomes active, so that the refresh
    // of its units includes the traveller.
    PlaceTraveller(transition);
    SetActiveSector(transition.TargetSector);
    if (activeSector) activeSector->SeparateOverlappingShips();
    if (const Ref<IGameView> view = Port<IGameView>::Get()) view->ShowPlayerSituation();
    if (hudCamera->IsEnabled()) SnapHudCameraToTarget();
    LaunchTraveller(unit);

    EndWormholeAnimation();
    if (!transition.WasSectorDiscovered) Notices::Show(transition.TargetSector->Name + " sector discovered");
    if (LogWrapper::LogMsgs) Log::Info("Player arrived in {0}", transition.TargetSector->Name);

    // Kept until the arrival is nearly complete, so that a listener trying to start another
    // transition meanwhile is refused. The autosave below runs after the reset, with time scale
    // and invulnerability already restored.
    state->sectorTransitionInfo.reset();
    SetCameraParticleSystemsActive(true);
    Time::SetScale(timeScaleOnWormholeEntry);
    if (unit.GetDestructable()) unit.GetDestructable()->IsInvulnerable = invulnerableOnWormholeEntry;
    if (GameController::Instance()->GetAutoSaveSettings()->AutoSaveOnWormholeExit) AutoSaveIfPossible();
    hudCamera->ResetOrientation();
}

// Without the animation, a short fade and its closing sound mark the jump.
void EngineKVO::EndWormholeAnimation() {
    const Ref<IGameView> view = Port<IGameView>::Get();
    if (!wormholeAnimator) {
        if (view) view->Fade(ViewFade::Short);
        if (WormholeAnimationPrefab && WormholeAnimationPrefab->FinishAudioSourcePrefab)
            Instantiate(*WormholeAnimationPrefab->FinishAudioSourcePrefab);
        return;
    }
    if (view) view->Fade(ViewFade::SceneTransition);
    wormholeAnimator->AnimationFinished.Unsubscribe(*this);
    Destroy(wormholeAnimator->GetObject());
    // Emptied so that a later jump with the animation switched off takes the branch above instead
    // of using the destroyed animator.
    wormholeAnimator = {};
}

// A negative count means that no route was found, and it is cached like any other. A stored count
// is returned without being compared with the current wormholes.
int EngineKVO::GetSectorJumpCount(const Sector& a, const Sector& b) {
    if (&a == &b) return 0;
    const std::uint64_t pairId = Helper::PairId(a.UniqueId, b.UniqueId);
    const auto cached = state->sectorConnectionCache.find(pairId);
    return cached != state->sectorConnectionCache.end() ? cached->second : CacheSectorConnectionDistance(a, b, pairId);
}

bool EngineKVO::AreSectorsConnectedByStableWormholes(const Sector& a, const Sector& b) {
    return GetSectorJumpCount(a, b) >= 0;
}

int EngineKVO::CacheSectorConnectionDistance(const Sector& a, const Sector& b, std::uint64_t pairId) {
    const int jumps = a.CalculateSectorJumpDistance(b);
    state->sectorConnectionCache[pairId] = jumps;
    return jumps;
}

Vector3 EngineKVO::GetSectorMapCenter() const {
    Vector3 sum;
    for (const Ref<Sector>& sector : sectors) sum += sector->MapPosition;
    return sectors.empty() ? sum : sum / static_cast<float>(sectors.size());
}

// Two passes are needed, since the farthest distance is known only after the first. Distances of
// 10, 25 and 50 become 0.2, 0.5 and 1. If all sectors share one position, the farthest is 0 and
// each gets 0 instead of a division by zero.
void EngineKVO::RefreshSectorDistancesFromUniverseCenter() {
    const Vector3 centre = GetSectorMapCenter();
    float farthest = 0;
    for (const Ref<Sector>& sector : sectors) {
        sector->SetDistanceFromUniverseCenter(Distance(sector->MapPosition, centre));
        farthest = std::max(farthest, sector->GetDistanceFromUniverseCenter());
    }
    for (const Ref<Sector>& sector : sectors)
        sector->SetDistanceFromUniverseCenter01(farthest > 0 ? sector->GetDistanceFromUniverseCenter() / farthest : 0);
}

void EngineKVO::RefreshSectorContentType() {
    for (const Ref<Sector>& sector : sectors) sector->RefreshSectorContentType();
}

int EngineKVO::GetUncontrolledSectorCount() const { return static_cast<int>(sectors.size()) - controlledSectorCount; }
