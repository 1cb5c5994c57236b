/*
 * Moves the spectator camera between ships of the menu's world. It waits for the world to
 * initialise, picks a first ship, and then each frame checks whether both time limits have passed
 * before it picks another. The watched unit is remembered so that the next choice differs from it.
 */
#include "UI/Screens/MainMenu/AutoSpectator.h"

#include "Engine/Cameras/CameraSpectator.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Scene/Time.h"

DESCRIBE(AutoSpectator) { schema.Fields(FIELD(maxSwitchTime), FIELD(MinStateTimeUntilChange)); }

namespace {

// The engine's order: sector by sector, then by unit type, then as the sector lists them.
constexpr UnitType VisitOrder[] = {
    UnitType::Ship,     UnitType::Station,         UnitType::Cargo,    UnitType::Wormhole,
    UnitType::Asteroid, UnitType::Debris,          UnitType::NavBuoy,  UnitType::Projectile,
    UnitType::Planet,   UnitType::AsteroidCluster, UnitType::GasCloud, UnitType::Waypoint};

}  // namespace

void AutoSpectator::OnCreated() {
    // Inactive objects are included, so a world not yet switched on is found too.
    world = Scenes::FindComponent<WorldBase>(Inactive::Include);
    if (world) world->Initialised.Subscribe(*this, &Self::OnWorldInitialised);
}

void AutoSpectator::OnWorldInitialised(WorldBase& initialised) {
    initialised.Initialised.Unsubscribe(*this);
    if (const Ref<EngineKVO> engine = EngineKVO::Instance()) cameraSpectator = engine->GetCameraSpectator();
    ChooseShip();
}

void AutoSpectator::OnUpdate() {
    if (!EngineKVO::LoadedAndReady() || !cameraSpectator) return;
    const float now = Time::Now();
    if (now - lastSwitchTime <= maxSwitchTime) return;
    if (cameraSpectator->GetCurrentGameTime() - cameraSpectator->GetLastStateChangeTime() <= MinStateTimeUntilChange)
        return;
    const Ref<Unit> before = spectatingUnit;
    ChooseShip();
    // The timer restarts only on a real change. With a single ship ChooseShip finds no other,
    // spectatingUnit stays, and the next frame searches again.
    if (spectatingUnit != before) lastSwitchTime = now;
}

bool AutoSpectator::Qualifies(const Unit& unit) const {
    if (!unit.IsValidAndNotDestroyed() || !UnitExtensions::IsShip(unit)) return false;
    // Roots are compared, so a unit under the same root as the watched one is not taken as a new
    // target.
    return !spectatingUnit || unit.GetRootUnit() != spectatingUnit->GetRootUnit();
}

void AutoSpectator::ChooseShip() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine) return;
    for (const Ref<Sector>& sector : engine->GetSectors()) {
        for (const UnitType type : VisitOrder) {
            for (const Ref<Unit>& unit : sector->GetUnitsByType(type)) {
                if (!unit || !Qualifies(*unit)) continue;
                spectatingUnit = unit;
                engine->SetActiveSector(unit->GetSector());
                engine->CameraStartSpectateUnit(unit, true, false, true);
                engine->OnCameraMoved();
                return;
            }
        }
    }
    // Reached when no ship qualifies: a sector is made active only if none is, so the current view
    // is otherwise left alone.
    if (!engine->GetActiveSector() && !engine->GetSectors().empty())
        engine->SetActiveSector(engine->GetSectors().front());
}
