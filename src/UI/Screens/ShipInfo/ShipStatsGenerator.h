#pragma once

#include "UI/Controls/StatGeneratorUI.h"

class UnitClass;

// The figures of a unit class as built: its definition and the stock equipment of its template, never a live unit's.
class ShipStatsGenerator : public StatGeneratorUI<Ref<UnitClass>> {
    COMPONENT(ShipStatsGenerator, StatGeneratorBase)

protected:
    void refresh() override;
};
