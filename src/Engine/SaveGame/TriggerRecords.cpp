/*
 * Carries the settings of trigger conditions and actions to and from their records through two
 * tables keyed by type code. Save and Load look up the record's code and call the entry's
 * Settings, which narrows both sides to their concrete types and runs the matching Describe. The
 * direction lies in the RecordConversion, so most descriptions are written once for both ways.
 * Load first adds the component to the object and then fills it. Invert is common to the
 * conditions and is therefore copied outside the table.
 */
#include "Engine/SaveGame/TriggerRecords.h"

#include <algorithm>
#include <map>

#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Missions/MissionStage.h"
#include "Engine/SaveGame/RecordConversion.h"
#include "Engine/Triggers/EngineActions.h"
#include "Engine/Triggers/TriggerConditions.h"
#include "Engine/Triggers/TriggerGroup.h"
#include "Platform/Text/Format.h"

namespace {

// The settings of each kind of condition and action that a save keeps.
void Describe(RecordConversion& c, Trigger_Player_IsPilotting& o, ModelTrigger_Player_IsPilotting& r) {
    c(o.WaitForHud, r.WaitForHud);
}
void Describe(RecordConversion& c, Trigger_Player_CurrentHudTarget& o, ModelTrigger_Player_CurrentHudTarget& r) {
    c(o.Target, r.TargetUnit);
}
void Describe(RecordConversion& c, Trigger_Scenario_TimeElapsed& o, ModelTrigger_Scenario_TimeElapsed& r) {
    c(o.Time, r.Time);
}

void Describe(RecordConversion& c, Action_Player_NewMessageSimple& o, ModelAction_Player_NewMessageSimple& r) {
    c(o.From, r.From);
    c(o.To, r.To);
    c(o.Subject, r.Subject);
    c(o.Message, r.Message);
    c(o.Notifications, r.Notifications);
}
void Describe(RecordConversion& c, Action_Mission_Activate& o, ModelAction_Mission_Activate& r) {
    c(o.mission, r.Mission);
}
// The stage is kept as its place among its mission's stages, which the mission's record holds in the same order.
void Describe(RecordConversion& c, Action_Mission_ChangeStage& o, ModelAction_Mission_ChangeStage& r) {
    if (c.IsSaving()) {
        // The action's record has no field for the mission, so its record is looked up into a
        // local and reached again on loading through the stage.
        ModelMission* mission = nullptr;
        c(o.mission, mission);
        if (!mission) return;
        const auto found = std::ranges::find(o.mission->Stages, o.Stage);
        const size_t index = static_cast<size_t>(found - o.mission->Stages.begin());
        // The third stage of the mission has index 2 and is saved as a pointer to the third stage
        // record. The first test covers a stage that is not in the mission, the second a record
        // with fewer stages. The stage records must exist by now, or the stage stays unset.
        if (found != o.mission->Stages.end() && index < mission->Stages.size()) r.Stage = &mission->Stages[index];
    } else if (r.Stage && r.Stage->Mission) {
        // The record's stage leads back to its mission; without either, the new action keeps its
        // defaults.
        ModelMission* mission = r.Stage->Mission;
        c(o.mission, mission);
        // The search compares addresses, since r.Stage points at an element of this very list.
        const auto found =
            std::ranges::find_if(mission->Stages, [&](const ModelMissionStage& stage) { return &stage == r.Stage; });
        const size_t index = static_cast<size_t>(found - mission->Stages.begin());
        // The engine's mission may be missing or have fewer stages than its record, and then the
        // stage is left unset.
        if (o.mission && found != mission->Stages.end() && index < o.mission->Stages.size())
            o.Stage = o.mission->Stages[index];
    }
}
void Describe(RecordConversion& c, Action_Mission_ActivateObjective& o, ModelAction_Mission_ActivateObjective& r) {
    c(o.Objectives, r.Objectives);
    // The single objective of an older scenario is saved as one more of the list, and comes back in it.
    if (c.IsSaving()) {
        // With two objectives in the list and a single one, the record gets three. Loading puts
        // them all in o.Objectives and does not assign o.Objective.
        ModelMissionObjective* single = nullptr;
        c(o.Objective, single);
        if (single) r.Objectives.push_back(single);
    }
}
void Describe(RecordConversion& c, Action_Mission_CompleteObjective& o, ModelAction_Mission_CompleteObjective& r) {
    c(o.Objective, r.MissionObjective);
    c(o.Success, r.Success);
}
void Describe(RecordConversion& c, Action_TriggerGroup_Activate& o, ModelAction_TriggerGroup_Activate& r) {
    c(o.Target, r.TriggerGroup);
}

// True when a Describe overload accepts this pair. The overloads must stand above this point: they
// are in an unnamed namespace, where argument-dependent lookup would not find a later one for
// these global types.
template <class World, class Record>
concept DescribedTrigger = requires(RecordConversion& c, World& world, Record& record) { Describe(c, world, record); };

// One kind of condition or action: how to add it to a group, and its description.
template <class World, class Record>
struct TriggerEntry {
    Ref<World> (*Add)(SceneObject&) = nullptr;
    void (*Settings)(RecordConversion&, World&, Record&) = nullptr;
};

template <class Kind, class Record, class World, class Base = ModelTrigger>
auto TriggerKind() {
    // A kind may go without a Describe only if its record is no larger than Base, which is taken
    // to mean that it adds no fields. Trigger_Always is such a kind.
    static_assert(DescribedTrigger<Kind, Record> || sizeof(Record) == sizeof(Base),
                  "a record with fields needs a description");
    TriggerEntry<World, Base> entry;
    entry.Add = [](SceneObject& object) { return Ref<World>(object.AddComponent<Kind>()); };
    entry.Settings = [](RecordConversion& c, World& world, Base& record) {
        // For a kind without a description the body is empty, so callers can run Settings without
        // asking whether there is one.
        if constexpr (DescribedTrigger<Kind, Record>)
            Describe(c, RecordKinds::KindOf<Kind>(world, Record::Code),
                     RecordKinds::KindOf<Record>(record, Record::Code));
    };
    return std::pair{Record::Code, entry};
}

// The kinds that loading brings back.
const std::map<TriggerType, TriggerEntry<TriggerBase, ModelTrigger>>& Conditions() {
    // Built on the first call and kept until the program ends, so a pointer to an entry stays
    // valid. A new kind needs a row here, and a Describe above if its record has fields.
    static const std::map<TriggerType, TriggerEntry<TriggerBase, ModelTrigger>> entries = {
        TriggerKind<Trigger_Always, ModelTrigger_Always, TriggerBase>(),
        TriggerKind<Trigger_Player_IsPilotting, ModelTrigger_Player_IsPilotting, TriggerBase>(),
        TriggerKind<Trigger_Player_CurrentHudTarget, ModelTrigger_Player_CurrentHudTarget, TriggerBase>(),
        TriggerKind<Trigger_Player_NoHostileFactions, ModelTrigger_Player_NoHostileFactions, TriggerBase>(),
        TriggerKind<Trigger_Scenario_TimeElapsed, ModelTrigger_Scenario_TimeElapsed, TriggerBase>(),
    };
    return entries;
}

const std::map<ActionType, TriggerEntry<EngineAction, ModelAction>>& Actions() {
    // Each row names ModelAction because the Base of TriggerKind defaults to ModelTrigger.
    static const std::map<ActionType, TriggerEntry<EngineAction, ModelAction>> entries = {
        TriggerKind<Action_Player_NewMessageSimple, ModelAction_Player_NewMessageSimple, EngineAction, ModelAction>(),
        TriggerKind<Action_Mission_Activate, ModelAction_Mission_Activate, EngineAction, ModelAction>(),
        TriggerKind<Action_Mission_ChangeStage, ModelAction_Mission_ChangeStage, EngineAction, ModelAction>(),
        TriggerKind<Action_Mission_ActivateObjective, ModelAction_Mission_ActivateObjective, EngineAction,
                    ModelAction>(),
        TriggerKind<Action_Mission_CompleteObjective, ModelAction_Mission_CompleteObjective, EngineAction,
                    ModelAction>(),
        TriggerKind<Action_TriggerGroup_Activate, ModelAction_TriggerGroup_Activate, EngineAction, ModelAction>(),
    };
    return entries;
}

}  // namespace

void TriggerRecords::Save(SaveGameModelExporter& exporter, TriggerBase& condition, ModelTrigger& record) {
    RecordConversion c(exporter);
    // Copied before the lookup, so a condition whose kind has no entry still keeps its inversion.
    c(condition.Invert, record.Invert);
    if (const auto* entry = RecordKinds::Find(Conditions(), record.GetType())) entry->Settings(c, condition, record);
}

void TriggerRecords::Save(SaveGameModelExporter& exporter, EngineAction& action, ModelAction& record) {
    RecordConversion c(exporter);
    // An action whose code is not in the table gets no settings here; its record is otherwise left
    // as it came.
    if (const auto* entry = RecordKinds::Find(Actions(), record.GetType())) entry->Settings(c, action, record);
}

Ref<TriggerBase> TriggerRecords::Load(const SaveGameModelImporter170& importer, const ModelTrigger& record,
                                      SceneObject& object) {
    const auto* entry = RecordKinds::Find(Conditions(), record.GetType());
    // Returning before Add means that an unknown kind leaves no component behind on the object.
    if (!entry) return {};
    const Ref<TriggerBase> condition = entry->Add(object);
    RecordConversion c(importer, {});
    // Describe takes a record it could change, because saving shares it, while this one is const.
    // Any direct write to the record in a Describe must therefore stay under IsSaving, as the
    // added objective does.
    entry->Settings(c, *condition, RecordKinds::Unchanged(record));
    c(condition->Invert, RecordKinds::Unchanged(record).Invert);
    return condition;
}

Ref<EngineAction> TriggerRecords::Load(const SaveGameModelImporter170& importer, const ModelAction& record,
                                       SceneObject& object) {
    const auto* entry = RecordKinds::Find(Actions(), record.GetType());
    if (!entry) return {};
    // The component has to exist first, since the description writes straight into its fields.
    const Ref<EngineAction> action = entry->Add(object);
    RecordConversion c(importer, {});
    entry->Settings(c, *action, RecordKinds::Unchanged(record));
    return action;
}
