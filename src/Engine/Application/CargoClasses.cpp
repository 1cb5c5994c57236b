/*
 * Exposes the cargo class references to the schema under their member names; none is marked as
 * required.
 */
#include "Engine/Application/CargoClasses.h"

#include "Engine/Cargo/CargoClass.h"

DESCRIBE(CargoClasses) {
    schema.Fields(FIELD(RefineryPartsCargoClass), FIELD(LaserVPartsCargoClass), FIELD(PindolanAleCargoClass),
                  FIELD(DiamondCargoClass), FIELD(GoldOreCargoClass), FIELD(LancerMissileCargoClass),
                  FIELD(ECMIMissileCargoClass), FIELD(ImpulseCargoClass), FIELD(ChemicalsCargoClass));
}
