/*
 * Fills the rows of a ship's bay list and opens the description of a bay's stock equipment.
 * Refresh writes both labels, then leaves the icon and the firing arc to their own methods, which
 * tolerate a missing image. The list's ToggleValueOn event and a row's click both lead to
 * ShowInfo, which ignores a bay built without equipment.
 */
#include "UI/Screens/ShipInfo/ShipInfoBaysListUI.h"

#include <cmath>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigatorExtensions.h"

DESCRIBE(ShipInfoBaysListUI) {}

void ShipInfoBaysListUI::awake() {
    ToggleValueOn.Subscribe(*this, [](auto&, auto& row) {
        if (auto* bay = dynamic_cast<ShipInfoBaysItemUI*>(&row)) bay->ShowInfo();
    });
}
DESCRIBE(ShipInfoBaysItemUI) {
    schema.Fields(REQUIRED(BayNameLabel), REQUIRED(InstalledLabel), FIELD(IconImage), FIELD(FiringArcImage));
}

void ShipInfoBaysItemUI::Refresh() {
    ScrollListItem::Refresh();
    if (!Item) return;
    const ComponentBay& bay = *Item;
    BayNameLabel->SetText(bay.GetFriendlyName());
    InstalledLabel->SetText(bay.InitialComponentClass ? bay.InitialComponentClass->GetFriendlyName() : "[None]");
    RefreshIconImageSprite();
    RefreshFiringArcSprite();
}

Ref<Sprite> ShipInfoBaysItemUI::GetIconImageSprite() const {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!Item || !engine || !engine->engineResources) return nullptr;
    const EngineResources& resources = *engine->engineResources;
    // Stock equipment without a sprite of its own falls through to the picture for the bay type,
    // as an empty bay does.
    if (Item->InitialComponentClass)
        if (const Ref<Sprite> icon = resources.GetComponentClassSprite(Item->InitialComponentClass)) return icon;
    return resources.GetComponentBayTypeSpriteOrDefault(Item->bayType);
}

void ShipInfoBaysItemUI::RefreshIconImageSprite() {
    if (IconImage) IconImage->SetSprite(GetIconImageSprite());
}

void ShipInfoBaysItemUI::RefreshFiringArcSprite() {
    if (!FiringArcImage || !Item) return;
    const ComponentBay& bay = *Item;
    const bool turret = bay.ShouldShowFiringArcSprite(true);
    // Set on both outcomes, so a row refreshed for another bay does not keep the arc of an earlier
    // turret.
    FiringArcImage->SetEnabled(turret);
    if (!turret) return;
    // fmod keeps the sign, so -30 stays -30 and the next line makes it 330; the image is then
    // turned by -330 about z.
    float yaw = std::fmod(bay.GetObject().GetLocalEulerAngles().y, 360.f);
    if (yaw < 0) yaw += 360.f;
    FiringArcImage->GetObject().SetLocalEulerAngles({0, 0, -yaw});
    FiringArcImage->SetSprite(bay.GetFiringArcSprite());
}

void ShipInfoBaysItemUI::OnButtonClick() {
    ScrollListItem::OnButtonClick();
    ShowInfo();
}

void ShipInfoBaysItemUI::ShowInfo() {
    if (Item && Item->InitialComponentClass)
        ScreenNavigatorExtensions::ShowComponentInfoScreen(Item->InitialComponentClass);
}
