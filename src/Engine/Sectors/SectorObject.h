#pragma once

#include "Platform/Scene/Component.h"

class Sector;

// The base of everything that lives in a sector and moves between sectors: units and fleets.
class SectorObject : public Component {
    COMPONENT(SectorObject, Component)

public:
    SectorObject() : Component(SlotGroup::SectorObjects) {}

    Ref<Sector> GetSector() const { return sector; }
    const Ref<Sector>& GetSectorRef() const { return sector; }
    void SetSector(Ref<Sector> value, bool reparent = true);

    bool IsInActiveSector() const { return isInActiveSector; }
    void SetIsInActiveSector(bool value);
    void RefreshIsInActiveSector();

    void ZeroPositionY();

    virtual bool IsStatic() const { return false; }
    virtual float GetSpeed() const { return 0; }
    virtual void OnSectorChanged(Ref<Sector> /*oldSector*/) {}
    virtual void OnUpdateParent();
    virtual Vector3 GetSectorPosition() const;
    virtual bool IsValid() const;
    virtual bool ShouldZeroPositionY() const { return false; }
    virtual float GetObjectRadius() const { return 0; }
    virtual bool ShouldTreatAtStatic() const { return IsStatic(); }
    virtual Vector3 GetVelocity() const { return {}; }

protected:
    // Called as it enters or leaves the active sector, with the flag already changed.
    virtual void OnIsInActiveSectorChanged() {}

private:
    // Begins a cache line, which a derived class fills with the fields that its many visits read beside the sector
    // (see Unit): what lies before it is the object's bookkeeping, read far less often.
    alignas(64) Ref<Sector> sector;
    bool isInActiveSector = false;
};
