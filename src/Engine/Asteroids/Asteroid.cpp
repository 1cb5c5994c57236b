/*
 * Turns mining hits into loose pieces of ore and kills the asteroid once its yield is used up. A
 * hit enters at RegisterDamageWithYield: a roll decides whether it yields, YieldCargo picks the
 * ore, then builds and places the piece, and the piece's quantity is taken off RemainingYield.
 * Init must run first, because the later steps reach the sector, the model and the unit class
 * through the unit it stores. YieldCargo can also be called by itself, and the asteroid then loses
 * nothing.
 */
#include "Engine/Asteroids/Asteroid.h"

#include "Common/Units/DamageDirectType.h"
#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Asteroids/AsteroidClass.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Diagnostics/EngineDebugInfo.h"
#include "Engine/Diagnostics/EngineStats.h"
#include "Engine/Projectiles/ExplosionClass.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Geometry.h"
#include "Platform/Physics/Rigidbody.h"
#include "Utils/CollectionExtensions.h"
#include "Utils/RigObjectHelper.h"

namespace {

// Where a piece is left lying, from the asteroid's centre, when it is not thrown.
constexpr float NearestOreDistance = 5;
constexpr float FarthestOreDistance = 40;

// Keeps only the direction of the point and turns it by a random angle to either side, so that
// pieces from the same spot spread out. With a limit of 30 the turn lies between -30 and 30.
Vector3 ScatterOreDirection(Vector3 point) {
    const float angle = GameSettings::Current().SpawnAsteroidMaxRandomAngle;
    Vector3 direction = Normalized(point);
    Geometry::RotateVectorRandomlyY(direction, -angle, angle);
    return direction;
}

}  // namespace

// The class is required because Init and the yield methods dereference it without a check.
DESCRIBE(Asteroid) { schema.Fields(REQUIRED(asteroidClass), FIELD(RemainingYield)); }

void Asteroid::Init(Unit& owner) {
    unit = owner;
    // Only a negative yield is drawn, so a value that is already set, 0 included, is kept. The
    // upper bound is exclusive: the class defaults of 1000 and 2000 give 1000 to 1999.
    if (RemainingYield < 0) RemainingYield = Random::Range(asteroidClass->MinTotalYield, asteroidClass->MaxTotalYield);
}

std::string Asteroid::GetFriendlyName() const { return unit->ClassName + " " + unit->GetShortDesignation(); }

bool Asteroid::RegisterDamage(float damage) const {
    // Has to come before the roll, since no damage would still give the lowest power and so a
    // chance of ore.
    if (damage <= 0) return false;
    const GameSettings& settings = GameSettings::Current();
    const EngineEconomySettings& economy = *settings.EconomySettings;
    // Stronger hits give a different power between the two mining limits, and the chance of ore is
    // ProbabilityOfYield raised to 1 / power. With the default 0.2, a power of 1 gives 20%, while
    // a power of 2 gives about 45%, because any roll below 0.447 squares to less than 0.2.
    const float power =
        Lerp(economy.MiningMinPower, economy.MiningMaxPower, damage / settings.MiningProbabilityDamageRef);
    return std::pow(Random::Value(), power) < asteroidClass->ProbabilityOfYield;
}

void Asteroid::RegisterDamageWithYield(float damage, Vector3 absolutePointOfImpact, Ref<Unit> damageSource) {
    if (!RegisterDamage(damage)) return;
    // The offset is a plain difference of positions, so it does not turn with the asteroid.
    const Ref<Cargo> piece = YieldCargo({.RelativePointOfImpact = absolutePointOfImpact - GetObject().GetPosition(),
                                         .DamageSource = damageSource,
                                         .ApplyForces = true,
                                         .ApplyEffects = true,
                                         .SetExpiryTime = true});
    // A hit that could not make a piece costs the asteroid nothing.
    if (piece) DecreaseYieldAndDestroyIfDepleted(*piece->GetCargoClass(), piece->Quantity);
}

Ref<Cargo> Asteroid::YieldCargo(const YieldOptions& options) {
    const Ref<CargoClass> ore = ChooseOreToBreakOff();
    if (!ore) return {};
    const Vector3 point = options.RelativePointOfImpact ? *options.RelativePointOfImpact : GetRandomYieldPoint();
    const Ref<Cargo> cargo = CreateCargo(*ore, options.SetExpiryTime);
    Unit& piece = *cargo->GetUnit();
    PlaceCargo(piece, point, options);

    const Ref<ActiveUnit> model = unit->GetActiveUnit();
    // The flash needs a viewer: the piece must be in the active sector, which CreateCargo has set
    // by now, and the asteroid's own model must exist and be in draw range.
    if (options.ApplyEffects && piece.IsInActiveSector() && model && model->IsInDrawRange()) {
        CreateYieldExplosion(GetObject().GetPosition() + point);
    }
    if (options.DamageSource) piece.SetFaction(options.DamageSource->GetFaction());
    cargo->Quantity = GetRandomYieldQuantity();
    return cargo;
}

// Checks here what CreateCargo later dereferences unguarded: the asteroid's sector and the ore's
// prefab.
Ref<CargoClass> Asteroid::ChooseOreToBreakOff() const {
    if (!unit->GetSector()) {
        Log::Warning("Cannot yield asteroid cargo because no sector");
        return {};
    }
    const Ref<CargoClass> ore = GetRandomCargoYieldType();
    if (!ore) {
        Log::Warning("Cannot yield cargo as unable to find random yield type");
    } else if (!ore->NonContainerPrefab) {
        Log::Warning("Cannot yield cargo of type: {0} because it has not set a NonContainer prefab", ore);
        return {};
    }
    // Also reached when no ore was drawn, in which case the empty reference is what the caller
    // tests for.
    return ore;
}

Vector3 Asteroid::GetRandomYieldPoint() const {
    if (const Ref<SceneObject> place = CollectionExtensions::GetRandom(asteroidClass->RandomYieldPositions)) {
        // A place on a class's template is not in the scene, and already counts from the asteroid's centre.
        return place->IsTemplate() ? place->GetPosition() : GetObject().InverseTransformPoint(place->GetPosition());
    }
    // With no place to choose from, the piece starts at a random bearing on the unit's shield
    // ring.
    return Geometry::RandomXZUnitVector() * unit->GetUnitClass()->GetShieldRingRadius();
}

Ref<Cargo> Asteroid::CreateCargo(CargoClass& ore, bool expires) const {
    // The piece is created under the sector's object, so the local positions that PlaceCargo sets
    // are measured within the sector.
    const Ref<Cargo> cargo =
        RigObjectHelper::InstantiateAndGetComponent(*ore.NonContainerPrefab, unit->GetSector()->GetObject());
    Unit& piece = *cargo->GetComponent<Unit>();
    piece.Init(false);
    cargo->SetCargoClass(ore);
    cargo->Expires = expires;
    cargo->SetSpawnTime();
    cargo->SetHealthBasedOnVolume();
    piece.SetSector(unit->GetSector(), false);
    return cargo;
}

// A piece is thrown only if forces are asked for and it is in the active sector; it then starts
// exactly at the point. Otherwise it is laid down at a random distance, and only the direction of
// the point matters: a point 10 out with a draw of 20 puts the piece 20 from the centre.
void Asteroid::PlaceCargo(Unit& piece, Vector3 point, const YieldOptions& options) const {
    const Vector3 centre = GetObject().GetLocalPosition();
    if (options.ApplyForces && piece.IsInActiveSector()) {
        piece.GetObject().SetLocalPosition(centre + point);
        if (piece.GetRBody()) ApplyCargoForces(point, *piece.GetRBody(), options.SpawnForceMultiplier);
        return;
    }
    const Vector3 direction = ScatterOreDirection(point);
    piece.GetObject().SetLocalPosition(centre + direction * Random::Range(NearestOreDistance, FarthestOreDistance));
}

void Asteroid::ApplyCargoForces(Vector3 relativePointOfImpact, Rigidbody& body, float spawnForceMultiplier) {
    const GameSettings& settings = GameSettings::Current();
    Vector3 spin = Random::Rotation() * Axis::Forward;
    // This factor shortens the spin before the range is applied, so a draw of 0.5 and a speed of 2
    // give a spin of 1.
    spin *= Random::Value();
    body.SetAngularVelocity(
        spin * Random::Range(settings.SpawnAsteroidMinAngularVelocity, settings.SpawnAsteroidMaxAngularVelocity));

    const Vector3 direction = ScatterOreDirection(relativePointOfImpact);
    // The multiplier scales the push alone and leaves the spin as it was.
    body.AddForce(direction * Random::Range(settings.AsteroidSpawnMinForce, settings.AsteroidSpawnMaxForce) *
                  spawnForceMultiplier);
}

void Asteroid::CreateYieldExplosion(Vector3 absolutePointOfImpact) const {
    if (asteroidClass->YieldExplosionClass)
        asteroidClass->YieldExplosionClass->CreateExplosionEffect(absolutePointOfImpact);
}

// The piece's whole quantity is subtracted even if less was left: 3 remaining and a piece of 5
// gives -2, which kills the unit just as 0 does. Statistics are optional and are skipped when
// there are none.
void Asteroid::DecreaseYieldAndDestroyIfDepleted(const CargoClass& ore, int quantityMined) {
    if (const Ref<EngineStats> stats = EngineKVO::Instance()->Stats) stats->AddCargoMined(ore, quantityMined);
    RemainingYield -= quantityMined;
    if (RemainingYield > 0) return;
    unit->GetDestructable()->KillUnitAndChildren({}, {}, DamageDirectType::Direct);
    ++EngineKVO::Instance()->DebugInfo->NumAsteroidsDepleted;
}

Ref<CargoClass> Asteroid::GetRandomCargoYieldType() const {
    // Weights count relative to each other, so an ore of weight 3 beside one of weight 1 comes up
    // three times in four.
    return CollectionExtensions::GetRandomWeighted(asteroidClass->AsteroidYieldItems).cargoClass;
}

int Asteroid::GetRandomYieldQuantity() const {
    // The 1 is added because the integer range leaves out its upper end; with both limits at 1 it
    // draws from 1 up to 2 and gives 1.
    const int quantity = Random::Range(asteroidClass->MinYieldQuantity, asteroidClass->MaxYieldQuantity + 1);
    // Rounds up, so a positive quantity never shrinks to nothing under a small positive
    // multiplier: 1 times 0.3 is still 1.
    return CeilToInt(GameSettings::Current().EconomySettings->AsteroidYieldQuantityMultiplier *
                     static_cast<float>(quantity));
}
