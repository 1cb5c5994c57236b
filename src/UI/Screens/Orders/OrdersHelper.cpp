/*
 * Tells whether someone other than the local player pilots a unit; no pilot gives false.
 */
#include "UI/Screens/Orders/OrdersHelper.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/People/Person.h"

bool OrdersHelper::IsPilottedByNpc(const Unit& unit) {
    const Ref<Person> pilot = UnitExtensions::GetPilot(unit);
    return pilot && !pilot->IsLocalPlayer();
}
