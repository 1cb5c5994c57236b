/*
 * Runs three independent HUD helpers: lights that show which weapons can fire, the quick tractor
 * button, and a sound for a new target. The weapon controller pairs cached turrets with pooled
 * lights by index and recolours them when Refresh is called. For the tractor, a finished scan
 * stores the best cargo in the button, each update tests that cargo again to show or hide the
 * button, and a click fires the tractor turret at it. The set of compatible cargo classes used for
 * scoring is rebuilt on a long timer.
 */
#include "UI/Screens/Hud/WeaponsReadyIndicator.h"

#include "Engine/Application/GameController.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/ColorSettings.h"
#include "Engine/UnitComponents/Turrets/LaserTurretComponent.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TractorTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "UI/Screens/Hud/HudAutoScanner.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/Hud/Showing.h"
#include "UI/Screens/Hud/TurretGridUI.h"

namespace {

constexpr float RecacheTurretsSeconds = 4;
constexpr float RecacheCompatibleCargoSeconds = 120;
// Counts the hits looked at, rejected ones included, which bounds the work of one scan.
constexpr std::size_t ExaminedCargoHits = 10;

using HudShowing::SetShown;

// Cargo that a tractor beam already holds is ruled out along with null and destroyed units.
bool IsAfloat(const Ref<Unit>& unit) { return unit && unit->IsValidAndNotDestroyed() && !unit->GetTractorer(); }

}  // namespace

DESCRIBE(WeaponsReadyIndicatorItem) { schema.Fields(REQUIRED(ReadySprite), FIELD(Alpha)); }
DESCRIBE(WeaponsReadyIndicatorController) {}
DESCRIBE(QuickTractorButton) { schema.Fields(REQUIRED(button), FIELD(CargoIconImage)); }
DESCRIBE(QuickTractorController) { schema.Fields(FIELD(hudScreen), REQUIRED(AutoScanner), REQUIRED(TractorButton)); }
DESCRIBE(HudTargetChangeSoundPlay) { schema.Fields(FIELD(audioClip), FIELD(hudScreen)); }

// Weapons ready

void WeaponsReadyIndicatorItem::Refresh(const TurretComponent& turret) {
    // Without a HUD the light keeps its last colour.
    if (const Ref<HudScreen> hud = HudScreen::Instance()) SetColor(GetColor(turret, hud->GetCurrentTarget()));
}

Colour WeaponsReadyIndicatorItem::GetColor(const TurretComponent& turret, Ref<Unit> currentTarget) {
    const ColorSettings& colours = *GameSettings::Current().colorSettings;
    // A turret on automatic fire is judged by its own readiness, any other by the turret grid's
    // rule, so the light and the grid agree.
    if (turret.IsAutoFireActive())
        return turret.IsReadyToFire(currentTarget) ? colours.WeaponAutoFireReadyColor
                                                   : colours.WeaponAutoFireNotReadyColor;
    return TurretGridUI::CanFireTurret(turret, currentTarget) ? colours.WeaponReadyColor : colours.WeaponNotReadyColor;
}

void WeaponsReadyIndicatorItem::SetColor(Colour colour) {
    // The item's own opacity replaces the one in the settings, so all four state colours appear
    // equally strong.
    colour.a = Alpha;
    ReadySprite->SetColour(colour);
}

void WeaponsReadyIndicatorController::OnCreated() {
    // Lights that are switched off in the scene are collected too. Their order here decides which
    // turret gets which light, and their number limits how many turrets can be shown.
    for (const Ref<WeaponsReadyIndicatorItem>& item :
         GetObject().GetComponentsInChildren<WeaponsReadyIndicatorItem>(Inactive::Include)) {
        pool.push_back(item);
        SetShown(item->GetObject(), false);
    }
}

// Lasers always get a light, projectile turrets only if their class is of the default or missile
// type, and all other turrets none.
bool WeaponsReadyIndicatorController::ShouldShowIndicator(const TurretComponent& turret) {
    if (dynamic_cast<const LaserTurretComponent*>(&turret)) return true;
    if (!dynamic_cast<const ProjectileTurretComponent*>(&turret)) return false;
    const Ref<ProjectileTurretClass> turretClass = turret.GetTurretClass().As<ProjectileTurretClass>();
    return turretClass && (turretClass->ProjectileTurretType == TurretType::Default ||
                           turretClass->ProjectileTurretType == TurretType::Missiles);
}

void WeaponsReadyIndicatorController::RecacheShipTurrets(UnitComponentHolder& ship) {
    turrets.clear();
    oldShip = ship;
    std::vector<Ref<TurretComponent>> ordered = ship.Turrets;
    // The stable sort keeps the ship's own order within a group. A missing turret or class sorts
    // as 0 instead of being dereferenced; missing turrets are dropped in the loop below.
    std::ranges::stable_sort(ordered, {}, [](const Ref<TurretComponent>& turret) {
        return turret && turret->GetTurretClass() ? static_cast<int>(turret->GetTurretClass()->DefaultTurretGroup) : 0;
    });
    for (const Ref<TurretComponent>& turret : ordered) {
        // Turret i takes light i, the pairing that Refresh relies on. With 3 lights and 5 eligible
        // turrets the first three are shown; with 5 lights and 3 turrets the last loop hides the
        // remaining two.
        if (turrets.size() >= pool.size()) break;
        if (!turret || !ShouldShowIndicator(*turret)) continue;
        // Must come before push_back, because the size is still the index of the light being
        // assigned.
        SetShown(pool[turrets.size()]->GetObject(), true);
        turrets.push_back(turret);
    }
    for (std::size_t index = turrets.size(); index < pool.size(); ++index) SetShown(pool[index]->GetObject(), false);
}

void WeaponsReadyIndicatorController::Refresh(UnitComponentHolder& ship) {
    // A different ship is picked up at once, a change of turrets on the same ship after about four
    // seconds.
    if (oldShip != ship || Time::Now() - lastTimeRefreshedTurrets > RecacheTurretsSeconds) {
        lastTimeRefreshedTurrets = Time::Now();
        RecacheShipTurrets(ship);
    }
    // An empty turret reference is passed over, and its light keeps the last colour until the next
    // recache.
    for (std::size_t index = 0; index < turrets.size(); ++index)
        if (turrets[index]) pool[index]->Refresh(*turrets[index]);
}

// Quick tractor

void QuickTractorButton::SetCargoComponent(Ref<Cargo> value) {
    cargoComponent = value;
    // A null value withdraws the offer but leaves the old icon, which is not seen because OnUpdate
    // hides the button.
    if (value && CargoIconImage)
        CargoIconImage->SetSprite(
            EngineKVO::Instance()->engineResources->GetCargoSpriteOrDefault(value->GetCargoClass()));
}

void QuickTractorController::OnCreated() {
    TractorButton->button->Clicked.Subscribe(*this, [this] { TractorLoot(); });
    // Stays hidden until a scan has found something to offer.
    SetShown(TractorButton->GetObject(), false);
    AutoScanner->ScanComplete.Subscribe(*this, [this](HudAutoScanner&) { OnScanComplete(); });
}

void QuickTractorController::OnScanComplete() {
    const Ref<HudScreen> hud = hudScreen ? hudScreen : HudScreen::Instance();
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<TractorTurretComponent> tractor = hud ? hud->GetPlayerTractorTurret() : Ref<TractorTurretComponent>();
    const Ref<Unit> playerUnit = engine ? engine->GetPlayerUnit() : Ref<Unit>();
    const Ref<CargoBayComponent> bay = playerUnit ? playerUnit->GetCargoBayComponent() : Ref<CargoBayComponent>();
    const bool canTractor = tractor && engine->IsPlayerPilot() && bay;
    // When tractoring is not possible an empty value is stored, so an offer from an earlier scan
    // does not linger.
    TractorButton->SetCargoComponent(canTractor ? GetBestTractorableCargo(*tractor, *bay) : Ref<Cargo>());
}

Ref<Cargo> QuickTractorController::GetBestTractorableCargo(const TractorTurretComponent& tractor,
                                                           const CargoBayComponent& bay) const {
    // These cheap tests come before the physics query, and the later code relies on the unit and
    // sector they establish.
    if (bay.IsFull() || !tractor.IsReadyToFireIgnoringTarget() || !tractor.GetUnit() || !tractor.GetUnit()->GetSector())
        return {};
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    const bool hostileCargo = GameSettings::Current().ShowQuickTractorButtonForHostileCargo;
    // The sphere is centred on the turret, with its firing range as radius. IsReadyToFire still
    // has to accept each hit below.
    const std::vector<Ref<Collider>> hits = tractor.GetUnit()->GetSector()->GetPhysicsSpace().OverlapSphere(
        tractor.GetObject().GetPosition(), tractor.GetTurretClass()->MaxFiringRange,
        GameController::Instance()->CargoLayer, Triggers::Include);

    Ref<Cargo> best;
    float bestScore = 0;
    for (std::size_t index = 0; index < hits.size() && index < ExaminedCargoHits; ++index) {
        const Ref<Unit> unit = hits[index] ? hits[index]->GetComponent<Unit>() : Ref<Unit>();
        if (!IsAfloat(unit) || !unit->CargoComponent || !unit->CargoComponent->GetCargoClass()) continue;
        // The bay must have room for at least one unit of this particular class; not being full is
        // not enough.
        if (bay.GetFreeSpaceFor(*unit->CargoComponent->GetCargoClass()) < 1) continue;
        const Ref<Faction> owner = unit->GetFaction();
        // Unowned cargo and the player's own pass. Another faction's cargo needs both the setting
        // and hostility towards its owner, so a neutral owner's cargo is not offered.
        if (owner && owner != player && !(hostileCargo && player && player->IsHostileTo(owner))) continue;
        if (!tractor.IsReadyToFire(unit)) continue;
        const float score = GetCargoScore(*unit->CargoComponent);
        // A negative score is a veto, not just a low rank.
        if (score < 0) continue;
        // Only a strictly higher score replaces the best, so the earlier of two equals wins:
        // scores of 1, 2 and 2 select the second hit.
        if (!best || score > bestScore) {
            best = unit->CargoComponent;
            bestScore = score;
        }
    }
    return best;
}

float QuickTractorController::GetCargoScore(const Cargo& cargo) const {
    // Ordinary cargo scores 1 and compatible equipment 2, so equipment the ship can use wins.
    // Other equipment scores 1 if the world allows it and -1 if not. The cargo class must not be
    // null, which the caller has checked.
    const CargoClass& cargoClass = *cargo.GetCargoClass();
    if (!cargoClass.IsEquipment) return 1;
    if (shipCompatibleCargoClasses.contains(cargoClass.UniqueId)) return 2;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine->GetWorld() && engine->GetWorld()->ShowQuickTractorButtonForIncompatible ? 1.f : -1.f;
}

// Repeats the tests between scans, since the container may have been destroyed, taken by another
// beam or left behind since it was chosen.
bool QuickTractorController::IsOffered(const TractorTurretComponent& tractor) const {
    const Ref<Cargo> cargo = TractorButton->GetCargoComponent();
    if (!cargo) return false;
    const Ref<Unit> unit = cargo->GetUnit();
    return IsAfloat(unit) && tractor.IsReadyToFire(unit);
}

void QuickTractorController::OnUpdate() {
    if (!EngineKVO::LoadedAndReady()) return;
    const Ref<HudScreen> hud = hudScreen ? hudScreen : HudScreen::Instance();
    const Ref<TractorTurretComponent> tractor = hud ? hud->GetPlayerTractorTurret() : Ref<TractorTurretComponent>();
    SetShown(TractorButton->GetObject(), tractor && IsOffered(*tractor));

    // The stamp starts at the lowest float, so the first update passes; after that the set is
    // rebuilt every 120 seconds. Anything that has to run on each update belongs above this
    // return.
    if (Time::Now() - lastTimeCachedCompatibleCargoClasses <= RecacheCompatibleCargoSeconds) return;
    lastTimeCachedCompatibleCargoClasses = Time::Now();
    shipCompatibleCargoClasses.clear();
    if (const Ref<Unit> playerUnit = EngineKVO::Instance()->GetPlayerUnit()) {
        std::vector<int> ids;
        NpcPilot::CacheCompatibleAmmoTypes(*playerUnit, ids);
        shipCompatibleCargoClasses.insert(ids.begin(), ids.end());
    }
}

void QuickTractorController::TractorLoot() {
    const Ref<HudScreen> hud = hudScreen ? hudScreen : HudScreen::Instance();
    const Ref<TractorTurretComponent> tractor = hud ? hud->GetPlayerTractorTurret() : Ref<TractorTurretComponent>();
    const Ref<Cargo> cargo = TractorButton->GetCargoComponent();
    // The cargo may have gone between the last update and the click, so it is tested again before
    // firing.
    if (!tractor || !cargo || !cargo->GetUnit() || !cargo->GetUnit()->IsValidAndNotDestroyed()) return;
    tractor->Fire(cargo->GetUnit());
}

// The stored cargo stays in place, so a later OnUpdate can show the button again if the cargo is
// still in reach.
void QuickTractorController::CleanupOnDisable() { SetShown(TractorButton->GetObject(), false); }

// Target sound

void HudTargetChangeSoundPlay::OnUpdate() {
    const Ref<HudScreen> hud = hudScreen ? hudScreen : HudScreen::Instance();
    // Having no HUD counts as having no target.
    const Ref<Unit> target = hud ? hud->GetCurrentTarget() : Ref<Unit>();
    if (target == lastTarget) return;
    const Ref<AudioSource> speaker = GameController::Instance()->GetMainCameraAudioSource();
    if (target && GameController::Instance()->PlayButtonSounds && audioClip && speaker)
        speaker->PlayOneShot(audioClip, 1);
    // Losing the target is silent but is remembered, so going from one target to none and back to
    // the same one plays the sound again.
    lastTarget = target;
}
