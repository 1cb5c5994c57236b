/*
 * Binds each god mode button to a handler and greys most of them out while their action has no
 * subject. OnCreated subscribes the handlers once; OnUpdate then recomputes the enabled states
 * from the engine, the HUD target and the scenario options. Handlers do not rely on those states:
 * they look up the unit, faction or target again at the click, and return or show a message when
 * it is missing. The helpers in the unnamed namespace treat an absent world, unit or faction as
 * nothing to do.
 */
#include "UI/Screens/Test/GodModeGeneralOptions.h"

#include "Common/Units/ShipHullType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionControlUtil.h"
#include "Engine/Factions/FactionRetirer.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitHangar.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Button.h"
#include "Testing/SectorControlUtils.h"
#include "Testing/UnitMassUtils.h"
#include "Testing/UnitMiscUtils.h"
#include "UI/Screens/Test/GodModeMessages.h"

DESCRIBE(GodModeGeneralOptions) {
    schema.Fields(REQUIRED(ForceEnterWormholeTargetButton), REQUIRED(ForceTargetFactionToRetireButton),
                  REQUIRED(ForceShipsToUndockFromTargetButton), REQUIRED(MakePlayerFactionVisibleToNpcButton),
                  REQUIRED(MakePlayerFactionInvisibleToNpcButton), REQUIRED(MakePlayerUnitInvulnerableButton),
                  REQUIRED(MakePlayerUnitVulnerableButton), REQUIRED(EnablePermadeathButton),
                  REQUIRED(DisablePermadeathButton), REQUIRED(ParalyseCurrentShipButton), REQUIRED(ForceEntryButton),
                  REQUIRED(ForceDockWithTargetButton), REQUIRED(MakeCurrentUnitFasterButton),
                  REQUIRED(MakeCurrentUnitSlowerButton), REQUIRED(TakeControlOfFactionAbandonExisting),
                  REQUIRED(TakeControlOfFactionAutomateExisting), REQUIRED(LeaveFactionButton),
                  REQUIRED(TakeControlOfAllSectorsButton), REQUIRED(TakeControlOfAllUnclaimedSectorsButton));
}

namespace {

using GodModeMessages::GetHudTarget;

// Needs a live EngineKVO, because the instance is dereferenced unchecked. OnUpdate tests the
// instance before it calls any helper built on this one, and other code that may run without an
// engine must do the same.
EngineKVO& Engine() { return *EngineKVO::Instance(); }

Ref<ScenarioOptions> Options() {
    const Ref<WorldBase> world = Engine().GetWorld();
    return world ? world->GetScenarioOptions() : Ref<ScenarioOptions>();
}

Ref<DestructableUnit> LocalHull() {
    const Ref<Unit> unit = Engine().GetLocalUnit();
    return unit ? unit->GetDestructable() : Ref<DestructableUnit>();
}

// False without a target, for a target without a faction and for the player's own faction. If the
// player has no faction, any faction the target has counts as another one.
bool TargetFactionIsOther() {
    const Ref<Faction> faction = GodModeMessages::GetHudTargetFaction();
    return faction && faction != Engine().GetLocalFaction();
}

void ChangeMass(float multiplier) {
    const Ref<Unit> unit = Engine().GetLocalUnit();
    if (!unit) return;
    // Copied before the change, because UpdatedMassMessage compares it with the new mass; read
    // afterwards, the two would match and the change would be reported as impossible.
    const float previous = unit->Mass;
    UnitMassUtils::ChangeUnitMassWithMultiplier(*unit, multiplier);
    GodModeGeneralOptions::UpdatedMassMessage(previous);
}

void SetPermadeath(bool on) {
    if (const Ref<ScenarioOptions> options = Options()) options->Permadeath = on;
}

// The faction stores the opposite flag, so visible = true writes IsIgnoredByAI = false. OnUpdate
// reads the same flag to decide which of the two buttons is live.
void SetLocalVisibleToNpcs(bool visible) {
    if (const Ref<Faction> faction = Engine().GetLocalFaction()) faction->IsIgnoredByAI = !visible;
}

void SetLocalInvulnerable(bool invulnerable) {
    if (const Ref<DestructableUnit> hull = LocalHull()) hull->IsInvulnerable = invulnerable;
}

}  // namespace

void GodModeGeneralOptions::OnCreated() {
    // Each row pairs a button with what its click runs. The lambdas capture nothing and query the
    // engine when clicked, so they act on the unit, faction and world of that moment. Row order
    // has no effect.
    const std::pair<Ref<Button>, std::function<void()>> actions[] = {
        {MakePlayerFactionVisibleToNpcButton, [] { SetLocalVisibleToNpcs(true); }},
        {MakePlayerFactionInvisibleToNpcButton, [] { SetLocalVisibleToNpcs(false); }},
        {MakePlayerUnitInvulnerableButton, [] { SetLocalInvulnerable(true); }},
        {MakePlayerUnitVulnerableButton, [] { SetLocalInvulnerable(false); }},
        {EnablePermadeathButton, [] { SetPermadeath(true); }},
        {DisablePermadeathButton, [] { SetPermadeath(false); }},
        {ParalyseCurrentShipButton,
         [] {
             const Ref<Unit> unit = Engine().GetLocalUnit();
             if (!unit) return;
             UnitMiscUtils::ParalyseUnit(*unit);
             GodModeMessages::Show("Current unit engine and power generator damaged.");
         }},
        {ForceEntryButton,
         [] {
             const Ref<Unit> target = GetHudTarget();
             // Entering the unit the player is already in is skipped, so ChangePlayerUnit is not
             // called and no audio plays.
             if (!target || target == Engine().GetLocalUnit()) return;
             Engine().ChangePlayerUnit(*target);
             Engine().PlayChangeShipAudio();
         }},
        {ForceDockWithTargetButton, &GodModeGeneralOptions::ForceDockWithTargetButtonClick},
        {MakeCurrentUnitFasterButton, [] { ChangeMass(0.75f); }},
        {MakeCurrentUnitSlowerButton, [] { ChangeMass(1.25f); }},
        {TakeControlOfFactionAbandonExisting, [] { TakeControlOfFactionClick(true); }},
        {TakeControlOfFactionAutomateExisting, [] { TakeControlOfFactionClick(false); }},
        {LeaveFactionButton, &GodModeGeneralOptions::LeaveFactionButtonClick},
        {ForceShipsToUndockFromTargetButton,
         [] {
             const Ref<Unit> target = GetHudTarget();
             if (!target || !target->IsDockable()) return;
             const int undocked = target->GetComponents()->UndockAllDockedUnits();
             GodModeMessages::Show(undocked < 1 ? "No docked ships were found"
                                                : Format("{0} ship(s) were undocked", undocked));
         }},
        {ForceTargetFactionToRetireButton,
         [] {
             const Ref<Faction> faction = GodModeMessages::GetHudTargetFaction();
             if (!faction) return;
             try {
                 FactionRetirer::RetireFaction(*faction);
                 GodModeMessages::Show("Faction was retired", MessageBoxIcon::Ok);
             } catch (const std::exception&) {
                 GodModeMessages::Show("An error occured executing action", MessageBoxIcon::Error, "Retire faction");
             }
         }},
        {ForceEnterWormholeTargetButton,
         [] {
             const Ref<Unit> target = GetHudTarget();
             // A missing target gives the failure message without being dereferenced, and a
             // refused entry gives the same message.
             if (!target || !Engine().TryEnterWormhole(target->GetWormholeComponent()))
                 GodModeMessages::Show("Failed to enter target wormhole", MessageBoxIcon::Error);
         }},
        {TakeControlOfAllSectorsButton,
         [] { TakeControlOfSectors([](Sector&) { return true; }, Engine().GetLocalFaction()); }},
        {TakeControlOfAllUnclaimedSectorsButton,
         [] {
             // The test runs just before each claim, so it sees the effect of claims made earlier
             // in the loop.
             TakeControlOfSectors([](Sector& sector) { return !sector.GetControllingFaction(); },
                                  Engine().GetLocalFaction());
         }},
    };
    for (const auto& [button, action] : actions) button->Clicked.Subscribe(*this, action);
}

// The leave-faction button and the two sector buttons are not set here; their handlers answer with
// a warning box when there is nothing to act on.
void GodModeGeneralOptions::OnUpdate() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    // Must stay ahead of LocalHull, Options and TargetFactionIsOther, which use the engine
    // unchecked. Without an engine the buttons keep the state they had.
    if (!engine) return;
    const Ref<Unit> target = GetHudTarget();
    const Ref<Unit> local = engine->GetLocalUnit();
    const Ref<Faction> localFaction = engine->GetLocalFaction();
    const Ref<DestructableUnit> hull = LocalHull();
    const Ref<ScenarioOptions> options = Options();
    const bool otherTargetFaction = TargetFactionIsOther();
    const bool normalShip = local && UnitExtensions::IsNormalShip(*local);

    ForceEnterWormholeTargetButton->SetInteractable(target && target->GetUnitType() == UnitType::Wormhole);
    ForceTargetFactionToRetireButton->SetInteractable(otherTargetFaction);
    ForceShipsToUndockFromTargetButton->SetInteractable(target && target->IsDockable());
    // This and the next two pairs read one flag in opposite senses, so at most one button of a
    // pair is enabled, and neither is when the faction, hull or options are missing. IsIgnoredByAI
    // = true, for example, enables the first button here and disables the second.
    MakePlayerFactionVisibleToNpcButton->SetInteractable(localFaction && localFaction->IsIgnoredByAI);
    MakePlayerFactionInvisibleToNpcButton->SetInteractable(localFaction && !localFaction->IsIgnoredByAI);
    MakePlayerUnitInvulnerableButton->SetInteractable(hull && !hull->IsInvulnerable);
    MakePlayerUnitVulnerableButton->SetInteractable(hull && hull->IsInvulnerable);
    EnablePermadeathButton->SetInteractable(options && !options->Permadeath);
    DisablePermadeathButton->SetInteractable(options && options->Permadeath);
    ParalyseCurrentShipButton->SetInteractable(local && UnitExtensions::IsShip(*local));
    ForceEntryButton->SetInteractable(target && target->GetComponents() && target != local);
    // Compares root units, not the units themselves: a target that shares the player's root is
    // refused even when it is a different unit.
    ForceDockWithTargetButton->SetInteractable(target && target->GetRootUnit() != engine->GetPlayerRootUnit() &&
                                               target->IsDockable());
    MakeCurrentUnitFasterButton->SetInteractable(normalShip);
    MakeCurrentUnitSlowerButton->SetInteractable(normalShip);
    TakeControlOfFactionAbandonExisting->SetInteractable(otherTargetFaction);
    TakeControlOfFactionAutomateExisting->SetInteractable(otherTargetFaction);
}

// Checks run from the ship to the target to the bay. A ship that cannot dock and a target without
// a free bay are reported; a missing, undockable or identical target ends the click silently.
void GodModeGeneralOptions::ForceDockWithTargetButtonClick() {
    const Ref<Unit> local = Engine().GetLocalUnit();
    if (!local || !local->CanDock()) return GodModeMessages::Show("Current ship is not capable of docking");
    const Ref<Unit> target = GetHudTarget();
    if (!target || target == local || !target->IsDockable()) return;
    const Ref<UnitHangar> hangar = UnitExtensions::GetHangar(*target);
    // A dockable target without a hangar yields an empty bay just like a full one, so the single
    // test below covers both.
    const Ref<UnitHangarBay> bay = hangar ? hangar->GetBestUnoccupiedBay(ShipHullType::Fighter) : Ref<UnitHangarBay>();
    if (!bay) return GodModeMessages::Show("Unable to find free docking bay at target");
    local->GetComponents()->SetDockedInHangarBay(bay);
}

// Reads the unit again after the change. With a mass of 100 before and 100 now it warns that no
// further change is possible; with 100 before and 75 now it reports the new mass. The comparison
// is exact, so even a tiny difference counts as a change.
void GodModeGeneralOptions::UpdatedMassMessage(float previousMass) {
    const Ref<Unit> unit = Engine().GetLocalUnit();
    if (!unit) return;
    if (unit->Mass == previousMass)
        return GodModeMessages::Show("It is not possible to change unit mass further", MessageBoxIcon::Warning,
                                     "Change unit mass");
    GodModeMessages::Show(Format("{0} mass is now {1:N2}", UnitExtensions::GetFriendlyName(*unit, false), unit->Mass));
}

// The flag picks the switch that destroys the existing faction (true) or the one that automates it
// (false). A missing target and the player's own faction are both refused before anything changes.
void GodModeGeneralOptions::TakeControlOfFactionClick(bool abandonExisting) {
    const Ref<Faction> target = GodModeMessages::GetHudTargetFaction();
    if (!target) return GodModeMessages::ShowError("No target faction found. Select a target in the HUD first.");
    if (target == Engine().GetLocalFaction())
        return GodModeMessages::ShowError(
            "Cannot switch control to current faction. Select a different target in the HUD.");
    try {
        if (abandonExisting)
            FactionControlUtil::SwitchLocalPlayerFactionToAndDestroyExisting(*target);
        else
            FactionControlUtil::SwitchLocalPlayerFactionToAndAutomateExisting(*target);
        // The local faction is read after the switch, so the name shown is that of the new one.
        GodModeMessages::Show("Switched control to " + Engine().GetLocalFaction()->GetLongNameElseShort(),
                              MessageBoxIcon::Ok);
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
        GodModeMessages::ShowError("An error occured taking control of the target faction.");
    }
}

void GodModeGeneralOptions::LeaveFactionButtonClick() {
    const Ref<Faction> local = Engine().GetLocalFaction();
    // Ships and stations are counted together: a count of 1 stops here, 2 goes on.
    if (!local || local->GetValidShipAndStationCount() < 2)
        return GodModeMessages::Show("Leaving a faction requires more than one item of property",
                                     MessageBoxIcon::Warning);
    try {
        // Filled in by the call below. The old faction is reported by the name it has after the
        // split, and an empty reference leaves nothing between the quotes.
        Ref<Faction> oldFaction, newFaction;
        FactionControlUtil::LeaveCurrentPlayerFactionAndAutomate(oldFaction, newFaction);
        GodModeMessages::Show("Successfully left faction. Old faction is now known as \"" +
                                  (oldFaction ? oldFaction->GetLongNameElseShort() : std::string()) + "\"",
                              MessageBoxIcon::Ok);
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
        GodModeMessages::ShowError("An error occured attempting to leave the current faction.");
    }
}

// Without a faction the loop is skipped and count stays 0, which shows the same warning as finding
// no sector. If the predicate accepts three of five sectors and one of them stays with its old
// holder, the result is 2. A sector the faction already held counts too when it is accepted.
int GodModeGeneralOptions::TakeControlOfSectors(const std::function<bool(Sector&)>& predicate, Ref<Faction> faction) {
    int count = 0;
    if (faction) {
        // Iterates over a copy, so the loop stays valid if a claim alters the engine's own list.
        for (const Ref<Sector>& sector : std::vector(Engine().GetSectors())) {
            if (!sector || !predicate(*sector)) continue;
            SectorControlUtils::ForceControlOfSector(*sector, *faction);
            // A claim can leave the control with its old holder; only a sector that is ours now counts.
            if (sector->GetControllingFaction() == faction) ++count;
        }
    }
    if (count < 1)
        GodModeMessages::Show("No sectors found to claim", MessageBoxIcon::Warning);
    else
        GodModeMessages::Show(Format("{0} sector(s) were claimed", count), MessageBoxIcon::Ok);
    return count;
}
