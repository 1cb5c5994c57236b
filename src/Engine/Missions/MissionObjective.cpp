/*
 * Takes an objective from registration through activation to its outcome. The object's active
 * flag, not a field, marks a step in progress, and IsComplete ensures that the outcome reaches the
 * mission once.
 */
#include "Engine/Missions/MissionObjective.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Player/INotices.h"
#include "Engine/Settings/GameSettings.h"
#include "Platform/Text/Format.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE(MissionObjective) {
    schema
        .Fields(FIELD(UniqueId), FIELD(Description), FIELD(IsOptional), FIELD(Order), FIELD(Title),
                FIELD(relatedSceneTargets), FIELD(IsComplete), FIELD(ShowInJournal), FIELD(Success))
        .Actions(ACTION(MakeActive));
}

void MissionObjective::Init(Mission& owner) {
    engine = EngineKVO::Instance();
    mission = owner;
    objectiveIndex = CollectionExtensions::IndexOf(owner.Objectives, Ref<MissionObjective>(this));
    if (!engine) return;
    // An id that is already set is kept, so running Init again does not renumber the objective.
    if (UniqueId < 0) UniqueId = engine->GetUniqueMissionObjectiveId();
    engine->RegisterMissionObjective(*this);
}

void MissionObjective::MakeActive() {
    if (!GetObject().IsActiveSelf() && !IsComplete) {
        const Ref<Mission> owner = GetComponentInParent<Mission>();
        if (owner && owner->BroadcastMessages && GameSettings::Current().ShowObjectiveMsgs)
            Notices::Show(Title.empty() ? "New Objective" : "New Objective" + Format(" \"{0}\"", Title));
    }
    ShowInJournal = true;
    GetObject().SetActive(true);
}

void MissionObjective::Complete(bool success) {
    if (IsComplete) return;
    IsComplete = true;
    // IsComplete is already true here, so this puts the objective in the journal without
    // announcing it as new, even if it was never active.
    MakeActive();
    Success = success;
    GetObject().SetActive(false);
    if (const Ref<Mission> owner = GetObject().GetComponentInParent<Mission>())
        owner->OnObjectiveComplete(*this, Success);
}

void MissionObjective::SafeDestroy() {
    if (engine) engine->DeregisterMissionObjective(*this);
    // A negative id makes a later Init ask for a new one.
    UniqueId = -1;
}
