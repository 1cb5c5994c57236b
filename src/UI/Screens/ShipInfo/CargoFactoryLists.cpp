/*
 * Turns a factory's recipes and running items into list rows. The GetItems functions copy the
 * engine's data into shared pointers, and each row passes its entry down to a widget that spells
 * the recipe out as a sum of terms and symbols. Terms and recipes are handed on as pointers that
 * share ownership of the copied entry, so a widget can keep its part without a further copy.
 * Nothing here follows the factory afterwards: newer progress shows only once the items are
 * fetched again.
 */
#include "UI/Screens/ShipInfo/CargoFactoryLists.h"

#include <cmath>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Economy/UnitCargoFactory.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/Format.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"

DESCRIBE(CargoFactoryProfileItemComponentUI) { schema.Fields(REQUIRED(Text), FIELD(CargoIcon)); }
DESCRIBE(CargoFactoryProfileItemCreditsUI) { schema.Fields(REQUIRED(Text)); }
DESCRIBE(CargoFactoryProfileItemUI) {
    schema.Fields(REQUIRED(ComponentPrefab), REQUIRED(CreditsPrefab), REQUIRED(SumRoot), REQUIRED(SymbolPrefab));
}
DESCRIBE(CargoFactoryItemStatusUI) { schema.Fields(REQUIRED(StatusText), REQUIRED(TimeRemainingText)); }
DESCRIBE(CargoFactoryProfileItemListUI) {}
DESCRIBE(CargoFactoryProfileItemListItemUI) { schema.Fields(REQUIRED(ProfileItemUI)); }
DESCRIBE(CargoFactoryItemListUI) {}
DESCRIBE(CargoFactoryItemListItemUI) { schema.Fields(REQUIRED(ProfileItemUI), REQUIRED(ItemStatusUI)); }

// Terms

void CargoFactoryProfileItemComponentUI::Refresh() {
    // Without a term the prefab's own text and icon stay.
    if (!Term) return;
    Text->SetText(TextFormattingHelper::FormatCargoAmount(Term->Quantity));
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    // The icon is optional, and without engine resources only the amount is updated.
    if (CargoIcon && engine && engine->engineResources)
        CargoIcon->SetSprite(engine->engineResources->GetCargoSpriteOrDefault(Term->cargoClass));
}

// Adds up what each input brings in at the recipe's multiplier: inputs worth 120 and 80 give 200.
// Without an engine or economy settings the result is 0, which is then displayed like any other
// amount.
int CargoFactoryProfileItemCreditsUI::CalculateRevenueCredits(const CargoFactoryProfileItem& recipe) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine || !engine->EconomySettings) return 0;
    int revenue = 0;
    for (const CargoFactoryProfileItemInput& input : recipe.Inputs)
        revenue += input.CalculateConsumerRevenue(*engine->EconomySettings, recipe.RevenueMultiplier);
    return revenue;
}

void CargoFactoryProfileItemCreditsUI::Refresh() {
    if (Recipe) Text->SetText(TextFormattingHelper::FormatCredits(CalculateRevenueCredits(*Recipe), false));
}

// The sum

void CargoFactoryProfileItemUI::AddSymbol(const std::string& symbol) {
    const Ref<Label> label = Instantiate(*SymbolPrefab, SumRoot);
    // Switched on explicitly, so the prefab itself may be kept inactive.
    label->GetObject().SetActive(true);
    label->SetText(symbol);
}

// The term must be an element of the given recipe, because the recipe's ownership is what keeps it
// alive.
void CargoFactoryProfileItemUI::AddTerm(const std::shared_ptr<const CargoFactoryProfileItem>& recipe,
                                        const CargoFactoryProfileItemComponent& term) {
    const Ref<CargoFactoryProfileItemComponentUI> shown = Instantiate(*ComponentPrefab, SumRoot);
    shown->GetObject().SetActive(true);
    // This pointer refers to the term but shares ownership of the recipe, so the recipe lives for
    // as long as the widget holds the term.
    shown->Term = std::shared_ptr<const CargoFactoryProfileItemComponent>(recipe, &term);
    shown->Refresh();
}

void CargoFactoryProfileItemUI::Refresh(const std::shared_ptr<const CargoFactoryProfileItem>& recipe) {
    // The old sum goes at once, so that its parts never stand beside the new ones. A null recipe
    // therefore leaves the sum empty.
    SumRoot->DestroyChildrenImmediate();
    if (!recipe) return;
    for (std::size_t index = 0; index < recipe->Inputs.size(); ++index) {
        // The symbol goes before every term but the first, so two inputs and one output read as "A
        // + B = C".
        if (index > 0) AddSymbol("+");
        AddTerm(recipe, recipe->Inputs[index]);
    }
    AddSymbol("=");
    // A consumer recipe ends in the credits it earns, and any outputs it lists are not shown.
    if (recipe->IsConsumer()) {
        const Ref<CargoFactoryProfileItemCreditsUI> credits = Instantiate(*CreditsPrefab, SumRoot);
        credits->GetObject().SetActive(true);
        credits->Recipe = recipe;
        credits->Refresh();
        return;
    }
    for (std::size_t index = 0; index < recipe->Outputs.size(); ++index) {
        if (index > 0) AddSymbol("+");
        AddTerm(recipe, recipe->Outputs[index]);
    }
}

// Status

std::string CargoFactoryItemStatusUI::GetStatusText(CargoFactoryItemState state) {
    switch (state) {
        case CargoFactoryItemState::ProducedWaitingForFreeSpace: return "Insufficient Cargo Space";
        case CargoFactoryItemState::Producing: return "Producing";
        // Every state other than the two above reads as idle.
        default: return "Idle";
    }
}

std::string CargoFactoryItemStatusUI::GetTimeRemainingText(float seconds) {
    // Rounds to milliseconds before cutting down to whole seconds, so a float just under a full
    // second counts as that second: 59.9996 becomes 60000 ms and shows 01:00. A time of 75.4
    // becomes 75400 ms, then 75 seconds, and shows 01:15.
    const long long milliseconds = std::llround(static_cast<double>(seconds) * 1000.0);
    const long long wholeSeconds = milliseconds / 1000;
    const long long minutes = wholeSeconds / 60 % 60, secondsPart = wholeSeconds % 60;
    return Format("Time Remaining {0}:{1}", Format("{0:D2}", minutes), Format("{0:D2}", secondsPart));
}

void CargoFactoryItemStatusUI::Refresh(const CargoFactoryItem& item) {
    StatusText->SetText(GetStatusText(item.GetState()));
    const bool producing = item.GetState() == CargoFactoryItemState::Producing;
    // The label is hidden outside production, when its text is not updated either.
    TimeRemainingText->GetObject().SetActive(producing);
    if (producing) TimeRemainingText->SetText(GetTimeRemainingText(item.GetProductionTimeRemaining()));
}

// Lists

CargoFactoryProfileItemListUI::Items CargoFactoryProfileItemListUI::GetItems(const CargoFactoryProfile& profile) {
    Items items;
    // Each recipe is copied, so the rows do not depend on the profile staying alive.
    for (const CargoFactoryProfileItem& recipe : profile.Items)
        items.push_back(std::make_shared<const CargoFactoryProfileItem>(recipe));
    return items;
}

void CargoFactoryProfileItemListItemUI::Refresh() {
    ScrollListItem::Refresh();
    ProfileItemUI->Refresh(Item);
}

// Copies the items, which freezes their state and remaining time at this moment.
CargoFactoryItemListUI::Items CargoFactoryItemListUI::GetItems(const UnitCargoFactory& factory) {
    Items items;
    for (const CargoFactoryItem& item : factory.GetItems())
        items.push_back(std::make_shared<const CargoFactoryItem>(item));
    return items;
}

void CargoFactoryItemListItemUI::Refresh() {
    ScrollListItem::Refresh();
    // With no item the sum is emptied, while the status widget is left as it is.
    if (!Item) return ProfileItemUI->Refresh(nullptr);
    // Points at the item's profile while sharing ownership of the item, and the terms made from it
    // share that ownership in turn.
    ProfileItemUI->Refresh(std::shared_ptr<const CargoFactoryProfileItem>(Item, &Item->GetProfile()));
    ItemStatusUI->Refresh(*Item);
}
