/*
 * Shows one cargo class: its figures, picture, name and description, with a way to the unit it
 * deploys. refresh draws all of it from cargoClass and looks up the two trade screens, whose
 * presence decides whether the paging buttons appear. Paging asks the trade screen for the
 * neighbouring cargo, hands that to the item screen and then redraws this one. The figures come
 * from following the cargo's related prefab to the class of the shot and on to the object that
 * flies.
 */
#include "UI/Screens/Cargo/CargoInfoScreen.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Projectiles/ActiveEffectBase.h"
#include "Engine/Projectiles/Countermeasure.h"
#include "Engine/Projectiles/CountermeasureClass.h"
#include "Engine/Projectiles/ExplosionClass.h"
#include "Engine/Projectiles/Missile.h"
#include "Engine/Projectiles/Projectile.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/CargoTrade/CargoTradeItemScreen.h"
#include "UI/Screens/CargoTrade/CargoTradeScreen.h"
#include "UI/UIController.h"

DESCRIBE(CargoStatGenerator) {}
DESCRIBE(CargoClassLink) { schema.Fields(FIELD(CargoClass)).Actions(ACTION(OnClick)); }
DESCRIBE(CargoInfoScreen) {
    schema
        .Fields(REQUIRED(CargoItemPreviewImage), REQUIRED(StationInfoButton), FIELD(ItemLabel),
                FIELD(ItemDescriptionLabel), FIELD(NextCargoButton), FIELD(PreviousCargoButton),
                REQUIRED(StatGenerator))
        .Actions(ACTION(NextCargo), ACTION(PreviousCargo), ACTION(StationInfoButtonClick));
}

namespace {

// Null both when the cargo has no related prefab and when that prefab carries no Unit, so callers
// need one check only.
Ref<Unit> DeployedUnitOf(const CargoClass& cargoClass) {
    return cargoClass.RelatedPrefab ? cargoClass.RelatedPrefab->GetComponent<Unit>() : nullptr;
}

// A CountermeasureClass on the object itself wins over the one its Countermeasure refers to. Null
// means that the object is no countermeasure.
Ref<CountermeasureClass> CountermeasureOf(const SceneObject& body) {
    if (const Ref<CountermeasureClass> measure = body.GetComponent<CountermeasureClass>()) return measure;
    const Ref<Countermeasure> countermeasure = body.GetComponent<Countermeasure>();
    return countermeasure ? countermeasure->countermeasureClass : nullptr;
}

}  // namespace

// Price and volume come first for every cargo; the rest depends on what the related prefab leads
// to. A missile, for example, goes on with fuel range, speed, yield and effects if its explosion
// does damage, then damage, guidance and turn rate.
void CargoStatGenerator::refresh() {
    if (!Item) return;
    AddStat("Avg Price", TextFormattingHelper::FormatCredits(Item->BasePrice, true));
    AddStat("Volume", TextFormattingHelper::FormatCargoVolume(Item->Volume));
    const Ref<SceneObject> related = Item->RelatedPrefab;
    if (!related) return;
    // Ammunition refers to the class of what it is fired as; that class names the flying object.
    Ref<ProjectileClass> shot = related->GetComponent<ProjectileClass>();
    // The projectile's own class is a fallback, taken when the prefab does not carry a
    // ProjectileClass itself.
    if (const Ref<Projectile> projectile = related->GetComponent<Projectile>(); !shot && projectile)
        shot = projectile->GetProjectileClass();
    // Falls back to the related prefab when there is no shot or the shot names no prefab, so body
    // is never null below.
    const Ref<SceneObject> body = shot && shot->ProjectilePrefab ? shot->ProjectilePrefab : related;
    // Tested before the shot, because a countermeasure may have a projectile class too; its list
    // ends here, without flight or damage rows.
    if (const Ref<CountermeasureClass> measure = CountermeasureOf(*body)) {
        AddStat("Effectiveness", measure->Effectiveness, 2);
        AddStat("Range", measure->MaxDisruptionRange, 0);
        return;
    }
    // Cargo that is neither countermeasure nor ammunition, such as a packed station, stops at
    // price and volume.
    if (!shot) return;
    const bool isMissile = static_cast<bool>(body->GetComponent<Missile>());
    AddStat("Fuel Range", shot->MaxMoveRange, 0);
    AddStat("Speed", isMissile ? shot->GetMissileMaxSpd() : shot->MoveSpeed, 1);
    // An explosion with damage switched off adds neither its yield nor its effects. Otherwise each
    // effect that is set gets a row of its own.
    if (const Ref<ExplosionClass> explosion = shot->explosionClass; explosion && explosion->DamageEnabled) {
        AddStat("Explosive yield", explosion->MaxDamage, 0);
        for (const Ref<ActiveEffectBase>& effect : explosion->ActiveEffects)
            if (effect) AddStat("Effect", effect->Name);
    }
    if (!shot->SetDamageUsingEnergyCost) AddStat("Damage", shot->Damage, 0);
    if (isMissile) {
        AddStat("Guidance", "Standard");
        AddStat("Turn Rate", shot->TurnRate, 1);
    }
}

void CargoClassLink::OnClick() {
    if (CargoClass) ScreenNavigatorExtensions::ShowCargoInfoScreen(CargoClass);
}

void CargoInfoScreen::awake() {
    EngineScreen::awake();
    // The paging buttons may be left out of a layout, hence the checks; the station button is a
    // required field and is used without one.
    if (NextCargoButton) NextCargoButton->Clicked.Subscribe(*this, &Self::NextCargo);
    if (PreviousCargoButton) PreviousCargoButton->Clicked.Subscribe(*this, &Self::PreviousCargo);
    StationInfoButton->Clicked.Subscribe(*this, &Self::StationInfoButtonClick);
}

void CargoInfoScreen::refresh() {
    EngineScreen::refresh();
    StationInfoButton->SetInteractable(cargoClass && cargoClass->IsDeployable && cargoClass->RelatedPrefab);
    // The generator reads Item while it refreshes, so the cargo has to be handed over first. A
    // null cargo adds no rows.
    StatGenerator->Item = cargoClass;
    StatGenerator->Refresh();
    const ScreenNavigator& navigator = *UIController::Instance()->screenNavigator;
    // Looked up on each refresh because the trade screens can come and go; SwitchCargo works with
    // what was found here last.
    TradeItemUI = navigator.GetLoadedScreen<CargoTradeItemScreen>();
    TradeMenuUI = navigator.GetLoadedScreen<CargoTradeScreen>();
    for (const Ref<Button>& button : {NextCargoButton, PreviousCargoButton})
        if (button) button->GetObject().SetActive(TradeItemUI && TradeMenuUI);
    // Without a cargo the buttons and figures above are already up to date, while picture and
    // labels keep what they showed.
    if (!cargoClass) return;
    CargoItemPreviewImage->SetSprite(EngineKVO::Instance()->engineResources->GetCargoSpriteOrDefault(cargoClass));
    if (ItemLabel) ItemLabel->SetText(cargoClass->ClassName);
    // An empty text is written when there is no description, or that of the previous cargo would
    // stay after paging.
    if (ItemDescriptionLabel) ItemDescriptionLabel->SetText(GetCargoClassDescription().value_or(""));
}

// The cargo's own text wins. A deployable without one gets a sentence built from the name of its
// unit's class, and anything else has no description.
std::optional<std::string> CargoInfoScreen::GetCargoClassDescription() const {
    if (!cargoClass) return std::nullopt;
    if (!cargoClass->Description.empty()) return cargoClass->Description;
    const Ref<Unit> deployed = cargoClass->IsDeployable ? DeployedUnitOf(*cargoClass) : nullptr;
    if (!deployed || !deployed->GetUnitClass()) return std::nullopt;
    return Format(
        "This package contains all the materials needed to construct a {0} in a single container. Station builders "
        "carry "
        "this cargo to a suitable deployment location to start construction.",
        deployed->GetUnitClass()->GetClassAndSeriesName(false));
}

void CargoInfoScreen::StationInfoButtonClick() {
    if (!cargoClass) return;
    // The station button is enabled by the prefab alone, so whether that prefab really holds a
    // unit is settled here.
    if (const Ref<Unit> deployed = DeployedUnitOf(*cargoClass))
        ScreenNavigatorExtensions::ShowUnitInfoScreen(*deployed);
}

// The step is 1 or -1 from the buttons. Both trade screens are needed: one knows the order of the
// market, the other has to follow to the same cargo.
void CargoInfoScreen::SwitchCargo(int change) {
    if (!TradeItemUI || !TradeMenuUI) return;
    const Ref<CargoClass> next = TradeMenuUI->SwitchCargo(cargoClass, change);
    TradeItemUI->SetCargoClass(next);
    // Set before the redraw, which takes everything it shows from this field.
    cargoClass = next;
    Refresh();
}
