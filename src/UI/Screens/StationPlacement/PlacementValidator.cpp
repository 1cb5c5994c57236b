/*
 * Tests the preview's position each frame with two checks in turn and keeps the verdict for
 * IsValid, showing the first objection as text.
 */
#include "UI/Screens/StationPlacement/PlacementValidator.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/StationBuilding/BuildStationValidator.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Widgets/Label.h"

DESCRIBE(PlacementValidator) {
    schema.Fields(REQUIRED(ErrorMessageText), FIELD(unitClass), FIELD(TargetSector), FIELD(TargetTransform));
}

void PlacementValidator::OnCreated() { ErrorMessageText->GetObject().SetActive(false); }

void PlacementValidator::OnUpdate() {
    // Until both targets are set the verdict stays as it was, which at the start is invalid. The
    // unit class must be set by then too, as Validate dereferences it.
    if (!TargetTransform || !TargetSector) return;
    const std::string objection = Validate();
    isValid = objection.empty();
    ErrorMessageText->SetText(objection);
    ErrorMessageText->GetObject().SetActive(!isValid);
}

std::string PlacementValidator::Validate() const {
    const Vector3 site = TargetSector->ToLocalPosition(TargetTransform->GetPosition());
    std::string objection;
    if (!BuildStationValidator::CanBuild(*unitClass, *TargetSector, site, objection)) return objection;

    const Ref<Unit> ship = EngineKVO::Instance()->GetLocalUnit();
    // The second check reports only through the objection text, and an empty text means valid.
    // Without a ship it gets a null sector and a default position.
    BuildStationValidator::CanBuildConsideringSourcePosition(TargetSector, site, ship ? ship->GetSector() : nullptr,
                                                             ship ? ship->GetSectorPosition() : Vector3(), objection);
    return objection;
}
