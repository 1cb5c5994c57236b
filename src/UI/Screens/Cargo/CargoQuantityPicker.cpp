/*
 * Converts between a slider position from 0 to 1 and a whole quantity from 1 to max, and fills in
 * the panel's name and icon.
 */
#include "UI/Screens/Cargo/CargoQuantityPicker.h"

#include <algorithm>
#include <cmath>

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"

namespace CargoQuantityPicker {

int CountThatFits(float room, const CargoClass& cargoClass) {
    // Part units are dropped: a room of 10 takes 3 pieces of volume 3.
    return cargoClass.Volume > 0 ? static_cast<int>(std::trunc(room / cargoClass.Volume)) : CountOfWeightlessCargo;
}

int QuantityAt(const Slider& slider, int max) {
    const float position = std::clamp(slider.GetValue(), 0.0f, 1.0f);
    // With max 11, the middle gives 1 + 10 * 0.5 = 6.
    return static_cast<int>(std::nearbyint(1 + static_cast<float>(max - 1) * position));
}

void ShowQuantity(Slider& slider, int quantity, int max) {
    // The reverse of QuantityAt: 6 of 11 is 5 / 10 = 0.5. A max of 1 would divide by zero, so it
    // is drawn as a full slider.
    const float position = max < 1 ? 0 : max == 1 ? 1 : static_cast<float>(quantity - 1) / static_cast<float>(max - 1);
    slider.SetValue(std::clamp(position, 0.0f, 1.0f));
}

void ShowCargo(Label& name, Image& icon, const Ref<CargoClass>& cargoClass) {
    name.SetText(cargoClass->ClassName);
    if (const Ref<EngineKVO> engine = EngineKVO::Instance(); engine && engine->engineResources)
        icon.SetSprite(engine->engineResources->GetCargoSpriteOrDefault(cargoClass));
}

}  // namespace CargoQuantityPicker
