/*
 * Moves an object between sectors and keeps its active-sector flag in step. Both hooks run only on
 * a real change, once the new value is stored, so an override can read it back.
 */
#include "Engine/Sectors/SectorObject.h"

#include "Engine/Sectors/Sector.h"

DESCRIBE(SectorObject) {}

void SectorObject::SetSector(Ref<Sector> value, bool reparent) {
    if (value == sector) return;
    const Ref<Sector> oldSector = sector;
    sector = value;
    // The flag and the parent are settled before OnSectorChanged, which is handed the old sector
    // because the field no longer holds it.
    RefreshIsInActiveSector();
    if (reparent) OnUpdateParent();
    OnSectorChanged(oldSector);
}

void SectorObject::SetIsInActiveSector(bool value) {
    if (std::exchange(isInActiveSector, value) != value) OnIsInActiveSectorChanged();
}

void SectorObject::RefreshIsInActiveSector() { SetIsInActiveSector(sector && sector->IsActive()); }

void SectorObject::ZeroPositionY() { GetObject().SetLocalPosition(WithY(GetObject().GetLocalPosition(), 0)); }

void SectorObject::OnUpdateParent() { GetObject().SetParent(sector ? &sector->GetObject() : nullptr); }

Vector3 SectorObject::GetSectorPosition() const { return GetObject().GetLocalPosition(); }

bool SectorObject::IsValid() const { return static_cast<bool>(sector); }
