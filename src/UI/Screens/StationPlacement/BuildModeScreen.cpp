/*
 * Fills a scrolling list with the unit classes the player may build and passes a click on a row to
 * whoever subscribed to BuildModeItemSelected. The list is built anew on each refresh, filtered
 * and then sorted by price. Rows take their texts and picture once per item, but the price is set
 * again on every tick, which the screen's update passes to the visible rows, so its colour keeps
 * up with the player's credits.
 */
#include "UI/Screens/StationPlacement/BuildModeScreen.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"

DESCRIBE(BuildModeList) {}
DESCRIBE(BuildModeListItem) {
    schema.Fields(REQUIRED(ClassLabel), REQUIRED(CostLabel), REQUIRED(NameLabel), REQUIRED(DescriptionLabel),
                  REQUIRED(StationImage));
}
DESCRIBE(BuildModeScreen) { schema.Fields(REQUIRED(BuildModeList)); }

std::vector<Ref<UnitClass>> BuildModeScreen::GetBuildableUnitClasses() {
    std::vector<Ref<UnitClass>> classes;
    for (const Ref<UnitClass>& unitClass : EngineKVO::Instance()->GetUnitClasses()) {
        if (!unitClass || !unitClass->IsUsable || !unitClass->AllowBuildByPlayer) continue;
        // Container ships are the one kind of ship listed beside the stations; other unit types
        // are left out even when the player may build them.
        const bool isContainerShip =
            unitClass->unitType == UnitType::Ship && unitClass->shipType == ShipType::Container;
        if (unitClass->unitType == UnitType::Station || isContainerShip) classes.push_back(unitClass);
    }
    // A stable sort keeps classes of equal price in the engine's own order, so rows don't swap
    // places between refreshes.
    std::stable_sort(classes.begin(), classes.end(),
                     [](const Ref<UnitClass>& a, const Ref<UnitClass>& b) { return a->SaleCost < b->SaleCost; });
    return classes;
}

void BuildModeScreen::awake() {
    EngineScreen::awake();
    BuildModeList->ItemClicked.Subscribe(*this, [this](auto&, auto& row) {
        const Ref<UnitClass> unitClass = row.Item;
        if (unitClass && BuildModeItemSelected.HasSubscribers()) BuildModeItemSelected(*this, *unitClass);
    });
}

void BuildModeScreen::refresh() {
    EngineScreen::refresh();
    BuildModeList->SetItems(GetBuildableUnitClasses());
    if (GetEng()) GetEng()->TrySetCameraSpectatorEnabled(false);
}

void BuildModeScreen::update() {
    EngineScreen::update();
    BuildModeList->TickVisibleItems();  // prices follow the player's credits
}

std::string BuildModeListItem::GetStationKind(const UnitClass& unitClass) {
    // The purpose set on the prefab's own class wins over the one on the class passed in, which
    // counts only when there is no prefab or the prefab has no class.
    const Ref<UnitClass> templateClass = unitClass.UnitPrefab ? unitClass.UnitPrefab->GetUnitClass() : nullptr;
    switch (templateClass ? templateClass->stationPurpose : unitClass.stationPurpose) {
        case StationPurpose::Factory:
        // Scrapyards share the factory label. Purposes not named here give an empty text, which
        // makes Refresh hide the label.
        case StationPurpose::Scrapyard: return "Factory";
        case StationPurpose::Defence: return "Defence";
        case StationPurpose::Satellite: return "Satellite";
        default: return "";
    }
}

int BuildModeListItem::GetCost() const { return Item ? Item->SaleCost : 0; }

void BuildModeListItem::Refresh() {
    if (!Item) {
        NameLabel->SetText("");
        return;
    }
    StationImage->SetSprite(EngineKVO::Instance()->engineResources->GetUnitClassRenderSpriteOrDefault(*Item));
    NameLabel->SetText(Item->GetClassAndSeriesName(false));
    DescriptionLabel->SetText(Item->GetShortDescriptionElseLong());
    RefreshCost();
    ClassLabel->SetText(GetStationKind(*Item));
    // A station of no particular kind shows no empty line between its name and what it is for.
    ClassLabel->GetObject().SetActive(!ClassLabel->GetText().empty());
}

void BuildModeListItem::RefreshCost() {
    if (!Item) return;
    const EngineKVO& engine = *EngineKVO::Instance();
    // Without a local player the credits count as 0, so any price above zero takes the
    // unaffordable colour.
    const int credits = engine.GetLocalPlayer() ? engine.GetLocalPlayer()->GetCredits() : 0;
    CostLabel->SetText(TextFormattingHelper::FormatCredits(Item->SaleCost, true));
    const GameSettings& settings = engine.GetGameSettings();
    // Having exactly the price is enough: 500 credits against a cost of 500 is affordable, 499 is
    // not.
    CostLabel->SetColour(credits < Item->SaleCost ? settings.UnaffordableColor : settings.AffordableColor);
}
