#include "Engine/Triggers/EngineActions.h"

#include "Common/BinaryStream.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/People/Person.h"
#include "Engine/Speech/SpeechModel.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Missions/MissionStage.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Triggers/TriggerGroup.h"
#include "Engine/Units/Unit.h"
#include "Platform/Text/Log.h"

DESCRIBE(Action_Player_ChangeCredits) { schema.Fields(FIELD(Quantity)); }
DESCRIBE(Action_Player_NewMessageSimple) {
    schema.Fields(FIELD(Notifications), FIELD(From), FIELD(Message), FIELD(Subject), FIELD(To));
}
DESCRIBE(Action_Mission_Activate) { schema.Fields(FIELD(mission)); }
DESCRIBE(Action_Mission_CompleteObjective) { schema.Fields(FIELD(Objective), FIELD(Success)); }
DESCRIBE(Action_Mission_ActivateObjective) { schema.Fields(FIELD(Objective), FIELD(Objectives)); }
DESCRIBE(Action_Mission_ChangeStage) { schema.Fields(FIELD(mission), FIELD(Stage)); }
DESCRIBE(Action_Misc_ActivateGameObject) { schema.Fields(FIELD(Active), FIELD(Target)); }
DESCRIBE(Action_TriggerGroup_Activate) { schema.Fields(FIELD(Active), FIELD(Target)); }
DESCRIBE(Action_Hud_ClearSpeech) {}
DESCRIBE(Action_Hud_ShowSpeech) {
    schema.Fields(FIELD(CanSkip), FIELD(ForceSpeechModelUpdate), FIELD(IsImportant), FIELD(Message), FIELD(MessageExpires), FIELD(Source));
}

namespace {

Ref<SpeechModel> HudSpeech() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<HudScreen> hud = engine ? engine->GetHud() : Ref<HudScreen>{};
    return hud ? hud->speechModel : Ref<SpeechModel>{};
}

}  // namespace

void Action_Player_ChangeCredits::Execute() {
    const Ref<EngineKVO> engine = GetEngine();
    if (Quantity == 0 || !engine || !engine->GetLocalPlayer()) return;
    engine->AddCreditsToPlayerFactionWithMsg(Quantity, FactionTransactionType::Unknown);
}

void Action_Player_NewMessageSimple::Execute() {
    const Ref<EngineKVO> engine = GetEngine();
    if (const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : Ref<GamePlayer>{})
        player->AddMessage(From, To, Subject, Message, Notifications, false);
}

void Action_Mission_Activate::Execute() {
    if (!mission) return;
    mission->MakeActive();
    const Ref<EngineKVO> engine = GetEngine();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : Ref<GamePlayer>{};
    if (player && !player->GetActiveMission()) player->SetActiveMission(mission);
}

void Action_Mission_CompleteObjective::Execute() {
    if (Objective) Objective->Complete(Success);
}

void Action_Mission_ActivateObjective::Execute() {
    if (Objective) Objective->MakeActive();
    for (const Ref<MissionObjective>& objective : std::vector(Objectives))
        if (objective) objective->MakeActive();
}

void Action_Mission_ActivateObjective::validate() {
    if (Objective) Log::Warning("Using MissionObjective is obsolete. Use Objectives instead");
}

void Action_Mission_ChangeStage::Execute() {
    if (mission && Stage) mission->ChangeStage(Stage);
}

void Action_Misc_ActivateGameObject::Execute() {
    if (!Target) {
        Log::Error("{0}: Target is null. Is target game object persistent?", GetObject().GetName());
        return;
    }
    Target->SetActive(Active);
    if (const Ref<Unit> unit = Target->GetComponent<Unit>()) unit->RefreshIsValidAndNotDestroyed();
}

void Action_Misc_ActivateGameObject::validate() {
    const Ref<EngineKVO> engine = GetEngine();
    const Ref<WorldBase> world = engine ? engine->GetWorld() : Ref<WorldBase>{};
    if (world && world->GetPermissions().AllowSaving)
        Log::Error("{0}: This action should no longer be used as it cannot be persisted", GetObject().GetName());
    if (!Target) Log::Error("{0}: Target is null. Is target game object persistent?", GetObject().GetName());
}

void Action_TriggerGroup_Activate::Execute() {
    if (Target)
        Target->GetObject().SetActive(true);
    else
        Log::Error("{0}: No target is defined", GetObject().GetName());
}

void Action_Hud_ClearSpeech::Execute() {
    if (const Ref<SpeechModel> speech = HudSpeech()) speech->ClearRequests();
}

void Action_Hud_ShowSpeech::Execute() {
    const Ref<SpeechModel> speech = HudSpeech();
    if (!speech) return;
    speech->ClearRequests();
    if (const SpeechModel::RequestPtr request = speech->AddRequest(Source, Message)) {
        request->IsImportant = IsImportant;
        request->Expires = MessageExpires;
        request->AllowSkip = CanSkip;
    }
    if (ForceSpeechModelUpdate) speech->ForceUpdate();
}

void Action_Hud_ShowSpeech::WriteBinary(BinaryWriter& writer, EngineKVO&) const { writer.WriteInt32(Source ? Source->UniqueId : -1); }

void Action_Hud_ShowSpeech::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    const int id = reader.ReadInt32();
    Source = id < 0 ? Ref<Person>{} : engine.GetPersonById(id);
}
