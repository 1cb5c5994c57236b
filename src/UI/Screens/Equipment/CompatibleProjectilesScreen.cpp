/*
 * Lists the projectiles that one turret class accepts and leads from a row to the cargo behind it.
 * SetTurretClass stores the class and refreshes, which fills the list and the title. With no class
 * set, both stay as they are.
 */
#include "UI/Screens/Equipment/CompatibleProjectilesScreen.h"

#include <algorithm>

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigatorExtensions.h"

DESCRIBE(CompatibleProjectileItemList) {}
DESCRIBE(CompatibleProjectileItem) { schema.Fields(REQUIRED(NameLabel), FIELD(IconImage)); }
DESCRIBE(CompatibleProjectilesScreen) { schema.Fields(REQUIRED(TitleText), REQUIRED(AmmoTypesList)); }

void CompatibleProjectileItem::Refresh() {
    if (!Item) return;
    NameLabel->SetText(Item->Name);
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    // A projectile without an AmmoClass has no cargo to picture, so its row keeps the sprite it
    // had.
    if (IconImage && Item->AmmoClass && engine && engine->engineResources)
        IconImage->SetSprite(engine->engineResources->GetCargoSpriteOrDefault(Item->AmmoClass));
}

void CompatibleProjectileItem::OnToggleValueOn() {
    if (Item && Item->AmmoClass) ScreenNavigatorExtensions::ShowCargoInfoScreen(Item->AmmoClass);
}

void CompatibleProjectilesScreen::SetTurretClass(Ref<ProjectileTurretClass> value) {
    if (value == turretClass) return;
    turretClass = value;
    Refresh();
}

void CompatibleProjectilesScreen::refresh() {
    ScreenBase::refresh();
    if (turretClass) PopulateCompatibleProjectiles();
}

void CompatibleProjectilesScreen::PopulateCompatibleProjectiles() {
    std::vector<Ref<ProjectileClass>> projectiles;
    for (const Ref<ProjectileClass>& projectile : turretClass->CompatibleProjectiles)
        if (projectile) projectiles.push_back(projectile);
    // A projectile without an AmmoClass counts as price 0: prices 50, none and 20 come out as
    // none, 20, 50. Equal prices keep the turret's own order.
    std::ranges::stable_sort(projectiles, {}, [](const Ref<ProjectileClass>& projectile) {
        return projectile->AmmoClass ? projectile->AmmoClass->BasePrice : 0;
    });
    AmmoTypesList->SetItems(projectiles);
    TitleText->SetText(turretClass->Name + " - Ammo Types");
}
