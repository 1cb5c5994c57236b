#pragma once

#include "Engine/CustomUnitVariants/CustomUnitVariant.h"
#include "UI/ScreenBase.h"

class Image;
class Label;

// The summary of one ship design: its hull, price, name, description, bays and cargo, with the way to edit each and
// to save it. A design shaped for one purchase is never saved.
class CreateUnitVariantScreen : public ScreenBase {
    COMPONENT(CreateUnitVariantScreen, ScreenBase)

public:
    std::shared_ptr<CustomUnitVariant> customUnitVariant;  // edited in place
    bool IsItemDirty = false;
    std::optional<CustomUnitVariant> OriginalUnitVariant;  // as it was opened; none for a new design
    std::string OriginalUnitVariantFileName;
    bool TransientVariant = false;  // a design for one purchase: not saved, not renamed, left without a question

    Ref<Label> TitleLabel, BaseTypeLabel, CostLabel, CustomNameLabel, CustomDescriptionLabel, BaysLabel, CargoLabel;
    Ref<Image> IconImage;
    Ref<Button> EditNameButton, EditDescriptionButton, EditBaysButton, EditCargoButton, SaveButton;
    Ref<SceneObject> CustomNameRoot, DescriptionRoot;

    void CacheOriginalVariant();
    int CalculateCost() const;
    std::string GetCostText() const;
    std::string GetBaysText() const;
    std::string GetCargoText() const;
    void RefreshSaveButton();
    void RefreshCustomNameLabel();
    void RefreshDescriptionLabel();
    bool TrySave();

    void EditNameButtonClick();
    void EditDescriptionButtonClick();
    void EditBaysButtonClick();
    void EditCargoButtonClick();
    void SaveButtonClick();

protected:
    void awake() override;
    void refresh() override;
    void update() override;
    bool onNavigatingBack() override;
    void onMadeCurrentPanel(bool navigatedForward) override;

private:
    bool WouldOverwriteAnotherDesign() const;
};
