#include "UI/Screens/Intel/BuySectorIntelConfirmScreen.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/Units/UnitPathIconsDisplay.h"
#include "UI/Screens/UnitInfo/ToggleWaypointButtonController.h"

DESCRIBE(BuySectorIntelConfirmItemList) {}
DESCRIBE(BuySectorIntelConfirmItem) {
    schema.Fields(REQUIRED(NameLabel), REQUIRED(FactionLabel), REQUIRED(IconImage), REQUIRED(unitPathIconsDisplay));
}
DESCRIBE(BuySectorIntelConfirmScreen) { schema.Fields(REQUIRED(ItemList), REQUIRED(ToggleWaypointController)); }

void BuySectorIntelConfirmItem::Refresh() {
    if (!Item) return;
    const EngineKVO& engine = *EngineKVO::Instance();
    NameLabel->SetText(UnitExtensions::GetFriendlyNameForLocalFaction(*Item, false));
    const Ref<Faction> owner = Item->GetFaction();
    FactionLabel->SetText(owner ? owner->GetShortNameElseLong() : std::string());
    FactionLabel->SetColour(engine.GetFactionHostilityColor(owner, engine.GetLocalFaction()));
    IconImage->SetSprite(Item->GetUnitClass()
                             ? engine.engineResources->GetUnitClassIconSpriteOrDefault(*Item->GetUnitClass())
                             : nullptr);
    unitPathIconsDisplay->SetUnit(Item);
}

void BuySectorIntelConfirmScreen::awake() {
    EngineScreen::awake();
    ItemList->SelectedItemChanged.Subscribe(
        *this, [this](auto&, auto, Ref<Unit> unit) { ToggleWaypointController->CurrentTarget = unit; });
}

void BuySectorIntelConfirmScreen::refresh() {
    EngineScreen::refresh();
    std::erase_if(units, [](const Ref<Unit>& unit) { return !unit; });
    ItemList->SetItems(units);
    RefreshWaypointToggleEnabled();
}

void BuySectorIntelConfirmScreen::RefreshWaypointToggleEnabled() {
    ToggleWaypointController->CurrentTarget = ItemList->GetFirstSelectedItem();
}
