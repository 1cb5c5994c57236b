/*
 * Edits the components of a ship design, one bay at a time. Selecting a bay sets currentBay, which
 * decides what the second list offers; the swap and remove buttons then change UnitVariant through
 * CustomUnitVariantHelper and refresh the screen. Rows reach the screen through their list's
 * ParentScreen, to ask it what is installed. While a bay is current, update redraws the details
 * and refreshes the component list again and again, so that path has to bear repeating without
 * changing the design or the selection.
 */
#include "UI/Screens/Variants/CreateUnitVariantComponentsScreen.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/CustomUnitVariants/CustomUnitVariant.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentBayType.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/ComponentTradeHelper.h"
#include "Engine/UnitComponents/ComponentType.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Maths.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "Utils/CollectionStepping.h"

DESCRIBE(CreateUnitVariantComponentBayList) { schema.Fields(FIELD(ParentScreen)); }
DESCRIBE(CreateUnitVariantComponentBayListItem) {
    schema.Fields(REQUIRED(NameText), REQUIRED(InstalledText), FIELD(IconImage), FIELD(FiringArcImage),
                  FIELD(NothingInstalledColor));
}
DESCRIBE(CreateUnitVariantComponentList) { schema.Fields(FIELD(ParentScreen)); }
DESCRIBE(CreateUnitVariantComponentListItem) {
    schema.Fields(FIELD(IconImage), FIELD(InstalledLabel), REQUIRED(NameLabel), REQUIRED(PriceLabel));
}
DESCRIBE(CreateUnitVariantComponentsScreen) {
    schema.Fields(REQUIRED(Title), REQUIRED(BayList), REQUIRED(AvailableComponentsList), REQUIRED(BayDetailsRoot),
                  REQUIRED(ComponentBayLabel), REQUIRED(InstalledComponentRoot), REQUIRED(InstalledLabel),
                  REQUIRED(InstalledComponentValueLabel), REQUIRED(InstalledItemInfoButton),
                  REQUIRED(RemoveComponentRoot), REQUIRED(RemoveButton), REQUIRED(SelectedComponentRoot),
                  REQUIRED(SelectedComponentLabel), REQUIRED(SelectedItemInfoButton), REQUIRED(SwapRoot),
                  REQUIRED(SelectedComponentCostLabel), REQUIRED(SwapComponentButton), REQUIRED(SwapButtonText));
}

namespace {

// Empty while there is no engine, so callers test the result before they ask for a sprite.
Ref<EngineResources> Resources() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->engineResources : Ref<EngineResources>();
}

std::string NameOrNone(const Ref<ComponentClass>& componentClass) {
    return componentClass ? componentClass->GetFriendlyName() : "[None]";
}

}  // namespace

Ref<CreateUnitVariantComponentsScreen> CreateUnitVariantComponentBayListItem::GetParentScreen() const {
    const Ref<CreateUnitVariantComponentBayList> list = GetParentList().As<CreateUnitVariantComponentBayList>();
    // The row works only inside its own kind of list. A list without a ParentScreen is no error:
    // the result is then empty, and Refresh tests for that.
    if (!list) throw std::bad_cast();
    return list->ParentScreen;
}

// Refresh recolours the label for an empty bay, so the starting colour is kept for when the row
// shows a filled one.
void CreateUnitVariantComponentBayListItem::awake() { defaultNameTextColor = NameText->GetColour(); }

void CreateUnitVariantComponentBayListItem::Refresh() {
    if (!Item) return;
    const Ref<CreateUnitVariantComponentsScreen> screen = GetParentScreen();
    // The design's own choice wins; the bay's InitialComponentClass is shown only when there is no
    // screen or no design to ask.
    const Ref<ComponentClass> installed =
        screen && screen->UnitVariant ? CustomUnitVariantHelper::GetBayComponentClass(*screen->UnitVariant, *Item)
                                      : Item->InitialComponentClass;
    NameText->SetText(Item->GetFriendlyName());
    InstalledText->SetText(NameOrNone(installed));
    NameText->SetColour(installed ? defaultNameTextColor : NothingInstalledColor);
    if (IconImage && Resources()) IconImage->SetSprite(Resources()->GetBayComponentOrAmmoSprite(Item, installed));
    RefreshFiringArcSprite();
}

void CreateUnitVariantComponentBayListItem::RefreshFiringArcSprite() {
    if (!FiringArcImage) return;
    const bool show = Item->ShouldShowFiringArcSprite(true);
    FiringArcImage->SetEnabled(show);
    if (!show) return;
    // The bay's turn about its y axis becomes a turn of the flat image about z, with the sign
    // reversed: a bay at 90 degrees gives an image at -90.
    FiringArcImage->GetObject().SetLocalEulerAngles({0, 0, -Item->GetObject().GetLocalEulerAngles().y});
    FiringArcImage->SetSprite(Item->GetFiringArcSprite());
}

// The direction multiplies the result of the comparison, so 1 sorts upward and -1 downward. For
// costs of 300 and 500, 1 gives -200 and puts 300 first; -1 gives 200 and puts 500 first. Zero
// would make all entries equal.
void CreateUnitVariantComponentList::SortItems(SortPriceMode mode, int direction) {
    sortMode = mode;
    sortDirection = direction;
    Refresh();
}

void CreateUnitVariantComponentList::OnRefreshing() {
    ScrollList::OnRefreshing();
    std::vector<Ref<ComponentClass>> classes;
    const Ref<ComponentBay> bay = ParentScreen ? ParentScreen->GetCurrentBay() : Ref<ComponentBay>();
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    // An offered class must be open to buying, have exactly the bay's type and suit the design.
    // With no current bay the collection stays empty, which clears the list.
    if (bay && engine)
        for (const Ref<ComponentClass>& componentClass : engine->GetComponentClasses())
            if (componentClass && componentClass->AllowBuy && componentClass->componentBayType == bay->bayType &&
                ParentScreen->IsComponentCompatible(*bay, *componentClass))
                classes.push_back(componentClass);
    std::ranges::sort(classes, [this](const Ref<ComponentClass>& a, const Ref<ComponentClass>& b) {
        if (sortMode == SortPriceMode::Name)
            return sortDirection * a->GetFriendlyName().compare(b->GetFriendlyName()) < 0;
        return sortDirection * (a->GetActualCost() - b->GetActualCost()) < 0;
    });
    // The screen's update leads here repeatedly, so items are set only when they differ. The
    // comparison includes their order, so a new sort mode or direction still gets through.
    if (classes != GetActiveItems()) SetItems(classes);
}

Ref<CreateUnitVariantComponentsScreen> CreateUnitVariantComponentListItem::GetParentScreen() const {
    const Ref<CreateUnitVariantComponentList> list = GetParentList().As<CreateUnitVariantComponentList>();
    if (!list) throw std::bad_cast();
    return list->ParentScreen;
}

void CreateUnitVariantComponentListItem::Refresh() {
    if (!Item) return;
    NameLabel->SetText(Item->GetFriendlyName());
    UpdatePriceLabel();
    const Ref<CreateUnitVariantComponentsScreen> screen = GetParentScreen();
    // Marks the class that the design has in the current bay. With no bay, or an empty one, the
    // screen returns an empty reference, which can't equal Item here, so no row is marked.
    if (InstalledLabel) InstalledLabel->SetActive(screen && screen->GetCurrentBayComponentClass() == Item);
    if (IconImage && Resources()) IconImage->SetSprite(Resources()->GetComponentClassOrBaySpriteOrDefault(Item));
}

// Uses the same cost call as the details panel does for the selected component, so both show the
// same figure.
void CreateUnitVariantComponentListItem::UpdatePriceLabel() {
    if (Item)
        PriceLabel->SetText(
            TextFormattingHelper::FormatCredits(ComponentTradeHelper::GetComponentClassSaleCost(*Item, {}, {}), true));
}

void CreateUnitVariantComponentsScreen::awake() {
    EngineScreen::awake();
    // A parent assigned beforehand is kept. Without one, the component list would offer nothing
    // and the bay rows would show initial components instead of the design's.
    if (!BayList->ParentScreen) BayList->ParentScreen = *this;
    if (!AvailableComponentsList->ParentScreen) AvailableComponentsList->ParentScreen = *this;
    RemoveButton->Clicked.Subscribe(*this, [this] {
        // The removal itself redraws nothing, and a refresh is needed only if something was
        // removed.
        if (RemoveInstalledComponent()) Refresh();
    });
    SwapComponentButton->Clicked.Subscribe(*this, &Self::SwapComponent);
    SelectedItemInfoButton->Clicked.Subscribe(*this, [this] {
        if (const Ref<ComponentClass> selected = GetCurrentComponentClass())
            ScreenNavigatorExtensions::ShowComponentInfoScreen(selected);
    });
    InstalledItemInfoButton->Clicked.Subscribe(*this, [this] {
        if (const Ref<ComponentClass> installed = GetCurrentBayComponentClass())
            ScreenNavigatorExtensions::ShowComponentInfoScreen(installed);
    });
    AvailableComponentsList->SelectedItemChanged.Subscribe(
        *this, [this](auto&, const Ref<ComponentClass>&, const Ref<ComponentClass>&) { RefreshCurrentBayInfo(); });
    BayList->SelectedItemChanged.Subscribe(*this,
                                           [this](auto&, const Ref<ComponentBay>&, const Ref<ComponentBay>& bay) {
                                               // The bay has to change first: RefreshCurrentBayInfo
                                               // reads both currentBay and the component selection,
                                               // which SetCurrentBay clears.
                                               SetCurrentBay(bay);
                                               RefreshCurrentBayInfo();
                                           });
}

void CreateUnitVariantComponentsScreen::refresh() {
    EngineScreen::refresh();
    BayList->SetItems(GetSelectableBays());
    // A swap or removal changes what a bay holds but not which bays are listed, so the visible
    // rows are redrawn explicitly to show the new component.
    BayList->RefreshVisibleItems();
    if (UnitVariant) Title->SetText("Customize " + UnitVariant->GetFullName() + " components");
    RefreshCurrentBayInfo();
}

void CreateUnitVariantComponentsScreen::update() {
    // SetCurrentBay doesn't call for a redraw itself, so a bay chosen through ChangeComponentBay
    // gets its details shown from here.
    if (currentBay) RefreshCurrentBayInfo();
}

void CreateUnitVariantComponentsScreen::SetCurrentBay(Ref<ComponentBay> bay) {
    // Setting the same bay again must not clear the component the player has selected for it.
    if (bay == currentBay) return;
    currentBay = bay;
    // The selection was made for the previous bay and may not suit the new one. It is cleared
    // after currentBay is assigned, because the selection handler redraws from currentBay.
    AvailableComponentsList->SetFirstSelectedItem({});
}

Ref<ComponentClass> CreateUnitVariantComponentsScreen::GetCurrentComponentClass() const {
    return AvailableComponentsList->GetFirstSelectedItem();
}

Ref<ComponentClass> CreateUnitVariantComponentsScreen::GetCurrentBayComponentClass() const {
    return currentBay && UnitVariant ? CustomUnitVariantHelper::GetBayComponentClass(*UnitVariant, *currentBay)
                                     : Ref<ComponentClass>();
}

bool CreateUnitVariantComponentsScreen::IsComponentCompatible(const ComponentBay& bay,
                                                              const ComponentClass& componentClass) const {
    // The helper's explanation is dropped, as callers need only yes or no. Without a design
    // nothing is compatible.
    std::string error;
    return UnitVariant && CustomUnitVariantHelper::IsComponentCompatible(*UnitVariant, bay, componentClass, error);
}

std::vector<Ref<ComponentBay>> CreateUnitVariantComponentsScreen::GetSelectableBays() const {
    std::vector<Ref<ComponentBay>> bays;
    if (!UnitVariant || !UnitVariant->unitClass) return bays;
    // The bays come from the unit class's template. A bay without a type is kept, and sorts below
    // as if its order were 0.
    for (const Ref<ComponentBay>& bay : CustomUnitVariantHelper::GetTemplateBays(*UnitVariant->unitClass))
        if (bay && !(bay->bayType && bay->bayType->IgnoreInTradeUI)) bays.push_back(bay);
    // Sorts by the type's order, then by object name: Wing with order 0, Aft with 1 and Bow with 0
    // become Bow, Wing, Aft. Names compare as text, so Bay10 comes before Bay2.
    std::ranges::stable_sort(bays, {}, [](const Ref<ComponentBay>& bay) {
        return std::pair(bay->bayType ? bay->bayType->OrderInTradeUI : 0, bay->GetObject().GetName());
    });
    return bays;
}

// Values the installed component. Components on offer are priced with GetComponentClassSaleCost
// instead, so the two figures for one class come from different calculations.
int CreateUnitVariantComponentsScreen::GetBuyPrice(const ComponentClass& componentClass) {
    return ComponentTradeHelper::GetComponentClassBuyCost(componentClass, {}, {});
}

// Makes no compatibility test of its own: RefreshCurrentBayInfo disables the button for an
// unsuitable class, so any other caller has to ask IsComponentCompatible first.
void CreateUnitVariantComponentsScreen::SwapComponent() {
    const Ref<ComponentClass> selected = GetCurrentComponentClass();
    if (!currentBay || !selected || !UnitVariant) return;
    Log::Info("Swapping component: {0} for bay {1}", selected->Name, currentBay->GetFriendlyName());
    CustomUnitVariantHelper::SetComponentClass(*UnitVariant, *currentBay, selected);
    // The full refresh is needed because the bay list also names the installed component.
    Refresh();
}

// Returns true only if the bay held something, and leaves the redraw to the caller. Whether the
// component type allows removal is not asked here; RefreshCurrentBayInfo hides the remove control
// for types that don't.
bool CreateUnitVariantComponentsScreen::RemoveInstalledComponent() {
    if (!currentBay || !UnitVariant || !GetCurrentBayComponentClass()) return false;
    CustomUnitVariantHelper::RemoveComponentClass(*UnitVariant, *currentBay);
    return true;
}

void CreateUnitVariantComponentsScreen::RefreshCurrentBayInfo() {
    BayDetailsRoot->SetActive(static_cast<bool>(currentBay));
    if (currentBay) {
        ComponentBayLabel->SetText(currentBay->GetFriendlyName());
        const Ref<ComponentClass> installed = GetCurrentBayComponentClass();
        InstalledItemInfoButton->GetObject().SetActive(static_cast<bool>(installed));
        InstalledLabel->SetText(installed ? installed->GetFriendlyName() : "None");
        InstalledComponentValueLabel->SetText(
            installed ? TextFormattingHelper::FormatCredits(GetBuyPrice(*installed), true) : "");
        InstalledComponentRoot->SetActive(static_cast<bool>(installed));
        // A component without a type counts as removable; only a type with AllowSell off hides the
        // control.
        RemoveComponentRoot->SetActive(installed && (!installed->componentType || installed->componentType->AllowSell));
        const Ref<ComponentClass> selected = GetCurrentComponentClass();
        SelectedComponentRoot->SetActive(static_cast<bool>(selected));
        if (selected) {
            // Hidden when the selected class is the one already installed. In an empty bay,
            // installed is an empty reference, so the control shows for any selection and its text
            // reads Add.
            SwapRoot->SetActive(selected != installed);
            SelectedComponentCostLabel->SetText(TextFormattingHelper::FormatCredits(
                ComponentTradeHelper::GetComponentClassSaleCost(*selected, {}, {}), true));
            SwapComponentButton->SetInteractable(IsComponentCompatible(*currentBay, *selected));
            SwapButtonText->SetText(installed ? "Swap" : "Add");
            SelectedComponentLabel->SetText(selected->GetFriendlyName());
        }
    }
    // Stands outside the test for a bay, so that the offers are also cleared once there is no
    // current bay.
    AvailableComponentsList->Refresh();
}

void CreateUnitVariantComponentsScreen::ChangeComponentBay(int change) {
    // Taken from the same function that fills BayList, so stepping follows the order shown there
    // and skips the bays hidden from it.
    const std::vector<Ref<ComponentBay>> bays = GetSelectableBays();
    if (bays.empty()) return;
    SetCurrentBay(CollectionExtensions::StepFrom(bays, currentBay, change));
}

// Picks a bay only when none is current; one already chosen stays. Losing the design drops the
// current bay, since it belonged to that design's class.
void CreateUnitVariantComponentsScreen::AutoSelectNextBay() {
    if (!UnitVariant) return SetCurrentBay({});
    if (!currentBay) ChangeComponentBay(1);
}

void CreateUnitVariantComponentsScreen::AutoSelectBayIfNull() {
    if (!currentBay) AutoSelectNextBay();
}

Ref<ComponentClass> CreateUnitVariantComponentsScreen::SwitchItem(int movement,
                                                                  Ref<ComponentClass> curComponentClass) const {
    // Steps through the classes as the list holds them, so the result depends on the current bay
    // and the sort order. The class is only returned, not selected, and is empty when nothing is
    // offered.
    const std::vector<Ref<ComponentClass>> items = AvailableComponentsList->GetActiveItems();
    if (items.empty()) return {};
    return CollectionExtensions::StepFrom(items, curComponentClass, movement);
}
