/*
 * Carries people, their pilot records and their custom titles between a saved game and its
 * archive, with the same functions serving both directions. Reading a person also places them
 * aboard their unit, so units and their component data must be loaded before people. The pilot and
 * title tables add to people who already exist, so they come after. The player's own person is
 * handed on through archive.PlayerPerson, which the player's record picks up.
 */
#include "SavedGames/V2/BinarySerialization/Sections/Sections.h"

namespace {

void TransferWhereabouts(SaveArchive& archive, ModelPerson& person) {
    const int unitId = archive.Reference(person.CurrentUnit);
    archive(person.IsPilot);
    // Everything below links the loaded model together, and a save must leave the model as it is.
    if (archive.IsWriting()) return;

    // An id of 57 that matches no unit is logged, while a negative id passes silently. Either way
    // the person stays in the game, but cannot remain a pilot of nothing.
    if (!person.CurrentUnit) {
        person.IsPilot = false;
        if (unitId >= 0) Logging::UnknownUnitMessage(unitId, fmt::format("loading person id {0}", person.Id));
        return;
    }
    ModelComponentUnitData* aboard = person.CurrentUnit->ComponentUnitData.get();
    if (!aboard)
        throw BinaryFormatError(
            fmt::format("Person {0} is aboard unit {1}, which has no component data", person.Id, unitId));
    // The unit keeps this person's address, so the record must not move in memory once it is
    // loaded.
    aboard->People.push_back(&person);
    if (person.IsPilot) aboard->Pilot = &person;
}

}  // namespace

static void Transfer(SaveArchive& archive, ModelNpcPilotSettings& settings) {
    archive(settings.RestrictedWeaponPreference, settings.CombatEfficiency, settings.CheatAmmo);
    if (archive.Has(FormatVersions::Scripting)) archive(settings.AllowDitchShip);
}

static void Transfer(SaveArchive& archive, ModelPerson& person) {
    archive(person.Id);
    // The choice itself is stored ahead of the names, because a reader cannot test a custom name
    // that it has not read yet.
    if (archive.Value(!HasText(person.CustomName)))
        archive(person.GeneratedFirstNameId, person.GeneratedLastNameId);
    else
        archive(person.CustomName, person.CustomShortName);
    archive(person.Seed, person.DialogId, person.IsMale, person.IsAutoPilot, person.Faction,
            person.DestroyGameObjectOnKill);
    TransferWhereabouts(archive, person);
    archive(person.Kills, person.Deaths, person.Properness, person.Aggression, person.Greed, person.RankId);
    archive.As<int8_t>(person.AvatarProfileId);
    archive(person.DialogProfileId);
    // One flag per person marks the player. When writing, the assignment changes nothing, since it
    // runs only if the two are already equal.
    if (archive.Value(&person == archive.PlayerPerson)) archive.PlayerPerson = &person;
    archive(person.NpcPilotSettings);
}

void Sections::People(SaveArchive& archive, SavedGame& game) {
    archive.PlayerPerson = game.Player ? game.Player->Person : nullptr;
    archive.Entries(game.People);
}

void Sections::NpcPilots(SaveArchive& archive, SavedGame& game) {
    const auto transfer = [&](ModelPerson& person) {
        // The record must exist before the reference below is taken. When writing, the table's
        // filter has already ruled out people without one.
        if (archive.IsReading()) person.NpcPilot = std::make_shared<ModelNpcPilot>();
        ModelNpcPilot& pilot = *person.NpcPilot;
        archive(pilot.DestroyWhenNoUnit, pilot.DestroyWhenNotPilotting, pilot.Fleet);
        if (archive.IsWriting()) return;
        pilot.Person = archive.Find<ModelPerson>(person.Id);
        if (pilot.Fleet) pilot.Fleet->Npcs.push_back(person.NpcPilot);
    };
    archive.SideTable(
        game.People, [](const ModelPerson& person) { return person.NpcPilot != nullptr; }, transfer);
}

void Sections::PersonCustomTitles(SaveArchive& archive, SavedGame& game) {
    archive.SideTable(
        game.People, [](const ModelPerson& person) { return HasText(person.CustomTitle); },
        [&](ModelPerson& person) { archive(person.CustomTitle); });
}
