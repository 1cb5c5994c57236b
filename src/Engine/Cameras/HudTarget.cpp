/*
 * Resolves a target to coordinates: a unit answers for itself, while a stored place needs an
 * active sector for conversion.
 */
#include "Engine/Cameras/HudTarget.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"

Vector3 HudTarget::GetWorldPosition() const { return unit ? unit->GetObject().GetPosition() : TargetWorldPosition; }

Vector3 HudTarget::GetSectorPosition() const {
    return unit ? unit->GetSectorPosition()
                : EngineKVO::Instance()->GetActiveSector()->ToLocalPosition(TargetWorldPosition);
}
