/*
 * Edits a single FleetOrder in place: its time limit, its completion mode and its credits. The
 * opener sets fleetOrder and fleet; refresh then copies the order's state into the controls
 * without notifying, and from there the control handlers write straight back to the order. The
 * time limit is stored in real seconds, with 0 for no limit, and passes through a power curve on
 * its way to and from the slider. Credits are moved rather than created: a new budget goes through
 * ApplyChangeFleetOrderAvailableCredits, which books the difference against the local faction.
 */
#include "UI/Screens/FleetSettings/FleetOrderSettingsScreen.h"

#include <cmath>

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Text/DateAndTimeUtils.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Controls/Showing.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Entry/EnterNumberScreen.h"

DESCRIBE(FleetOrderSettingsScreen) {
    schema
        .Fields(REQUIRED(AvailableCreditsRoot), REQUIRED(EditAvailableCreditsButton), REQUIRED(AvailableCreditsLabel),
                REQUIRED(UnlimitedCreditsToggle), REQUIRED(RestrictedCreditsToggle), REQUIRED(HasMaxDurationToggle),
                REQUIRED(RequeueWhenCompletedToggle), REQUIRED(MaxDurationSlider), REQUIRED(DurationTimeLabel),
                REQUIRED(TitleLabel), FIELD(MinOrderDurationRealSeconds), FIELD(MaxOrderDurationRealSeconds),
                REQUIRED(OkButton), FIELD(MaxDurationPower))
        .Actions(ACTION(OkButtonClick), ACTION(EditAvailableCreditsButtonClick));
}

void FleetOrderSettingsScreen::awake() {
    EngineScreen::awake();
    MaxDurationSlider->ValueChanged.Subscribe(*this, &Self::OnMaxDurationSliderChanged);
    HasMaxDurationToggle->ValueChanged.Subscribe(*this, &Self::OnHasMaxDurationChanged);
    RequeueWhenCompletedToggle->ValueChanged.Subscribe(*this, &Self::OnRequeueChanged);
    OkButton->Clicked.Subscribe(*this, &Self::OkButtonClick);
    // Hidden until refresh knows the order, since refresh returns early and leaves the button
    // alone when there is none.
    SetShown(EditAvailableCreditsButton, false);
    EditAvailableCreditsButton->Clicked.Subscribe(*this, &Self::EditAvailableCreditsButtonClick);
}

void FleetOrderSettingsScreen::refresh() {
    if (!fleetOrder) return;
    FleetOrder& order = *fleetOrder;
    // The controls are set without notifying because their handlers write to the order. Showing a
    // value must not count as the player changing it.
    HasMaxDurationToggle->SetOnWithoutNotify(order.MaxDuration > 0);
    SetShown(MaxDurationSlider, order.MaxDuration > 0);
    MaxDurationSlider->SetValueWithoutNotify(GetMaxDurationRealSecondsSliderValueFromFleet());
    RefreshMaxDurationSliderText();
    TitleLabel->SetText(order.GetDescriptionForFaction(EngineKVO::Instance()->GetLocalFaction(), {}));
    RequeueWhenCompletedToggle->SetOnWithoutNotify(order.GetCompletionMode() == FleetOrderCompletionMode::Requeue);
    SetShown(RequeueWhenCompletedToggle, order.IsRepeatable());
    RestrictedCreditsToggle->SetOnWithoutNotify(!order.HasUnlimitedSpend);
    UnlimitedCreditsToggle->SetOnWithoutNotify(order.HasUnlimitedSpend);
    // Refresh can run many times, so earlier subscriptions are cleared first. Otherwise one click
    // would run the handler several times and open several dialogs.
    RestrictedCreditsToggle->ValueChanged.Clear();
    RestrictedCreditsToggle->ValueChanged.Subscribe(*this, &Self::RestrictedCreditsToggleOnValueChanged);
    RefreshAvailableSpendLabel();
    RefreshEditAvailableSpendButton();
    AvailableCreditsRoot->SetActive(order.CanSpendCredits());
}

// Duration

double FleetOrderSettingsScreen::LerpDouble(double a, double b, double t) { return a + (b - a) * Clamp01(t); }
double FleetOrderSettingsScreen::Clamp01(double value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }

// The power makes the slider fine at the short end and coarse at the long one. With the default
// limits and power, position 0.5 gives 0.5^4 = 0.0625 of the range, so 10 + 0.0625 * 43190 = about
// 2709 seconds, or 45 minutes.
float FleetOrderSettingsScreen::GetMaxDurationRealSecondsFromSlider(float position) const {
    return static_cast<float>(LerpDouble(MinOrderDurationRealSeconds, MaxOrderDurationRealSeconds,
                                         Clamp01(std::pow(static_cast<double>(position), MaxDurationPower))));
}

// Inverse of GetMaxDurationRealSecondsFromSlider: 2709 seconds is a share of about 0.0625, whose
// fourth root puts the slider back at 0.5.
float FleetOrderSettingsScreen::GetMaxDurationRealSecondsSliderValueFromFleet() const {
    if (!fleetOrder) return 0;
    const float share = static_cast<float>((fleetOrder->MaxDuration - MinOrderDurationRealSeconds) /
                                           (MaxOrderDurationRealSeconds - MinOrderDurationRealSeconds));
    // An order without a limit has a MaxDuration of 0 and so a share just below zero. Clamping
    // comes before the root, because a fractional power of a negative number is NaN.
    return static_cast<float>(std::pow(Clamp01(share), 1.0 / MaxDurationPower));
}

std::string FleetOrderSettingsScreen::GetMaxDurationSliderText() const {
    if (!fleetOrder || fleetOrder->MaxDuration <= 0) return "-";
    return DateAndTimeUtils::GetShortTimespanDescriptionFromRealSeconds(fleetOrder->MaxDuration);
}

void FleetOrderSettingsScreen::RefreshMaxDurationSliderText() {
    DurationTimeLabel->SetText(GetMaxDurationSliderText());
}

void FleetOrderSettingsScreen::OnMaxDurationSliderChanged(float position) {
    // While the limit is switched off MaxDuration has to stay 0, so slider movement is ignored
    // then.
    if (!fleetOrder || !HasMaxDurationToggle->IsOn()) return;
    fleetOrder->MaxDuration = GetMaxDurationRealSecondsFromSlider(position);
    RefreshMaxDurationSliderText();
}

void FleetOrderSettingsScreen::OnHasMaxDurationChanged(bool on) {
    if (!fleetOrder) return;
    SetShown(MaxDurationSlider, on);
    // Switching off stores 0, the mark for no limit. Switching on keeps a limit the order already
    // has and otherwise starts from the shortest one, 10 seconds by default.
    if (!on)
        fleetOrder->MaxDuration = 0;
    else if (fleetOrder->MaxDuration <= 0)
        fleetOrder->MaxDuration = GetMaxDurationRealSecondsFromSlider(0);
    RefreshMaxDurationSliderText();
}

void FleetOrderSettingsScreen::OnRequeueChanged(bool on) {
    if (fleetOrder)
        fleetOrder->SetCompletionMode(on ? FleetOrderCompletionMode::Requeue : FleetOrderCompletionMode::Destroy);
}

// Credits. An order or fleet that has ended takes no more of the faction's credits.

bool FleetOrderSettingsScreen::CanMoveCredits() const {
    return fleetOrder && fleetOrder->IsValid() && fleet && fleet->IsValid();
}

void FleetOrderSettingsScreen::RefreshAvailableSpendLabel() {
    AvailableCreditsLabel->SetText(!fleetOrder || fleetOrder->HasUnlimitedSpend
                                       ? ""
                                       : TextFormattingHelper::FormatCredits(fleetOrder->GetCredits(), true));
}

// Only an order with a budget of its own has an amount to edit.
void FleetOrderSettingsScreen::RefreshEditAvailableSpendButton() {
    SetShown(EditAvailableCreditsButton, fleetOrder && !fleetOrder->HasUnlimitedSpend);
}

int FleetOrderSettingsScreen::TotalAvailableCredits() const {
    const Ref<Faction> faction = EngineKVO::Instance()->GetLocalFaction();
    // The order's own credits count too, because a new budget is charged only for the difference:
    // an order holding 500 with 2000 in the faction can be raised to 2500. The sum is made in 64
    // bits, as two large balances could overflow an int.
    const int64_t total =
        static_cast<int64_t>(fleetOrder ? fleetOrder->GetCredits() : 0) + (faction ? faction->GetCredits() : 0);
    return SaturateToInt(total);
}

void FleetOrderSettingsScreen::ShowEditAvailableCredits() {
    if (!fleetOrder) return;
    ScreenNavigatorExtensions::ShowEnterNumberScreen(
        fleetOrder->GetCredits(), {}, "Enter credits", [this](EnterNumberScreen& dialog) {
            dialog.Min = 100;
            dialog.Max = TotalAvailableCredits();
            dialog.EnterNumberConfirmed.Subscribe(*this, &Self::Screen_EnterNumberConfirmed);
        });
}

void FleetOrderSettingsScreen::Screen_EnterNumberConfirmed(EnterNumberScreen&, bool enteredValue,
                                                           std::optional<int> newValue) {
    // Checked again here because the order or the fleet may have ended while the dialog was open.
    if (!CanMoveCredits()) return;
    // A confirmed value below 1 falls through both branches and changes nothing.
    if (enteredValue && newValue && *newValue >= 1) {
        fleetOrder->SetAsRestrictedCreditsSpend(*fleet);
        ApplyChangeFleetOrderAvailableCredits(*newValue);
        RefreshAvailableSpendLabel();
        RefreshEditAvailableSpendButton();
    } else if (!enteredValue && fleetOrder->HasUnlimitedSpend) {
        UnlimitedCreditsToggle->SetOn(true);
    }
}

void FleetOrderSettingsScreen::RestrictedCreditsToggleOnValueChanged(bool value) {
    if (!CanMoveCredits()) return;
    if (value) {
        fleetOrder->SetAsRestrictedCreditsSpend(*fleet);
        fleetOrder->SetCredits(0);
        ShowEditAvailableCredits();
    } else {
        // Leaving the budget sets it to 0 through the transfer, which hands what is left back to
        // the faction: a budget of 300 is booked as +300.
        fleetOrder->HasUnlimitedSpend = true;
        ApplyChangeFleetOrderAvailableCredits(0);
        RefreshAvailableSpendLabel();
        SetShown(EditAvailableCreditsButton, false);
    }
}

// Sets the order's budget and books the opposite amount on the faction. Raising it from 500 to 800
// books 500 - 800 = -300, and lowering it from 500 to 200 books +300. Without a faction to settle
// with, the budget is left as it is.
void FleetOrderSettingsScreen::ApplyChangeFleetOrderAvailableCredits(int newCredits) {
    if (!CanMoveCredits()) return;
    const Ref<Faction> faction = EngineKVO::Instance()->GetLocalFaction();
    if (!faction) return;
    const int old = fleetOrder->GetCredits();
    fleetOrder->SetCredits(newCredits);
    // The credits are read back from the order instead of using newCredits, so the faction is
    // charged for what the order really holds.
    faction->ApplyTransaction(old - fleetOrder->GetCredits(), FactionTransactionType::FleetTransfer, {},
                              fleet->GetLeaderUnit());
}
