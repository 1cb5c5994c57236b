/*
 * Tests the player, fleets, units and dialogs for scenario conditions, and moves the object
 * references and timer progress that some of them need through saved games. A test is reached
 * through the base class's Evaluate, which applies Invert afterwards, so a missing object that
 * gives false here makes an inverted condition hold. The timers and the tests that watch a running
 * total change their own fields when evaluated, so evaluating them is not free of effects.
 * WriteBinary and ReadBinary of a class must handle the same values in the same order.
 */
#include "Engine/Triggers/TriggerConditions.h"

#include "Common/BinaryStream.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Comms/DialogOption.h"
#include "Engine/Comms/DialogStage.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Player/IPlayerTarget.h"
#include "Engine/Projectiles/MissileLockController.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Speech/SpeechModel.h"
#include "Engine/Triggers/TriggerGroup.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Port.h"
#include "Platform/Text/Log.h"

namespace {

// An empty reference is written as -1, so it still takes up one id and the values after it stay
// aligned.
void WriteUnit(BinaryWriter& writer, const Ref<Unit>& unit) { writer.WriteInt32(unit ? unit->GetUniqueId() : -1); }

Ref<Unit> ReadUnit(BinaryReader& reader, EngineKVO& engine) {
    const int id = reader.ReadInt32();
    // Any negative id means that no unit was stored, which is normal and not logged. An id the
    // engine cannot find is logged and also comes back empty, so the tests have to cope with an
    // empty unit after loading.
    if (id < 0) return {};
    const Ref<Unit> unit = engine.GetUnitByid(id);
    if (!unit) Log::Error("Unit ID {0} does not exist", id);
    return unit;
}

// A missing player gives an empty person, which leaves callers a single check.
Ref<Person> PlayerPerson(EngineKVO& engine) {
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    return player ? player->GetPerson() : Ref<Person>{};
}

void WriteFleet(BinaryWriter& writer, const Ref<Fleet>& fleet) { writer.WriteInt32(fleet ? fleet->UniqueId : -1); }

// The player at the controls of a ship that is not docked.
Ref<Unit> PlayerPilotedUndockedUnit(EngineKVO& engine) {
    const Ref<Person> person = PlayerPerson(engine);
    const Ref<Unit> unit = person ? person->GetCurrentUnit() : Ref<Unit>{};
    const Ref<UnitComponentHolder> components = unit ? unit->GetComponents() : Ref<UnitComponentHolder>{};
    // Components exist only if a person was found, so the pilot comparison cannot match two empty
    // references. A player who is merely aboard fails it.
    if (!components || components->GetPilotPerson() != person || components->IsDocked()) return {};
    return unit;
}

// Looser than PlayerPilotedUndockedUnit: a passenger's unit or a docked ship counts too.
Ref<Unit> PlayerUnit(EngineKVO& engine) {
    const Ref<Person> person = PlayerPerson(engine);
    return person ? person->GetCurrentUnit() : Ref<Unit>{};
}

// The conditions that hold once for each rise of a running total (damage taken, confirmations, choices) remember the
// total they last saw; a rise is reported once and becomes the new mark.
template <class Total>
bool HasRisenSince(Total& lastSeen, Total now) {
    // With a mark of 10 and a total of 25 this reports true and moves the mark to 25; the next
    // call with 25 is false. Several rises between two calls are reported as one. A total that
    // drops leaves the mark alone, so it has to pass 25 again before anything is reported.
    if (now <= lastSeen) return false;
    lastSeen = now;
    return true;
}

}  // namespace

DESCRIBE(Trigger_Always) {}
// hasSetTime and targetTime are the timer's progress, described alongside the authored Time.
DESCRIBE(Trigger_Scenario_TimeElapsed) { schema.Fields(FIELD(Time), FIELD(hasSetTime), FIELD(targetTime)); }
DESCRIBE(Trigger_Player_InSector) { schema.Fields(FIELD(sector)); }
DESCRIBE(Trigger_Player_NearUnit) { schema.Fields(FIELD(Distance), FIELD(TargetUnit)); }
DESCRIBE(Trigger_Player_IsPilotting) { schema.Fields(FIELD(WaitForHud)); }
DESCRIBE(Trigger_Player_DockedAtUnit) { schema.Fields(FIELD(Target)); }
DESCRIBE(Trigger_Player_CurrentHudTarget) { schema.Fields(FIELD(Target)); }
DESCRIBE(Trigger_Player_NoHostileFactions) {}
DESCRIBE(Trigger_Fleet_DestroyedOrNoPilots) { schema.Fields(FIELD(fleet)); }
DESCRIBE(Trigger_Unit_HasCargo) { schema.Fields(FIELD(CargoType), FIELD(Operator), FIELD(Quantity), FIELD(unit)); }
DESCRIBE(Trigger_Units_Destroyed) { schema.Fields(FIELD(MinCount), FIELD(Units)); }
DESCRIBE(Trigger_Player_HasMissileLock) {}
DESCRIBE(Trigger_LegacyPlayerWithinDistOfUnit) {}
DESCRIBE(Trigger_Player_NearSectorTarget) { schema.Fields(FIELD(Distance)); }
DESCRIBE(Trigger_Player_TimePilotting) { schema.Fields(FIELD(hasSetTime), FIELD(targetTime), FIELD(Time)); }
DESCRIBE(Trigger_Player_HasOpenedMessage) { schema.Fields(FIELD(MessageId)); }
DESCRIBE(Trigger_Fleet_InSector) { schema.Fields(FIELD(Fleet), FIELD(Sector)); }
DESCRIBE(Trigger_Fleet_InState) { schema.Fields(FIELD(Fleet), FIELD(State)); }
DESCRIBE(Trigger_Fleet_HostileTargets) { schema.Fields(FIELD(Fleet)); }
DESCRIBE(Trigger_Unit_ReceivedDamage) { schema.Fields(FIELD(tDamage), FIELD(Unit)); }
DESCRIBE(Trigger_Unit_TotalDamageReceivedd) { schema.Fields(FIELD(Damage), FIELD(Operator), FIELD(Unit)); }
DESCRIBE(Trigger_Unit_NearSectorTarget) { schema.Fields(FIELD(Distance), FIELD(Unit1), FIELD(Unit2)); }
DESCRIBE(Trigger_Scenario_AllowDialog) {}
DESCRIBE(Trigger_Scenario_TimeSinceDialogShown) { schema.Fields(FIELD(IncludePendingRequests), FIELD(TimeSinceShown)); }
DESCRIBE(Trigger_Dialog_MessageConfirmed) { schema.Fields(FIELD(Message), FIELD(numTimesConfirmed)); }
DESCRIBE(Trigger_Dialog_NumTimesStageShown) { schema.Fields(FIELD(Count), FIELD(DialogStage)); }
DESCRIBE(Trigger_Dialog_OptionConfirmed) { schema.Fields(FIELD(lastTimesEntered), FIELD(Option)); }
DESCRIBE(Trigger_Dialog_StageFinished) { schema.Fields(FIELD(DialogStage), FIELD(hasFinished)); }

// The first test only sets the deadline and fails. First tested at 100 with Time 4, the deadline
// is 104: a test at exactly 104 still fails and one at 104.5 holds. Nothing here clears
// hasSetTime, so later tests keep the same deadline.
bool Trigger_Scenario_TimeElapsed::evaluate(EngineKVO& engine) {
    if (!hasSetTime) {
        targetTime = engine.ScenarioElapsedTime + static_cast<double>(Time);
        hasSetTime = true;
        return false;
    }
    return targetTime < engine.ScenarioElapsedTime;
}

// The deadline is stored as a point on the scenario clock, not as time left, so it keeps its
// meaning only if ScenarioElapsedTime carries on from the saved value.
void Trigger_Scenario_TimeElapsed::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    writer.WriteBool(hasSetTime);
    writer.WriteDouble(targetTime);
}

void Trigger_Scenario_TimeElapsed::ReadBinary(BinaryReader& reader, EngineKVO&) {
    hasSetTime = reader.ReadBool();
    targetTime = reader.ReadDouble();
}

bool Trigger_Player_InSector::evaluate(EngineKVO& engine) {
    const Ref<Person> person = PlayerPerson(engine);
    // Checking sector first keeps an unset one from matching a person who is in no sector.
    return person && sector && person->GetSector() == sector;
}

bool Trigger_Player_NearUnit::evaluate(EngineKVO& engine) {
    const Ref<Unit> unit = PlayerUnit(engine);
    if (!unit || !TargetUnit) return false;
    // The limit itself is outside: at a Distance of 200, units exactly 200 apart do not count as
    // near.
    return Length(unit->GetObject().GetPosition() - TargetUnit->GetObject().GetPosition()) < Distance;
}

void Trigger_Player_NearUnit::WriteBinary(BinaryWriter& writer, EngineKVO&) const { WriteUnit(writer, TargetUnit); }
void Trigger_Player_NearUnit::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    TargetUnit = ReadUnit(reader, engine);
}

bool Trigger_Player_IsPilotting::evaluate(EngineKVO& engine) {
    const Ref<Person> person = PlayerPerson(engine);
    if (!person || !person->IsPilot() || !person->GetCurrentUnit()) return false;
    // With WaitForHud off the engine is not asked, and being a pilot with a current unit is
    // enough.
    return !WaitForHud || engine.IsPlayerPilotAndHudCurrentPanel();
}

bool Trigger_Player_DockedAtUnit::evaluate(EngineKVO& engine) {
    if (!Target || Target->IsDestroyed() || !engine.GetLocalPlayer()) return false;
    const Ref<Unit> unit = PlayerUnit(engine);
    if (!unit) return false;
    // Being in the target itself counts as docked there, which covers a player who has no separate
    // ship at that moment. Otherwise the player's ship must be docked at it.
    if (unit == Target) return true;
    const Ref<UnitComponentHolder> parts = unit->GetComponents();
    return parts && parts->IsDocked() && parts->GetDockUnit() == Target;
}

void Trigger_Player_DockedAtUnit::WriteBinary(BinaryWriter& writer, EngineKVO&) const { WriteUnit(writer, Target); }
void Trigger_Player_DockedAtUnit::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    Target = ReadUnit(reader, engine);
}

bool Trigger_Player_CurrentHudTarget::evaluate(EngineKVO&) {
    const Ref<IPlayerTarget> hud = Port<IPlayerTarget>::Get();
    // Comparing the pointers lets an empty target match an empty Target. Without a registered HUD
    // port the test fails even then.
    return hud && hud->GetTarget().Get() == Target.Get();
}

void Trigger_Player_CurrentHudTarget::WriteBinary(BinaryWriter& writer, EngineKVO&) const { WriteUnit(writer, Target); }
void Trigger_Player_CurrentHudTarget::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    Target = ReadUnit(reader, engine);
}

bool Trigger_Player_NoHostileFactions::evaluate(EngineKVO& engine) {
    const Ref<Faction> own = engine.GetLocalPlayer() ? engine.GetLocalFaction() : Ref<Faction>{};
    // Without a local player or faction nobody can be hostile, so the condition holds.
    if (!own) return true;
    for (const Ref<Faction>& faction : engine.GetFactions()) {
        // Hostility is read from the other faction's side towards the player's.
        if (!faction || faction == own || faction->GetNeutralityWith(own) != Neutrality::Hostile) continue;
        for (const Ref<Unit>& unit : faction->GetUnits())
            if (unit && unit->IsValidAndNotDestroyed() && UnitExtensions::IsStationOrShip(*unit)) return false;
    }
    return true;
}

// An empty reference counts as a destroyed fleet.
bool Trigger_Fleet_DestroyedOrNoPilots::evaluate(EngineKVO&) { return !fleet || fleet->GetPilotCount() == 0; }

void Trigger_Fleet_DestroyedOrNoPilots::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    writer.WriteInt32(fleet ? fleet->UniqueId : -1);
}

void Trigger_Fleet_DestroyedOrNoPilots::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    fleet = engine.GetFleetByid(reader.ReadInt32());
}

bool Trigger_Unit_HasCargo::evaluate(EngineKVO&) {
    if (!unit || !CargoType) return false;
    const Ref<CargoBayComponent> bay = unit->GetCargoBayComponent();
    // A unit without a cargo bay fails for any operator. With the defaults (less than 1) an empty
    // bay holds, since 0 < 1, but a missing bay does not.
    return bay && Compare(Operator, bay->GetCountOf(*CargoType), Quantity);
}

void Trigger_Unit_HasCargo::WriteBinary(BinaryWriter& writer, EngineKVO&) const { WriteUnit(writer, unit); }
void Trigger_Unit_HasCargo::ReadBinary(BinaryReader& reader, EngineKVO& engine) { unit = ReadUnit(reader, engine); }

bool Trigger_Units_Destroyed::evaluate(EngineKVO&) {
    // With three units, a MinCount of -1 requires 3 and a MinCount of 2 requires 2. An empty list
    // with a negative MinCount requires 0 and holds at once.
    const int required = MinCount < 0 ? static_cast<int>(Units.size()) : MinCount;
    // Empty references count as destroyed, including units that could not be found on loading.
    const auto gone = std::ranges::count_if(Units, [](const Ref<Unit>& unit) { return !unit || unit->IsDestroyed(); });
    return gone >= required;
}

void Trigger_Units_Destroyed::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    writer.WriteInt32(static_cast<int>(Units.size()));
    // Empty entries are written too, so the number of ids matches the count before them.
    for (const Ref<Unit>& unit : Units) WriteUnit(writer, unit);
}

void Trigger_Units_Destroyed::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    // The saved list replaces the one already present; without the clear the units would be added
    // to it.
    Units.clear();
    const int count = reader.ReadInt32();
    // Each entry is one 32-bit id. Checking the remaining bytes ends the loop early if the count
    // promises more entries than the stream holds.
    for (int i = 0; i < count && reader.GetRemaining() >= sizeof(int32_t); ++i)
        Units.push_back(ReadUnit(reader, engine));
}

// The player

bool Trigger_Player_HasMissileLock::evaluate(EngineKVO& engine) {
    const Ref<Unit> unit = PlayerPilotedUndockedUnit(engine);
    return unit && engine.GetMissileLockController().HasMissileLock(*unit);
}

bool Trigger_Player_NearSectorTarget::evaluate(EngineKVO& engine) {
    const Ref<Unit> unit = PlayerUnit(engine);
    // The distance is compared only within one sector, so a target in another sector fails however
    // close its position values are.
    if (!unit || !Target || !Target->IsValid() || unit->GetSector() != Target->GetTargetSector()) return false;
    // The leading :: is needed because the Distance field hides the function of the same name.
    return ::Distance(unit->GetSectorPosition(), Target->GetTargetSectorPosition()) < Distance;
}

void Trigger_Player_NearSectorTarget::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    // The flag tells the reader whether a target follows; ReadBinary must consume it first.
    writer.WriteBool(Target.has_value());
    if (Target) Target->WriteBinary(writer);
}

void Trigger_Player_NearSectorTarget::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    // Dropping the old target first means that a false flag leaves none behind.
    Target.reset();
    if (!reader.ReadBool()) return;
    Target.emplace();
    Target->ReadBinary(reader, engine);
}

// Works like Trigger_Scenario_TimeElapsed, but on the engine's piloting clock. First tested at 30
// with Time 4, it holds once that clock has passed 34.
bool Trigger_Player_TimePilotting::evaluate(EngineKVO& engine) {
    if (!hasSetTime) {
        targetTime = engine.ElapsedTimeAsPilot + Time;
        hasSetTime = true;
        return false;
    }
    return targetTime < engine.ElapsedTimeAsPilot;
}

void Trigger_Player_TimePilotting::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    writer.WriteBool(hasSetTime);
    writer.WriteSingle(targetTime);
}

void Trigger_Player_TimePilotting::ReadBinary(BinaryReader& reader, EngineKVO&) {
    hasSetTime = reader.ReadBool();
    targetTime = reader.ReadSingle();
}

bool Trigger_Player_HasOpenedMessage::evaluate(EngineKVO& engine) {
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    const auto message = player ? player->GetMessageById(MessageId) : nullptr;
    // A message that the player does not have counts as not opened.
    return message && message->Opened;
}

// Fleets

bool Trigger_Fleet_InSector::evaluate(EngineKVO&) {
    if (!Fleet || !Sector) return false;
    // Looks for a pilot who breaks the rule, so a fleet with no pilots holds. Two pilots in Sector
    // and one without a ship also hold; one ship elsewhere makes it fail.
    return std::ranges::none_of(Fleet->GetNpcPilots(), [&](const Ref<NpcPilot>& pilot) {
        const Ref<::Unit> unit = pilot ? pilot->GetCurrentUnit() : Ref<::Unit>{};
        return unit && unit->GetSector() != Sector;
    });
}

void Trigger_Fleet_InSector::WriteBinary(BinaryWriter& writer, EngineKVO&) const { WriteFleet(writer, Fleet); }

void Trigger_Fleet_InSector::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    Fleet = engine.GetFleetByid(reader.ReadInt32());
}

bool Trigger_Fleet_InState::evaluate(EngineKVO&) { return Fleet && Fleet->GetCurState() == State; }

void Trigger_Fleet_InState::WriteBinary(BinaryWriter& writer, EngineKVO&) const { WriteFleet(writer, Fleet); }

void Trigger_Fleet_InState::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    Fleet = engine.GetFleetByid(reader.ReadInt32());
}

bool Trigger_Fleet_HostileTargets::evaluate(EngineKVO&) { return Fleet && Fleet->HasHostileTargets(); }

void Trigger_Fleet_HostileTargets::WriteBinary(BinaryWriter& writer, EngineKVO&) const { WriteFleet(writer, Fleet); }

void Trigger_Fleet_HostileTargets::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    Fleet = engine.GetFleetByid(reader.ReadInt32());
}

// Units

void Trigger_Unit_ReceivedDamage::OnEnabled() {
    // Starts the mark at the damage already taken. If that is 40, a test at 40 fails, and a later
    // total of 45 holds once.
    if (Unit && Unit->GetDestructable()) tDamage = Unit->GetDestructable()->GetTotalDamageReceived();
}

bool Trigger_Unit_ReceivedDamage::evaluate(EngineKVO&) {
    const Ref<DestructableUnit> destructable = Unit ? Unit->GetDestructable() : Ref<DestructableUnit>{};
    return destructable && HasRisenSince(tDamage, destructable->GetTotalDamageReceived());
}

void Trigger_Unit_ReceivedDamage::WriteBinary(BinaryWriter& writer, EngineKVO&) const { WriteUnit(writer, Unit); }

void Trigger_Unit_ReceivedDamage::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    Unit = ReadUnit(reader, engine);
}

bool Trigger_Unit_TotalDamageReceivedd::evaluate(EngineKVO&) {
    const Ref<DestructableUnit> destructable = Unit ? Unit->GetDestructable() : Ref<DestructableUnit>{};
    // Compares the whole total, including damage from before the condition was switched on, and
    // keeps no mark. With Greater it therefore goes on holding while the total stays above Damage.
    return destructable && Compare(Operator, destructable->GetTotalDamageReceived(), Damage);
}

void Trigger_Unit_TotalDamageReceivedd::WriteBinary(BinaryWriter& writer, EngineKVO&) const { WriteUnit(writer, Unit); }

void Trigger_Unit_TotalDamageReceivedd::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    Unit = ReadUnit(reader, engine);
}

bool Trigger_Unit_NearSectorTarget::evaluate(EngineKVO&) {
    if (!Unit1 || !Unit2 || Unit1->GetSector() != Unit2->GetSector()) return false;
    return ::Distance(Unit1->GetObject().GetPosition(), Unit2->GetObject().GetPosition()) < Distance;
}

void Trigger_Unit_NearSectorTarget::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    WriteUnit(writer, Unit1);
    WriteUnit(writer, Unit2);
}

void Trigger_Unit_NearSectorTarget::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    Unit1 = ReadUnit(reader, engine);
    Unit2 = ReadUnit(reader, engine);
}

// The scenario and its dialogs

bool Trigger_Scenario_AllowDialog::evaluate(EngineKVO& engine) { return engine.CanShowDialog(); }

bool Trigger_Scenario_TimeSinceDialogShown::evaluate(EngineKVO&) {
    const Ref<SpeechModel> speech = SpeechModel::OfFlightView();
    // Before the first line has been shown there is nothing to measure from, so the test fails
    // rather than treating the silence as long enough.
    if (!speech || speech->IsShowingSpeech() || speech->GetMessagesShownCount() < 1) return false;
    // Requests still waiting mean that the speech box is about to be used again.
    if (IncludePendingRequests && !speech->GetRequests().empty()) return false;
    // With the last line removed at 10 and TimeSinceShown 0.5, a test at 10.5 fails and one at
    // 10.6 holds.
    return Time::Now() - speech->GetTimeLastDialogRemoved() > TimeSinceShown;
}

void Trigger_Dialog_MessageConfirmed::OnEnabled() {
    // Confirmations made earlier are taken into the mark, so switching the condition on again also
    // discards those made while it was off.
    if (Message) numTimesConfirmed = Message->TimesConfirmed;
}

bool Trigger_Dialog_MessageConfirmed::evaluate(EngineKVO&) {
    return Message && HasRisenSince(numTimesConfirmed, Message->TimesConfirmed);
}

bool Trigger_Dialog_NumTimesStageShown::evaluate(EngineKVO&) {
    // Count is the number to exceed: 0 holds from the first showing, 2 from the third.
    return DialogStage && DialogStage->NumTimesShown > Count;
}

void Trigger_Dialog_OptionConfirmed::OnEnabled() {
    // Earlier choices of the option are absorbed into the mark and do not make the condition hold.
    if (Option) lastTimesEntered = Option->TimesEntered;
}

bool Trigger_Dialog_OptionConfirmed::evaluate(EngineKVO&) {
    return Option && HasRisenSince(lastTimesEntered, Option->TimesEntered);
}

// The flag is set by the stage's event, not worked out here, and reading it does not clear it. The
// condition goes on holding until it is switched off or on again.
bool Trigger_Dialog_StageFinished::evaluate(EngineKVO&) { return hasFinished; }

void Trigger_Dialog_StageFinished::OnEnabled() {
    hasFinished = false;
    if (!DialogStage) return;
    // The subscription is keyed to this condition, and OnDisabled uses the same key to end it. The
    // handler captures this, so it must not outlive the condition.
    DialogStage->FinishedShowing.Subscribe(*this, [this](::DialogStage&) {
        if (!GetObject().IsActive()) return;
        // Must be set before the group evaluates, since that evaluation reads it through evaluate.
        hasFinished = true;
        if (const Ref<TriggerGroup> group = GetTriggerGroup()) group->Evaluate();
    });
}

void Trigger_Dialog_StageFinished::OnDisabled() {
    // A finish seen earlier is forgotten, so the stage has to finish again after the condition is
    // switched back on.
    hasFinished = false;
    if (DialogStage) DialogStage->FinishedShowing.Unsubscribe(*this);
}
