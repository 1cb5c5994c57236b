/*
 * Gives code typed references to particular cargo classes, filled in through the schema.
 */
#pragma once

#include "Platform/Scene/Component.h"

class CargoClass;

// The cargo classes that code needs by name.
class CargoClasses : public Component {
    COMPONENT(CargoClasses, Component)

public:
    // A new reference needs a member here and a matching FIELD entry in the description.
    Ref<CargoClass> RefineryPartsCargoClass;
    Ref<CargoClass> LaserVPartsCargoClass;
    Ref<CargoClass> PindolanAleCargoClass;
    Ref<CargoClass> DiamondCargoClass;
    Ref<CargoClass> GoldOreCargoClass;
    Ref<CargoClass> LancerMissileCargoClass;
    Ref<CargoClass> ECMIMissileCargoClass;
    Ref<CargoClass> ImpulseCargoClass;
    Ref<CargoClass> ChemicalsCargoClass;
};
