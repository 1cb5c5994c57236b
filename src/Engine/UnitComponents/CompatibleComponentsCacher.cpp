/*
 * Builds a table from unit class id to bay id to the purchasable equipment that fits, and answers
 * lookups from it. Cache() has to run once unit and component classes are loaded, since the
 * getters only look up and never compute a missing entry.
 */
#include "Engine/UnitComponents/CompatibleComponentsCacher.h"

#include "Common/Units/ShipType.h"
#include "Common/Units/UnitType.h"
#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

DESCRIBE(CompatibleComponentsCacher) {}

// The pointer leads into the map itself, so it is good only until that entry is replaced or
// cleared.
const BayCompatibleComponents* UnitClassCompatibleComponents::GetBayComponents(int bayId) const {
    const auto found = bayComponents.find(bayId);
    return found == bayComponents.end() ? nullptr : &found->second;
}

void UnitClassCompatibleComponents::SetBayComponents(int bayId, BayCompatibleComponents components) {
    bayComponents[bayId] = std::move(components);
}

void CompatibleComponentsCacher::Cache() {
    // Drops entries of classes that are no longer loaded, and with them every pointer the getters
    // gave out earlier.
    unitClassCompatibleComponents.clear();
    for (const Ref<UnitClass>& unitClass : GameController::Instance()->GetLoadedUnitClasses())
        if (NeedToCacheFor(*unitClass)) Cache(*unitClass);
}

// Does not ask NeedToCacheFor, so a direct call stores an entry for whichever class it is given,
// replacing an earlier one.
void CompatibleComponentsCacher::Cache(const UnitClass& unitClass) {
    unitClassCompatibleComponents[unitClass.UniqueID] = CreateUnitMods(unitClass);
}

bool CompatibleComponentsCacher::NeedToCacheFor(const UnitClass& unitClass) {
    const bool isNormalShip = unitClass.unitType == UnitType::Ship && unitClass.shipType == ShipType::Normal;
    return unitClass.IsUsable && (isNormalShip || unitClass.unitType == UnitType::Station);
}

UnitClassCompatibleComponents CompatibleComponentsCacher::CreateUnitMods(const UnitClass& unitClass) {
    UnitClassCompatibleComponents mods;
    for (const Ref<ComponentBay>& bay : CustomUnitVariantHelper::GetTemplateBays(unitClass)) {
        BayCompatibleComponents fitting;
        // The hull type is passed in from the class, so the test does not have to reach a unit
        // through the bay.
        for (const Ref<ComponentClass>& candidate : EngineKVO::Instance()->GetComponentClasses())
            if (candidate->AllowBuy && bay->IsComponentClassCompatible(*candidate, unitClass.HullType))
                fitting.ComponentClasses.push_back(candidate);
        // A bay that nothing fits gets no entry, so its lookup gives null and not an empty list.
        // The unit class itself still gets one.
        if (!fitting.ComponentClasses.empty()) mods.SetBayComponents(bay->Id, std::move(fitting));
    }
    return mods;
}

const UnitClassCompatibleComponents* CompatibleComponentsCacher::GetUnitMods(const UnitClass& unitClass) const {
    const auto found = unitClassCompatibleComponents.find(unitClass.UniqueID);
    return found == unitClassCompatibleComponents.end() ? nullptr : &found->second;
}

const BayCompatibleComponents* CompatibleComponentsCacher::GetUnitBayComponents(const UnitClass& unitClass,
                                                                                int bayId) const {
    const UnitClassCompatibleComponents* mods = GetUnitMods(unitClass);
    return mods ? mods->GetBayComponents(bayId) : nullptr;
}
