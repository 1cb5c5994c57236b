/*
 * Makes targets from a unit, a fleet or a fixed point, and works out where they are now. Most
 * queries go through GetTargetObject: with an object they read its live sector and position,
 * without one the stored values. The binary form holds ids in place of references, so reading
 * needs an engine that already has the sectors, units and fleets.
 */
#include "Engine/Sectors/SectorTarget.h"

#include "Common/BinaryStream.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Ref.h"

DESCRIBE_RECORD(SectorTarget) {
    schema.Fields(FIELD(HadSceneObject), FIELD(SectorPosition), FIELD(RelativeTargetPosition), FIELD(sector),
                  FIELD(TargetFleet), FIELD(TargetUnit));
}

SectorTarget SectorTarget::FromUnit(Unit& unit) {
    // The unit's present place is stored as well, so the target still has a sector and position
    // once the unit is gone, though IsValid then rejects it.
    SectorTarget target = FromSectorPosition(unit.GetSector(), unit.GetSectorPosition());
    target.TargetUnit = unit;
    target.HadSceneObject = true;
    return target;
}

SectorTarget SectorTarget::FromFleet(Fleet& fleet) {
    SectorTarget target;
    // No sector is stored, so the target loses its sector, and with it its validity, when the
    // fleet goes.
    target.TargetFleet = fleet;
    return target;
}

SectorTarget SectorTarget::FromSectorPosition(Ref<Sector> sector, Vector3 sectorPosition) {
    SectorTarget target;
    target.sector = sector;
    target.SectorPosition = sectorPosition;
    return target;
}

Ref<SectorObject> SectorTarget::GetTargetObject() const {
    // A unit takes precedence when both references are set.
    if (TargetUnit) return TargetUnit;
    return TargetFleet.Get();
}

Ref<Sector> SectorTarget::GetTargetSector() const {
    const Ref<SectorObject> object = GetTargetObject();
    return object ? object->GetSector() : sector;
}

Vector3 SectorTarget::GetTargetSectorPosition() const {
    const Ref<SectorObject> object = GetTargetObject();
    if (!object) return SectorPosition;
    // The offset turns with the object. For an object at (100, 0, 0) turned half a circle about Y,
    // an offset of (0, 0, 10) gives (100, 0, -10).
    return object->GetSectorPosition() + object->GetObject().GetLocalRotation() * RelativeTargetPosition;
}

Vector3 SectorTarget::GetTargetWorldPosition() const {
    // Needs a target sector; IsValid returns false when there is none.
    return GetTargetSector()->ToWorldPosition(GetTargetSectorPosition());
}

float SectorTarget::GetTargetRadius() const {
    return TargetUnit ? TargetUnit->GetUnitClass()->GetShieldRingRadius() : 0;
}

bool SectorTarget::IsValid() const {
    if (!GetTargetSector()) return false;
    // A fixed point needs only its sector. A target made from a unit must also still have its
    // object.
    if (!HadSceneObject) return true;
    return TargetUnit ? TargetUnit->IsValidAndNotDestroyed() : static_cast<bool>(TargetFleet);
}

bool SectorTarget::IsMovingTarget() const {
    const Ref<SectorObject> object = GetTargetObject();
    if (!object || object->IsStatic()) return false;
    // A ship with no pilot counts as standing still, even though its type is not static.
    const bool isPilotlessShip =
        TargetUnit && UnitExtensions::IsShip(*TargetUnit) && !UnitExtensions::GetPilot(*TargetUnit);
    return !isPilotlessShip;
}

bool SectorTarget::IsSameTargetAs(const SectorTarget& other) const {
    return TargetUnit.Get() == other.TargetUnit.Get() && GetTargetSector() == other.GetTargetSector() &&
           Approximately(GetTargetSectorPosition(), other.GetTargetSectorPosition());
}

void SectorTarget::WriteBinary(BinaryWriter& writer) const {
    for (float coordinate : {SectorPosition.x, SectorPosition.y, SectorPosition.z}) writer.WriteSingle(coordinate);
    // An id of -1 stands for no reference. ReadBinary must take the values in exactly this order.
    writer.WriteInt32(sector ? sector->UniqueId : -1);
    writer.WriteInt32(TargetUnit ? TargetUnit->GetUniqueId() : -1);
    writer.WriteInt32(TargetFleet ? TargetFleet->UniqueId : -1);
    writer.WriteBool(HadSceneObject);
}

void SectorTarget::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    for (int axis = 0; axis < 3; ++axis) SectorPosition[axis] = reader.ReadSingle();

    const int sectorId = reader.ReadInt32();
    sector = engine.GetSectorById(sectorId);
    // A negative id means nothing was stored, so only an id from 0 up that finds no sector is
    // reported. The unit below is treated alike.
    if (sectorId >= 0 && !sector) Log::Error("Scene ID {0} does not exist", sectorId);

    const int unitId = reader.ReadInt32();
    TargetUnit = engine.GetUnitByid(unitId);
    if (unitId >= 0 && !TargetUnit) Log::Error("Unit ID {0} does not exist", unitId);

    TargetFleet = engine.GetFleetByid(reader.ReadInt32());
    HadSceneObject = reader.ReadBool();
}
