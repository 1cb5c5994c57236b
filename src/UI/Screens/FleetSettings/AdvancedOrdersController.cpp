/*
 * Edits the settings of one or more fleets through a single panel and lets the player pick their
 * home base on the maps. Init takes the fleets, fills the controls from the first one and only
 * then subscribes the handlers. Handlers write the new value to the live fleets and raise the
 * change event, while Refresh and OnUpdate turn the fleets' state back into text, with a marker
 * where fleets differ. Change works apart from the panel: it opens the universe map, then a sector
 * map, and writes the pick straight to the fleets it was given.
 */
#include "UI/Screens/FleetSettings/AdvancedOrdersController.h"

#include <algorithm>

#include "Common/Units/UnitType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Fleets/Formations/FleetFormation.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Controls/Showing.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Pickers/FleetFormationStylePickerScreen.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapForm.h"
#include "UI/Screens/SectorMap/SectorMapScreen.h"
#include "UI/Screens/SectorMap/SectorMapSelectionItem.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"

DESCRIBE(AdvancedOrdersController) {
    schema.Fields(REQUIRED(ClearHomeBaseButton), REQUIRED(FormationStyleButton), REQUIRED(FormationStyleImage),
                  REQUIRED(FleetFormationStyleText), REQUIRED(FormationTightnessSlider),
                  REQUIRED(PreferToDockDontCareToggle), REQUIRED(PreferToDockAlwaysDockToggle),
                  REQUIRED(PreferToDockAlwaysUndockToggle), REQUIRED(CollectCargo_AmmoToggle),
                  REQUIRED(CollectCargo_TradableToggle), REQUIRED(CollectCargo_IncompatibleAmmoToggle),
                  REQUIRED(PreferToCloakToggle), REQUIRED(NotifyWhenOrderCompleteToggle),
                  REQUIRED(NotifyHostileTargetScannedToggle), REQUIRED(NotifyAbandonedUnitScannedToggle),
                  REQUIRED(NotifyWhenAbandonedCargoFoundToggle), REQUIRED(NotifyWhenOrderCompleteLabel),
                  REQUIRED(NotifyHostileTargetScannedLabel), REQUIRED(NotifyAbandonedUnitScannedLabel),
                  REQUIRED(NotifyWhenAbandonedCargoFoundLabel), REQUIRED(ChooseHomeBaseButton),
                  REQUIRED(MaxJumpsSlider), REQUIRED(MaxJumpsText), REQUIRED(HomeBaseText), REQUIRED(MaxJumpsRoot),
                  REQUIRED(PreferToCloakLabel), REQUIRED(FormationTightnessLabel));
}

namespace {

const char* const Multiple = "[Multiple]";
const char* const None = "[None]";

using Flags = FleetCargoCollectionPreference;

// "[Multiple]" unless every live fleet shares the first fleet's value.
template <class Read>
std::string MultipleUnlessShared(const std::vector<Ref<Fleet>>& fleets, Read read) {
    if (fleets.empty() || !fleets.front()) return "";
    // The first fleet is the yardstick and later fleets that are gone are skipped. Jump limits of
    // 3, gone, 3 count as shared, while 3, 3, 5 stop at the third fleet with the marker.
    const auto first = read(*fleets.front()->Settings);
    for (const Ref<Fleet>& fleet : fleets)
        if (fleet && read(*fleet->Settings) != first) return Multiple;
    return "";
}

// True when the comparison brings back no marker, which includes an empty selection. Callers use
// it to decide whether one control state can stand for all the fleets.
template <class Read>
bool AllShareFirst(const std::vector<Ref<Fleet>>& fleets, Read read) {
    return MultipleUnlessShared(fleets, read).empty();
}

}  // namespace

// The handlers write through this list, so they need no null checks of their own for a fleet or
// its settings.
std::vector<Ref<Fleet>> AdvancedOrdersController::LiveFleets() const {
    std::vector<Ref<Fleet>> live;
    for (const Ref<Fleet>& fleet : fleets)
        if (fleet && fleet->Settings) live.push_back(fleet);
    return live;
}

// The order matters. Old handlers come off first, because filling the controls would otherwise run
// them and write the first fleet's values to every fleet in the selection. They go back on only
// once the controls hold their starting values. Calling Init again with other fleets is fine for
// the same reason.
void AdvancedOrdersController::Init(std::vector<Ref<Fleet>> edited) {
    RemoveListeners();
    fleets = std::move(edited);
    // Whole steps and the range are in place before RefreshControls puts the first fleet's jump
    // limit into the slider.
    MaxJumpsSlider->SetWholeNumbers(true);
    MaxJumpsSlider->SetRange(0, MostJumpsOnSlider);
    RefreshControls();
    AddListeners();
    Refresh();
}

// Has to name each control that AddListeners subscribes. One left out would keep its old handler
// through the next Init, fire while the controls are being filled and then run twice for each
// change.
void AdvancedOrdersController::RemoveListeners() {
    for (const Ref<Button>& button : {ClearHomeBaseButton, FormationStyleButton}) button->Clicked.Unsubscribe(*this);
    for (const Ref<Slider>& slider : {MaxJumpsSlider, FormationTightnessSlider})
        slider->ValueChanged.Unsubscribe(*this);
    for (const Ref<Toggle>& toggle :
         {PreferToDockDontCareToggle, PreferToDockAlwaysDockToggle, PreferToDockAlwaysUndockToggle,
          CollectCargo_AmmoToggle, CollectCargo_TradableToggle, CollectCargo_IncompatibleAmmoToggle,
          PreferToCloakToggle, NotifyWhenOrderCompleteToggle, NotifyHostileTargetScannedToggle,
          NotifyAbandonedUnitScannedToggle, NotifyWhenAbandonedCargoFoundToggle})
        toggle->ValueChanged.Unsubscribe(*this);
}

// Shows the first fleet's values even when the others differ; the labels set by Refresh carry the
// marker for that. It uses the notifying SetOn and SetValue, so it must run while the handlers are
// off.
void AdvancedOrdersController::RefreshControls() {
    if (fleets.empty() || !fleets.front()) return;
    const FleetSettings& first = *fleets.front()->Settings;
    MaxJumpsSlider->SetValue(static_cast<float>(first.MaxJumpDistance));
    PreferToCloakToggle->SetOn(first.PreferCloak);
    RefreshPreferToDockToggles();
    // For a mixed selection the three cargo toggles are left as they are rather than showing the
    // first fleet's choice as if it were common to all.
    if (fleets.size() == 1 ||
        AllShareFirst(fleets, [](const FleetSettings& s) { return s.CargoCollectionPreference; })) {
        CollectCargo_AmmoToggle->SetOn(HasAny(first.CargoCollectionPreference, Flags::CompatibleEquipment));
        CollectCargo_TradableToggle->SetOn(HasAny(first.CargoCollectionPreference, Flags::TradableCargo));
        CollectCargo_IncompatibleAmmoToggle->SetOn(
            HasAny(first.CargoCollectionPreference, Flags::IncompatibleEquipment));
    }
    NotifyWhenOrderCompleteToggle->SetOn(first.NotifyWhenOrderComplete);
    NotifyHostileTargetScannedToggle->SetOn(first.NotifyWhenScannedHostile);
    NotifyAbandonedUnitScannedToggle->SetOn(first.NotifyWhenAbandonedUnitFound);
    NotifyWhenAbandonedCargoFoundToggle->SetOn(first.NotifyWhenAbandonedCargoFound);
    FormationTightnessSlider->SetValue(first.FormationTightness);
    RefreshVisibility();
}

// Makes the three toggles behave as one choice, with exactly the toggle of the shared preference
// on. If the fleets disagree, none of them is touched.
void AdvancedOrdersController::RefreshPreferToDockToggles() {
    if (fleets.empty() || !fleets.front()) return;
    if (fleets.size() > 1 && !AllShareFirst(fleets, [](const FleetSettings& s) { return s.PreferToDock; })) return;
    const DockedPreference preference = fleets.front()->Settings->PreferToDock;
    // Set without notifying, because this also runs from inside the handler of these same toggles
    // and would otherwise call it again.
    PreferToDockDontCareToggle->SetOnWithoutNotify(preference == DockedPreference::DontCare);
    PreferToDockAlwaysDockToggle->SetOnWithoutNotify(preference == DockedPreference::Dock);
    PreferToDockAlwaysUndockToggle->SetOnWithoutNotify(preference == DockedPreference::Undock);
}

void AdvancedOrdersController::AddListeners() {
    ClearHomeBaseButton->Clicked.Subscribe(*this, &Self::ClearHomeBaseButtonClick);
    MaxJumpsSlider->ValueChanged.Subscribe(*this, &Self::MaxJumpsSliderValueChanged);
    // Binds each toggle to the preference it stands for, so one handler serves all three.
    const auto dock = [this](Toggle& toggle, DockedPreference preference) {
        toggle.ValueChanged.Subscribe(*this,
                                      [this, preference](bool on) { OnPreferToDockToggleChanged(preference, on); });
    };
    dock(*PreferToDockDontCareToggle, DockedPreference::DontCare);
    dock(*PreferToDockAlwaysDockToggle, DockedPreference::Dock);
    dock(*PreferToDockAlwaysUndockToggle, DockedPreference::Undock);
    // The handler ignores which toggle changed and by how much, since it reads all three again.
    for (const Ref<Toggle>& toggle :
         {CollectCargo_AmmoToggle, CollectCargo_TradableToggle, CollectCargo_IncompatibleAmmoToggle})
        toggle->ValueChanged.Subscribe(*this, [this](bool) { OnCollectCargoToggleChanged(); });
    // Binds a toggle to one bool of the settings through a member pointer, so five toggles share
    // one body: write to the live fleets, raise the event, then refresh the labels, where a marker
    // disappears now that the fleets agree.
    const auto flag = [this](Toggle& toggle, bool FleetSettings::*field) {
        toggle.ValueChanged.Subscribe(*this, [this, field](bool on) {
            // The arrow operator is called by name to get at the plain pointer, which the built-in
            // member pointer access needs.
            for (const Ref<Fleet>& fleet : LiveFleets()) fleet->Settings.operator->()->*field = on;
            RaiseValueChanged();
            Refresh();
        });
    };
    flag(*PreferToCloakToggle, &FleetSettings::PreferCloak);
    flag(*NotifyWhenOrderCompleteToggle, &FleetSettings::NotifyWhenOrderComplete);
    flag(*NotifyHostileTargetScannedToggle, &FleetSettings::NotifyWhenScannedHostile);
    flag(*NotifyAbandonedUnitScannedToggle, &FleetSettings::NotifyWhenAbandonedUnitFound);
    flag(*NotifyWhenAbandonedCargoFoundToggle, &FleetSettings::NotifyWhenAbandonedCargoFound);
    FormationTightnessSlider->ValueChanged.Subscribe(*this, &Self::FormationTightnessSliderValueChanged);
    FormationStyleButton->Clicked.Subscribe(*this, &Self::FormationStyleButtonClick);
}

// Updates texts, picture and visibility but not the values of sliders and toggles, so handlers can
// call it without setting off further changes.
void AdvancedOrdersController::Refresh() {
    if (fleets.empty()) return;
    MaxJumpsText->SetText(GetMaxJumpsText());
    HomeBaseText->SetText(GetHomeBaseText());
    RefreshVisibility();
    const Ref<Fleet> first = fleets.front();
    const std::shared_ptr<FleetFormation> formation = first ? first->GetFleetFormation() : nullptr;
    // The picture follows the first fleet only and keeps its last sprite when that fleet has no
    // style. The text beside it is what tells a mixed selection apart.
    if (formation && formation->FormationStyle) FormationStyleImage->SetSprite(formation->FormationStyle->sprite);
    FleetFormationStyleText->SetText(GetFleetFormationStyleText());
    PreferToCloakLabel->SetText(GetPreferToCloakLabel());
    FormationTightnessLabel->SetText(GetFormationTightnessLabel());
    NotifyWhenOrderCompleteLabel->SetText(GetNotifyWhenOrderCompleteLabel());
    NotifyHostileTargetScannedLabel->SetText(GetNotifyHostileTargetScannedLabel());
    NotifyAbandonedUnitScannedLabel->SetText(GetNotifyAbandonedUnitScannedLabel());
    NotifyWhenAbandonedCargoFoundLabel->SetText(GetNotifyWhenAbandonedCargoFoundLabel());
}

void AdvancedOrdersController::RefreshVisibility() {
    const Ref<Fleet> single = GetSingleFleet();
    // A jump limit is offered for a single fleet only when its home base is valid. Any other
    // number of fleets shows it without that check.
    const bool jumps = fleets.size() != 1 || (single && single->IsHomeBaseValid());
    MaxJumpsRoot->SetActive(jumps);
    SetShown(MaxJumpsSlider, jumps);
    ClearHomeBaseButton->SetInteractable(CanClearHomeBase());
}

// Texts and queries

std::string AdvancedOrdersController::GetMaxJumpsText() const {
    if (fleets.empty() || !fleets.front()) return "";
    const int first = fleets.front()->Settings->MaxJumpDistance;
    if (fleets.size() > 1 && !AllShareFirst(fleets, [](const FleetSettings& s) { return s.MaxJumpDistance; }))
        return Multiple;
    return std::to_string(first);
}

// A unit takes precedence over a position: it gives the unit's name, a comma and the sector it is
// in now, so the text follows a unit that moves. Without a unit the stored sector and position are
// used, and without either the text says none.
std::string AdvancedOrdersController::GetHomeBaseText(const SectorTarget& homeBase) {
    if (homeBase.TargetUnit) {
        const Unit& unit = *homeBase.TargetUnit;
        const Ref<Sector> sector = unit.GetSector();
        return UnitExtensions::GetFriendlyNameAndFactionShortName(unit) + ", " + (sector ? sector->Name : "Unknown");
    }
    return homeBase.sector ? TextFormattingHelper::FormatSectorAndPosition(*homeBase.sector, homeBase.SectorPosition)
                           : None;
}

std::string AdvancedOrdersController::GetHomeBaseText() const {
    const Ref<Fleet> single = GetSingleFleet();
    if (single && single->IsHomeBaseValid()) return GetHomeBaseText(*single->GetHomeBase());
    // Asked before looking for a shared base, because GetSingleHomeBase gives the same empty
    // result for no base at all and for bases that differ.
    if (!AnyFleetHasHomeBase()) return None;
    const std::optional<SectorTarget> shared = GetSingleHomeBase();
    return shared ? GetHomeBaseText(*shared) : Multiple;
}

// Fleets without a valid home base do not count against agreement. Bases A, none, A give A, while
// A, none, B give nothing.
std::optional<SectorTarget> AdvancedOrdersController::GetSingleHomeBase() const {
    std::optional<SectorTarget> shared;
    for (const Ref<Fleet>& fleet : LiveFleets()) {
        if (!fleet->IsHomeBaseValid()) continue;
        const SectorTarget& homeBase = *fleet->GetHomeBase();
        if (shared && !shared->IsSameTargetAs(homeBase)) return std::nullopt;
        shared = homeBase;
    }
    return shared;
}

// Works like GetSingleHomeBase: fleets without a formation are skipped, and two different styles
// give none.
Ref<FleetFormationStyle> AdvancedOrdersController::GetSingleFleetFormationStyle() const {
    Ref<FleetFormationStyle> shared;
    for (const Ref<Fleet>& fleet : LiveFleets()) {
        const std::shared_ptr<FleetFormation> formation = fleet->GetFleetFormation();
        if (!formation) continue;
        if (shared && shared != formation->FormationStyle) return {};
        shared = formation->FormationStyle;
    }
    return shared;
}

bool AdvancedOrdersController::AnyFleetHasHomeBase() const {
    const std::vector<Ref<Fleet>> live = LiveFleets();
    return std::ranges::any_of(live, [](const Ref<Fleet>& fleet) { return fleet->IsHomeBaseValid(); });
}

bool AdvancedOrdersController::AnyFleetHasFormationStyle() const {
    const std::vector<Ref<Fleet>> live = LiveFleets();
    return std::ranges::any_of(live, [](const Ref<Fleet>& fleet) { return fleet->GetFleetFormation() != nullptr; });
}

// Below two fleets the first fleet's own style is named. For more, the test for any formation
// comes first, so that an empty shared style can be read as differing styles rather than as none.
// A fleet without a formation beside one with a style still shows that style's name.
std::string AdvancedOrdersController::GetFleetFormationStyleText() const {
    if (fleets.size() < 2) {
        if (fleets.empty() || !fleets.front()) return "";
        const std::shared_ptr<FleetFormation> formation = fleets.front()->GetFleetFormation();
        return formation && formation->FormationStyle ? formation->FormationStyle->Name : None;
    }
    if (!AnyFleetHasFormationStyle()) return None;
    const Ref<FleetFormationStyle> shared = GetSingleFleetFormationStyle();
    return shared ? shared->Name : Multiple;
}

std::string AdvancedOrdersController::GetPreferToCloakLabel() const {
    return MultipleUnlessShared(fleets, [](const FleetSettings& s) { return s.PreferCloak; });
}
std::string AdvancedOrdersController::GetFormationTightnessLabel() const {
    return MultipleUnlessShared(fleets, [](const FleetSettings& s) { return s.FormationTightness; });
}
std::string AdvancedOrdersController::GetNotifyWhenOrderCompleteLabel() const {
    return MultipleUnlessShared(fleets, [](const FleetSettings& s) { return s.NotifyWhenOrderComplete; });
}
std::string AdvancedOrdersController::GetNotifyHostileTargetScannedLabel() const {
    return MultipleUnlessShared(fleets, [](const FleetSettings& s) { return s.NotifyWhenScannedHostile; });
}
std::string AdvancedOrdersController::GetNotifyAbandonedUnitScannedLabel() const {
    return MultipleUnlessShared(fleets, [](const FleetSettings& s) { return s.NotifyWhenAbandonedUnitFound; });
}
std::string AdvancedOrdersController::GetNotifyWhenAbandonedCargoFoundLabel() const {
    return MultipleUnlessShared(fleets, [](const FleetSettings& s) { return s.NotifyWhenAbandonedCargoFound; });
}

// Handlers. A fleet that has gone while the screen was open is passed over.

void AdvancedOrdersController::ClearHomeBaseButtonClick() {
    for (const Ref<Fleet>& fleet : LiveFleets()) fleet->SetHomeBase(std::nullopt);
    // Clearing changes whether the jump limit applies and whether there is anything left to clear.
    // The home base text itself is brought up to date by OnUpdate.
    RefreshVisibility();
    RaiseValueChanged();
}

void AdvancedOrdersController::MaxJumpsSliderValueChanged(float value) {
    // The slider reports a float while the setting is whole, hence the rounding. The number beside
    // the slider is not set here but follows from the setting in OnUpdate.
    for (const Ref<Fleet>& fleet : LiveFleets()) fleet->Settings->MaxJumpDistance = RoundToInt(value);
    RaiseValueChanged();
}

// Switching from one preference to another can report both an off and an on. Only the on writes to
// the fleets; an off just raises the event, so it cannot undo the choice.
void AdvancedOrdersController::OnPreferToDockToggleChanged(DockedPreference preference, bool on) {
    if (on) {
        for (const Ref<Fleet>& fleet : LiveFleets()) {
            fleet->Settings->PreferToDock = preference;
            // An order already under way has its target position reset together with the
            // preference, so the change reaches fleets that are moving and not just their next
            // order.
            if (const Ref<ActiveFleetOrder> running = fleet->GetActiveOrder()) running->ResetTargetPosition();
        }
        // Turns the other two toggles off. By now all live fleets share the new preference, so the
        // check for agreement passes.
        RefreshPreferToDockToggles();
        Refresh();
    }
    RaiseValueChanged();
}

// Builds the whole flag set from the three toggles and replaces the old value on each live fleet.
// With the ammo and tradable toggles on, each fleet gets CompatibleEquipment and TradableCargo,
// whatever it had before.
void AdvancedOrdersController::OnCollectCargoToggleChanged() {
    Flags flags = Flags::Nothing;
    if (CollectCargo_AmmoToggle->IsOn()) flags |= Flags::CompatibleEquipment;
    if (CollectCargo_IncompatibleAmmoToggle->IsOn()) flags |= Flags::IncompatibleEquipment;
    if (CollectCargo_TradableToggle->IsOn()) flags |= Flags::TradableCargo;
    for (const Ref<Fleet>& fleet : LiveFleets()) fleet->Settings->CargoCollectionPreference = flags;
    RaiseValueChanged();
}

// Runs for each step of a drag. Positions are recomputed at once and the time is noted, so that
// OnUpdate can lay the formation out once more after the slider has come to rest.
void AdvancedOrdersController::FormationTightnessSliderValueChanged(float value) {
    for (const Ref<Fleet>& fleet : LiveFleets()) {
        fleet->Settings->FormationTightness = value;
        fleet->SetFormationPositions();
    }
    adjustFormationTightness = true;
    // Each change restarts the wait: after changes at 5.0 and 5.1 seconds the delay counts from
    // 5.1.
    lastTimeAdjustFormationTightness = Time::Now();
    RaiseValueChanged();
    FormationTightnessLabel->SetText(GetFormationTightnessLabel());
}

// The picker starts on the current style only when a single fleet with a formation is edited;
// otherwise it opens with no style given.
void AdvancedOrdersController::FormationStyleButtonClick() {
    const Ref<Fleet> single = GetSingleFleet();
    const std::shared_ptr<FleetFormation> formation = single ? single->GetFleetFormation() : nullptr;
    ScreenNavigatorExtensions::ShowFleetFormationStylePickerScreen(
        formation ? formation->FormationStyle : nullptr,
        [panel = Ref(*this)](FleetFormationStylePickerScreen& picker, Ref<FleetFormationStyle> style) {
            // The choice arrives later than the click, so the panel is checked again. The picker
            // closes even when no style was chosen.
            if (panel && style) panel->SetFormationStyle(style);
            picker.NavigateBack();
        });
}

// Needs a style, which the picker callback has checked. The formation is looked up by the style's
// id; if there is none, no fleet changes, though the event is still raised.
void AdvancedOrdersController::SetFormationStyle(Ref<FleetFormationStyle> style) {
    const std::shared_ptr<FleetFormation> chosen = EngineKVO::Instance()->GetFleetFormationById(style->UniqueId);
    for (const Ref<Fleet>& fleet : LiveFleets()) {
        const std::shared_ptr<FleetFormation> current = fleet->GetFleetFormation();
        // Fleets that already have the style are passed over, which spares them a new formation
        // and new positions.
        if (chosen && (!current || current->FormationStyle != chosen->FormationStyle)) {
            fleet->SetFleetFormation(chosen);
            fleet->SetFormationPositions();
        }
    }
    RaiseValueChanged();
    Refresh();
}

// Repeats the visibility and the home base and jump texts on each call, since a home base can
// change without any handler of this panel running, as Change does.
void AdvancedOrdersController::OnUpdate() {
    if (fleets.empty()) return;
    RefreshVisibility();
    HomeBaseText->SetText(GetHomeBaseText());
    MaxJumpsText->SetText(GetMaxJumpsText());
    // The flag makes the delayed layout happen once per adjustment instead of on each later
    // update.
    if (adjustFormationTightness && Time::Now() > lastTimeAdjustFormationTightness + FormationRelayoutSeconds) {
        for (const Ref<Fleet>& fleet : LiveFleets()) fleet->SetFormationPositions();
        adjustFormationTightness = false;
    }
}

// Home base

namespace ChangeFleetHomeBase {

// A base must be dockable and have an owner. The player's own units then pass at once; others need
// an owner whose opinion is above unfriendly and who is not hostile. Both are required, so a good
// opinion does not outweigh hostility.
bool CanUnitBeHomeBase(Ref<Unit> unit, Ref<Faction> playerFaction) {
    if (!unit || !unit->IsDockable() || !unit->GetFaction()) return false;
    // Units that can move face an extra test: unless the game setting allows it, they must belong
    // to the player or an ally. A neutral static unit skips this and is judged by opinion alone.
    if (!unit->IsStatic() && !UnitExtensions::IsOwnedByPlayerOrAllied(*unit) &&
        !GameSettings::Current().AllowFleetToSetHomeBaseToUnownedUnalliedCapitalShip)
        return false;
    const Faction& owner = *unit->GetFaction();
    if (unit->GetFaction() == playerFaction) return true;
    return owner.GetOpinion(playerFaction) > Faction::UnfriendlyOpinion &&
           !owner.IsHostileToOrAlwaysHostileTo(playerFaction);
}

namespace {

// These types are drawn on the home base map so the player can find their way. Being drawn does
// not make them selectable, which CanUnitBeHomeBase still decides.
bool IsMarker(const Unit& unit) {
    const UnitType type = unit.GetUnitType();
    return type == UnitType::Wormhole || type == UnitType::Asteroid || type == UnitType::GasCloud ||
           type == UnitType::Waypoint;
}

// Tells three picks apart. A unit becomes the base, and a pick that never had a unit sets the
// sector position. A pick whose unit has since gone changes nothing, so a fleet is not sent to an
// empty spot by accident.
void Picked(const std::vector<Ref<Fleet>>& fleets, const std::function<void()>& callback,
            const SectorMapSelectionItem& selected) {
    for (const Ref<Fleet>& fleet : fleets) {
        if (!fleet) continue;
        if (selected.unit)
            fleet->SetHomeBaseToUnit(*selected.unit);
        else if (!selected.HadUnit)
            fleet->SetHomeBaseToSectorPosition(selected.sector, selected.SectorPosition);
    }
    // Called once after all the fleets, also when the pick changed none of them.
    if (callback) callback();
}

// The setup function captures by reference and so has to run before this call returns. The filter
// and callback that the screen keeps hold their own copies of the fleets, because they are used
// later.
void ShowSectorMap(Sector& sector, std::vector<Ref<Fleet>> fleets, std::function<void()> callback) {
    ScreenNavigatorExtensions::ShowSectorMapScreen(sector, [&](SectorMapScreen& screen) {
        SectorMapForm& form = *screen.sectorMapForm;
        form.SetTitle("Select home base");
        form.AllowSelectionConfirm = true;
        // Decides only what is drawn. It lets through the player's own units even if they cannot
        // serve as a base, which is wider than the selection filter below.
        screen.GetSectorMap().CustomUnitDisplayFilter = [](Unit& unit) {
            const Ref<Faction> local = EngineKVO::Instance()->GetLocalFaction();
            return IsMarker(unit) || unit.GetFaction() == local || CanUnitBeHomeBase(unit, local);
        };
        screen.GetSectorMap().CustomSelectionFilter = [fleets](const SectorMapSelectionItem& item) {
            // Empty space may be picked, but not the place of a unit that has gone; this matches
            // what Picked accepts.
            if (!item.unit) return !item.HadUnit;
            const Ref<Fleet> own = UnitExtensions::GetFleet(*item.unit);
            // A ship of a fleet being changed is refused, so that no fleet gets a member of the
            // selection as its base. With fleets A and B selected, ships of both are ruled out.
            const bool ofChangedFleet =
                item.unit->GetUnitType() == UnitType::Ship && own && std::ranges::find(fleets, own) != fleets.end();
            return !ofChangedFleet && CanUnitBeHomeBase(item.unit, EngineKVO::Instance()->GetLocalFaction());
        };
        form.SelectedCallback = [fleets, callback](SectorMapForm&, const SectorMapSelectionItem& selected) {
            Picked(fleets, callback, selected);
        };
        screen.RestrictNavigationAway();
    });
}

}  // namespace

// Starts on the first fleet's sector, selected and centred, or with no sector selected when there
// is no such fleet. Nothing is written until a pick on the sector map is confirmed, so leaving
// earlier keeps the old home bases and does not run the callback.
void Change(std::vector<Ref<Fleet>> fleets, std::function<void()> callback) {
    const Ref<Fleet> first = fleets.empty() ? nullptr : fleets.front();
    const Ref<Sector> sector = first ? first->GetSector() : nullptr;
    ScreenNavigatorExtensions::ShowCustomUniverseMapScreen(
        [&](UniverseMapScreen& map) {
            map.SetTitle("Select Sector");
            map.AllowSectorSelection = true;
            map.EnabledSectors = OrdersHelper::GetPlayerUniverseMapPickableSectorsWithEnabledNavigation();
            map.ShowSelectedSectorInfo = false;
            // Picking a sector only leads on to its sector map. The fleets and the callback are
            // copied along, since this runs after Change has returned.
            map.SectorSelectedCallback = [fleets, callback](UniverseMapScreen&, Sector& picked) {
                ShowSectorMap(picked, fleets, callback);
            };
            if (sector) map.SelectSector(sector);
            map.RestrictNavigationAway();
        },
        [&](UniverseMapScreen& map) {
            if (sector) map.CenterOnSector(sector);
        });
}

}  // namespace ChangeFleetHomeBase
