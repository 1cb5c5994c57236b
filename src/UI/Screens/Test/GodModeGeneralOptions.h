#pragma once

#include <functional>

#include "Platform/Scene/Component.h"

class Button;
class Faction;
class Sector;

// Nineteen actions on the player, the player's unit, the HUD's target, the player's faction, permadeath and the
// control of sectors. Each frame it enables those whose subject exists.
class GodModeGeneralOptions : public Component {
    COMPONENT(GodModeGeneralOptions, Component)

public:
    Ref<Button> ForceEnterWormholeTargetButton;
    Ref<Button> ForceTargetFactionToRetireButton;
    Ref<Button> ForceShipsToUndockFromTargetButton;
    Ref<Button> MakePlayerFactionVisibleToNpcButton;
    Ref<Button> MakePlayerFactionInvisibleToNpcButton;
    Ref<Button> MakePlayerUnitInvulnerableButton;
    Ref<Button> MakePlayerUnitVulnerableButton;
    Ref<Button> EnablePermadeathButton;
    Ref<Button> DisablePermadeathButton;
    Ref<Button> ParalyseCurrentShipButton;
    Ref<Button> ForceEntryButton;
    Ref<Button> ForceDockWithTargetButton;
    Ref<Button> MakeCurrentUnitFasterButton;
    Ref<Button> MakeCurrentUnitSlowerButton;
    Ref<Button> TakeControlOfFactionAbandonExisting;
    Ref<Button> TakeControlOfFactionAutomateExisting;
    Ref<Button> LeaveFactionButton;
    Ref<Button> TakeControlOfAllSectorsButton;
    Ref<Button> TakeControlOfAllUnclaimedSectorsButton;

    static void TakeControlOfFactionClick(bool abandonExisting);
    static void LeaveFactionButtonClick();
    // Claims every sector that the predicate accepts, and reports how many the faction controls afterwards.
    static int TakeControlOfSectors(const std::function<bool(Sector&)>& predicate, Ref<Faction> faction);
    static void UpdatedMassMessage(float previousMass);
    static void ForceDockWithTargetButtonClick();

protected:
    void OnCreated() override;
    void OnUpdate() override;
};
