#pragma once

#include <string>

#include "Platform/Scene/Ref.h"

class CargoClass;

// One kind of cargo offered for the player to pick, with the amounts that may be picked.
struct CargoPickerItem {
    Ref<CargoClass> cargoClass;
    int MinQuantiy = 0;
    int MaxQuantity = 0;                      // also the amount shown as available
    std::string AvailableText = "available";  // the word after the amount
};

// The kind picked, and how much of it.
struct CargoPickerResult {
    Ref<CargoClass> cargoClass;
    int Quantity = 0;
};
