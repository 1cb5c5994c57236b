/*
 * Reads and writes the sections about the equipment of units, with the same code for both
 * directions. Most are tables of units with some data each, built on EquipmentTable or BayIdLists,
 * which pass the walk over the units to SaveArchive::SideTable. On reading, UnitComponents must
 * run first, since it creates the ComponentUnitData that the others fill. An entry for a unit
 * without it is read and dropped, or fails the load, depending on the section.
 */
#include "SavedGames/V2/BinarySerialization/Sections/Sections.h"

namespace {

using Equipment = ModelComponentUnitData;

Equipment& RequiredEquipment(const ModelUnit& unit) {
    if (!unit.ComponentUnitData) throw BinaryFormatError(fmt::format("Unit {0} has no component data", unit.Id));
    return *unit.ComponentUnitData;
}

// A table about the units that carry equipment. An entry for any other is dropped, and reported if there is a context.
template <class IsListed, class Body>
void EquipmentTable(SaveArchive& archive, SavedGame& game, std::string_view context, const IsListed& isListed,
                    const Body& transfer) {
    archive.SideTable(
        game.Units, [&](const ModelUnit& unit) { return unit.ComponentUnitData && isListed(*unit.ComponentUnitData); },
        [&](ModelUnit& unit) {
            if (unit.ComponentUnitData) return transfer(*unit.ComponentUnitData);
            // The entry's bytes have to be consumed even when nothing keeps them, or the next
            // entry would be read from the middle of this one.
            Equipment dropped;
            transfer(dropped);
            // The context is a format string known only at run time: for unit 42, "loading cargo
            // data for unit {0}" becomes "loading cargo data for unit 42". With an empty one the
            // drop is silent.
            if (!context.empty()) Logging::UnknownUnitMessage(unit.Id, fmt::format(fmt::runtime(context), unit.Id));
        });
}

template <class T>
void EquipmentValues(SaveArchive& archive, SavedGame& game, std::optional<T> Equipment::*field,
                     std::string_view context = {}) {
    EquipmentTable(
        archive, game, context, [&](const Equipment& equipment) { return (equipment.*field).has_value(); },
        [&](Equipment& equipment) { archive(archive.Present(equipment.*field)); });
}

// Lists only the units that have at least one item.
template <class Count, class Item>
void EquipmentDamage(SaveArchive& archive, SavedGame& game, std::optional<ModelItems<Item>> Equipment::*field,
                     std::string_view context) {
    // A list that is present but empty counts as none, so it loads as an absent one. Count is the
    // type of the item count in the file: one byte for shields, four for component health.
    EquipmentTable(
        archive, game, context,
        [&](const Equipment& equipment) { return equipment.*field && !(equipment.*field)->Items.empty(); },
        [&](Equipment& equipment) { archive.List<Count>(archive.Present(equipment.*field).Items); });
}

// Unlike EquipmentTable, reports once for each bay id dropped: three ids for a unit without
// equipment log three lines, an empty list none.
void BayIdLists(SaveArchive& archive, SavedGame& game, std::vector<int> Equipment::*field, std::string_view context) {
    const auto transfer = [&](ModelUnit& unit) {
        std::vector<int> dropped;
        archive(unit.ComponentUnitData ? *unit.ComponentUnitData.*field : dropped);
        for (size_t bay = 0; bay < dropped.size(); ++bay)
            Logging::UnknownUnitMessage(unit.Id, fmt::format(fmt::runtime(context), unit.Id));
    };
    archive.SideTable(
        game.Units,
        [&](const ModelUnit& unit) { return unit.ComponentUnitData && !(*unit.ComponentUnitData.*field).empty(); },
        transfer);
}

// The equipment of a unit of the file, which must have some; for an id that names no unit, something to read into.
Equipment& EquipmentToFill(const SaveArchive& archive, ModelUnit& unit) {
    // The lookup separates an unknown unit, which gets fresh equipment to absorb the entry's
    // bytes, from a unit of the file without equipment, which throws below.
    if (archive.IsReading() && !archive.Find<ModelUnit>(unit.Id))
        unit.ComponentUnitData = std::make_unique<Equipment>();
    return RequiredEquipment(unit);
}

}  // namespace

void Transfer(SaveArchive& archive, ModelComponentUnitCargoDataItem& item) { archive(item.CargoClass, item.Quantity); }

static void Transfer(SaveArchive& archive, ModelComponentUnitFactoryItemData& recipe) {
    archive(recipe.State, recipe.ProductionElapsed);
}

static void Transfer(SaveArchive& archive, ModelComponentUnitShieldHealthDataItem& facing) {
    archive.As<uint8_t>(facing.ShieldPointIndex);
    archive(facing.Health);
}

static void Transfer(SaveArchive& archive, ModelComponentUnitComponentHealthDataItem& bay) {
    archive(bay.BayId, bay.Health);
}

void Sections::UnitComponents(SaveArchive& archive, SavedGame& game) {
    const auto transfer = [&](ModelUnit& unit) {
        if (archive.IsReading()) unit.ComponentUnitData = std::make_unique<Equipment>();
        Equipment& equipment = *unit.ComponentUnitData;
        archive(equipment.ShipNameIndex);
        // -1 says that a custom name follows. With any other index, 7 for instance, the file holds
        // no string here, so the index has to come first.
        if (equipment.ShipNameIndex == -1) archive(equipment.CustomShipName);
        archive(equipment.FactoryData);
    };
    archive.SideTable(
        game.Units, [](const ModelUnit& unit) { return unit.ComponentUnitData != nullptr; }, transfer,
        [&](int id) { RefuseUnknownOwner(archive, "unit", id); });
}

// A finished unit is left out, so on loading it keeps the construction state that its new
// equipment began with.
void Sections::UnitsConstructing(SaveArchive& archive, SavedGame& game) {
    archive.SideTable(
        game.Units,
        [](const ModelUnit& unit) {
            return unit.ComponentUnitData &&
                   unit.ComponentUnitData->constructionState != ConstructionState::Constructed;
        },
        [&](ModelUnit& unit) {
            Equipment& equipment = EquipmentToFill(archive, unit);
            archive.As<uint8_t>(equipment.constructionState);
            archive(equipment.ConstructionProgress);
        });
}

// One flat list over all units.
void Sections::ModdedComponents(SaveArchive& archive, SavedGame& game) {
    // Holds pointers into game.Units, which must not be resized while this list is in use.
    std::vector<std::pair<ModelUnit*, ModelComponentUnitModDataItem>> refits;
    for (ModelUnit& unit : game.Units)
        if (unit.ComponentUnitData && unit.ComponentUnitData->ModData)
            for (const auto& item : unit.ComponentUnitData->ModData->Items) refits.emplace_back(&unit, item);

    archive.List(refits, [&](auto& refit) {
        auto& [unit, item] = refit;
        archive(unit, item.BayId, item.ComponentClass);
        // The entry is consumed by now, so one for an unknown unit can be dropped. Writing must
        // stop here too: going on would append each item a second time to the game being saved.
        if (archive.IsWriting() || !unit) return;
        auto& modData = RequiredEquipment(*unit).ModData;
        (modData ? *modData : modData.emplace()).Items.push_back(item);
    });
}

void Sections::Hangars(SaveArchive& archive, SavedGame& game) {
    const auto transfer = [&](ModelUnit& unit) {
        auto& hangar = EquipmentToFill(archive, unit).DockData;
        // Created even for an entry without items: an empty dock list is written too, and so stays
        // distinct from having none.
        auto& items = (hangar ? *hangar : hangar.emplace()).Items;
        archive.List(items, [&](ModelComponentUnitDockDataItem& item) {
            archive(item.BayId);
            const int dockedId = archive.Reference(item.DockedUnit);
            if (archive.IsWriting() || item.DockedUnit) return;
            // Takes back the item just read, which stands last in `items`. `item` is no longer
            // valid after this, so the message uses only dockedId.
            items.pop_back();
            // A negative id is dropped without a message. So is a docked unit whose hangar is
            // unknown, as the handler below reports that hangar itself.
            if (dockedId >= 0 && archive.Find<ModelUnit>(unit.Id))
                Logging::UnknownUnitMessage(
                    dockedId, fmt::format("loading hangars. Unknown docked unit inside unit {0}", unit.Id));
        });
    };
    archive.SideTable(
        game.Units, [](const ModelUnit& unit) { return unit.ComponentUnitData && unit.ComponentUnitData->DockData; },
        transfer, [](int id) { Logging::UnknownUnitMessage(id, "loading hangars. Unknown hangar unit."); });
}

// Being listed carries the value: only cloaked units are in the table, and reading marks each
// known one as cloaked.
void Sections::CloakState(SaveArchive& archive, SavedGame& game) {
    EquipmentTable(
        archive, game, "loading cloak state data for unit {0}",
        [](const Equipment& equipment) { return equipment.IsCloaked; },
        [&](Equipment& equipment) { archive.Set(equipment.IsCloaked, true); });
}

void Sections::CapacitorCharge(SaveArchive& archive, SavedGame& game) {
    EquipmentValues(archive, game, &Equipment::CapacitorCharge, "loading capacitor charge data for unit {0}");
}

void Sections::EngineThrottle(SaveArchive& archive, SavedGame& game) {
    EquipmentValues(archive, game, &Equipment::EngineThrottle, "loading engine throttle data for unit {0}");
}

void Sections::Cargo(SaveArchive& archive, SavedGame& game) {
    EquipmentValues(archive, game, &Equipment::CargoData, "loading cargo data for unit {0}");
}

void Sections::ShieldHealth(SaveArchive& archive, SavedGame& game) {
    EquipmentDamage<uint8_t>(archive, game, &Equipment::ShieldData, "loading shield health data for unit {0}");
}

void Sections::ComponentHealth(SaveArchive& archive, SavedGame& game) {
    EquipmentDamage<int32_t>(archive, game, &Equipment::ComponentHealthData,
                             "loading component heatlh data for unit {0}");
}

void Sections::UnitsPoweredDown(SaveArchive& archive, SavedGame& game) {
    BayIdLists(archive, game, &Equipment::PoweredDownBayIds, "loading powered-down component data for unit {0}");
}

void Sections::ComponentAutoFire(SaveArchive& archive, SavedGame& game) {
    BayIdLists(archive, game, &Equipment::AutoFireBayIds, "loading auto-fire component data for unit {0}");
}

// No context is given, so entries for units without equipment are dropped silently, as in the
// three sections that follow.
void Sections::AutoTurrets(SaveArchive& archive, SavedGame& game) {
    EquipmentValues(archive, game, &Equipment::autoTurretFireMode);
}

void Sections::UnitCapture(SaveArchive& archive, SavedGame& game) {
    EquipmentValues(archive, game, &Equipment::CaptureCooldownTime);
}

void Sections::UnitCargoCapacity(SaveArchive& archive, SavedGame& game) {
    EquipmentValues(archive, game, &Equipment::CargoCapacity);
}

// The section exists from Scripting on; units from an older file are left without a ScanRange from
// here.
void Sections::UnitScanRange(SaveArchive& archive, SavedGame& game) {
    EquipmentValues(archive, game, &Equipment::ScanRange);
}
