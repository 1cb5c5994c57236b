/*
 * Declares the menu as three layers: ShouldShow rules that decide, Refresh methods that apply the
 * decisions to the widgets, and Click handlers that act. OnCreated connects the handlers and
 * OnUpdate drives the refreshing.
 */
#pragma once

#include "Platform/Scene/Component.h"

class Button;
class DockingBayButtonController;
class Label;
class Unit;
class UnitContextButton;

// The docked view's menu of what the dock has to offer. Buttons that do not apply are hidden, and the column is laid
// out again when that changes.
class DockFacilitiesUI : public Component {
    COMPONENT(DockFacilitiesUI, Component)

public:
    Ref<Button> HypersleepButton, BuildButton, CinematicButton, RenameStationButton, StationInfoButton,
        CompleteMissionButton, BountyButton, BuySectorIntelButton, BuyShipButton, CargoPricesButton, JobBoardButton,
        RequestTaxiButton, ScratchcardButton;
    Ref<UnitContextButton> unitContextButton;
    Ref<DockingBayButtonController> DockedShipsButtonController;  // the dock's hangar
    Ref<Label> MissionSpecsLabel;
    Ref<SceneObject> ButtonsLayoutRect;

    void Refresh();
    // Sets visibility only; the layout is left to the caller.
    void RefreshButtons();
    // The flag is overwritten, not added to, so it reports the changes of this call alone.
    void RefreshVolatileButtonsVisible(bool& buttonsChanged);
    void RefreshJobBoardLabel();
    void RebuildLayout();
    static int GetMissionSpecCount(const Unit& unit);

    bool ShouldShowMissionSpecsButton() const;
    static bool ShouldShowBuyShipButton(Ref<Unit> dockUnit);
    bool ShouldShowTaxiButton() const;
    bool ShouldShowBuildButton() const;
    static bool ShouldShowBuySectorIntelButton() { return false; }
    bool ShouldShowCompleteMissionButton() const;
    // Decides whether the button can be clicked, not whether it is visible.
    bool ShouldShowBountyButton() const;
    bool ShouldShowRenameStationButton() const;
    bool ShouldShowScratchcardButton() const;

    void CargoPricesButtonClick();
    void BuyShipButtonClick();
    void JobBoardButtonClick();
    void RequestTaxiButtonClick();
    void BuySectorIntelButtonClick();
    void BountyButtonClick();
    void CompleteMissionButtonClick();
    void StationInfoButtonClick();
    void RenameStationButtonClick();
    void CinematicButtonClick();
    void BuildButtonClick();
    void HypersleepButtonClick();
    void ScratchcardButtonClick();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    // Moved on only by OnUpdate. Starting from 0, it holds the first periodic refresh back until
    // game time has passed FullRefreshSeconds.
    float lastTimeRefreshed = 0;  // game time
};
