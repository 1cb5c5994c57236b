#pragma once

#include "Engine/CustomUnitVariants/CustomUnitVariantIO.h"
#include "UI/Controls/Lists/ScrollList.h"
#include "UI/ScreenBase.h"

class Image;
class Label;

// The player's stored designs. Entries are told apart by design (class and name), so a selection survives a reload.
class ManageUnitVariantsList : public ScrollList<std::shared_ptr<ManageUnitVariantItemWrapper>> {
    COMPONENT(ManageUnitVariantsList, ScrollList)
};

class ManageUnitVariantsListItem : public ScrollListItem<std::shared_ptr<ManageUnitVariantItemWrapper>> {
    COMPONENT(ManageUnitVariantsListItem, ScrollListItem)

public:
    Ref<Image> ShipImage;
    Ref<Label> NameLabel, DescriptionLabel, CostLabel, ClassLabel;

    void Refresh() override;
    int GetCost() const;
};

// The player's ship designs: create, edit, delete, and carry design files into and out of the game.
class ManageUnitVariantsScreen : public ScreenBase {
    COMPONENT(ManageUnitVariantsScreen, ScreenBase)

public:
    static constexpr const char* UnreadableFolderText = "The designs folder cannot be read";

    bool MultiExportSupported = true;
    bool MultiImportSupported = true;
    Ref<ManageUnitVariantsList> VariantsList;
    Ref<Button> CreateButton, EditButton, DeleteButton, ExportButton, ImportVariantButton;

    void RefreshSelectedItemInfo();
    void CreateButtonClick();
    void EditButtonClick();
    void DeleteButtonClick();
    void ExportButtonClick();
    void ImportVariantButtonClick();
    void ImportVariantFromFilePath(const std::string& filePath);
    void ImportMultipleVariantsFromPaths(const std::vector<std::string>& filePaths);
    // Each file is tested against the stored designs and against those picked before it, so none overwrites another.
    static bool TryLoadCustomVariantsFromFilePaths(const std::vector<std::string>& filePaths,
                                                   const std::vector<CustomUnitVariant>& existingVariants,
                                                   std::vector<CustomUnitVariant>& result);
    bool IsMultiImportSupported() const;
    bool IsMultiExportSupported() const;

protected:
    void awake() override;
    void refresh() override;
    void onMadeCurrentPanel(bool navigatedForward) override;

private:
    std::string emptyText;  // the list's own, for a folder that can be read again

    void ExportVariants(const std::vector<std::shared_ptr<ManageUnitVariantItemWrapper>>& entries);
    static std::vector<CustomUnitVariant> StoredVariants();
};
