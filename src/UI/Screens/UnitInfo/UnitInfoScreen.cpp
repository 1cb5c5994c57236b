/*
 * Presents a unit's class, description, statistics, bays and production on panels of which one
 * shows at a time. Refresh gathers the data from the unit and fills the labels and lists, while
 * the tabs only change panelMode and leave it to UpdatePanelVisibility to show the matching panel,
 * so changing tabs gathers nothing anew. The number behind each PanelMode value is used as an
 * index into the arrays of toggles and panels, so their order has to follow the enum.
 */
#include "UI/Screens/UnitInfo/UnitInfoScreen.h"

#include <algorithm>

#include "Common/Units/ShipHullType.h"
#include "Engine/Economy/CargoFactoryProfile.h"
#include "Engine/Economy/UnitCargoFactory.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/RigRichTextHelper.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentBayType.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitHangar.h"
#include "Engine/Units/Holder/UnitHangarBay.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/Units/UnitSeries.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Controls/Showing.h"
#include "UI/Controls/TextControls.h"
#include "UI/Controls/Units/ActiveUnitPreviewerUI.h"
#include "UI/Screens/Cargo/ShipCargoItemList.h"
#include "UI/Screens/ShipInfo/CargoFactoryLists.h"
#include "UI/Screens/ShipInfo/ShipInfoBaysListUI.h"
#include "UI/Screens/ShipInfo/ShipStatsGenerator.h"
#include "UI/Screens/ShipTrade/ShipBuyScreen.h"

DESCRIBE(HangarBayList) {}
DESCRIBE(HangarBayItem) { schema.Fields(REQUIRED(TitleLabel)); }
DESCRIBE(UnitInfoScreen) {
    schema.Fields(REQUIRED(HangarButton), REQUIRED(BaysButton), REQUIRED(ShowCargoButton), REQUIRED(BaysListUI),
                  REQUIRED(HangarBaysList), REQUIRED(CargoFactoryProfileList), REQUIRED(ComponentBaysRoot),
                  REQUIRED(HangarBaysRoot), REQUIRED(CargoRoot), REQUIRED(FactoryRoot), REQUIRED(ClassLabel),
                  REQUIRED(DescriptionButton), REQUIRED(FactoryToggle), REQUIRED(DescriptionLabel),
                  REQUIRED(DescriptionRoot), FIELD(ManufacturerLabel), FIELD(Previewer), FIELD(ShipImage),
                  REQUIRED(ShipNameLabel), REQUIRED(ShipStatsGenerator), REQUIRED(StatsButton), REQUIRED(StatsRoot),
                  FIELD(CargoItemList));
}

// Hangar bays

std::string HangarBayItem::GetTitle(const UnitHangarBay& bay) {
    // MaxHullType can hold a value that is not one of the enum's members. Such a bay gets no type
    // name, and its title ends after the dash.
    const std::vector<ShipHullType> members = EnumValues<ShipHullType>();
    const bool single = std::ranges::find(members, bay.MaxHullType) != members.end();
    return "Hangar Bay - " + (single ? EnumName(bay.MaxHullType) : std::string());
}

void HangarBayItem::Refresh() {
    ScrollListItem::Refresh();
    if (Item) TitleLabel->SetText(GetTitle(*Item));
}

// Gathering

Ref<UnitClass> UnitInfoScreen::GetUnitClass() const { return unit ? unit->GetUnitClass() : nullptr; }

std::vector<Ref<UnitHangarBay>> UnitInfoScreen::GetUnitHangarBays(const ::Unit& unit) {
    std::vector<Ref<UnitHangarBay>> bays;
    // A lambda cannot refer to itself by name, so it is passed to itself as an argument, and the
    // stated return type is what lets it call itself. The walk goes depth first: a child's own
    // bays come before those of its descendants. The starting object is not searched, only what
    // lies below it.
    const auto collect = [&bays](const SceneObject& object, auto& self) -> void {
        for (const Ref<SceneObject>& child : object.GetChildren()) {
            for (const Ref<UnitHangarBay>& bay : child->GetComponents<UnitHangarBay>()) bays.push_back(bay);
            self(*child, self);
        }
    };
    collect(unit.GetObject(), collect);
    return bays;
}

std::vector<Ref<ComponentBay>> UnitInfoScreen::GetUnitComponentBays(const ::Unit& unit) {
    // Where the unit has an engine, the holder's list is the source, and without a holder the
    // result is empty. Otherwise the bays are collected from the unit's objects, inactive ones
    // included.
    if (unit.GetEngine()) {
        const Ref<UnitComponentHolder> holder = unit.GetComponents();
        return holder ? holder->GetBays() : std::vector<Ref<ComponentBay>>();
    }
    return unit.GetObject().GetComponentsInChildren<ComponentBay>(Inactive::Include);
}

std::vector<Ref<ComponentBay>> UnitInfoScreen::GetInfoBays(const ::Unit& unit) {
    std::vector<Ref<ComponentBay>> bays;
    // Bays without a type are dropped here, and the sort below depends on that because it reads
    // the type of every bay left.
    for (const Ref<ComponentBay>& bay : GetUnitComponentBays(unit))
        if (bay && bay->bayType && bay->bayType->ShowInInfoUI) bays.push_back(bay);
    // Sorted by trade order, then by object name: (2, "B"), (1, "Z"), (2, "A") become (1, "Z"),
    // (2, "A"), (2, "B"). Bays equal in both keep the order in which they were found.
    std::ranges::stable_sort(bays, {}, [](const Ref<ComponentBay>& bay) {
        return std::pair(bay->bayType->OrderInTradeUI, bay->GetObject().GetName());
    });
    return bays;
}

Ref<CargoFactoryProfile> UnitInfoScreen::GetValidCargoFactoryProfile() const {
    if (!unit) return nullptr;
    const Ref<UnitCargoFactory> factory = unit->GetObject().GetComponent<UnitCargoFactory>();
    // A factory without items counts as none, which keeps its tab hidden. The result can also be
    // none because the factory has no profile.
    return factory && !factory->GetItems().empty() ? factory->cargoFactoryProfile : nullptr;
}

// Description

std::string UnitInfoScreen::GetUnitModelName(const ::UnitClass& unitClass) const {
    // A prefab with the class name "K7" gives "Type-K7"; a missing prefab or an empty name gives
    // "Type-Unknown".
    const std::string className = unitClass.UnitPrefab ? unitClass.UnitPrefab->ClassName : std::string();
    const std::string name = "Type-" + (className.empty() ? std::string("Unknown") : className);
    return RigRichTextHelper::Color(name, GameSettings::Current().TextHeadingColor);
}

std::string UnitInfoScreen::GetDescription(bool showRevision) const {
    const Ref<::UnitClass> unitClass = GetUnitClass();
    if (!unitClass) return NoDescriptionText;
    // A series' text takes precedence, and the class's own text is then added only as part of the
    // revision. With the revision the result is never empty, because it contains at least the
    // model name.
    if (const Ref<UnitSeries> series = unitClass->unitSeries) {
        std::string text = series->Description;
        if (showRevision) {
            text += "\n\n" + GetUnitModelName(*unitClass) + "\n";
            if (!unitClass->Description.empty()) text += unitClass->Description + "\n";
        }
        if (!text.empty()) return text;
    } else if (!unitClass->Description.empty()) {
        return unitClass->Description;
    }
    return NoDescriptionText;
}

void UnitInfoScreen::UpdateDescription(bool showRevision) { DescriptionLabel->SetText(GetDescription(showRevision)); }

// Panels

void UnitInfoScreen::SetPanelMode(PanelMode value) {
    // Choosing the current mode again does nothing, so the panels of the initial mode are set by
    // start instead.
    if (value == panelMode) return;
    panelMode = value;
    // Indexed by the mode's number. A mode whose slot is empty changes the panel without switching
    // a toggle on.
    const Ref<Toggle> toggles[] = {DescriptionButton, BaysButton, StatsButton, ShowCargoButton, nullptr, FactoryToggle};
    if (const Ref<Toggle> toggle = toggles[static_cast<int>(value)]) toggle->SetOn(true);
    // Called directly as well, so the panel is right even if the toggle was already on and reports
    // no change. If SetOn does come back through OnModeToggle, it merely sets the same mode again.
    UpdatePanelVisibility();
}

void UnitInfoScreen::OnModeToggle(PanelMode mode, bool on) {
    // A toggle going off reports too; only the one coming on may choose the panel.
    if (!on) return;
    panelMode = mode;
    UpdatePanelVisibility();
}

void UnitInfoScreen::UpdatePanelVisibility() {
    const Ref<SceneObject> panels[] = {DescriptionRoot, ComponentBaysRoot, StatsRoot,
                                       CargoRoot,       HangarBaysRoot,    FactoryRoot};
    // Mode 2, for example, shows StatsRoot and hides the other five. A new mode needs its panel in
    // the array and a higher bound here.
    for (int mode = 0; mode < 6; ++mode) panels[mode]->SetActive(static_cast<int>(panelMode) == mode);
}

void UnitInfoScreen::awake() {
    ScreenBase::awake();
    DescriptionButton->ValueChanged.Subscribe(*this, [this](bool on) { OnModeToggle(PanelMode::Info, on); });
    BaysButton->ValueChanged.Subscribe(*this, [this](bool on) { OnModeToggle(PanelMode::ComponentBays, on); });
    StatsButton->ValueChanged.Subscribe(*this, [this](bool on) { OnModeToggle(PanelMode::Stats, on); });
    ShowCargoButton->ValueChanged.Subscribe(*this, [this](bool on) { OnModeToggle(PanelMode::Cargo, on); });
    HangarButton->ValueChanged.Subscribe(*this, [this](bool on) { OnModeToggle(PanelMode::HangarBays, on); });
    FactoryToggle->ValueChanged.Subscribe(*this, [this](bool on) { OnModeToggle(PanelMode::Factory, on); });
}

void UnitInfoScreen::start() {
    ScreenBase::start();
    // No toggle need have reported a change yet, so the panels are matched to the starting mode
    // here.
    UpdatePanelVisibility();
}

void UnitInfoScreen::onEnable() {
    ScreenBase::onEnable();
    if (Previewer) Previewer->ChangeUnitClass(GetUnitClass());
}

void UnitInfoScreen::onDisable() {
    ScreenBase::onDisable();
    // The previewer holds a class only while the screen is enabled; onEnable gives it back.
    if (Previewer) Previewer->ChangeUnitClass(nullptr);
}

void UnitInfoScreen::refresh() {
    ScreenBase::refresh();
    const Ref<::UnitClass> unitClass = GetUnitClass();
    // A station's information is no ship's: the title says which it shows.
    if (const Ref<ScreenTitle> title = GetObject().GetComponentInChildren<ScreenTitle>())
        if (const Ref<Label> label = title->GetObject().GetComponent<Label>())
            label->SetText(unit && UnitExtensions::IsStation(*unit) ? "Station Information" : "Ship Information");
    // Without a unit only the title and the previewer change; names, lists and tabs keep their
    // last contents.
    if (unit) {
        const bool shipOrStation = UnitExtensions::IsStationOrShip(*unit);
        SetShown(BaysButton, shipOrStation);
        SetShown(StatsButton, shipOrStation);
        if (shipOrStation) {
            ShipStatsGenerator->Item = unitClass;
            ShipStatsGenerator->Refresh();
        }
        // Ships and stations go by class and series, anything else by its prefab's class name. If
        // neither is available the name stays empty, which also clears that of an earlier unit.
        std::string name;
        if (unitClass && shipOrStation)
            name = unitClass->GetClassAndSeriesName(false);
        else if (unitClass && unitClass->UnitPrefab)
            name = unitClass->UnitPrefab->ClassName;
        ShipNameLabel->SetText(name);
        if (ManufacturerLabel) {
            const std::string maker =
                unitClass && unitClass->Manufacturer ? unitClass->Manufacturer->GetShortNameElseLong() : std::string();
            // A class without a manufacturer and a manufacturer without a name both read
            // "Unknown".
            ManufacturerLabel->SetText(maker.empty() ? "Unknown" : maker);
        }
        // The revision is asked for only if the class has a text of its own to add to that of its
        // series.
        UpdateDescription(unitClass && !unitClass->Description.empty());
        ClassLabel->SetText(ShipBuyScreen::GetUnitClassification(*unit));
        if (Previewer) Previewer->ChangeUnitClass(unitClass);
    } else if (Previewer) {
        Previewer->ChangeUnitClass(nullptr);
    }
    if (ShipImage && unitClass) ShipImage->SetSprite(unitClass->GetRenderSprite());
    if (!unit) return;
    BaysListUI->SetItems(GetInfoBays(*unit));
    // Hangars are built as parts of the hull, so one may sit on any object of the unit.
    SetShown(HangarButton, !unit->GetObject().GetComponentsInChildren<UnitHangar>(Inactive::Include).empty());
    const Ref<CargoFactoryProfile> profile = GetValidCargoFactoryProfile();
    SetShown(FactoryToggle, static_cast<bool>(profile));
    std::vector<Ref<UnitHangarBay>> hangarBays = GetUnitHangarBays(*unit);
    // Sorted by the number behind the hull type, highest first: 1, 4, 2 become 4, 2, 1. Bays of
    // equal type keep the order of the walk.
    std::ranges::stable_sort(hangarBays, std::greater<>(),
                             [](const Ref<UnitHangarBay>& bay) { return ValueOf(bay->MaxHullType); });
    HangarBaysList->SetItems(std::move(hangarBays));
    // Without a profile the list is emptied, so that no rows of an earlier unit remain in it.
    if (profile)
        CargoFactoryProfileList->SetItems(CargoFactoryProfileItemListUI::GetItems(*profile));
    else
        CargoFactoryProfileList->ClearActiveItems();
}
