// The rules and actions of the current target: validity, docking, comms, claiming, entering and the warnings of
// hostiles that lock on to the player.

#include "UI/Screens/Hud/HudScreen.h"

#include "Common/Units/UnitType.h"
#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Application/GameController.h"
#include "Engine/Comms/CommsHelper.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/Intel/FactionIntelProcessor.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/AI/IntelSettings.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitHangar.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldPopulation/ClaimUnitHelper.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Button.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Hud/HudComponentManager.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/Screens/Hud/TargetSelection.h"
#include "UI/Screens/Hud/UnitInfoUI.h"
#include "UI/Screens/SectorMap/SectorMapScreen.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"
#include "UI/UIController.h"

namespace {

// A second request to the same dock is dropped while no more than this much time has passed since
// the first; a request to another dock goes through at once.
constexpr float SameDockRequestSeconds = 3;     // game time
constexpr float HostileBeepRepeatWindow = 120;  // game time
// Farther away than this, a pilot whose combat mode is not Offensive raises no notice at all.
constexpr float PassiveNoticeDistance = 800;

// The same span serves twice in the validity test: as the age up to which a discovery still
// counts, and negated, to age a discovery past that limit.
float PersistTime() { return GameSettings::Current().intelSettings->NonStaticTargetPersistTimeWhenPlayerPilotting; }

// A unit without a class counts as a point, so the range checks that subtract radii then measure
// to its centre.
float RadiusOf(const Unit& unit) { return unit.GetUnitClass() ? unit.GetUnitClass()->GetShieldRingRadius() : 0.f; }

// The live rigid body wins when the unit has one; otherwise the last velocity stored in its
// components stands in, and a unit with neither counts as standing still.
float SpeedOf(const Unit& unit) {
    if (unit.GetActiveUnit() && unit.GetActiveUnit()->GetUnitRigidBody())
        return Length(unit.GetActiveUnit()->GetUnitRigidBody()->GetVelocity());
    return unit.GetComponents() ? Length(unit.GetComponents()->GetLastKnownVelocity()) : 0.f;
}

void ShowQuickMessage(const std::string& text) {
    if (const Ref<UIController> ui = UIController::Instance(); ui && ui->QuickMsg) ui->QuickMsg->AddMessage(text);
}

}  // namespace

// Validity

bool HudScreen::IsUnitValidAsCurrentTarget(Ref<Unit> unit) const {
    // The tests run from the basic to the specific: the unit exists, shares the sector, is known
    // to the faction, may be targeted, and is in range. Later tests use the sector and the
    // player's unit without checking them again, so the order matters.
    const Ref<EngineKVO> engine = GetEng();
    if (!engine || !unit || !unit->IsValidAndNotDestroyed()) return false;
    // The target has to be in the active sector and, below, in the player's own sector, so a
    // mismatch between the two leaves nothing valid.
    if (!unit->GetSector() || unit->GetSector() != engine->GetActiveSector()) return false;
    const Ref<Unit> playerUnit = GetPlayerUnit();
    if (!playerUnit || unit->GetSector() != playerUnit->GetSector()) return false;

    const Ref<Faction> faction = GetPlayerFaction();
    if (unit->IsDiscoverableType() && faction && !faction->Intel->IsUnitDiscoveredOrOwned(unit, PersistTime()))
        return false;
    const UnitType type = unit->GetUnitType();
    // These three types are accepted before the targettable and root tests, so neither rule
    // applies to them; the sector and discovery rules above still do.
    if (type == UnitType::Wormhole || type == UnitType::Asteroid || type == UnitType::Waypoint) return true;
    if (!unit->IsTargettable(faction)) return false;
    // Rules out the player's own unit and whatever shares its root, such as a unit docked inside
    // the same parent when that parent is the root of both.
    if (unit->GetRootUnit() == playerUnit->GetRootUnit()) return false;
    // Range matters from here on for moving units alone, and just when the setting asks for it;
    // static units stay valid at whatever distance.
    if (!GameSettings::Current().gameplaySettings->ClearPlayerTargetWhenInvalidInstantly ||
        FactionIntel::IsStaticOrTreatAsStatic(*unit))
        return true;

    // Height is left out of the distance: an offset of 300 in x, 900 in y and 400 in z gives 500.
    const Vector3 a = playerUnit->GetSectorPosition(), b = unit->GetSectorPosition();
    const float horizontal = Length(Vector3{a.x - b.x, 0, a.z - b.z});
    if (!FactionIntelProcessor::IsTargetOutOfDetectionRange(*playerUnit, *unit, horizontal)) return true;
    // Out of range: it stays for this test, and its discovery is made too old for the next.
    if (faction) faction->Intel->ChangeTimeOfDiscovery(*unit, -PersistTime());
    return true;
}

// Pointer targeting

void HudScreen::TargetSelectLeftButton(Vector2 touchPosition) {
    // The setting decides which mouse button picks targets. When the left one does not, or
    // targeting is not allowed, the same press steers instead, provided auto turn is on and
    // steering is allowed.
    if (AllowPlayerTargetting && !GameController::Instance()->RightClickTargetting()) {
        SetCurrentTargetToTargetAtMouse(touchPosition);
    } else if (AutoTurnEnabled() && AllowPlayerSteering) {
        SetDesiredBearingAtMouse(touchPosition);
    }
}

// No position comes with this call, so the current mouse position is read here.
void HudScreen::TargetSelectRightButton() {
    if (AllowPlayerTargetting && GameController::Instance()->RightClickTargetting())
        SetCurrentTargetToTargetAtMouse(Input::GetMousePosition());
}

bool HudScreen::SetCurrentTargetToTargetAtMouse(Vector2 touchPosition) {
    // The result tells whether the target changed, not whether something was under the pointer.
    if (!targetInScreenSelector) return false;
    const Ref<Unit> unit = targetInScreenSelector->GetTargetAtScreenPos(touchPosition, currentTarget);
    // A unit that fails the rules leaves the present target in place instead of clearing it.
    if (unit && !IsUnitValidAsCurrentTarget(unit)) return false;
    // Pressing on empty space gives a null unit, which clears the target if deselecting with the
    // mouse is allowed. Null while nothing is targeted counts as no change.
    if (unit == currentTarget || (!unit && !AllowDeselectTargetWithMouse)) return false;
    SetCurrentTarget(unit);
    return true;
}

// Docking

bool HudScreen::CanRequestDockAtUnit(Ref<Unit> playerUnit, Ref<Unit> targetUnit) {
    // Combines three questions: whether there is a hangar big enough, whether docking is
    // permitted, and whether the ship is close enough. Both the button and the action ask it.
    if (!playerUnit || !targetUnit || !targetUnit->GetComponents()) return false;
    const Ref<UnitHangar> hangar = targetUnit->GetComponents()->GetHangarComponent();
    if (!hangar || !playerUnit->GetUnitClass()) return false;
    // Hull types are compared by their order, so this relies on larger hulls having higher values.
    // An equal type fits.
    if (hangar->GetLargestDockableHullType() < playerUnit->GetUnitClass()->HullType) return false;
    return AllowDockAtTarget(playerUnit, targetUnit) && IsInDockableRangeOf(*playerUnit, *targetUnit);
}

// Permission alone, without regard to distance or hull size. A target without a faction is
// refused, as is a hostile one or a player unit flown by an NPC.
bool HudScreen::AllowDockAtTarget(Ref<Unit> playerUnit, Ref<Unit> targetUnit) {
    if (!playerUnit || !targetUnit) return false;
    const Ref<Faction> faction = targetUnit->GetFaction();
    if (!faction || faction->IsHostileToOrAlwaysHostileTo(*playerUnit)) return false;
    if (OrdersHelper::IsPilottedByNpc(*playerUnit)) return false;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    // Docking can be switched off in the game settings or on the engine, and either one is enough
    // to block it.
    if (!GameSettings::Current().AllowPlayerDock || !engine || !engine->AllowPlayerDock) return false;
    return targetUnit->IsDockable();
}

// Measures the gap between the two rings, not the centres: centres 1000 apart with radii 150 and
// 250 leave 600, which must be below the dockable distance. The debug setting skips the
// measurement.
bool HudScreen::IsInDockableRangeOf(const Unit& playerUnit, const Unit& dockUnit) {
    if (GameSettings::Current().debugSettings && GameSettings::Current().debugSettings->IgnoreDockingDistance)
        return true;
    const float distance = Distance(playerUnit.GetSectorPosition(), dockUnit.GetSectorPosition());
    return distance - RadiusOf(playerUnit) - RadiusOf(dockUnit) < GameSettings::Current().DockableDistance;
}

void HudScreen::RefreshDockButton() {
    // The full check runs about once per second of game time, so the button can lag behind the
    // real state; TryDockAtTarget asks again when it is pressed.
    if (Time::Now() <= nextCanDockCheck) return;
    nextCanDockCheck = Time::Now() + 1.f;
    if (DockButtonRoot) DockButtonRoot->SetActive(CanRequestDockAtUnit(GetPlayerUnit(), currentTarget));
}

void HudScreen::TryDockAtTarget() {
    const Ref<Unit> playerUnit = GetPlayerUnit();
    if (currentTarget && playerUnit && CanRequestDockAtUnit(playerUnit, currentTarget))
        RequestDockAtTarget(*playerUnit, *currentTarget);
}

void HudScreen::RequestDockAtTarget(Unit& playerUnit, Unit& target) {
    if (lastRequestedDock == target && Time::Now() - lastRequestDockTime <= SameDockRequestSeconds) return;
    // Noted before the answer is known, so a denied or failed request also starts the wait.
    lastRequestedDock = target;
    lastRequestDockTime = Time::Now();
    const Ref<Faction> faction = target.GetFaction();
    // The owner is asked for permission when the dock belongs to another faction; for the player's
    // own dock the test stops before RequestDock is called.
    if (!faction || faction == playerUnit.GetFaction() || faction->RequestDock(target, playerUnit)) {
        if (!playerUnit.GetComponents()->TryDockInUnit(target)) ShowQuickMessage("No available bays in hangar");
    } else {
        ShowQuickMessage("Dock Denied");
    }
}

// Comms

bool HudScreen::ShouldShowCommsButton(std::shared_ptr<ICommsHandler>& handler) const {
    // The handler is overwritten on each call and is null without a target, so a caller can't keep
    // one from an earlier target.
    handler = currentTarget ? CommsHelper::TryGetCommsHandlerFromUnit(*currentTarget) : nullptr;
    return handler != nullptr;
}

void HudScreen::RefreshCommsButton() {
    if (!CommsButtonRoot) return;
    std::shared_ptr<ICommsHandler> handler;
    const bool show = ShouldShowCommsButton(handler);
    // This runs every frame, so the object is touched just when its state differs.
    if (CommsButtonRoot->IsActiveSelf() != show) CommsButtonRoot->SetActive(show);
}

void HudScreen::ActivateCommsWithTarget() {
    // Looks the handler up afresh instead of trusting that the button was shown for the present
    // target.
    std::shared_ptr<ICommsHandler> handler;
    if (ShouldShowCommsButton(handler)) CommsHelper::OpenCommsWithHandler(handler, GetPlayerFaction());
}

// The other target buttons

bool HudScreen::CanShowOrdersForUnit(const Unit& unit) {
    // Orders are for the player's own finished ships of the normal type; one being built or
    // dismantled is excluded.
    if (!UnitExtensions::IsShip(unit) || !unit.IsOwnedByPlayer() || !unit.GetUnitClass()) return false;
    if (unit.GetComponents() && unit.GetComponents()->IsUnderConstructionOrDismantling()) return false;
    return unit.GetUnitClass()->shipType == ShipType::Normal;
}

bool HudScreen::IsViewportPositionInScreen(Vector3 viewportPosition) {
    // The lower edges are inside and the upper ones outside, so x = 0 is on screen and x = 1 is
    // not. A z of zero or less is off screen whatever x and y are.
    return viewportPosition.x >= 0 && viewportPosition.x < 1 && viewportPosition.y >= 0 && viewportPosition.y < 1 &&
           viewportPosition.z > 0;
}

bool HudScreen::CanClaimUnit(const Unit& unit, float distance) const {
    // The distance passed in runs from centre to centre. With 500 between them and radii of 60 and
    // 40, the gap compared with the claim distance is 400. The root unit's radius is used, and a
    // missing root counts as zero.
    const Ref<EngineKVO> engine = GetEng();
    const Ref<Unit> root = engine ? engine->GetPlayerRootUnit() : Ref<Unit>();
    const float gap = distance - RadiusOf(unit) - (root ? RadiusOf(*root) : 0.f);
    return gap < GameSettings::Current().ClaimShipDistance && ClaimUnitHelper::CanClaimUnit(unit);
}

void HudScreen::RefreshButtonEnabledStates() {
    // Relies on lastDistToTarget, which update and SetCurrentTarget keep current; the enter and
    // claim actions repeat the same tests with that value.
    const Ref<Unit> playerUnit = GetPlayerUnit();
    if (TargetInfoButton) TargetInfoButton->SetInteractable(WorldHelper::CanShowUnitInfo(currentTarget));
    if (MatchTargetSpeedButton) MatchTargetSpeedButton->SetInteractable(static_cast<bool>(currentTarget));
    if (EnterShipButton)
        EnterShipButton->SetInteractable(currentTarget &&
                                         WorldHelper::CanEnterUnit(playerUnit, currentTarget, lastDistToTarget));
    if (ClaimShipButton)
        ClaimShipButton->SetInteractable(currentTarget && CanClaimUnit(*currentTarget, lastDistToTarget));
    if (TargetOrdersButton) TargetOrdersButton->SetInteractable(currentTarget && CanShowOrdersForUnit(*currentTarget));
}

void HudScreen::EnterCurrentTarget() {
    const Ref<Unit> playerUnit = GetPlayerUnit();
    if (!currentTarget || !WorldHelper::CanEnterUnit(playerUnit, currentTarget, lastDistToTarget)) return;
    // Holds its own reference, so the unit stays alive through the change even if currentTarget is
    // replaced meanwhile.
    const Ref<Unit> target = currentTarget;
    GetEng()->ChangePlayerUnit(*target);
    const Ref<AudioSource> speaker = GameController::Instance()->GetMainCameraAudioSource();
    if (speaker && GetEng()->EnterShipAudioClip) speaker->PlayOneShot(GetEng()->EnterShipAudioClip);
}

void HudScreen::ClaimCurrentTarget() {
    if (!currentTarget || !CanClaimUnit(*currentTarget, lastDistToTarget) || !GetPlayerFaction()) return;
    GetPlayerFaction()->ClaimUnit(*currentTarget, {}, false);
    if (TargetInfoUI) TargetInfoUI->Invalidate();
}

void HudScreen::ShowTargetInfo() {
    if (currentTarget) ScreenNavigatorExtensions::ShowUnitInfoScreen(*currentTarget);
}

void HudScreen::ShowCurrentTargetOrders() {
    if (currentTarget && CanShowOrdersForUnit(*currentTarget))
        ScreenNavigatorExtensions::ShowOrdersScreen(*currentTarget);
}

void HudScreen::TargetContextMenuButtonClick() {
    if (currentTarget && currentTarget->IsValidAndNotDestroyed() && WorldHelper::CanShowUnitContext(currentTarget))
        ScreenNavigatorExtensions::ShowUnitContextMenuScreen(currentTarget);
}

void HudScreen::MatchTargetSpeed() {
    const Ref<Unit> playerUnit = GetPlayerUnit();
    if (!currentTarget || !playerUnit || !playerUnit->GetComponents()) return;
    const float topSpeed = playerUnit->GetComponents()->GetCurrentMaxSpeed();
    const float targetSpeed = SpeedOf(*currentTarget);
    // The throttle is a fraction of the player's current top speed: a target at 60 against a top
    // speed of 120 gives 0.5. A top speed of zero gives zero and avoids the division.
    playerUnit->GetComponents()->SetEngineThrottle(topSpeed > 0 ? targetSpeed / topSpeed : 0.f);
}

void HudScreen::ShowSectorMap() {
    const Ref<Unit> playerUnit = GetPlayerUnit();
    if (!playerUnit || !playerUnit->GetSector()) {
        Log::Error("Cannot show sector map. Player does not have a scene");
        return;
    }
    ScreenNavigatorExtensions::ShowSectorMapScreenWhenPilotting();
}

void HudScreen::ShowUniverseMap() {
    const Ref<Unit> playerUnit = GetPlayerUnit();
    const Ref<Sector> sector = playerUnit ? playerUnit->GetSector() : Ref<Sector>();
    // The sector is captured by value, so the callback does not depend on this call's locals.
    // Without a sector the map still opens, with nothing selected or centred.
    ScreenNavigatorExtensions::ShowCustomUniverseMapScreen([sector](UniverseMapScreen& map) {
        if (!sector) return;
        map.SelectSector(sector);
        map.CenterOnSector(sector);
    });
}

// Hostiles

void HudScreen::NotifyPlayerTargettedByAI(Unit& sourceUnit) {
    const Ref<Unit> playerUnit = GetPlayerUnit();
    const Ref<EngineKVO> engine = GetEng();
    // Each return up to the distance test drops the notice entirely: no combat state, no record of
    // who targeted the player, and no sound.
    if (!playerUnit || !engine || sourceUnit.GetSector() != playerUnit->GetSector()) return;
    const GameplaySettings& gameplay = *GameSettings::Current().gameplaySettings;
    if (sourceUnit.IsFullyCloaked() && !gameplay.NotifyPlayerTargettedByCloakedShip) return;
    if (sourceUnit.IsDocked() || playerUnit->IsDocked()) return;

    const float distance = Distance(sourceUnit.GetSectorPosition(), playerUnit->GetSectorPosition());
    const Ref<NpcPilot> pilot = sourceUnit.GetNpcPilot();
    // A pilot that is not on the offensive is reported just when near and not fully cloaked. A
    // unit without a pilot skips this filter.
    if (pilot && pilot->GetCombatMode() != NpcPilot::AIControllerCombatMode::Offensive &&
        (distance > PassiveNoticeDistance || sourceUnit.IsFullyCloaked()))
        return;
    // Combat is reported before the limits on repeated warnings, so a silent notice can still put
    // the player in combat.
    if (sourceUnit.GetSector() == engine->GetActiveSector() &&
        distance < gameplay.NotifyPlayerTargettedMaxDistanceToTriggerInCombat)
        engine->NotifyPlayerInCombat();

    // Recorded for every notice that gets this far, whether or not it is announced.
    lastTargettedByTime = Time::Now();
    lastTargettedByFaction = sourceUnit.GetFaction();
    const float sinceBeep = Time::Now() - lastPlayedHostileTargetsBeep;
    if (sinceBeep <= TimeBetweenHostileTargettedMsg) return;
    // Within two minutes of a warning, only a new faction warns again.
    const bool sameFaction =
        hasBeepedForHostile && lastPlayerHostileTargetsBeepOpposingFaction == sourceUnit.GetFaction();
    // Suppose the minimum spacing is under 60 seconds: 60 seconds after a warning about one
    // faction, another of its units stays silent while a second faction's unit warns. The flag is
    // needed because a unit without a faction would otherwise match the still empty record and
    // lose its first warning.
    if (sinceBeep <= HostileBeepRepeatWindow && sameFaction) return;
    BeepForHostile(sourceUnit);
}

void HudScreen::BeepForHostile(Unit& sourceUnit) {
    // Faction, flag and time are stored together, since NotifyPlayerTargettedByAI judges the next
    // notice by all three.
    lastPlayerHostileTargetsBeepOpposingFaction = sourceUnit.GetFaction();
    hasBeepedForHostile = true;
    if (HostileTargetsAudioSource) HostileTargetsAudioSource->Play();
    lastPlayedHostileTargetsBeep = Time::Now();
    const std::string name = UnitExtensions::GetFriendlyName(sourceUnit);
    const Ref<Faction> faction = sourceUnit.GetFaction();
    ShowQuickMessage(faction ? Format("Targetted by {0} ({1})", name, faction->GetShortNameElseLong())
                             : Format("Targetted by {0}", name));
}
