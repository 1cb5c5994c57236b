#include "Engine/Triggers/TriggerConditions.h"

#include "Common/BinaryStream.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Text/Log.h"
#include "UI/Screens/Hud/HudScreen.h"

namespace {

void WriteUnit(BinaryWriter& writer, const Ref<Unit>& unit) { writer.WriteInt32(unit ? unit->GetUniqueId() : -1); }

Ref<Unit> ReadUnit(BinaryReader& reader, EngineKVO& engine) {
    const int id = reader.ReadInt32();
    if (id < 0) return {};
    const Ref<Unit> unit = engine.GetUnitByid(id);
    if (!unit) Log::Error("Unit ID {0} does not exist", id);
    return unit;
}

Ref<Person> PlayerPerson(EngineKVO& engine) {
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    return player ? player->GetPerson() : Ref<Person>{};
}

Ref<Unit> PlayerUnit(EngineKVO& engine) {
    const Ref<Person> person = PlayerPerson(engine);
    return person ? person->GetCurrentUnit() : Ref<Unit>{};
}

}  // namespace

DESCRIBE(Trigger_Always) {}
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

bool Trigger_Scenario_TimeElapsed::evaluate(EngineKVO& engine) {
    if (!hasSetTime) {
        targetTime = engine.ScenarioElapsedTime + static_cast<double>(Time);
        hasSetTime = true;
        return false;
    }
    return targetTime < engine.ScenarioElapsedTime;
}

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
    return person && sector && person->GetSector() == sector;
}

bool Trigger_Player_NearUnit::evaluate(EngineKVO& engine) {
    const Ref<Unit> unit = PlayerUnit(engine);
    if (!unit || !TargetUnit) return false;
    return Length(unit->GetObject().GetPosition() - TargetUnit->GetObject().GetPosition()) < Distance;
}

void Trigger_Player_NearUnit::WriteBinary(BinaryWriter& writer, EngineKVO&) const { WriteUnit(writer, TargetUnit); }
void Trigger_Player_NearUnit::ReadBinary(BinaryReader& reader, EngineKVO& engine) { TargetUnit = ReadUnit(reader, engine); }

bool Trigger_Player_IsPilotting::evaluate(EngineKVO& engine) {
    const Ref<Person> person = PlayerPerson(engine);
    if (!person || !person->IsPilot() || !person->GetCurrentUnit()) return false;
    return !WaitForHud || engine.IsPlayerPilotAndHudCurrentPanel();
}

bool Trigger_Player_DockedAtUnit::evaluate(EngineKVO& engine) {
    if (!Target || Target->IsDestroyed() || !engine.GetLocalPlayer()) return false;
    const Ref<Unit> unit = PlayerUnit(engine);
    if (!unit) return false;
    if (unit == Target) return true;
    const Ref<UnitComponentHolder> parts = unit->GetComponents();
    return parts && parts->IsDocked() && parts->GetDockUnit() == Target;
}

void Trigger_Player_DockedAtUnit::WriteBinary(BinaryWriter& writer, EngineKVO&) const { WriteUnit(writer, Target); }
void Trigger_Player_DockedAtUnit::ReadBinary(BinaryReader& reader, EngineKVO& engine) { Target = ReadUnit(reader, engine); }

bool Trigger_Player_CurrentHudTarget::evaluate(EngineKVO& engine) {
    const Ref<HudScreen> hud = engine.GetHud();
    return hud && hud->GetCurrentTarget().Get() == Target.Get();
}

void Trigger_Player_CurrentHudTarget::WriteBinary(BinaryWriter& writer, EngineKVO&) const { WriteUnit(writer, Target); }
void Trigger_Player_CurrentHudTarget::ReadBinary(BinaryReader& reader, EngineKVO& engine) { Target = ReadUnit(reader, engine); }

bool Trigger_Player_NoHostileFactions::evaluate(EngineKVO& engine) {
    const Ref<Faction> own = engine.GetLocalPlayer() ? engine.GetLocalFaction() : Ref<Faction>{};
    if (!own) return true;
    for (const Ref<Faction>& faction : engine.GetFactions()) {
        if (!faction || faction == own || faction->GetNeutralityWith(own) != Neutrality::Hostile) continue;
        for (const Ref<Unit>& unit : faction->GetUnits())
            if (unit && unit->IsValidAndNotDestroyed() && UnitExtensions::IsStationOrShip(*unit)) return false;
    }
    return true;
}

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
    return bay && Compare(Operator, bay->GetCountOf(*CargoType), Quantity);
}

void Trigger_Unit_HasCargo::WriteBinary(BinaryWriter& writer, EngineKVO&) const { WriteUnit(writer, unit); }
void Trigger_Unit_HasCargo::ReadBinary(BinaryReader& reader, EngineKVO& engine) { unit = ReadUnit(reader, engine); }

bool Trigger_Units_Destroyed::evaluate(EngineKVO&) {
    const int required = MinCount < 0 ? static_cast<int>(Units.size()) : MinCount;
    const auto gone = std::ranges::count_if(Units, [](const Ref<Unit>& unit) { return !unit || unit->IsDestroyed(); });
    return gone >= required;
}

void Trigger_Units_Destroyed::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    writer.WriteInt32(static_cast<int>(Units.size()));
    for (const Ref<Unit>& unit : Units) WriteUnit(writer, unit);
}

void Trigger_Units_Destroyed::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    Units.clear();
    const int count = reader.ReadInt32();
    for (int i = 0; i < count && reader.GetRemaining() >= sizeof(int32_t); ++i) Units.push_back(ReadUnit(reader, engine));
}
