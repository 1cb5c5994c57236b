#pragma once

#include "Platform/Scene/Component.h"

class BinaryReader;
class BinaryWriter;
class EngineKVO;
class Fleet;
class Sector;
class SectorObject;
class Unit;

// A place to go: a unit, a fleet or a fixed point in a sector. It follows its object, and falls back on where a unit
// was when the target was made.
struct SectorTarget {
    RECORD(SectorTarget);

    bool HadSceneObject = false;  // made for a unit, and so invalid without it
    Vector3 SectorPosition;
    Vector3 RelativeTargetPosition;  // from the object, in its frame
    Ref<Sector> sector;
    Ref<Fleet> TargetFleet;
    Ref<Unit> TargetUnit;

    static SectorTarget FromUnit(Unit& unit);
    static SectorTarget FromFleet(Fleet& fleet);
    static SectorTarget FromSectorPosition(Ref<Sector> sector, Vector3 sectorPosition);
    SectorTarget Copy() const { return *this; }

    Ref<SectorObject> GetTargetObject() const;
    Ref<Sector> GetTargetSector() const;
    Vector3 GetTargetSectorPosition() const;
    Vector3 GetTargetWorldPosition() const;
    float GetTargetRadius() const;
    bool IsValid() const;
    bool IsMovingTarget() const;
    bool IsSameTargetAs(const SectorTarget& other) const;

    // 25 bytes: the position, the ids of sector, unit and fleet, and the flag.
    void WriteBinary(BinaryWriter& writer) const;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine);
};
