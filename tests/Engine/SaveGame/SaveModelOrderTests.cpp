#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Passengers/PassengerGroup.h"
#include "Engine/Projectiles/Projectile.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/SaveGame/SaveGameModelExporter.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Content/Content.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "SavedGames/V2/BinarySerialization/SaveGameFormat.h"
#include "Support/CombatTest.h"

namespace {

// The save model of a world large enough that its records are made over several threads comes out as if they were
// made one after another: the records in the order of the engine's enumeration, references only to what was made
// before, and a fleet's pilots in the order of the people.
using SaveModelOrderTest = CombatTest;

constexpr UnitType Enumeration[] = {
    UnitType::Ship,     UnitType::Station,         UnitType::Cargo,    UnitType::Wormhole,
    UnitType::Asteroid, UnitType::Debris,          UnitType::NavBuoy,  UnitType::Projectile,
    UnitType::Planet,   UnitType::AsteroidCluster, UnitType::GasCloud, UnitType::Waypoint,
};

TEST_F(SaveModelOrderTest, RecordsMadeOverSeveralThreadsKeepTheOrderOfOneAfterAnother) {
    Unit& ship = Launch("Ships/CreonA", blue);
    AddPlayer(ship);
    Unit& target = Launch("Ships/HornetA", red, {0, 0, 700});
    Unit& farTarget = Launch("Ships/HornetA", red, {0, 0, 700}, 0, away);
    for (int i = 0; i < 400; ++i) AddUnit("Space/AsteroidTypeA", i % 2 ? *here : *away, {}, {i * 60.f, 0, 3000});
    // A fleet's pilots far apart among the people.
    std::vector<Ref<Unit>> crewed;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 60; ++j) WorldHelper::SpawnRandomizedPerson(*Engine().GenericPilotPrefab)->SetFaction(red);
        crewed.push_back(Launch("Ships/HornetA", red, {i * 100.f, 0, -900}));
        AddPilot(*crewed.back());
    }
    const Fleet& fleet = AddFleet(crewed);

    auto& launcher = Installed<ProjectileTurretComponent>(ship, "Fore Gun");
    const Ref<ProjectileClass> round =
        Content::Require<ProjectileClass>("Prefabs/WorldData/ProjectileClasses/Interceptor");
    launcher.SetCurProjectileClass(round);
    ship.GetCargoBayComponent()->GiveMinCargo(*round->AmmoClass, 2);
    launcher.Fire(target);
    StepSeconds(0.3f);
    launcher.Fire(target);
    StepSeconds(0.3f);
    std::vector<Ref<Projectile>> missiles;
    for (const Ref<Unit>& unit : here->GetUnitsByType(UnitType::Projectile))
        missiles.push_back(unit->GetComponent<Projectile>());
    ASSERT_EQ(missiles.size(), 2u);
    missiles[1]->SetTarget(farTarget);               // a ship of a later sector: not yet exported
    missiles[0]->SetTarget(missiles[1]->GetUnit());  // the projectile after it

    std::vector<int> enumerated;
    for (const Ref<Sector>& sector : Engine().GetSectors())
        for (const UnitType type : Enumeration)
            for (const Ref<Unit>& unit : sector->GetUnitsByType(type))
                if (type != UnitType::Waypoint) enumerated.push_back(unit->GetUniqueId());
    ASSERT_GT(enumerated.size(), 400u);
    ASSERT_GT(Engine().GetPeople().size(), 300u);

    SaveGameModelExporter exporter;
    const SavedGame game = exporter.Export(Engine());
    std::vector<int> saved;
    for (const ModelUnit& record : game.Units) saved.push_back(record.Id);
    EXPECT_EQ(saved, enumerated);

    const auto recordOf = [&](const Unit& unit) {
        return &*std::ranges::find(game.Units, unit.GetUniqueId(), &ModelUnit::Id);
    };
    const ModelUnit& first = *recordOf(*missiles[0]->GetUnit());
    const ModelUnit& second = *recordOf(*missiles[1]->GetUnit());
    ASSERT_TRUE(first.ProjectileData && second.ProjectileData);
    EXPECT_EQ(first.ProjectileData->SourceUnit, recordOf(ship));
    EXPECT_EQ(first.ProjectileData->TargetUnit, nullptr);
    EXPECT_EQ(second.ProjectileData->SourceUnit, recordOf(ship));
    EXPECT_EQ(second.ProjectileData->TargetUnit, nullptr);
    EXPECT_NE(recordOf(farTarget), nullptr);

    const ModelFleet& fleetRecord = *std::ranges::find(game.Fleets, fleet.UniqueId, &ModelFleet::Id);
    std::vector<const ModelPerson*> crew;
    for (const ModelPerson& person : game.People)
        if (person.NpcPilot && person.NpcPilot->Fleet == &fleetRecord) crew.push_back(&person);
    ASSERT_EQ(crew.size(), crewed.size());
    ASSERT_EQ(fleetRecord.Npcs.size(), crew.size());
    for (size_t i = 0; i < crew.size(); ++i) EXPECT_EQ(fleetRecord.Npcs[i]->Person, crew[i]) << i;
}

// What the orders of fleets taken over several threads find amiss is logged fleet by fleet in the engine's order, as it
// would be one fleet after another.
TEST_F(SaveModelOrderTest, WhatFleetsOrdersFindAmissIsLoggedInTheFleetsOrder) {
    std::vector<Ref<Fleet>> fleets;
    for (int i = 0; i < 48; ++i) fleets.push_back(AddFleet({Launch("Ships/HornetA", red, {i * 100.f, 0, 2000})}));
    const auto strayOrder = [&](Fleet& fleet) {
        const Ref<WaitOrder> wait = Spawn("WaitOrder: {WaitTime: 4000}")->GetComponent<WaitOrder>();
        wait->Init();
        fleet.OrderQueue.push_back(wait);
    };
    strayOrder(*fleets[16]);
    strayOrder(*fleets[15]);
    strayOrder(*fleets[40]);

    std::vector<std::string> lines;
    const Log::Sink previous = Log::SetSink([&](Log::Level, const std::string& line) { lines.push_back(line); });
    SaveGameModelExporter().Export(Engine());
    Log::SetSink(previous);
    const auto told = [&](size_t line, const Fleet& fleet) {
        return lines[line].find("has an order in the queue that isn't a child of the fleet") != std::string::npos &&
               lines[line].find(Format("{0}", fleet)) != std::string::npos;
    };
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(told(0, *fleets[15]) && told(1, *fleets[16]) && told(2, *fleets[40])) << lines[0];
}

// Every faction's intel, many factions at once, is trimmed as the engine alone would trim it and saved without the
// faction's own units: a ship seen long ago goes, one seen lately and what stands still stay, and so does what the
// save leaves out, until the engine no longer holds it.
TEST_F(SaveModelOrderTest, EachFactionsIntelIsTrimmedAndSavedAsIfByItself) {
    Unit& ship = Launch("Ships/CreonA", blue);
    AddPlayer(ship);
    Unit& roamer = Launch("Ships/HornetA", red, {0, 0, 900}, 0, away);
    Unit& station = AddStation("Farm", *away, red, {0, 0, 3000});
    const Ref<Cargo> crate =
        Unit::CreateCargoItem(CargoClassNamed("PurifiedWater"), *Engine().CargoContainerPrefab, 5, *away, {900, 0, 0});
    crate->Expires = false;
    Unit& wreck = Launch("Ships/HornetA", red, {0, 0, -900}, 0, away);
    const int wreckId = wreck.GetUniqueId();

    std::vector<Ref<Faction>> watchers;
    std::vector<Ref<Unit>> ownShips;
    for (int i = 0; i < 40; ++i) {
        Faction& watcher = AddFaction(FactionType::None, Format("Watchers{0}", i));
        ownShips.push_back(Launch("Ships/HornetA", watcher, {i * 100.f, 0, -3000}, 0, away));
        for (Unit* seen : {&roamer, &station, crate->GetUnit().Get(), &wreck}) watcher.Intel->DiscoverUnit(*seen);
        watchers.push_back(watcher);
    }
    Engine().ScenarioElapsedTime += 601;
    for (size_t i = 0; i < watchers.size(); i += 3) watchers[i]->Intel->DiscoverUnit(roamer);  // seen again lately
    DestroyImmediate(wreck.GetObject());

    SaveGameModelExporter exporter;
    const SavedGame game = exporter.Export(Engine());
    for (size_t i = 0; i < watchers.size(); ++i) {
        const bool lately = i % 3 == 0;
        std::vector<int> kept{station.GetUniqueId(), crate->GetUnit()->GetUniqueId(), ownShips[i]->GetUniqueId()};
        if (lately) kept.push_back(roamer.GetUniqueId());
        std::ranges::sort(kept);
        EXPECT_EQ(watchers[i]->Intel->GetDiscoveredUnitIds(), kept) << i;

        const ModelFaction& record = *std::ranges::find(game.Factions, watchers[i]->UniqueId, &ModelFaction::Id);
        std::vector<int> saved;
        for (const ModelUnit* unit : record.Intel.Units) saved.push_back(unit->Id);
        std::erase(kept, ownShips[i]->GetUniqueId());
        EXPECT_EQ(saved, kept) << i;
        EXPECT_FALSE(watchers[i]->Intel->IsUnitDiscovered(wreckId, MaxFloat)) << i;
    }
}

// The factions' records come in the engine's order, and two factions of one id stop the save in the factions' pass,
// while the room for the unit records is still being made beside it; the exporter then goes without harm.
TEST_F(SaveModelOrderTest, FactionRecordsKeepTheEnginesOrderAndAnEarlyFailureStopsTheSave) {
    AddPlayer(Launch("Ships/CreonA", blue));
    std::vector<Ref<Faction>> added;
    for (int i = 0; i < 40; ++i) added.push_back(AddFaction(FactionType::None, Format("Many{0}", i)));
    std::vector<int> enumerated;
    for (const Ref<Faction>& faction : Engine().GetFactions()) enumerated.push_back(faction->UniqueId);

    {
        SaveGameModelExporter exporter;
        const SavedGame game = exporter.Export(Engine());
        std::vector<int> saved;
        for (const ModelFaction& record : game.Factions) saved.push_back(record.Id);
        EXPECT_EQ(saved, enumerated);
        for (const ModelFaction& record : game.Factions) {
            const Ref<Faction> faction = Engine().GetFactionByid(record.Id);
            ASSERT_TRUE(faction);
            EXPECT_EQ(record.CustomName, faction->GetGeneratedNameId() < 0 ? faction->Name : std::string())
                << record.Id;
            EXPECT_EQ(static_cast<bool>(record.FactionAI), static_cast<bool>(faction->GetFactionAI())) << record.Id;
        }
    }

    const int ownId = added[30]->UniqueId;
    added[30]->UniqueId = added[10]->UniqueId;
    SaveGameModelExporter failing;
    try {
        failing.Export(Engine());
        ADD_FAILURE() << "a save with two factions of one id went through";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Two objects of one kind share the id " + std::to_string(added[10]->UniqueId));
    }
    added[30]->UniqueId = ownId;
}

// An AI of a kind that the file has no place for.
class UnwritableFactionAI : public FactionAIBase {
    COMPONENT(UnwritableFactionAI, FactionAIBase)

public:
    FactionAIType GetAIType() const override { return static_cast<FactionAIType>(200); }
};
DESCRIBE(UnwritableFactionAI) {}

// The factions' AIs are taken beside the fleets' orders; one that cannot be saved still stops the save.
TEST_F(SaveModelOrderTest, AFactionAITakenBesideTheOrdersStillStopsTheSave) {
    AddPlayer(Launch("Ships/CreonA", blue));
    Faction& odd = AddFaction(FactionType::None, "Odd");
    const Ref<FactionAIBase> usual = odd.GetFactionAI();
    odd.SetFactionAI(odd.GetObject().AddComponent<UnwritableFactionAI>());
    SaveGameModelExporter failing;
    try {
        failing.Export(Engine());
        ADD_FAILURE() << "a save with an AI of no known kind went through";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()), "Unknown faction AI type 200");
    }
    odd.SetFactionAI(usual);
    SaveGameModelExporter exporter;
    const SavedGame game = exporter.Export(Engine());
    EXPECT_EQ(static_cast<bool>(exporter.GetModelFaction(odd)->FactionAI), static_cast<bool>(usual));
}

// Units are found by id through every later pass whether the ids lie close together, as the game hands them out, or
// far apart (a unit made with an id of its own); and two units of one id stop the save either way.
TEST_F(SaveModelOrderTest, UnitsAreFoundByIdWhetherTheIdsLieTogetherOrApart) {
    AddPlayer(Launch("Ships/CreonA", blue));
    Faction& watcher = AddFaction(FactionType::None, "Watchers");
    for (const bool apart : {false, true}) {
        SCOPED_TRACE(apart ? "ids apart" : "ids together");
        std::vector<Ref<Unit>> ships;
        for (int i = 0; i < 6; ++i) {
            if (apart && i == 3) Engine().UnitIdCounter += 50'000'000;
            Unit& ship = Launch("Ships/HornetA", red, {i * 150.f, 0, 1500}, 0, away);
            AddPilot(ship);
            watcher.Intel->DiscoverUnit(ship);
            ships.push_back(ship);
        }
        {
            SaveGameModelExporter exporter;
            const SavedGame game = exporter.Export(Engine());
            const ModelFaction& watching = *std::ranges::find(game.Factions, watcher.UniqueId, &ModelFaction::Id);
            for (const Ref<Unit>& ship : ships) {
                const ModelUnit* record = exporter.GetModelUnit(ship);
                ASSERT_NE(record, nullptr) << ship->GetUniqueId();
                EXPECT_EQ(record->Id, ship->GetUniqueId());
                EXPECT_EQ(std::ranges::count(watching.Intel.Units, record), 1) << record->Id;
                const auto pilot = std::ranges::find_if(game.People, [&](const ModelPerson& person) {
                    return person.CurrentUnit == record && person.IsPilot;
                });
                EXPECT_NE(pilot, game.People.end()) << record->Id;
            }
            EXPECT_EQ(exporter.GetModelUnit(Ref<Unit>()), nullptr);
        }

        const int ownId = ships[4]->GetUniqueId();
        ships[4]->SetUniqueId(ships[1]->GetUniqueId());
        try {
            SaveGameModelExporter().Export(Engine());
            ADD_FAILURE() << "a save with two units of one id went through";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Two objects of one kind share the id " + std::to_string(ships[1]->GetUniqueId()));
        }
        ships[4]->SetUniqueId(ownId);
    }
}

// The records of a save that has been written are emptied and filled again by the next, which comes out byte for byte
// as a save made afresh, though the world has lost units and the records have shifted: no passenger, hangar,
// component or health of the last save is left in them.
TEST_F(SaveModelOrderTest, TheNextSaveFillsTheLastSavesRecordsAsIfTheyWereNew) {
    AddPlayer(Launch("Ships/CreonA", blue));
    std::vector<Ref<Unit>> rocks;
    for (int i = 0; i < 30; ++i) rocks.push_back(AddUnit("Space/AsteroidTypeA", *away, {}, {i * 60.f, 0, 3000}));
    Unit& station = AddStation("TradeStation", *away, red, {0, 0, 900});
    Unit& hauler = Launch("Ships/HaulerA", red, {0, 0, 700}, 0, away);
    Unit& docked = Launch("Ships/HornetA", red, {50, 0, 700}, 0, away);
    ASSERT_TRUE(docked.GetComponents()->TryDockInUnit(station));
    const Ref<PassengerGroup> passengers = PassengerGroup::Create();
    passengers->Init();
    passengers->SetCurrentUnit(hauler);
    passengers->PassengerCount = 9;
    for (const Ref<ComponentBase>& component : hauler.GetComponents()->GetUnitComponents())
        if (component && component->GetBay() && component->GetComponentClass()) component->SetHealthNormalized(0.5f);
    hauler.GetDestructable()->SetCurrentHealth(hauler.GetDestructable()->GetCurrentHealth() / 2);
    StepFrames();

    SaveGameModelExporter().Export(Engine());  // takes what an earlier save left
    {
        SaveGameModelExporter exporter;
        SavedGame last = exporter.Export(Engine());
        ASSERT_EQ(exporter.GetModelUnit(hauler)->PassengerGroups.size(), 1u);
        SaveGameModelExporter::KeepForNextSave(std::move(last.Units));
    }
    for (size_t i = 0; i < rocks.size(); i += 2) DestroyImmediate(rocks[i]->GetObject());
    StepFrames();

    const auto encoded = [](SavedGame& game) {
        game.ScenarioData.NextProcessOtherEventsTime = 0;  // drawn at random by each save
        BinaryWriter writer;
        SaveGameWriter::Write(writer, game);
        return std::string(writer.GetBytes());
    };
    SaveGameModelExporter refilling;
    SavedGame refilled = refilling.Export(Engine());
    EXPECT_EQ(refilling.GetModelUnit(hauler)->PassengerGroups.size(), 1u);
    SavedGame fresh = SaveGameModelExporter().Export(Engine());
    ASSERT_EQ(refilled.Units.size(), fresh.Units.size());
    const std::string refilledBytes = encoded(refilled), freshBytes = encoded(fresh);
    const auto [refilledEnd, freshEnd] = std::ranges::mismatch(refilledBytes, freshBytes);
    EXPECT_EQ(refilledBytes.size(), freshBytes.size());
    EXPECT_EQ(freshEnd, freshBytes.end()) << "the saves differ from byte " << freshEnd - freshBytes.begin();
}

}  // namespace
