/*
 * The refresh methods copy the state of units into sliders, labels and images, so what is shown is
 * as of the last call. Names and label colours are worked out from the local player's side,
 * through EngineKVO.
 */
#include "UI/Controls/UnitWidgets.h"

#include "Engine/Cargo/Cargo.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"

DESCRIBE(HullSlider) { schema.Fields(REQUIRED(Slider), REQUIRED(Label)).Actions(ACTION(Refresh)); }

void HullSlider::Refresh() {
    // Without a unit the last values stay on show. A unit given here must have a destructable
    // part, which is read unchecked.
    if (!unit) return;
    const DestructableUnit& hull = *unit->GetDestructable();
    Slider->SetValue(hull.GetHealthNormalized());
    Label->SetText(Format("{0} / {1}", TextFormattingHelper::FormatHullValue(hull.GetCurrentHealth()),
                          TextFormattingHelper::FormatHullValue(unit->GetMaxHealth())));
}

DESCRIBE(UnitNameAndIcon) {
    schema.Fields(FIELD(UnitIconImage), FIELD(CargoIconImage), FIELD(Label), FIELD(ShortName)).Actions(ACTION(Refresh));
}

void UnitNameAndIcon::SetUnit(Ref<Unit> value) {
    unit = value;
    Refresh();
}

void UnitNameAndIcon::Refresh() {
    // Comes before the check for a unit, so that clearing the unit still hides the cargo icon; the
    // label and the unit icon keep their last contents.
    RefreshCargoIcon();
    if (!unit) return;
    if (Label)
        Label->SetText(UnitExtensions::GetFriendlyNameForFaction(*unit, EngineKVO::Instance()->GetLocalFaction(),
                                                                 ShortName, false));
    RefreshLabelColor();
    if (UnitIconImage) UnitIconImage->SetSprite(unit->GetUnitClass()->GetIconSprite());
}

void UnitNameAndIcon::RefreshCargoIcon() {
    if (!CargoIconImage) return;
    const Ref<CargoClass> cargoClass = unit && unit->CargoComponent ? unit->CargoComponent->GetCargoClass() : nullptr;
    // The cargo icon shows only where there is a unit icon too: without UnitIconImage it stays
    // hidden even for a unit with a cargo class.
    CargoIconImage->GetObject().SetActive(cargoClass && UnitIconImage);
    if (cargoClass)
        CargoIconImage->SetSprite(EngineKVO::Instance()->engineResources->GetCargoSpriteOrDefault(cargoClass));
}

void UnitNameAndIcon::RefreshLabelColor() {
    if (unit && Label)
        Label->SetColour(EngineKVO::Instance()->GetFactionHostilityColorForPlayerTarget(unit->GetFaction()));
}

DESCRIBE(ShipIconsController) {
    schema.Fields(REQUIRED(ShipImagesTransform), FIELD(ColorByHealth), FIELD(ReverseOrder));
}

void ShipIconsController::OnCreated() {
    // If icons were already set before this runs, an empty refresh would hide them again.
    if (!shipImages) RefreshShipImages({});
}

void ShipIconsController::RefreshShipImages(const std::vector<ShipIconItem>& items) {
    // The images are looked up once and kept, so any added to the transform later are not used.
    if (!shipImages) shipImages = ShipImagesTransform->GetComponentsInChildren<Image>();
    // Items beyond the number of images are left out.
    const std::size_t shown = std::min(items.size(), shipImages->size());
    for (std::size_t index = 0; index < shipImages->size(); ++index) {
        Image& image = *(*shipImages)[index];
        image.GetObject().SetActive(index < shown);
        if (index >= shown) continue;
        // With five items and three images, ReverseOrder gives the images items 2, 1, 0: it turns
        // round the first three and does not bring in the last ones.
        const ShipIconItem& item = items[ReverseOrder ? shown - 1 - index : index];
        if (ColorByHealth) image.SetColour(EngineKVO::Instance()->GetHullColor(item.HealthNormalized));
        image.SetSprite(item.unitClass->GetThumbnailIconSprite());
    }
}
