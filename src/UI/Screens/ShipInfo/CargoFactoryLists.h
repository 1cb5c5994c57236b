#pragma once

#include <memory>

#include "Engine/Economy/CargoFactoryItem.h"
#include "Engine/Economy/CargoFactoryProfile.h"
#include "UI/Controls/Lists/ScrollList.h"

class Image;
class Label;

// One cargo term of a recipe: an amount and the cargo's icon.
class CargoFactoryProfileItemComponentUI : public Component {
    COMPONENT(CargoFactoryProfileItemComponentUI, Component)

public:
    Ref<Label> Text;
    Ref<Image> CargoIcon;
    std::shared_ptr<const CargoFactoryProfileItemComponent> Term;

    void Refresh();
};

// What a consumer recipe earns.
class CargoFactoryProfileItemCreditsUI : public Component {
    COMPONENT(CargoFactoryProfileItemCreditsUI, Component)

public:
    Ref<Label> Text;
    std::shared_ptr<const CargoFactoryProfileItem> Recipe;

    static int CalculateRevenueCredits(const CargoFactoryProfileItem& recipe);
    void Refresh();
};

// A recipe written as a sum: inputs joined by "+", "=", then the outputs or the credits earned.
class CargoFactoryProfileItemUI : public Component {
    COMPONENT(CargoFactoryProfileItemUI, Component)

public:
    Ref<CargoFactoryProfileItemComponentUI> ComponentPrefab;
    Ref<CargoFactoryProfileItemCreditsUI> CreditsPrefab;
    Ref<SceneObject> SumRoot;
    Ref<Label> SymbolPrefab;

    void Refresh(const std::shared_ptr<const CargoFactoryProfileItem>& recipe);

private:
    void AddSymbol(const std::string& symbol);
    void AddTerm(const std::shared_ptr<const CargoFactoryProfileItem>& recipe,
                 const CargoFactoryProfileItemComponent& term);
};

// Whether a running recipe is idle, producing and for how much longer, or stuck for want of space.
class CargoFactoryItemStatusUI : public Component {
    COMPONENT(CargoFactoryItemStatusUI, Component)

public:
    Ref<Label> StatusText, TimeRemainingText;

    static std::string GetStatusText(CargoFactoryItemState state);
    static std::string GetTimeRemainingText(float seconds);  // "Time Remaining 01:15"
    void Refresh(const CargoFactoryItem& item);
};

// The recipes of a factory's profile.
class CargoFactoryProfileItemListUI : public ScrollList<std::shared_ptr<const CargoFactoryProfileItem>> {
    COMPONENT(CargoFactoryProfileItemListUI, ScrollList)

public:
    static Items GetItems(const CargoFactoryProfile& profile);
};

class CargoFactoryProfileItemListItemUI : public ScrollListItem<std::shared_ptr<const CargoFactoryProfileItem>> {
    COMPONENT(CargoFactoryProfileItemListItemUI, ScrollListItem)

public:
    Ref<CargoFactoryProfileItemUI> ProfileItemUI;

    void Refresh() override;
};

// A factory's running recipes, as they stood when listed.
class CargoFactoryItemListUI : public ScrollList<std::shared_ptr<const CargoFactoryItem>> {
    COMPONENT(CargoFactoryItemListUI, ScrollList)

public:
    static Items GetItems(const UnitCargoFactory& factory);
};

class CargoFactoryItemListItemUI : public ScrollListItem<std::shared_ptr<const CargoFactoryItem>> {
    COMPONENT(CargoFactoryItemListItemUI, ScrollListItem)

public:
    Ref<CargoFactoryProfileItemUI> ProfileItemUI;
    Ref<CargoFactoryItemStatusUI> ItemStatusUI;

    void Refresh() override;
};
