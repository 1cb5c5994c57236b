#pragma once

#include "Platform/Scene/Component.h"

class CargoClass;

// A quantity of one cargo.
struct CargoBayItem {
    RECORD(CargoBayItem);

    Ref<CargoClass> cargoClass;
    int Quantity = 0;

    float GetLoad() const;
    CargoBayItem Clone() const { return *this; }
};

// A list of cargo on a definition, such as the ammunition that a launcher is issued with.
class CargoBayItems : public Component {
    COMPONENT(CargoBayItems, Component)

public:
    std::vector<CargoBayItem> Items;
};
