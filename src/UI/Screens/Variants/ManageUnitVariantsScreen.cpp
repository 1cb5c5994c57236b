/*
 * Lists the stored ship designs and lets the player create, edit, delete, export and import them.
 * The folder is the source of the list: refresh reads it anew, sorts the entries and restores the
 * selection, and it runs again after a confirmed deletion, a successful import or a return from
 * another screen. The selection count decides which buttons show, and the handlers test it again.
 * Editing hands a copy of the design and its file name to the design screen. Imports are checked
 * against the designs already stored before anything is saved.
 */
#include "UI/Screens/Variants/ManageUnitVariantsScreen.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitSeries.h"
#include "IO/FileTransfer.h"
#include "Platform/Storage/FilePicker.h"
#include "Platform/Storage/Files.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/ShipTrade/ShipBuyScreen.h"
#include "UI/UIController.h"

DESCRIBE(ManageUnitVariantsList) {}
DESCRIBE(ManageUnitVariantsListItem) {
    schema.Fields(REQUIRED(ShipImage), REQUIRED(NameLabel), REQUIRED(DescriptionLabel), REQUIRED(CostLabel),
                  REQUIRED(ClassLabel));
}
DESCRIBE(ManageUnitVariantsScreen) {
    schema
        .Fields(FIELD(MultiExportSupported), FIELD(MultiImportSupported), REQUIRED(VariantsList),
                REQUIRED(CreateButton), REQUIRED(EditButton), REQUIRED(DeleteButton), REQUIRED(ExportButton),
                REQUIRED(ImportVariantButton))
        .Actions(ACTION(CreateButtonClick), ACTION(EditButtonClick), ACTION(DeleteButtonClick),
                 ACTION(ExportButtonClick), ACTION(ImportVariantButtonClick));
}

namespace IO = CustomUnitVariantIO;

namespace {

using Entry = std::shared_ptr<ManageUnitVariantItemWrapper>;

void Tell(const std::string& message, MessageBoxIcon icon) {
    UIController::Instance()->ShowMessageBox(message, MessageBoxButtons::Ok, {}, icon);
}

// Designs without a hull or series get the largest int and so sort to the end of the list.
int DisplayOrderOf(const CustomUnitVariant& variant) {
    return variant.unitClass && variant.unitClass->unitSeries ? variant.unitClass->unitSeries->DisplayOrder
                                                              : std::numeric_limits<int>::max();
}

// The picker offers the legacy extension beside the current one, so older files can still be
// imported.
std::vector<std::string> VariantFileTypes() {
    return {FilePicker::GetFileType(IO::Extension), FilePicker::GetFileType(IO::LegacyExtension)};
}

}  // namespace

// Rows

int ManageUnitVariantsListItem::GetCost() const {
    if (!Item) return 0;
    // Uses the same calculation as the design screen, so a design shows the same price in both
    // places.
    return ShipBuyScreen::GetItemSaleCostPerUnit(
        *EngineKVO::Instance(), CustomUnitVariantHelper::CalculateMoneyValue(Item->customUnitVariant), {}, {});
}

void ManageUnitVariantsListItem::Refresh() {
    // A row without an item or hull blanks its name and stops, because the rest reads the hull
    // through base.
    if (!Item || !Item->customUnitVariant.unitClass) {
        NameLabel->SetText("");
        return;
    }
    const CustomUnitVariant& variant = Item->customUnitVariant;
    const UnitClass& base = *variant.unitClass;
    ShipImage->SetSprite(EngineKVO::Instance()->engineResources->GetUnitClassIconSpriteOrDefault(base));
    NameLabel->SetText(variant.GetFullName());
    DescriptionLabel->SetText(variant.Description);
    CostLabel->SetText(TextFormattingHelper::FormatCredits(GetCost(), true));
    // The classification is read from the prefab, so it needs one, and only normal ships show it.
    // Others get an empty label, which also clears text left from an earlier item in this row.
    ClassLabel->SetText(base.shipType == ShipType::Normal && base.UnitPrefab
                            ? ShipBuyScreen::GetUnitClassification(*base.UnitPrefab)
                            : std::string());
}

// The screen

void ManageUnitVariantsScreen::awake() {
    CreateButton->Clicked.Subscribe(*this, &Self::CreateButtonClick);
    EditButton->Clicked.Subscribe(*this, &Self::EditButtonClick);
    DeleteButton->Clicked.Subscribe(*this, &Self::DeleteButtonClick);
    ExportButton->Clicked.Subscribe(*this, &Self::ExportButtonClick);
    ImportVariantButton->Clicked.Subscribe(*this, &Self::ImportVariantButtonClick);
    // Selecting rows changes which actions are possible, so the buttons follow each change without
    // the folder being read again.
    VariantsList->SelectedItemsChanged.Subscribe(*this, [this](auto&) { RefreshSelectedItemInfo(); });
}

void ManageUnitVariantsScreen::refresh() {
    ScreenBase::refresh();
    RefreshSelectedItemInfo();
    // Copies the selected designs by value before the list is refilled, since SetItems replaces
    // the entries they come from.
    std::vector<CustomUnitVariant> selected;
    for (const Entry& entry : VariantsList->GetSelectedItems()) selected.push_back(entry->customUnitVariant);
    std::vector<Entry> entries;
    std::string folderError;
    try {
        for (ManageUnitVariantItemWrapper& loaded : IO::LoadCustomVariantsWithFileName())
            entries.push_back(std::make_shared<ManageUnitVariantItemWrapper>(std::move(loaded)));
    } catch (const IOError& error) {
        // An unreadable folder leaves entries empty and the screen usable. The reason is kept for
        // the empty-list label below.
        folderError = error.what();
        Log::Warning("{0}: {1}", UnreadableFolderText, folderError);
    }
    // "No designs yet" would be untrue of a folder that could not be looked into.
    if (const Ref<Label> empty = VariantsList->NoItemsLabel) {
        // The label's own text is remembered the first time, before it can be overwritten, so that
        // a later successful read can put it back.
        if (emptyText.empty()) emptyText = empty->GetText();
        empty->SetText(folderError.empty() ? emptyText : Format("{0}. {1}", UnreadableFolderText, folderError));
    }
    // Each key is worked out once here rather than in every comparison. The map is keyed by the
    // address of the record, which stays the same while the sort moves the shared pointers about.
    std::map<const ManageUnitVariantItemWrapper*, std::pair<int, int>> keys;
    for (const Entry& entry : entries)
        keys[entry.get()] = {DisplayOrderOf(entry->customUnitVariant),
                             CustomUnitVariantHelper::CalculateMoneyValue(entry->customUnitVariant)};
    // Pairs compare by display order first, then by value: (2, 500) comes before (2, 900), and
    // both before (3, 100). Equal keys keep the order in which they were loaded.
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const Entry& a, const Entry& b) { return keys[a.get()] < keys[b.get()]; });
    VariantsList->SetItems(entries);
    // The entries are new records: the selection follows the designs they hold.
    std::vector<Entry> kept;
    // Compares designs by value, because the pointers from before the reload match none of the new
    // entries. A deleted design is not among the entries and so drops out of the selection.
    for (const Entry& entry : entries)
        if (std::find(selected.begin(), selected.end(), entry->customUnitVariant) != selected.end())
            kept.push_back(entry);
    VariantsList->SetSelectedItems(kept);
    // The buttons were first set for the old selection; this brings them in line with the restored
    // one.
    RefreshSelectedItemInfo();
}

void ManageUnitVariantsScreen::onMadeCurrentPanel(bool navigatedForward) {
    ScreenBase::onMadeCurrentPanel(navigatedForward);
    // A design may have been created, renamed or saved on the screens opened from here, so the
    // folder is read again on the way back.
    if (!navigatedForward) Refresh();
}

// Both must agree: the platform has to offer picking several files, and the screen's own setting
// has to permit it.
bool ManageUnitVariantsScreen::IsMultiImportSupported() const {
    return FilePicker::CanPickMultipleFiles() && MultiImportSupported;
}
bool ManageUnitVariantsScreen::IsMultiExportSupported() const {
    return FilePicker::CanExportMultipleFiles() && MultiExportSupported;
}

void ManageUnitVariantsScreen::RefreshSelectedItemInfo() {
    const int count = VariantsList->GetSelectedItemCount();
    // Editing needs exactly one design, while deleting takes one or more.
    EditButton->GetObject().SetActive(count == 1);
    DeleteButton->GetObject().SetActive(count >= 1);
    // One design needs plain file export, several need multi-file export. With three selected and
    // no multi-file support the button is hidden, although one alone could be exported.
    ExportButton->GetObject().SetActive((count == 1 && FilePicker::CanExportFiles()) ||
                                        (count > 1 && IsMultiExportSupported()));
    ImportVariantButton->GetObject().SetActive(true);
}

void ManageUnitVariantsScreen::CreateButtonClick() { ScreenNavigatorExtensions::ShowCreateShipVariantWizard(); }

void ManageUnitVariantsScreen::EditButtonClick() {
    const Entry entry = VariantsList->GetSingleSelectedItem();
    if (!entry) return;
    // The editor gets a copy, so abandoned changes never reach this list. The file name goes along
    // so that saving can tell the design's own file from another's.
    ScreenNavigatorExtensions::ShowCreateCustomVariantScreen(
        std::make_shared<CustomUnitVariant>(entry->customUnitVariant), false, entry->FileNameWithoutDirectory);
}

void ManageUnitVariantsScreen::DeleteButtonClick() {
    const std::vector<Entry> entries = VariantsList->GetSelectedItems();
    if (entries.empty()) return;
    const bool several = entries.size() > 1;
    const std::string what =
        several ? Format("{0} selected variants", static_cast<int>(entries.size())) : std::string("selected variant");
    // The file names are taken now because the answer comes later: what gets deleted is what was
    // selected when the question was asked, even if the selection has changed since.
    std::vector<std::string> files;
    for (const Entry& entry : entries) files.push_back(entry->FileNameWithoutDirectory);
    UIController::Instance()->ShowMessageBox(
        "Are you sure you want to delete the " + what + "?", MessageBoxButtons::OkCancel,
        [this, files](auto&, MessageBoxResult result) {
            if (result != MessageBoxResult::Ok) return;
            IO::DeleteCustomVariants(files);
            Refresh();
        },
        MessageBoxIcon::Warning, several ? "Delete custom variants" : "Delete custom variant");
}

void ManageUnitVariantsScreen::ExportButtonClick() {
    const std::vector<Entry> entries = VariantsList->GetSelectedItems();
    if (entries.empty()) return;
    // Repeats the condition that shows the button, because the handler is also registered as an
    // action and need not be reached through the button.
    if (entries.size() == 1 ? !FilePicker::CanExportFiles() : !IsMultiExportSupported()) return;
    ExportVariants(entries);
}

void ManageUnitVariantsScreen::ExportVariants(const std::vector<Entry>& entries) {
    std::vector<std::string> paths;
    for (const Entry& entry : entries) {
        // Preparing may hand back a different file name. It is stored in the entry, so that the
        // path below and later edits or deletions from this list use that name.
        entry->FileNameWithoutDirectory = IO::PrepareVariantForExport(entry->FileNameWithoutDirectory);
        paths.push_back(IO::GetFullPath(entry->FileNameWithoutDirectory).string());
    }
    const bool several = paths.size() > 1;
    // Captures only the flag, not the screen, so the message can still be shown however late the
    // export reports back.
    const auto done = [several](bool success) {
        if (success)
            Tell(several ? "Variants were exported successfully." : "Variant was exported successfully.",
                 MessageBoxIcon::Ok);
    };
    if (several)
        FileExporter::TryExportFiles(*this, paths, done);
    else
        FileExporter::TryExportFile(*this, paths.front(), done);
}

void ManageUnitVariantsScreen::ImportVariantButtonClick() {
    const Ref<ManageUnitVariantsScreen> self = this;
    if (IsMultiImportSupported()) {
        FilePicker::PickFiles(
            [self](const std::vector<std::string>& picked) {
                // An empty result means there is nothing to import, so it ends without a message.
                // The screen is tested as well, since the picker answers later.
                if (!self || picked.empty()) return;
                // A single file takes the simple route even in the multi-file picker, so the
                // player is told the design's name instead of a count.
                if (picked.size() == 1)
                    self->ImportVariantFromFilePath(picked.front());
                else
                    self->ImportMultipleVariantsFromPaths(picked);
            },
            VariantFileTypes());
        return;
    }
    FilePicker::PickFile(
        [self](const std::string& picked) {
            if (self && !picked.empty()) self->ImportVariantFromFilePath(picked);
        },
        VariantFileTypes());
}

// Reads the folder rather than the list on screen, so an import is checked against what is stored
// at that moment.
std::vector<CustomUnitVariant> ManageUnitVariantsScreen::StoredVariants() {
    std::vector<CustomUnitVariant> variants;
    for (const ManageUnitVariantItemWrapper& entry : IO::LoadCustomVariantsWithFileName())
        variants.push_back(entry.customUnitVariant);
    return variants;
}

void ManageUnitVariantsScreen::ImportVariantFromFilePath(const std::string& filePath) {
    // The stored designs are passed in so that the file is judged against them. No result means it
    // was not accepted, and nothing is saved.
    const std::optional<CustomUnitVariant> variant = IO::TryLoadValidCustomVariantOrError(filePath, StoredVariants());
    if (!variant) return;
    try {
        IO::SaveCustomVariant(*variant);
    } catch (const std::exception& failure) {
        Log::Error("{0}", failure.what());
        Tell("An error occured while attempting to save the imported variant", MessageBoxIcon::Error);
        // Stops before the success message. The list is not refreshed on this path.
        return;
    }
    Tell("New unit variant \"" + variant->GetFullName() + "\" was imported.", MessageBoxIcon::Ok);
    Refresh();
}

// All or nothing: either every file loads and result holds them in the order picked, or it returns
// false with result empty.
bool ManageUnitVariantsScreen::TryLoadCustomVariantsFromFilePaths(
    const std::vector<std::string>& filePaths, const std::vector<CustomUnitVariant>& existingVariants,
    std::vector<CustomUnitVariant>& result) {
    result.clear();
    // A working copy that grows with each accepted design, so the picked files are checked against
    // each other as well as against the stored ones. With 5 stored designs, the third file is
    // checked against 7.
    std::vector<CustomUnitVariant> known = existingVariants;
    for (const std::string& path : filePaths) {
        const std::optional<CustomUnitVariant> variant = IO::TryLoadValidCustomVariantOrError(path, known);
        if (!variant) {
            result.clear();
            return false;
        }
        result.push_back(*variant);
        known.push_back(*variant);
    }
    return true;
}

void ManageUnitVariantsScreen::ImportMultipleVariantsFromPaths(const std::vector<std::string>& filePaths) {
    std::vector<CustomUnitVariant> loaded;
    // Every file is loaded and checked before the first is saved, so one bad file among several
    // leaves the folder untouched.
    if (!TryLoadCustomVariantsFromFilePaths(filePaths, StoredVariants(), loaded)) return;
    for (const CustomUnitVariant& variant : loaded) {
        try {
            IO::SaveCustomVariant(variant);
        } catch (const std::exception& failure) {
            Log::Error("{0}", failure.what());
            Tell("An error occured while attempting to save the imported variant \"" + variant.Name + "\"",
                 MessageBoxIcon::Error);
            // Saving stops at the first failure, but the designs saved before it stay stored. If
            // the third of four fails, two are new, and this refresh shows them.
            Refresh();
            return;
        }
    }
    Tell(Format("{0} custom variants were imported.", static_cast<int>(loaded.size())), MessageBoxIcon::Ok);
    Refresh();
}
