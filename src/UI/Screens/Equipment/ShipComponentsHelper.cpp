/*
 * Walks the bays of a unit's holder, leaves out null entries and bays whose type is flagged out of
 * the trade interface, and sorts the rest in a new vector.
 */
#include "UI/Screens/Equipment/ShipComponentsHelper.h"

#include <algorithm>

#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentBayType.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/SceneObject.h"

std::vector<Ref<ComponentBay>> ShipComponentsHelper::GetUnitVisibleBays(const Unit& unit) {
    std::vector<Ref<ComponentBay>> bays;
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (!holder) return bays;
    for (const Ref<ComponentBay>& bay : holder->GetBays())
        if (bay && !(bay->bayType && bay->bayType->IgnoreInTradeUI)) bays.push_back(bay);
    // A bay without a type counts as order 0, so it mixes by name with typed bays of order 0.
    std::ranges::stable_sort(bays, {}, [](const Ref<ComponentBay>& bay) {
        return std::pair(bay->bayType ? bay->bayType->OrderInTradeUI : 0, bay->GetObject().GetName());
    });
    return bays;
}
