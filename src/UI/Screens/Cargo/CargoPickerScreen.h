#pragma once

#include "UI/EngineScreen.h"

class CargoClass;
class Label;

// One kind of cargo on offer, with the amounts that may be picked.
struct CargoPickerItem {
    Ref<CargoClass> cargoClass;
    int MinQuantiy = 0;
    int MaxQuantity = 0;
    std::string AvailableText;  // shown as the amount there is
};

struct CargoPickerResult {
    Ref<CargoClass> cargoClass;
    int Quantity = 0;
};

// Chooses one kind of cargo.
class CargoPickerScreen : public EngineScreen {
    COMPONENT(CargoPickerScreen, EngineScreen)

public:
    std::vector<std::shared_ptr<CargoPickerItem>> Items;
    Ref<Label> TitleLabel;
    bool AutoSetCargoAmountSliderToMax = true;  // false starts the amount at the minimum
    bool AllowPickQuantity = true;
    Event<CargoPickerScreen&, const std::optional<CargoPickerResult>&> Finished;
};
