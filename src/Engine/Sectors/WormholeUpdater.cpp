/*
 * Updates the unstable gates of one sector per call, taking the sectors in turn. A gate may
 * therefore change its destination some calls after its due time, up to a full round.
 */
#include "Engine/Sectors/WormholeUpdater.h"

#include "Common/Units/UnitType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Units/Unit.h"

void WormholeUpdater::Update() {
    const std::vector<Ref<Sector>>& sectors = EngineKVO::Instance()->GetSectors();
    if (sectors.empty()) return;
    // Testing after the step also brings the index back to 0 if the list has become shorter.
    if (++currentSectorIndex >= std::ssize(sectors)) currentSectorIndex = 0;

    for (const Ref<Unit>& unit : sectors[currentSectorIndex]->GetUnitsByType(UnitType::Wormhole))
        if (const Ref<Wormhole> gate = unit->GetWormholeComponent(); gate->IsUnstable) gate->UpdateUnstableWormhole();
}
