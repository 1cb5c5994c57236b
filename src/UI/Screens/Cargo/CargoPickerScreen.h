#pragma once

#include "UI/EngineScreen.h"

class CargoClass;
class Label;
struct CargoPickerItem;

struct CargoPickerResult {
    Ref<CargoClass> cargoClass;
};

// Chooses one kind of cargo.
class CargoPickerScreen : public EngineScreen {
    COMPONENT(CargoPickerScreen, EngineScreen)

public:
    std::vector<std::shared_ptr<CargoPickerItem>> Items;
    Ref<Label> TitleLabel;
    Event<CargoPickerScreen&, const std::optional<CargoPickerResult>&> Finished;
};
