#pragma once

#include "Platform/Scene/Ref.h"

class CargoClass;
class Image;
class Label;
class Slider;

// The panel that edits one row of a hold being laid out: the cargo's name and icon, and a slider that runs from one
// to the most that fits. The god mode's cargo screen and the designer of ship variants share it.
namespace CargoQuantityPicker {

constexpr int CountOfWeightlessCargo = 1000;  // what "as many as fit" means for cargo that takes no room

int CountThatFits(float room, const CargoClass& cargoClass);
int QuantityAt(const Slider& slider, int max);  // 1 at the left end, max at the right
void ShowQuantity(Slider& slider, int quantity, int max);
void ShowCargo(Label& name, Image& icon, const Ref<CargoClass>& cargoClass);

}  // namespace CargoQuantityPicker
