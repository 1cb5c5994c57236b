/*
 * Lists a bay category's schema fields and builds its icon name from its kind: BayType::Shield
 * gives "ShieldBay".
 */
#include "Engine/UnitComponents/ComponentBayType.h"

DESCRIBE(ComponentBayType) {
    schema.Fields(FIELD(UniqueId), FIELD(UseCustomBayNames), FIELD(bayType), FIELD(FriendlyName),
                  FIELD(IgnoreInTradeUI), FIELD(OrderInTradeUI), FIELD(ShowInInfoUI));
}

std::string ComponentBayType::GetIconSpriteName() const { return Format("{0}Bay", bayType); }
