/*
 * Shows one ship design and edits it in place through a shared pointer. Name and description come
 * back through dialog callbacks, while bays and cargo go to other screens that receive the same
 * pointer, so this screen refreshes when the player navigates back to it. Each of the four edits
 * sets IsItemDirty, which governs the save button and the question asked on leaving. Saving first
 * looks for another design's file, then for a unit class already using the name, and removes the
 * old file only after the new one is written. The cached original and its file name tell a rename
 * from a plain save.
 */
#include "UI/Screens/Variants/CreateUnitVariantScreen.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantIO.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Text/TextUtils.h"
#include "Engine/UnitComponents/ComponentBayType.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitSeries.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Entry/RenameUnitScreen.h"
#include "UI/Screens/ShipTrade/ShipBuyScreen.h"
#include "UI/UIController.h"

// The REQUIRED widgets are used by awake and the refresh methods without a null test, so a widget
// added there belongs in this list too.
DESCRIBE(CreateUnitVariantScreen) {
    schema
        .Fields(FIELD(TransientVariant), REQUIRED(TitleLabel), REQUIRED(BaseTypeLabel), REQUIRED(CostLabel),
                REQUIRED(CustomNameLabel), REQUIRED(CustomDescriptionLabel), REQUIRED(BaysLabel), REQUIRED(CargoLabel),
                REQUIRED(IconImage), REQUIRED(EditNameButton), REQUIRED(EditDescriptionButton),
                REQUIRED(EditBaysButton), REQUIRED(EditCargoButton), REQUIRED(SaveButton), REQUIRED(CustomNameRoot),
                REQUIRED(DescriptionRoot))
        .Actions(ACTION(EditNameButtonClick), ACTION(EditDescriptionButtonClick), ACTION(EditBaysButtonClick),
                 ACTION(EditCargoButtonClick), ACTION(SaveButtonClick));
}

namespace IO = CustomUnitVariantIO;
namespace Screens = ScreenNavigatorExtensions;

namespace {

// Example: two spaces, "Ab c", a space and a newline give first = 2 and last = 5, so 5 - 2 + 1 = 4
// characters are kept. Inner spaces stay.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text that is empty or all whitespace has no first character to keep, and substr would throw
    // if given npos as its start.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

void NoticeBox(const std::string& message, MessageBoxIcon icon) {
    UIController::Instance()->ShowMessageBox(message, MessageBoxButtons::Ok, {}, icon);
}

}  // namespace

// Takes a copy by value, so the later edits made through the shared pointer don't reach it.
// TrySave compares the names of the two to notice a rename.
void CreateUnitVariantScreen::CacheOriginalVariant() {
    if (customUnitVariant) OriginalUnitVariant = *customUnitVariant;
}

// The price follows from the design's present contents, so it has to be worked out again after
// bays or cargo change. No design costs 0.
int CreateUnitVariantScreen::CalculateCost() const {
    if (!customUnitVariant) return 0;
    return ShipBuyScreen::GetItemSaleCostPerUnit(
        *EngineKVO::Instance(), CustomUnitVariantHelper::CalculateMoneyValue(*customUnitVariant), {}, {});
}

std::string CreateUnitVariantScreen::GetCostText() const {
    return TextFormattingHelper::FormatCredits(CalculateCost(), true);
}

std::string CreateUnitVariantScreen::GetBaysText() const {
    if (!customUnitVariant) return "";
    std::vector<Ref<ComponentClass>> classes = CustomUnitVariantHelper::GetAllComponentClasses(*customUnitVariant);
    // Null entries must go before the sort, since both the comparison and the text below
    // dereference each component.
    std::erase_if(classes, [](const Ref<ComponentClass>& component) { return !component; });
    const auto order = [](const Ref<ComponentClass>& component) {
        // A component without a bay type ranks as 1000, behind those whose type has a lower order.
        return component->componentBayType ? component->componentBayType->OrderInTradeUI : 1000;
    };
    // Sorts by bay order, then dearest first. With orders 1, 1 and none and costs 200, 500 and
    // 900, the result is 500, 200, 900: cost only counts within one order. Equal components keep
    // the sequence the helper returned.
    std::stable_sort(classes.begin(), classes.end(), [&](const Ref<ComponentClass>& a, const Ref<ComponentClass>& b) {
        if (order(a) != order(b)) return order(a) < order(b);
        return a->BaseCost > b->BaseCost;
    });
    std::string text;
    for (const Ref<ComponentClass>& component : classes)
        text += (text.empty() ? "" : "<br>") + component->GetFriendlyName();
    return text;
}

std::string CreateUnitVariantScreen::GetCargoText() const {
    if (!customUnitVariant || customUnitVariant->CargoItems.empty()) return "[None]";
    std::vector<CargoBayItem> items;
    // Lines without a quantity or a cargo class are left out. The class test also protects the
    // ClassName read below.
    for (const CargoBayItem& item : customUnitVariant->CargoItems)
        if (item.Quantity > 0 && item.cargoClass) items.push_back(item);
    // Largest quantity first. This sorts a copy, so the design keeps its own cargo order.
    std::stable_sort(items.begin(), items.end(),
                     [](const CargoBayItem& a, const CargoBayItem& b) { return a.Quantity > b.Quantity; });
    std::string text;
    for (const CargoBayItem& item : items)
        text += (text.empty() ? "" : "<br>") + Format("{0} x {1:N0}", item.cargoClass->ClassName, item.Quantity);
    return text;
}

// Showing

void CreateUnitVariantScreen::awake() {
    EditNameButton->Clicked.Subscribe(*this, &Self::EditNameButtonClick);
    EditCargoButton->Clicked.Subscribe(*this, &Self::EditCargoButtonClick);
    EditBaysButton->Clicked.Subscribe(*this, &Self::EditBaysButtonClick);
    SaveButton->Clicked.Subscribe(*this, &Self::SaveButtonClick);
    EditDescriptionButton->Clicked.Subscribe(*this, &Self::EditDescriptionButtonClick);
}

void CreateUnitVariantScreen::RefreshSaveButton() {
    // A transient design never shows the button, and others show it only while there is something
    // unsaved.
    SaveButton->GetObject().SetActive(!TransientVariant && customUnitVariant && IsItemDirty);
}

void CreateUnitVariantScreen::RefreshCustomNameLabel() {
    CustomNameLabel->SetText(customUnitVariant ? customUnitVariant->Name : std::string());
}

void CreateUnitVariantScreen::RefreshDescriptionLabel() {
    CustomDescriptionLabel->SetText(customUnitVariant ? customUnitVariant->Description : std::string());
}

void CreateUnitVariantScreen::refresh() {
    ScreenBase::refresh();
    RefreshSaveButton();
    // These two follow the transient flag alone, so they are set before the early return and are
    // right even when there is no design.
    DescriptionRoot->SetActive(!TransientVariant);
    CustomNameRoot->SetActive(!TransientVariant);
    // Everything below reads the hull through base, so without a design or hull the labels keep
    // what they last showed.
    if (!customUnitVariant || !customUnitVariant->unitClass) return;
    const UnitClass& base = *customUnitVariant->unitClass;
    CostLabel->SetText(GetCostText());
    RefreshCustomNameLabel();
    RefreshDescriptionLabel();
    IconImage->SetSprite(EngineKVO::Instance()->engineResources->GetUnitClassRenderSpriteOrDefault(base));
    BaysLabel->SetText(GetBaysText());
    CargoLabel->SetText(GetCargoText());
    BaseTypeLabel->SetText(base.GetClassAndSeriesName(false));
    TitleLabel->SetText("Create custom " + base.GetSeriesName());
}

void CreateUnitVariantScreen::update() {
    ScreenBase::update();
    // IsItemDirty is a plain public field that announces no change, so the button is brought in
    // line with it on every update.
    RefreshSaveButton();
}

void CreateUnitVariantScreen::onMadeCurrentPanel(bool navigatedForward) {
    ScreenBase::onMadeCurrentPanel(navigatedForward);
    // Coming back from the bay or cargo screen, the shared design may have changed, and with it
    // the price and both lists.
    if (!navigatedForward) Refresh();
}

// Returning false holds the player here while the question is open. The answer arrives later in
// the callback, which then does the navigating itself.
bool CreateUnitVariantScreen::onNavigatingBack() {
    if (!IsItemDirty || TransientVariant) return ScreenBase::onNavigatingBack();
    const Ref<CreateUnitVariantScreen> self = this;
    UIController::Instance()->ShowMessageBox(
        "Quit without saving?", MessageBoxButtons::OkCancel,
        [self](auto&, MessageBoxResult result) {
            if (result != MessageBoxResult::Ok || !self) return;
            if (const Ref<ScreenBase> back = self->GetBackTarget())
                UIController::Instance()->screenNavigator->NavigateBackTo(*back);
        },
        MessageBoxIcon::Info);
    return false;
}

// Editing

void CreateUnitVariantScreen::EditNameButtonClick() {
    if (!customUnitVariant) return;
    const Ref<CreateUnitVariantScreen> self = this;
    // The pattern admits letters, digits, '_' and '-' only. Its star also matches empty text, so
    // the pattern by itself does not demand a name.
    Screens::ShowRenameScreen(
        customUnitVariant->Name, 1, 12,
        [self](RenameUnitScreen&, bool confirmed, const std::string& name) {
            if (!confirmed || !self || !self->customUnitVariant) return;
            self->customUnitVariant->Name = Trimmed(name);
            self->RefreshCustomNameLabel();
            // Set only after a confirmed dialog: cancelling returns above and leaves both the
            // design and the flag as they were.
            self->IsItemDirty = true;
        },
        "^[a-zA-Z0-9_-]*$", "The input text is invalid. Acceptable characters: a-z, A-Z, 0-9, '-' and '_'");
}

void CreateUnitVariantScreen::EditDescriptionButtonClick() {
    if (!customUnitVariant) return;
    const Ref<CreateUnitVariantScreen> self = this;
    // Only the text offered for editing is trimmed. What the player confirms is stored as typed.
    const std::string current = Trimmed(customUnitVariant->Description);
    Screens::ShowRenameScreen([self, current](RenameUnitScreen& dialog) {
        dialog.SetTitleText("Enter description...");
        // Zero lets the player clear the description.
        dialog.MinCharacters = 0;
        dialog.SetMaxCharacters(200);
        dialog.NewName = current;
        dialog.RenameConfirmed.Subscribe([self](RenameUnitScreen&, bool confirmed, const std::string& text) {
            if (!confirmed || !self || !self->customUnitVariant) return;
            self->customUnitVariant->Description = text;
            self->RefreshDescriptionLabel();
            self->IsItemDirty = true;
        });
    });
}

void CreateUnitVariantScreen::EditBaysButtonClick() {
    if (!customUnitVariant) return;
    // The bay screen works on the same object and reports nothing back here, so the design counts
    // as changed from the moment it is opened, even if the player alters nothing.
    IsItemDirty = true;
    Screens::ShowCreateUnitVariantComponentsScreen(customUnitVariant);
}

void CreateUnitVariantScreen::EditCargoButtonClick() {
    if (!customUnitVariant) return;
    IsItemDirty = true;
    Screens::ShowCreateUnitVariantCargoScreen(customUnitVariant);
}

// Saving

// Saving under the name of another stored design would replace that design's file without a word: ask first, also
// when an existing design is renamed onto another's name.
bool CreateUnitVariantScreen::WouldOverwriteAnotherDesign() const {
    if (!customUnitVariant || !IO::CustomUnitVariantSaveFileExists(*customUnitVariant)) return false;
    // A new design, or one with no known file, owns no stored file, so whatever already has its
    // name must be another design.
    if (!OriginalUnitVariant || OriginalUnitVariantFileName.empty()) return true;
    // The design's own file is no conflict. Opened from A and still named A, the paths match and
    // no question is asked; renamed to B while B exists, they differ and the player is asked.
    return IO::GetCustomVariantSavePath(*customUnitVariant) != IO::GetFullPath(OriginalUnitVariantFileName);
}

void CreateUnitVariantScreen::SaveButtonClick() {
    if (!customUnitVariant || TransientVariant) return;
    if (!WouldOverwriteAnotherDesign()) {
        TrySave();
        return;
    }
    const Ref<CreateUnitVariantScreen> self = this;
    UIController::Instance()->ShowMessageBox(
        "A ship variant with the same name already exists. Overwrite the existing one?", MessageBoxButtons::OkCancel,
        [self](auto&, MessageBoxResult result) {
            if (result == MessageBoxResult::Ok && self) self->TrySave();
        },
        MessageBoxIcon::Warning, "Save custom variant");
}

// Returns true only when the design was written and any file it replaces was deleted without an
// exception. It does not ask about overwriting, so callers settle that beforehand, as
// SaveButtonClick does.
bool CreateUnitVariantScreen::TrySave() {
    if (!customUnitVariant || !customUnitVariant->unitClass) return false;
    const CustomUnitVariant& variant = *customUnitVariant;
    const Ref<UnitSeries> series = variant.unitClass->unitSeries;
    for (const Ref<UnitClass>& unitClass : EngineKVO::Instance()->GetUnitClasses()) {
        // A design may not take the name of a unit class in its own series; the same name in
        // another series is allowed. The comparison is exact, so case counts.
        if (!unitClass || unitClass->unitSeries != series || unitClass->className != variant.Name) continue;
        NoticeBox("Name \"" + (series ? series->Name : std::string()) + "-" + variant.Name + "\" is already in use",
                  MessageBoxIcon::Warning);
        return false;
    }
    try {
        // Writing comes before both deletions: if it throws, control jumps to the catch and the
        // old file is still there.
        IO::SaveCustomVariant(variant);
        // After a rename the design is stored under its new name, so the file it was opened from
        // would remain as a second copy.
        if (OriginalUnitVariant && OriginalUnitVariant->Name != variant.Name &&
            !Trimmed(OriginalUnitVariantFileName).empty())
            IO::DeleteCustomVariant(OriginalUnitVariantFileName);
        // Also drops a source file with the legacy extension when the name has not changed, a case
        // the test above does not cover.
        if (!Trimmed(OriginalUnitVariantFileName).empty() &&
            std::filesystem::path(OriginalUnitVariantFileName).extension() == "." + std::string(IO::LegacyExtension))
            IO::DeleteCustomVariant(OriginalUnitVariantFileName);
        NoticeBox("Custom variant saved OK", MessageBoxIcon::Ok);
        // Reached only when nothing above threw. After a failure the flag stays set, so the save
        // button remains and leaving still asks.
        IsItemDirty = false;
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Failed to save custom unit variant: {0}", failure.what());
        return false;
    }
}
