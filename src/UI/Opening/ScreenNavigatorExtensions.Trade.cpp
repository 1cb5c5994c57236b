/*
 * Opens the screens for trading and moving cargo, equipment, ships and sector intel. Most
 * functions use Show with a lambda that stores the units and goods involved. The cargo picker and
 * the equipment screen take a further setup from the caller, so they ask MayOpen first, fill in
 * their own fields, and then let SetUpAndRefresh run the setup. Results come back through events
 * on the screen, and handlers left from an earlier use are removed before a new one is attached.
 */
#include "Platform/Widgets/Label.h"
#include "UI/Opening/OpenScreen.h"
#include "UI/Screens/Cargo/CargoPickerScreen.h"
#include "UI/Screens/CargoTrade/CargoPricesScreen.h"
#include "UI/Screens/CargoTrade/CargoTradeItemScreen.h"
#include "UI/Screens/CargoTrade/CargoTradeScreen.h"
#include "UI/Screens/CargoTransfer/CargoTransferScreen.h"
#include "UI/Screens/Equipment/ComponentTradeScreen.h"
#include "UI/Screens/Intel/BuySectorIntelConfirmScreen.h"
#include "UI/Screens/Intel/BuySectorIntelScreen.h"
#include "UI/Screens/ShipTrade/SellShipScreen.h"
#include "UI/Screens/ShipTrade/ShipBuyScreen.h"
#include "UI/Screens/ShipTrade/ShipTradeScreen.h"

namespace ScreenNavigatorExtensions {

void ShowCargoTradeScreen(Ref<Unit> currentUnit, Ref<Unit> dockUnit) {
    Show<CargoTradeScreen>([&](auto& screen) {
        screen.DockedUnit = currentUnit;
        screen.DockUnit = dockUnit;
        screen.InvalidateWhenUnitsNull = true;
    });
}

void ShowCargoTradeItemScreen(Ref<Unit> dockedUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass) {
    Show<CargoTradeItemScreen>([&](auto& screen) {
        screen.DockedUnit = dockedUnit;
        screen.DockUnit = dockUnit;
        screen.cargoClass = cargoClass;
    });
}

void ShowCargoTransferScreen(Ref<Unit> firstUnit, Ref<Unit> secondUnit) {
    Show<CargoTransferScreen>([&](auto& screen) {
        // Both units are handed over in one call, so the screen does not see a new first unit
        // paired with an old second one.
        screen.SetUnits(firstUnit, secondUnit);
        screen.NavigateBackWhenUnitInvaild = true;
    });
}

void ShowCargoPickerScreen(std::vector<std::shared_ptr<CargoPickerItem>> items, CargoPickerFinishedHandler callback,
                           const std::string& title, bool keepInStack, const Setup<CargoPickerScreen>& setup) {
    // Copies all the arguments by value. The items and the callback are moved away further down,
    // and the repeat function still has its own. The item pointers are shared, so both lists refer
    // to the same items.
    const auto goOn = [=] { ShowCargoPickerScreen(items, callback, title, keepInStack, {}); };
    if (!MayOpen<CargoPickerScreen>(setup ? std::function<void()>{} : goOn)) return;
    auto& screen = Open<CargoPickerScreen>();
    // Drops the handlers of an earlier use of the picker, so that a choice is reported only to the
    // present caller.
    screen.Finished.Clear();
    screen.Items = std::move(items);
    screen.KeepInNavigationStack = keepInStack;
    screen.TitleLabel->SetText(title);
    SetUpAndRefresh(screen, setup);
    // Subscribed last, so a Finished raised during the setup or the refresh does not reach this
    // callback. An empty callback is not subscribed at all.
    if (callback) screen.Finished.Subscribe(std::move(callback));
}

void ShowCargoPricesScreen(Ref<CargoClass> cargoClass) {
    Show<CargoPricesScreen>([&](auto& screen) { screen.cargoClass = cargoClass; });
}

void ShowEquipmentTradeScreen(Ref<Unit> upgradingUnit, Ref<Unit> dockUnit, Ref<UnitComponentTrader> componentTrader,
                              const Setup<ComponentTradeScreen>& setup) {
    // The repeat function keeps references of its own to the units and the trader. The caller's
    // setup is left out, and if there is one, MayOpen gets an empty function instead.
    const auto goOn = [=] { ShowEquipmentTradeScreen(upgradingUnit, dockUnit, componentTrader, {}); };
    if (!MayOpen<ComponentTradeScreen>(setup ? std::function<void()>{} : goOn)) return;
    auto& screen = Open<ComponentTradeScreen>();
    // The trader and both units are in place before SetUpAndRefresh, so the caller's setup can
    // build on them or change them.
    screen.SetComponentTrader(componentTrader);
    screen.DockUnit = dockUnit;
    screen.SetUpgradingUnit(upgradingUnit);
    SetUpAndRefresh(screen, setup);
}

void ShowBuySectorIntelScreen(Ref<Unit> currentLocation, Ref<GamePlayer> buyingPlayer) {
    Show<BuySectorIntelScreen>([&](auto& screen) {
        screen.CurrentLocation = currentLocation;
        screen.BuyingPlayer = buyingPlayer;
    });
}

void ShowBuySectorIntelConfirmScreen(const std::vector<Ref<Unit>>& units) {
    Show<BuySectorIntelConfirmScreen>(
        [&](auto& screen) { screen.units.insert(screen.units.end(), units.begin(), units.end()); });
}

void ShowShipTradeScreen(Ref<Unit> dockUnit) {
    Show<ShipTradeScreen>([&](auto& screen) { screen.ShipTraderUnit = dockUnit; });
}

void ShowBuyShipScreen(Ref<Unit> shipTraderUnit, std::shared_ptr<ShipTraderItemWrapper> offer,
                       ShipBoughtHandler bought) {
    Show<ShipBuyScreen>([&](auto& screen) {
        screen.ShipTraderUnit = shipTraderUnit;
        screen.CurrentItem = std::move(offer);
        // Replaces the subscribers and does not add to them; otherwise a screen used twice would
        // also notify the earlier buyer's handler.
        ReplaceSubscribers(screen.OnShipBought, std::move(bought));
    });
}

void ShowSellShipScreen() { Show<SellShipScreen>(); }

}  // namespace ScreenNavigatorExtensions
