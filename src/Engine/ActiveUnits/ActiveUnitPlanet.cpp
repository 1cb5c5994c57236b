/*
 * Places planets, clouds and moons by the scenario's clock. Each angle is worked out afresh from
 * the elapsed time, not added to step by step, so no error builds up and a skipped update does no
 * harm. Planets and moons move on the physics step, clouds on the frame, and a moon stays put
 * until Init has found its unit.
 */
#include "Engine/ActiveUnits/ActiveUnitPlanet.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitPlanet.h"
#include "Platform/Rendering/MeshRenderer.h"

namespace {

// In double precision, since the scenario's clock grows large.
float GetScenarioAngle(double degreesPerSecond) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    // At 0.25 degrees a second, 1500 seconds give 375 degrees, which wraps to 15. With no engine
    // the angle is 0.
    return engine ? static_cast<float>(std::fmod(engine->ScenarioElapsedTime * degreesPerSecond, 360.0)) : 0;
}

}  // namespace

DESCRIBE(ActiveUnitPlanet) {
    schema.Fields(FIELD(AtmoshphereRenderer), REQUIRED(TransformTarget), FIELD(BaseRotation), FIELD(PlanetRotation));
}

void ActiveUnitPlanet::OnCreated() {
    planetUnit = GetComponentInParent<UnitPlanet>();
    Rotate();
}

void ActiveUnitPlanet::Rotate() {
    if (!planetUnit) return;
    const float spin = GetScenarioAngle(static_cast<double>(PlanetRotation) * planetUnit->RotationRateMultiplier);
    // The planet's own rotation stands on the left, so it tilts the already spun model and the
    // axis keeps its direction.
    TransformTarget->SetLocalRotation(Euler(planetUnit->Rotation) * Euler(BaseRotation + Axis::Up * spin));
}

DESCRIBE(ActiveUnitPlanetClouds) {
    schema.Fields(FIELD(TransformTarget), FIELD(BaseRotation), FIELD(CloudRotateRateMultiplier));
}

void ActiveUnitPlanetClouds::OnUpdate() {
    if (TransformTarget)
        TransformTarget->SetLocalEulerAngles(BaseRotation + Axis::Up * GetScenarioAngle(CloudRotateRateMultiplier));
}

DESCRIBE(ActiveUnitMoon) { schema.Fields(FIELD(OrbitsPerSeconds)); }

void ActiveUnitMoon::Init() {
    const Ref<ActiveUnit> activeUnit = GetComponent<ActiveUnit>();
    // Read once, so the ActiveUnit must have its unit before this runs.
    unit = activeUnit ? activeUnit->GetUnit() : Ref<Unit>();
    if (!unit) return Log::Error("Unit expected");
    moon = unit->GetComponent<Moon>();
    if (!moon) return Log::Error("Moon expected");
    Reposition();
}

void ActiveUnitMoon::Reposition() {
    const Ref<Unit> planet = GetOrbitUnit();
    if (!planet) return;
    // The seed spreads a planet's moons around their orbits.
    const float angle = static_cast<float>(unit->Seed % 360) + GetScenarioAngle(OrbitsPerSeconds * 360.0);
    unit->GetObject().SetLocalPosition(planet->GetObject().GetLocalPosition() +
                                       Euler(0, angle, 0) * moon->OffsetFromPlanet);
}

Ref<Unit> ActiveUnitMoon::GetOrbitUnit() const { return moon ? moon->OrbitingAroundUnit : Ref<Unit>(); }
