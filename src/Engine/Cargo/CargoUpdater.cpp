#include "Engine/Cargo/CargoUpdater.h"

#include "Common/Units/UnitType.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"

void CargoUpdater::Update() {
    const std::vector<Ref<Sector>>& sectors = EngineKVO::Instance()->GetSectors();
    if (sectors.empty()) return;
    if (sectorIndex < 0 || sectorIndex >= std::ssize(sectors)) {
        sectorIndex = 0;
        cargoIndex = -1;
        return;
    }

    const std::vector<Ref<Unit>>& containers = sectors[sectorIndex]->GetUnitsByType(UnitType::Cargo);
    if (++cargoIndex >= std::ssize(containers)) {
        cargoIndex = -1;
        ++sectorIndex;
    } else if (const Ref<Unit> container = containers[cargoIndex]) {
        container->CargoComponent->UpdateExpiry();
    }
}
