/*
 * Shows construction progress as a whole percentage, so 0.5 reads "50%", and hides the text and
 * image when there is none to show. Refresh asks ShouldShowUnderConstructionInfo each time.
 */
#include "UI/Controls/Units/UnitConstructionControllerUI.h"

#include <utility>

#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/Showing.h"

DESCRIBE(UnitConstructionControllerUI) { schema.Fields(REQUIRED(Text), REQUIRED(image), FIELD(IgnoreDistance)); }

void UnitConstructionControllerUI::Refresh() {
    const bool isShown = ShouldShowUnderConstructionInfo();
    // Empty before the first call, so that call always switches the widgets, whatever state they
    // started in.
    if (std::exchange(shown, isShown) != isShown) {
        SetShown(image, isShown);
        SetShown(Text, isShown);
    }
    if (isShown) Text->SetText(Format("{0}%", ToInt(unit->GetComponents()->GetConstructionProgress() * 100)));
}

bool UnitConstructionControllerUI::ShouldShowUnderConstructionInfo() const {
    if (!unit || !unit->IsValidAndNotDestroyed() || !unit->IsUnderConstructionOrDismantling()) return false;
    // IgnoreDistance skips the camera test, not the checks on the unit above.
    return IgnoreDistance || unit->IsNearCamera(GameSettings::Current().UIUnderConstructionDrawDistance);
}
