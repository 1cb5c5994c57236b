/*
 * Saves and loads units: a core record for each one, then separate tables for data that only some
 * units have. Those tables attach values to units that are already loaded, so the core records
 * must come first, and a unit missing from a table keeps the value it had. Passenger groups,
 * ditched units and tractor pairs are flat lists instead, whose entries name their units. The same
 * code runs in both directions, so the order of fields in each Transfer is the file layout.
 */
#include "SavedGames/V2/BinarySerialization/Sections/Sections.h"

namespace {

// A table of the units that have an optional field. With a context, an entry for no unit is reported.
template <class T>
void UnitValues(SaveArchive& archive, SavedGame& game, std::optional<T> ModelUnit::*field,
                std::string_view context = {}) {
    // Whether the field is set decides if a unit gets a row, so "not set" takes no space and stays
    // distinct from a stored zero.
    archive.SideTable(
        game.Units, [&](const ModelUnit& unit) { return (unit.*field).has_value(); },
        [&](ModelUnit& unit) { archive(archive.Present(unit.*field)); },
        [&](int id) {
            // The context is a format string that receives the id: "loading health data for unit
            // {0}" with id 42 ends in "unit 42". Radius and mass pass no context, so their
            // unmatched ids go unreported.
            if (!context.empty()) Logging::UnknownUnitMessage(id, fmt::format(fmt::runtime(context), id));
        });
}

// A table in which being listed is the value.
void UnitFlags(SaveArchive& archive, SavedGame& game, bool ModelUnit::*flag) {
    // A row carries no value of its own. Reading can therefore only turn a flag on, and a unit
    // that is not listed keeps the flag it already has.
    archive.SideTable(
        game.Units, [&](const ModelUnit& unit) { return unit.*flag; },
        [&](ModelUnit& unit) { archive.Set(unit.*flag, true); });
}

}  // namespace

static void Transfer(SaveArchive& archive, ModelUnitCargoData& cargo) {
    archive(cargo.CargoClass, cargo.Quantity, cargo.Expires, cargo.SpawnTime);
}

static void Transfer(SaveArchive& archive, ModelUnitDebrisData& debris) {
    archive(debris.ScrapQuantity, debris.Expires, debris.ExpiryTime, debris.RelatedUnitClass);
}

static void Transfer(SaveArchive& archive, ModelUnitAsteroidData& asteroid) { archive(asteroid.RemainingYield); }

static void Transfer(SaveArchive& archive, ModelUnitShipTraderItem& offer) {
    archive(offer.SellMultiplier, offer.UnitClass);
}

static void Transfer(SaveArchive& archive, ModelUnitProjectileData& shot) {
    // Projectiles are units themselves and are read in the same list as the units they name, so
    // the source or target may come later in the file than the shot.
    archive.ForwardReference(shot.SourceUnit);
    archive.ForwardReference(shot.TargetUnit);
    archive(shot.FireTime, shot.RemainingMovement, shot.DamageType.Damage, shot.DamageType.MiningDamage,
            shot.DamageType.shieldDamageType);
}

static void Transfer(SaveArchive& archive, ModelUnit& unit) {
    archive(unit.Id, unit.Seed, unit.Class);
    // Files from before ScenarioTexts may hold only classes that have a name here. From that
    // format on, an unnamed class number is let through.
    if (!archive.Has(FormatVersions::ScenarioTexts) && !UnitHelper::IsNamed(unit.Class))
        throw BinaryFormatError(fmt::format("Unrecognised unit class {0}", ValueOf(unit.Class)));

    // Built on demand, so the text is formatted only for a unit that has something to report.
    const auto context = [&] { return fmt::format("loading unit {0}", unit.Id); };
    // Only an id that was given but not found is worth a message. With id 12 and no sector 12, the
    // line is logged and the unit loads without a sector; a negative id means none was set. The
    // faction below follows the same rule.
    if (const int id = archive.Reference(unit.Sector); id >= 0 && !unit.Sector)
        Logging::UnknownSectorMessage(id, context());
    archive(unit.Position, unit.Rotation);
    if (const int id = archive.Reference(unit.Faction); id >= 0 && !unit.Faction)
        Logging::UnknownFactionMessage(id, context());
    archive(unit.RpProvision, unit.CargoData, unit.DebrisData, unit.AsteroidData, unit.ShipTraderData);
    // The class, read at the top, decides whether projectile data follows. If IsProjectile changed
    // its answer for a class, existing files with such units would be read out of step from here
    // on.
    if (UnitHelper::IsProjectile(unit.Class)) archive(unit.ProjectileData);
}

static void Transfer(SaveArchive& archive, ModelUnitActiveData& motion) {
    archive(motion.Velocity, motion.CurrentTurn);
}
static void Transfer(SaveArchive& archive, ModelUnitHealthData& health) { archive(health.IsDestroyed, health.Health); }

void Sections::Units(SaveArchive& archive, SavedGame& game) { archive.Entries(game.Units); }
void Sections::UnitRadius(SaveArchive& archive, SavedGame& game) { UnitValues(archive, game, &ModelUnit::Radius); }
void Sections::UnitMass(SaveArchive& archive, SavedGame& game) { UnitValues(archive, game, &ModelUnit::Mass); }

void Sections::ActiveUnits(SaveArchive& archive, SavedGame& game) {
    UnitValues(archive, game, &ModelUnit::ActiveData, "loading active data for unit {0}");
}

void Sections::UnitHealth(SaveArchive& archive, SavedGame& game) {
    UnitValues(archive, game, &ModelUnit::HealthData, "loading health data for unit {0}");
}

void Sections::UnitInvulnerable(SaveArchive& archive, SavedGame& game) {
    UnitFlags(archive, game, &ModelUnit::IsInvulnerable);
}

void Sections::UnitNoDestruction(SaveArchive& archive, SavedGame& game) {
    UnitFlags(archive, game, &ModelUnit::AvoidDestruction);
}

void Sections::UnitsNamed(SaveArchive& archive, SavedGame& game) {
    archive.SideTable(
        game.Units, [](const ModelUnit& unit) { return HasText(unit.Name); },
        [&](ModelUnit& unit) { archive(unit.Name, unit.ShortName); });
}

void Sections::CustomUnitClassNames(SaveArchive& archive, SavedGame& game) {
    archive.SideTable(
        game.Units, [](const ModelUnit& unit) { return HasText(unit.CustomClassName); },
        [&](ModelUnit& unit) { archive(unit.CustomClassName); });
}

void Sections::UnitDamageCounter(SaveArchive& archive, SavedGame& game) {
    // Both conditions must hold: a unit with a counter of 30 but no health data gets no row, and
    // neither does one whose counter is 0.
    archive.SideTable(
        game.Units, [](const ModelUnit& unit) { return unit.HealthData && unit.TotalDamagedReceived > 0; },
        [&](ModelUnit& unit) { archive(unit.TotalDamagedReceived); });
}

void Sections::Wormholes(SaveArchive& archive, SavedGame& game) {
    const auto transfer = [&](ModelUnit& unit) {
        ModelUnitWormholeData& link = archive.Present(unit.WormholeData);
        // An ordinary reference is enough here, unlike for projectiles, because this table is read
        // after all units exist.
        const int targetId = archive.Reference(link.TargetWormholeUnit);
        archive(link.IsUnstable, link.UnstableNextChangeTargetTime, link.UnstableTargetPosition,
                link.UnstableTargetRotation, link.UnstableTargetSector);
        if (archive.IsWriting()) return;

        const std::string context = fmt::format("loading wormhole data for unit {0}", unit.Id);
        // Also for -1, a wormhole that leads nowhere yet: the line tells which of a file's gates have no far end.
        if (!link.TargetWormholeUnit) Logging::UnknownUnitMessage(targetId, context);
        // An unstable wormhole without a sector to lead to is reported but kept as it was read.
        if (link.IsUnstable && !link.UnstableTargetSector)
            Logging::MissingSectorMessage(context + ". Unstable wormhole must have target");
    };
    archive.SideTable(
        game.Units, [](const ModelUnit& unit) { return unit.WormholeData.has_value(); }, transfer,
        [](int id) { Logging::UnknownUnitMessage(id, "loading wormhole data"); });
}

static void Transfer(SaveArchive& archive, ModelPassengerGroup& group) {
    archive(group.Id, group.Unit, group.SourceUnit, group.DestinationUnit, group.PassengerCount, group.ExpiryTime,
            group.Revenue);
}

// One flat list over all units; each group names the unit that it is on.
void Sections::Passengers(SaveArchive& archive, SavedGame& game) {
    // When writing, this gathers copies of the groups in unit order. When reading, it is only a
    // staging list that the loop below hands out to the units.
    std::vector<ModelPassengerGroup> groups;
    for (const ModelUnit& unit : game.Units)
        groups.insert(groups.end(), unit.PassengerGroups.begin(), unit.PassengerGroups.end());
    archive.List(groups, [&](ModelPassengerGroup& group) {
        archive(group);
        // The unit's own copy is the one entered in the archive, because the staging list is
        // destroyed on return and references to its elements would dangle. A group whose unit was
        // not found is left behind with that list.
        if (archive.IsReading() && group.Unit) archive.Enter(group.Unit->PassengerGroups.emplace_back(group));
    });
}

static void Transfer(SaveArchive& archive, ModelDitchedUnit& ditched) { archive(ditched.Unit, ditched.ExpiryTime); }

void Sections::DitchedUnits(SaveArchive& archive, SavedGame& game) {
    archive.FilteredList(game.DitchedUnitsToBeCleanedUp,
                         [](const ModelDitchedUnit& ditched) { return ditched.Unit != nullptr; });
}

static void Transfer(SaveArchive& archive, ModelTractorerDataItem& tow) {
    archive(tow.TractoringUnit, tow.TractoredUnit);
}

void Sections::UnitTractorerInfo(SaveArchive& archive, SavedGame& game) {
    // A pair counts only with both ends present and different, so an entry in which unit 8 tows
    // unit 8 is filtered out.
    archive.FilteredList(game.TractorerDataItems, [](const ModelTractorerDataItem& tow) {
        return tow.TractoringUnit && tow.TractoredUnit && tow.TractoringUnit != tow.TractoredUnit;
    });
}
