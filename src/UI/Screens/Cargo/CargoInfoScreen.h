#pragma once

#include "UI/Controls/StatGeneratorUI.h"
#include "UI/EngineScreen.h"

class CargoClass;
class CargoTradeItemScreen;
class CargoTradeScreen;
class Image;
class Label;

// The figures of one kind of cargo: price and volume, and for ammunition how it flies and what it does.
class CargoStatGenerator : public StatGeneratorUI<Ref<CargoClass>> {
    COMPONENT(CargoStatGenerator, StatGeneratorBase)

protected:
    void refresh() override;
};

// Opens the information of its cargo when clicked.
class CargoClassLink : public Component {
    COMPONENT(CargoClassLink, Component)

public:
    Ref<::CargoClass> CargoClass;

    void OnClick();
};

// Describes one kind of cargo. While the trade screens are open, next and previous walk the market with them.
class CargoInfoScreen : public EngineScreen {
    COMPONENT(CargoInfoScreen, EngineScreen)

public:
    Ref<CargoClass> cargoClass;  // set by the opener
    Ref<CargoTradeItemScreen> TradeItemUI;
    Ref<CargoTradeScreen> TradeMenuUI;

    Ref<Image> CargoItemPreviewImage;
    Ref<Button> StationInfoButton;
    Ref<Label> ItemLabel, ItemDescriptionLabel;        // may be none
    Ref<Button> NextCargoButton, PreviousCargoButton;  // may be none
    Ref<CargoStatGenerator> StatGenerator;

    void NextCargo() { SwitchCargo(1); }
    void PreviousCargo() { SwitchCargo(-1); }
    void SwitchCargo(int change);
    void StationInfoButtonClick();
    std::optional<std::string> GetCargoClassDescription() const;

protected:
    void awake() override;
    void refresh() override;
};
