/*
 * Takes the objects of a sector through their life on a running engine: trade and production,
 * docking, destruction, gates, station kits, loose cargo and passengers. The tests start from a
 * fixture of two linked sectors with the player's hauler in one of them. Many change one object,
 * such as a holder, a bay or a hold, and then ask another that depends on it, so that an outdated
 * answer shows. Destroyed objects are recognised by their Ref going empty. Frames are stepped
 * where motion matters, and FastForward covers production, building and expiry.
 */
#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/DeployableUnitCargoClass.h"
#include "Engine/Economy/CargoFactoryProfile.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Economy/UnitCargoFactory.h"
#include "Engine/FX/AnimatedUnitExplosion.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Passengers/PassengerGroup.h"
#include "Engine/Passengers/PassengerManager.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitHangar.h"
#include "Engine/Units/Holder/UnitHangarBay.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitDebris.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Scenes.h"
#include "Support/ExpectedError.h"
#include "Support/GameTest.h"
#include "UI/Screens/CargoTrade/CargoTradeHelper.h"

namespace {

namespace Trade = CargoTradeHelper;

// The player in a hauler at home, beside a gate to the next sector.
class WorldObjectTest : public GameTest {
protected:
    // Reads the unit's own hold and dereferences it unchecked, so the unit must have a cargo bay.
    static int Held(const Unit& unit, const CargoClass& cargo) {
        return unit.GetCargoBayComponent()->GetCountOf(cargo);
    }
    static int CountOf(const Sector& sector, UnitType type) { return sector.GetCountOfUnitType(type); }

    // The order of these members matters, as each is built from earlier ones: the gate needs both
    // sectors, the ship needs home, and the player needs the ship.
    Sector& home = AddSector("Home");
    Sector& away = AddSector("Away");
    Wormhole& gate = Connect(home, away);
    Ref<Unit> ship = AddShip("HaulerA", home, PlayerFaction(), {0, 0, -400});
    Ref<GamePlayer> player = AddPlayer(*ship);
    Faction& strangers = AddFaction();
};

// A market answers for its station from a copy that its holder keeps; each way the holder's unit changes must reach it.
TEST_F(WorldObjectTest, AMarketNamesTheUnitItsHolderServesAsThatUnitChanges) {
    Unit& brewery = AddStation("Brewery", home, strangers, {900, 0, 0});
    // A second station of the same kind in the other sector, so that only the identity of the unit
    // can tell the two answers apart.
    Unit& spare = AddStation("Brewery", away, strangers, {0, 0, 900});
    const Ref<CargoTrader> market = brewery.GetCargoTrader();
    ASSERT_TRUE(market);
    UnitComponentHolder& holder = *market->GetUnitComponents();
    EXPECT_EQ(market->GetUnit(), Ref<Unit>(brewery));

    holder.SetUnit(spare);
    EXPECT_EQ(market->GetUnit(), Ref<Unit>(spare));
    // Init is the second way a holder gets its unit, and it has to replace what SetUnit left
    // behind.
    holder.Init(brewery);
    EXPECT_EQ(market->GetUnit(), Ref<Unit>(brewery));
}

// A market counts its stock in its holder's hold, through a reference to the hold that it keeps: the count and the
// room it quotes must be those of that hold, whatever the hold's stock and whichever unit the holder serves.
TEST_F(WorldObjectTest, AMarketCountsAndQuotesTheStockOfItsHoldersHold) {
    Unit& brewery = AddStation("Brewery", home, strangers, {900, 0, 0});
    Unit& spare = AddStation("Brewery", away, strangers, {0, 0, 900});
    CargoClass& grain = CargoClassNamed("FoodGrains");
    const Ref<CargoTrader> market = brewery.GetCargoTrader();
    ASSERT_TRUE(market);
    UnitComponentHolder& holder = *market->GetUnitComponents();
    CargoBayComponent& hold = *holder.GetCargoBayComponent();
    hold.RemoveAllCargo();
    spare.GetCargoBayComponent()->RemoveAllCargo();
    // Gives the other hold a count of its own. A market reading the wrong hold would answer 3,
    // where 0 and later 7 are expected.
    ASSERT_TRUE(spare.GetCargoBayComponent()->AddToCargo(grain, 3, true));
    EXPECT_EQ(market->GetCargoCountOf(grain), 0);

    ASSERT_TRUE(hold.AddToCargo(grain, 7, true));
    EXPECT_EQ(market->GetCargoCountOf(grain), 7);
    holder.SetUnit(spare);
    // Serving another unit does not change which hold belongs to the holder, so the count stays at
    // 7 and does not become the spare's 3.
    EXPECT_EQ(market->GetCargoCountOf(grain), 7);
    holder.Init(brewery);
    // A negative quantity takes stock out: 7 less 2 leaves 5.
    ASSERT_TRUE(hold.AddToCargo(grain, -2));
    EXPECT_EQ(market->GetCargoCountOf(grain), 5);

    // The room in the hold bounds what it buys: filled to the brim with something else, it buys nothing.
    CargoClass& water = CargoClassNamed("PurifiedWater");
    // Shows that the market would buy while there is room, so that the zero after filling the hold
    // can only come from the lack of space.
    EXPECT_GT(market->GetMaxBuyable(10, strangers, grain), 0);
    // Adds one more than fits, which the hold accepts with true as the last argument, so no room
    // at all is left.
    ASSERT_TRUE(hold.AddToCargo(water, hold.GetFreeSpaceFor(water) + 1, true));
    EXPECT_EQ(market->GetMaxBuyable(10, strangers, grain), 0);
}

TEST_F(WorldObjectTest, AFactorysPriceFallsWithStockItRefusesPastItsMaximumAndItProducesAlsoWhileAway) {
    Unit& brewery = AddStation("Brewery", home, strangers, {900, 0, 0});
    CargoClass& grain = CargoClassNamed("FoodGrains");
    CargoClass& water = CargoClassNamed("PurifiedWater");
    CargoClass& ale = CargoClassNamed("PindolanAle");
    brewery.GetCargoBayComponent()->RemoveAllCargo();
    ASSERT_TRUE(ship->GetComponents()->TryDockInUnit(brewery));

    const CargoTrader& market = *brewery.GetComponents()->GetCargoTrader();
    const CargoTraderStockLevels levels = *market.GetStockLevelsForCargo(grain);
    ASSERT_GT(levels.HighStockMax, 2);
    int emptyPrice = -1, fullPrice = -1;
    ASSERT_TRUE(Trade::GetSellPrice(PlayerFaction(), brewery, grain, 1, emptyPrice));
    // The same single unit of grain is priced twice, first with none in stock and then at
    // HighStock, so stock is the only thing that differs.
    brewery.GetCargoBayComponent()->SetCount(grain, levels.HighStock);
    ASSERT_TRUE(Trade::GetSellPrice(PlayerFaction(), brewery, grain, 1, fullPrice));
    EXPECT_LT(fullPrice, emptyPrice);

    // It takes no more than its maximum, whatever the player offers.
    ship->GetCargoBayComponent()->SetCount(grain, levels.HighStockMax);
    // The station already holds HighStock, so it takes only the difference up to its maximum. With
    // levels of 80 and 100, for example, an offer of 100 would sell 20 and leave 80 aboard.
    EXPECT_EQ(Trade::GetMaxSellable(ship, &brewery, &grain), levels.HighStockMax - levels.HighStock);
    EXPECT_TRUE(Trade::SellMax(ship, &brewery, &grain));
    EXPECT_EQ(Held(brewery, grain), levels.HighStockMax);
    // At the maximum a further sale reports failure and leaves the remaining grain in the ship.
    EXPECT_FALSE(Trade::SellMax(ship, &brewery, &grain));
    EXPECT_GT(Held(*ship, grain), 0);

    // With both inputs in stock a cycle runs, and runs without a player in the sector.
    brewery.GetCargoBayComponent()->SetCount(water, 200);
    // The player has to leave before the active sector changes, so that the brewery works with
    // nobody at home.
    ship->GetComponents()->UndockIfDocked();
    ship->GetComponents()->TryDockInUnit(&AddStation("TradeStation", away, strangers));
    Engine().SetActiveSector(away);
    const float cycle = brewery.GetComponents()->FactoryComponent->GetItems().front().GetProfile().ProductionTime;
    EXPECT_EQ(Held(brewery, ale), 0);
    // Half a cycle must yield nothing. The next step brings the total to two cycles and 10
    // seconds, which leaves room for a late start and still completes one.
    FastForward(cycle * 0.5f);
    EXPECT_EQ(Held(brewery, ale), 0);
    FastForward(cycle * 1.5f + 10);
    EXPECT_GT(Held(brewery, ale), 0);
    // The stock stood at its maximum, so anything below it was used up by production.
    EXPECT_LT(Held(brewery, grain), levels.HighStockMax);
}

// A station that has ticked without a factory no longer looks for one, and a factory that joins it later still runs
// its cycles, away from the player as at home.
TEST_F(WorldObjectTest, AFactoryThatJoinsAStationAfterItsTicksWithoutOneRunsItsCycles) {
    Unit& brewery = AddStation("Brewery", home, strangers, {900, 0, 0});
    UnitComponentHolder& holder = *brewery.GetComponents();
    CargoBayComponent& hold = *brewery.GetCargoBayComponent();
    CargoClass& ale = CargoClassNamed("PindolanAle");
    // Profile and recipe are taken now because the factory they come from is destroyed next, and
    // each pass needs them to build a new one.
    const Ref<CargoFactoryProfile> profile = holder.FactoryComponent->cargoFactoryProfile;
    const CargoFactoryProfileItem recipe = holder.FactoryComponent->GetItems().front().GetProfile();
    ASSERT_TRUE(profile);
    DestroyImmediate(*holder.FactoryComponent);
    ASSERT_FALSE(holder.FactoryComponent);

    // The brewery stands in home, so the first pass runs it out of the player's sight and the
    // second in the active sector.
    for (Sector* where : {&away, &home}) {
        Engine().SetActiveSector(*where);
        hold.RemoveAllCargo();
        for (const CargoFactoryProfileItemInput& input : recipe.Inputs)
            ASSERT_TRUE(hold.AddToCargo(*input.cargoClass, input.Quantity * 4, true));
        // Long enough for two cycles with inputs at hand. No ale may appear, and the station gets
        // plenty of ticks in which to find that it has no factory.
        FastForward(recipe.ProductionTime * 2 + 10);
        EXPECT_EQ(Held(brewery, ale), 0) << (where == &away ? "away" : "home");

        UnitCargoFactory& factory = *holder.GetObject().AddComponent<UnitCargoFactory>();
        factory.cargoFactoryProfile = profile;
        factory.Init();
        // The new factory has to be registered with the holder by the end of Init, without waiting
        // for a tick.
        ASSERT_EQ(holder.FactoryComponent, factory);
        FastForward(recipe.ProductionTime * 2 + 10);
        EXPECT_GT(Held(brewery, ale), 0) << (where == &away ? "away" : "home");
        // Removes the factory again so that the second pass also begins without one.
        DestroyImmediate(factory);
    }
}

// A recipe that found its inputs short does not look through the hold again until the hold changes; an input that
// arrives later, even within the frame of the look, still starts it.
TEST_F(WorldObjectTest, ARecipeShortOfAnInputStartsOnceTheInputArrives) {
    Unit& brewery = AddStation("Brewery", home, strangers, {900, 0, 0});
    CargoBayComponent& hold = *brewery.GetCargoBayComponent();
    UnitCargoFactory& factory = *brewery.GetComponents()->FactoryComponent;
    const CargoFactoryProfileItem recipe = factory.GetItems().front().GetProfile();
    factory.GetItems().clear();  // only the recipes below take from the hold
    ASSERT_EQ(recipe.Inputs.size(), 2);
    CargoClass& first = *recipe.Inputs[0].cargoClass;
    CargoClass& second = *recipe.Inputs[1].cargoClass;

    for (const bool sameFrame : {true, false}) {
        hold.RemoveAllCargo();
        // Puts in twice what one cycle takes. After the start exactly one Quantity must be left,
        // which shows that the inputs for a single cycle were taken.
        ASSERT_TRUE(hold.AddToCargo(first, recipe.Inputs[0].Quantity * 2, true));
        CargoFactoryItem item(recipe, factory);
        // This look finds the second input missing. In the same-frame pass that input is added
        // with no step in between, so a change noted only by frame would be missed.
        item.Update(0);
        EXPECT_EQ(item.GetState(), CargoFactoryItemState::Idle) << sameFrame;
        if (!sameFrame) {
            // In the other pass the item is asked again over an unchanged hold and must stay idle,
            // and a further second separates that look from the delivery.
            StepSeconds(3);
            item.Update(0);
            EXPECT_EQ(item.GetState(), CargoFactoryItemState::Idle);
            StepSeconds(1);
        }
        ASSERT_TRUE(hold.AddToCargo(second, recipe.Inputs[1].Quantity * 2, true));
        StepSeconds(3);
        item.Update(0);
        EXPECT_EQ(item.GetState(), CargoFactoryItemState::Producing) << sameFrame;
        EXPECT_EQ(Held(brewery, first), recipe.Inputs[0].Quantity) << sameFrame;
    }
}

// How much a market would buy comes with the price multiplier it worked out for that much, exactly as the market
// quotes it, unless the owner's credits cut the quantity below what it priced; its own faction pays no price at all.
TEST_F(WorldObjectTest, AMarketsLargestPurchaseComesWithItsQuoteUnlessItsCreditsCutIt) {
    Unit& brewery = AddStation("Brewery", home, strangers, {900, 0, 0});
    CargoClass& grain = CargoClassNamed("FoodGrains");
    brewery.GetCargoBayComponent()->RemoveAllCargo();
    const CargoTrader& market = *brewery.GetComponents()->GetCargoTrader();
    // The hold was emptied, so the maximum stock is also the room that is left. It must exceed 10
    // so that the three units afforded below are a real cut.
    const int room = market.GetStockLevelsForCargo(grain)->HighStockMax;
    ASSERT_GT(room, 10);

    strangers.SetCredits(1'000'000);
    // Offers below, at and above the room. With room for 40 these would be 1, 20, 40 and 80, and
    // the market would take 1, 20, 40 and 40.
    for (const int offered : {1, room / 2, room, room * 2}) {
        const auto [quantity, multiplier] = market.GetMaxBuyableAndPriceMultiplier(offered, PlayerFaction(), grain);
        EXPECT_EQ(quantity, std::min(offered, room)) << offered;
        EXPECT_EQ(quantity, market.GetMaxBuyable(offered, PlayerFaction(), grain)) << offered;
        ASSERT_TRUE(multiplier) << offered;
        EXPECT_EQ(*multiplier, *market.GetBuyPriceMultiplier(grain, PlayerFaction(), quantity)) << offered;
    }

    const int price = *market.GetBuyPrice(grain, PlayerFaction(), room);
    // Credits for exactly three units at the price quoted for the full quantity.
    strangers.SetCredits(price * 3);
    const auto [afforded, notQuoted] = market.GetMaxBuyableAndPriceMultiplier(room, PlayerFaction(), grain);
    EXPECT_EQ(afforded, 3);
    EXPECT_EQ(afforded, market.GetMaxBuyable(room, PlayerFaction(), grain));
    // The multiplier was worked out for the full room, not for three units, so none is handed back
    // for the smaller quantity.
    EXPECT_FALSE(notQuoted);

    // The faction still has credits for only three, yet takes the full room: between a faction and
    // its own market credits do not limit the quantity.
    const auto [own, unpriced] = market.GetMaxBuyableAndPriceMultiplier(room, strangers, grain);
    EXPECT_EQ(own, room);
    EXPECT_FALSE(unpriced);
}

TEST_F(WorldObjectTest, ADestroyedCarrierTakesItsShipsAndCrewAlongAndLeavesLootAndAWreck) {
    Ref<Unit> carrier = AddShip("MagnusA", home, strangers, {0, 0, 600});
    Ref<Unit> fighter = AddShip("HornetA", home, strangers, {300, 0, 600});
    ASSERT_TRUE(fighter->GetComponents()->TryDockInUnit(*carrier));
    const Ref<Person> crew = AddPilot(*fighter).GetPerson();
    // The ids are noted while the objects exist, because the Refs will be empty when the engine's
    // lookups are checked.
    const int ids[] = {carrier->GetUniqueId(), fighter->GetUniqueId()};
    const int crewId = crew->UniqueId;
    StepFrames(2);

    carrier->GetDestructable()->KillAnonymously();
    // The kill only starts the destruction. The carrier exists until its animation has run, so its
    // end has to be waited for.
    EXPECT_TRUE(carrier->GetActiveUnit()->DestructionAnimGameObject);
    ASSERT_TRUE(StepUntil([&] { return !carrier; }));
    // The fighter was docked in the carrier and its pilot sat inside, so both must go too, and the
    // lookups by id must not find them either.
    EXPECT_FALSE(fighter);
    EXPECT_FALSE(crew);
    for (const int id : ids) EXPECT_FALSE(Engine().GetUnitByid(id)) << id;
    EXPECT_FALSE(Engine().GetPersonById(crewId));
    EXPECT_GT(CountOf(home, UnitType::Cargo), 0);
    EXPECT_GE(CountOf(home, UnitType::Debris), 1);
}

TEST_F(WorldObjectTest, AUnitIsDockedWhileItsBayStandsAndIsPlacedByItsOwnObjectEvenAsACopy) {
    Unit& carrier = AddShip("MagnusA", home, strangers, {0, 0, 600});
    Unit& fighter = AddShip("HornetA", home, strangers, {300, 0, 600});
    // By the object it is a component of, whatever the unit keeps for it.
    const auto placedByItsObject = [](const Unit& unit) {
        // The qualified call goes past the unit's own GetObject to the base class, so what the
        // unit keeps is compared with the object it really belongs to.
        return !unit.IsDocked() && &unit.GetObject() == &unit.Component::GetObject() &&
               unit.GetSectorPosition() == unit.Component::GetObject().GetLocalPosition();
    };
    EXPECT_TRUE(placedByItsObject(fighter));

    ASSERT_TRUE(fighter.GetComponents()->TryDockInUnit(carrier));
    EXPECT_TRUE(fighter.IsDocked());
    // While docked, the local position is an offset within the host, and the host's sector
    // position has to be added to it.
    EXPECT_EQ(fighter.GetSectorPosition(),
              fighter.Component::GetObject().GetLocalPosition() + carrier.GetSectorPosition());
    fighter.GetComponents()->UndockIfDocked();
    EXPECT_TRUE(placedByItsObject(fighter));

    // A bay that goes without handing its ship on leaves it docked in nothing.
    ASSERT_TRUE(fighter.GetComponents()->TryDockInUnit(carrier));
    const Ref<UnitHangarBay> bay = fighter.GetComponents()->GetDockedInHangarBay();
    ASSERT_TRUE(bay);
    DestroyImmediate(*bay);
    EXPECT_TRUE(placedByItsObject(fighter));

    // A copy is placed by its own object, before its set-up and after.
    Unit& copy = *Instantiate(carrier, Vector3(-800, 0, 200), Quaternion());
    // Copying also copies whatever the unit keeps about its object. Moving the copy shows whether
    // it answers from its own object or still from the carrier's, which must stay at z 600.
    copy.Component::GetObject().SetLocalPosition({-900, 0, 100});
    EXPECT_TRUE(placedByItsObject(copy));
    copy.ResetForReuse();  // the copy took the id with the rest
    copy.InitAndFindParents();
    copy.Component::GetObject().SetLocalPosition({-950, 0, 50});
    EXPECT_TRUE(placedByItsObject(copy));
    EXPECT_EQ(carrier.GetSectorPosition(), Vector3(0, 0, 600));
}

// A unit answers whether it may be docked in from what its holder keeps on its line; each change to the holder's
// hangar, its build or the unit itself must reach it, and the holder's own answer must agree.
TEST_F(WorldObjectTest, AUnitIsDockableWhileItHasAHangarStandsBuiltAndIsValidAsItsHolderSays) {
    Unit& carrier = AddShip("MagnusA", home, strangers, {0, 0, 600});
    Unit& fighter = AddShip("HornetA", home, strangers, {300, 0, 600});
    // Asks twice, once through the unit and once through its holder, and fails if they disagree.
    // Each call thus also checks that the unit's kept answer is current.
    const auto dockable = [](const Unit& unit) {
        const bool answer = unit.IsDockable();
        EXPECT_EQ(answer, unit.GetComponents() && unit.GetFaction() && unit.GetComponents()->IsDockable())
            << unit.ToString();
        return answer;
    };
    Unit& shipyard = AddStation("Shipyard", home, strangers, {0, 0, -1500});
    EXPECT_TRUE(dockable(carrier));
    EXPECT_TRUE(dockable(shipyard));
    // The fighter has no hangar, so it cannot be docked in although it is built and has a faction.
    EXPECT_FALSE(dockable(fighter));

    UnitComponentHolder& holder = *carrier.GetComponents();
    for (const ConstructionState state : {ConstructionState::Constructing, ConstructionState::Dismantling}) {
        holder.SetConstructionState(state);
        EXPECT_FALSE(dockable(carrier));
        // The actual docking attempt must be refused as well, not only the question answered with
        // no.
        EXPECT_FALSE(fighter.GetComponents()->TryDockInUnit(carrier));
        holder.SetConstructionState(ConstructionState::Constructed);
        EXPECT_TRUE(dockable(carrier));
    }
    // Starting and completing construction is a separate route from setting the state directly,
    // and has to reach the unit too.
    holder.StartConstruction();
    EXPECT_FALSE(dockable(carrier));
    holder.CompleteConstruction();
    EXPECT_TRUE(dockable(carrier));

    carrier.SetFactionOnly({});
    EXPECT_FALSE(dockable(carrier));
    // Given back so that the later refusal can only come from the missing hangar.
    carrier.SetFactionOnly(strangers);

    // A unit that goes invalid is no dock.
    shipyard.SetEngine({});
    EXPECT_FALSE(dockable(shipyard));

    // Without its hangar it is none, for good.
    DestroyImmediate(*UnitExtensions::GetHangar(carrier));
    EXPECT_FALSE(dockable(carrier));
    // Setting the state makes the answer be worked out afresh, and it must not turn true on the
    // strength of the state alone.
    holder.SetConstructionState(ConstructionState::Constructed);
    EXPECT_FALSE(dockable(carrier));
}

TEST_F(WorldObjectTest, NoUnitDocksInsideItselfAndACostlyWreckKeepsItsLootWithinTheMaximum) {
    Unit& carrier = AddShip("MagnusA", home, strangers, {0, 0, 600});
    Unit& fighter = AddShip("HornetA", home, strangers, {300, 0, 600});
    ASSERT_TRUE(fighter.GetComponents()->TryDockInUnit(carrier));
    {
        // As a damaged save could ask: into its own hangar, and into the hangar of a ship it carries.
        const ExpectedError refused("Cannot dock inside itself");
        carrier.GetComponents()->SetDockedInHangarBay(UnitExtensions::GetHangar(carrier)->GetBays().back());
        Unit& shipyard = AddStation("Shipyard", home, strangers, {0, 0, -1500});
        // With the carrier inside the shipyard, putting the shipyard into one of the carrier's
        // bays would close a circle in which neither has an outermost host.
        ASSERT_TRUE(carrier.GetComponents()->TryDockInUnit(shipyard));
        shipyard.GetComponents()->SetDockedInHangarBay(UnitExtensions::GetHangar(carrier)->GetBays().back());
        EXPECT_TRUE(shipyard.IsRootUnit());
        carrier.GetComponents()->UndockIfDocked();
    }
    EXPECT_TRUE(carrier.IsRootUnit());
    // The refused requests must leave the fighter docked where it was.
    EXPECT_EQ(UnitExtensions::GetDockUnit(fighter), carrier);

    // Its price asks for far more scrap than any wreck may hold.
    const UnitClass& costly = *carrier.GetUnitClass();
    for (size_t i = 0; i < Settings().LootableCargoClasses.size(); ++i) {
        // Makes sure that the maximum is what limits the draw. A price of 1,000,000 with a divisor
        // of 100, for example, asks for 10,000 and would be cut to a maximum of 500.
        ASSERT_GT(static_cast<float>(costly.SaleCost) / Settings().LootableCargoShipValueDivisors[i],
                  Settings().LootableCargoMaxValues[i]);
        for (int draw = 0; draw < 20; ++draw)
            EXPECT_LE(costly.DrawLootQuantity(i), Settings().LootableCargoMaxValues[i]);
    }
}

TEST_F(WorldObjectTest, ADockedShipNamesTheHostItLastDockedInAndLiesWhereThatHostIs) {
    Unit& carrier = AddShip("MagnusA", home, strangers, {0, 0, 600});
    Unit& shipyard = AddStation("Shipyard", home, strangers, {0, 0, -1500});
    Unit& fighter = AddShip("HornetA", home, strangers, {300, 0, 600});
    // Hides the fixture's ship within this test: here the name stands for the fighter's component
    // holder, not for the player's hauler.
    UnitComponentHolder& ship = *fighter.GetComponents();
    EXPECT_FALSE(ship.GetDockUnit());

    // In and out of one host and into another, and back into the first host's bay that it used before.
    ASSERT_TRUE(ship.TryDockInUnit(carrier));
    // Kept so that the fighter can later be put back into the very bay it left.
    const Ref<UnitHangarBay> firstBay = ship.GetDockedInHangarBay();
    EXPECT_EQ(ship.GetDockUnit(), carrier);
    EXPECT_EQ(UnitExtensions::GetDockUnit(fighter), carrier);
    ASSERT_TRUE(ship.UndockIfDocked());
    EXPECT_FALSE(ship.GetDockUnit());
    EXPECT_FALSE(UnitExtensions::GetDockUnit(fighter));
    ASSERT_TRUE(ship.TryDockInUnit(shipyard));
    EXPECT_EQ(ship.GetDockUnit(), shipyard);
    EXPECT_EQ(UnitExtensions::GetDockUnit(fighter), shipyard);
    // Moves straight from one host's bay to another's without undocking between, so the host named
    // before has to be replaced, not just cleared.
    ship.SetDockedInHangarBay(firstBay);
    EXPECT_EQ(ship.GetDockUnit(), carrier);
    EXPECT_EQ(UnitExtensions::GetDockUnit(fighter), carrier);

    // The fighter itself is not moved. Its sector position has to follow from where the host is
    // now.
    carrier.GetObject().SetLocalPosition({100, 0, 700});
    EXPECT_EQ(fighter.GetSectorPosition(), fighter.GetObject().GetLocalPosition() + carrier.GetSectorPosition());
}

TEST_F(WorldObjectTest, ACarrierCarriesItsShipsThroughAGateAndLeavesNothingBehind) {
    Unit& carrier = AddShip("MagnusA", home, PlayerFaction(), {0, 0, 600});
    Ref<Unit> fighter = AddShip("HornetA", home, PlayerFaction(), {300, 0, 600});
    ASSERT_TRUE(fighter->GetComponents()->TryDockInUnit(carrier));
    // The player must be aboard the carrier, because the active sector is expected to change along
    // with it.
    AddPlayer(carrier);
    StepFrames(2);
    const Ref<ActiveUnit> oldModel = carrier.GetActiveUnit();
    ASSERT_TRUE(oldModel);

    const Vector3 target = gate.GetUnit()->GetSectorPosition();
    // Starts 200 short of the gate on the line from the sector's origin. A gate at z 1000, for
    // example, would put the carrier at z 800. The rotation below points it along the same line,
    // so full throttle is enough to reach the gate.
    carrier.GetObject().SetLocalPosition(target - Normalized(target) * 200.0f);
    carrier.GetObject().SetLocalRotation(LookRotation(target));
    carrier.GetComponents()->SetEngineThrottle(1);
    ASSERT_TRUE(StepUntil([&] { return carrier.GetSector() == away && Engine().GetActiveSector() == away; }, 30));

    EXPECT_EQ(fighter->GetSector(), away);
    EXPECT_EQ(UnitExtensions::GetDockUnit(*fighter), carrier);
    EXPECT_LT(Distance(carrier.GetSectorPosition(), gate.TargetGate->GetUnit()->GetSectorPosition()), 1500);
    // The model shown in the old sector must be destroyed, not carried over.
    EXPECT_TRUE(oldModel.IsDestroyed());
    // Without a single model the loop below would pass with nothing checked.
    EXPECT_TRUE(Scenes::FindComponents<ActiveUnit>().size() > 0);
    for (const Ref<ActiveUnit>& model : Scenes::FindComponents<ActiveUnit>()) {
        const Ref<Unit> shown = model->GetUnit();
        EXPECT_TRUE(!shown || shown->GetSector() != home) << shown->UnitName;
    }
}

TEST_F(WorldObjectTest, AStationKitIsRefusedNearAGateAndElseGrowsIntoAStationThatRefundsItsValue) {
    CargoClass& kit = CargoClassNamed("RepairShopParts");
    const DeployableUnitCargoClass& deployable = *kit.GetComponent<DeployableUnitCargoClass>();
    Ref<Unit> blocking;
    // The spot is 200 from the gate. Besides refusing, CanDeploy has to name the unit that stands
    // in the way.
    EXPECT_FALSE(deployable.CanDeploy(home, gate.GetUnit()->GetSectorPosition() + Vector3(200, 0, 0), blocking));
    EXPECT_EQ(blocking, gate.GetUnit());

    ship->GetCargoBayComponent()->SetCount(kit, 1);
    const Vector3 site = {0, 0, -1200};
    ASSERT_TRUE(deployable.CanDeploy(home, site, blocking));
    const Ref<Unit> station = deployable.DeployUnit(home, site, ship);
    ASSERT_TRUE(station);
    EXPECT_EQ(Held(*ship, kit), 0);
    EXPECT_EQ(station->GetFaction(), PlayerFaction());
    EXPECT_TRUE(station->IsUnderConstruction());
    // A new site starts with about a tenth of its health and reaches full health as it is built.
    EXPECT_NEAR(station->GetDestructable()->GetHealthNormalized(), 0.1f, 0.02f);
    EXPECT_FALSE(
        AddShip("HornetA", home, PlayerFaction(), site + Vector3(400, 0, 0)).GetComponents()->TryDockInUnit(*station));

    const UnitClass& built = *station->GetUnitClass();
    // Time grows with health and shrinks with the rate: 10,000 health at 0.01 seconds a point and
    // a rate of 2, for example, takes 50 seconds.
    const float buildTime = built.maxHealth * Settings().ConstructionTimePerHp / built.ConstructionRateMultiplier;
    Time::SetScale(20);
    // Time runs at 20 times its pace, so durations are divided by 20. The station must be
    // unfinished after 90 percent of the build time and finished after 110 percent and a little
    // more.
    FastForward(buildTime * 0.9f / 20);
    EXPECT_TRUE(station->IsUnderConstruction());
    FastForward(buildTime * 0.2f / 20 + 1);
    ASSERT_FALSE(station->IsUnderConstruction());
    EXPECT_FLOAT_EQ(station->GetDestructable()->GetHealthNormalized(), 1);
    Unit& visitor = AddShip("HornetA", home, PlayerFaction(), site + Vector3(-400, 0, 0));
    EXPECT_TRUE(visitor.GetComponents()->TryDockInUnit(*station));
    visitor.GetComponents()->UndockIfDocked();

    // Value and credits are read before dismantling, since afterwards the station is gone and the
    // refund has been paid.
    const int value = station->CalculateCurrentMoneyValue(false, true);
    const int64_t credits = PlayerFaction().GetCredits();
    station->GetComponents()->StartDismantle();
    FastForward(built.maxHealth * Settings().DismantlingTimePerHp / built.ConstructionRateMultiplier / 20 + 1);
    ASSERT_FALSE(station);
    EXPECT_EQ(PlayerFaction().GetCredits(), credits + value);
}

TEST_F(WorldObjectTest, EjectedCargoFloatsAwayBehindAndExpiresOnlyOnceThePlayerHasLeft) {
    CargoClass& grain = CargoClassNamed("FoodGrains");
    ship->GetCargoBayComponent()->SetCount(grain, 12);
    StepFrames(2);
    ship->GetCargoBayComponent()->EjectCargo(grain, 5);
    EXPECT_EQ(Held(*ship, grain), 7);
    ASSERT_EQ(CountOf(home, UnitType::Cargo), 1);
    const Ref<Unit> container = home.GetUnitsByType(UnitType::Cargo).front();
    EXPECT_EQ(container->CargoComponent->Quantity, 5);
    // A negative product with the ship's forward direction means that the container lies behind
    // the ship.
    EXPECT_LT(Dot(container->GetSectorPosition() - ship->GetSectorPosition(), ship->GetObject().GetForward()), 0);
    const float start = Distance(container->GetSectorPosition(), ship->GetSectorPosition());
    StepSeconds(1);
    EXPECT_GT(Distance(container->GetSectorPosition(), ship->GetSectorPosition()), start);

    const float lifetime = container->CargoComponent->GetLifetime();
    Time::SetScale(20);
    // Goes past the lifetime by 5 seconds of game time. The container must still be there, as the
    // player has not left the sector.
    FastForward((lifetime + 5) / 20);
    EXPECT_TRUE(container) << "it lies in front of the player";

    ship->GetComponents()->TryDockInUnit(&AddStation("TradeStation", away, strangers));
    Engine().SetActiveSector(away);
    // The lifetime has already run out, so this short while after the player's departure is enough
    // to remove it.
    FastForward(1);
    EXPECT_FALSE(container);
}

TEST_F(WorldObjectTest, AnUnstableGateLeadsAtLeastTwoJumpsAwayAndIsUnexploredAgain) {
    Sector& next = AddSector("Next");
    Sector& far = AddSector("Far");
    Sector& rim = AddSector("Rim");
    Connect(away, next);
    Connect(next, far);
    Connect(far, rim);
    Wormhole& unstable = *AddUnit("Space/WormholeUnstable", home).GetWormholeComponent();
    unstable.IsUnstable = true;
    unstable.InitGateTargets();
    // The gates form a chain of home, away, next, far and rim. Away is one jump from home and
    // therefore no valid target, which leaves the other three.
    ASSERT_EQ(Engine().GetSectorJumpCount(home, rim), 4);

    // The target is drawn at random, so the change is repeated to give a wrong choice several
    // chances to appear.
    for (int change = 0; change < 6; ++change) {
        // Marks the gate as entered before each change; otherwise its absence from the list
        // afterwards would prove nothing.
        PlayerFaction().Intel->EnterWormhole(unstable);
        unstable.RandomizeTargetAndSetNextChangeTime();
        const Ref<Sector> target = unstable.GetActualTargetSector();
        ASSERT_TRUE(target);
        EXPECT_GE(Engine().GetSectorJumpCount(home, *target), 2) << target->Name;
        EXPECT_FALSE(PlayerFaction().Intel->EnteredWormholeIds.contains(unstable.GetUnit()->GetUniqueId()));
        EXPECT_GT(unstable.GetNextUnstableChgTargetTime(), Engine().ScenarioElapsedTime);
    }
}

TEST_F(WorldObjectTest, PassengersAppearRideInASeatedShipPayTheirFareOnArrivalAndGiveUpWhenLeftWaiting) {
    Faction& farmers = AddFaction(FactionType::Trader, "Farmers");
    Unit& source = AddStation("Farm", home, farmers, {900, 0, 0});
    Unit& destination = AddStation("Farm", away, farmers, {0, 0, 900});
    // Asks the station anew on each call, so the waits below see groups that appear later.
    const auto waiting = [&] { return source.GetComponents()->GetPassengerGroups(); };
    ASSERT_TRUE(StepUntil([&] { return !waiting().empty(); }, 20));
    const Ref<PassengerGroup> group = waiting().front();
    EXPECT_EQ(group->Destination, Ref(&destination));
    EXPECT_GT(group->PassengerCount, 0);
    // A missing revenue becomes 0 and fails the check below, so the payment on arrival is never
    // compared with an empty fare.
    const int fare = group->GetCachedRevenueOrCalculate().value_or(0);
    EXPECT_GT(fare, 0);

    Unit& taxi = AddShip("HaulerP", home, PlayerFaction(), {600, 0, 0});
    AddPlayer(taxi);
    ASSERT_TRUE(taxi.GetComponents()->TryDockInUnit(source));
    Engine().passengerManager->PickupPassengers(*group, taxi);
    taxi.GetComponents()->UndockIfDocked();
    // Read before docking, because the fare is paid during the docking itself and is checked
    // without a step.
    const int64_t credits = PlayerFaction().GetCredits();
    ASSERT_TRUE(taxi.GetComponents()->TryDockInUnit(destination));
    EXPECT_EQ(PlayerFaction().GetCredits(), credits + fare);
    StepFrames(2);
    EXPECT_FALSE(group);

    // Nobody comes for the next ones, and in time they go home.
    ASSERT_TRUE(StepUntil([&] { return !waiting().empty(); }, 20));
    const Ref<PassengerGroup> forgotten = waiting().front();
    // Moves the scenario clock just past the expiry instead of playing through the wait. The group
    // is then removed by the engine's own ticks.
    Engine().ScenarioElapsedTime = forgotten->ExpiryTime + 1;
    ASSERT_TRUE(StepUntil([&] { return !forgotten; }, 20));
}

}  // namespace
