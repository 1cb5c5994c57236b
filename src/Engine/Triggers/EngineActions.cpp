/*
 * Carries out scripted changes to credits, messages, missions, scene objects, the HUD, speech and
 * dialogs. The services an action needs, such as the engine, flight view or comms screen, are
 * looked up when it runs, and a missing one ends it quietly or with a log entry. Actions that save
 * world objects write their ids, with -1 for none; ReadBinary must take the same integers in the
 * same order and look the objects up again.
 */
#include "Engine/Triggers/EngineActions.h"

#include "Common/BinaryStream.h"
#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Comms/CommsModel.h"
#include "Engine/Comms/DialogBase.h"
#include "Engine/Comms/DialogStage.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/FX/Behaviours/SineAnimations.h"
#include "Engine/FX/Behaviours/TimedDestruction.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Missions/MissionStage.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Player/IFlightView.h"
#include "Engine/Player/IPlayerTarget.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Speech/SpeechModel.h"
#include "Engine/Text/InputWording.h"
#include "Engine/Triggers/TriggerGroup.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Port.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Text/Log.h"

namespace {

// A ship that was switched off when the world began could not take its pilot to the helm then; it does so now.
void SeatWaitingPilot(Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    // A pilot already at the helm is never displaced, and units that cannot be piloted are left
    // alone.
    if (!holder || holder->GetPilotPerson() || !UnitExtensions::IsPilottable(Ref(&unit))) return;
    // Inactive children are searched too, as a pilot's object may still be switched off.
    for (const Ref<NpcPilot>& npc : unit.GetObject().GetComponentsInChildren<NpcPilot>(Inactive::Include)) {
        // A pilot found below this unit may currently belong to another one or have no person yet.
        // The first that fits takes the helm and ends the search.
        if (npc->GetCurrentUnit() != &unit || !npc->GetPerson()) continue;
        holder->SetPilotPerson(npc->GetPerson());
        return;
    }
}

}  // namespace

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
DESCRIBE(Action_Hud_ActivateComponents) { schema.Fields(FIELD(ShowComponents)); }
DESCRIBE(Action_Hud_ActivateComponent) { schema.Fields(FIELD(ComponentType), FIELD(ShowComponent)); }
DESCRIBE(Action_Hud_FlashAndEnableComponent) {
    schema.Fields(FIELD(Components), FIELD(Duration), FIELD(RemoveExistingFlashComponents));
}
DESCRIBE(Action_Hud_AllowSteering) { schema.Fields(FIELD(Allow)); }
DESCRIBE(Action_Hud_AllowThrottle) { schema.Fields(FIELD(Allow)); }
DESCRIBE(Action_Hud_AllowTargetting) { schema.Fields(FIELD(Allow)); }
DESCRIBE(Action_Hud_SetTarget) { schema.Fields(FIELD(Unit)); }
DESCRIBE(Action_Dialog_ChangeStage) { schema.Fields(FIELD(Stage)); }
DESCRIBE(Action_Dialog_Activate) { schema.Fields(FIELD(Allowed), FIELD(Dialog)); }
DESCRIBE(Action_Dialog_SetInitialStage) { schema.Fields(FIELD(Dialog), FIELD(EntryStage)); }
DESCRIBE(Action_Hud_ShowSpeech) {
    schema.Fields(FIELD(CanSkip), FIELD(ForceSpeechModelUpdate), FIELD(IsImportant), FIELD(Message),
                  FIELD(MessageExpires), FIELD(Source));
}

namespace {

// Marks the flashers made here, so that a later action can find them again.
constexpr const char* FlasherName = "Hud_ComponentFlasher";

Ref<IFlightView> Hud() { return Port<IFlightView>::Get(); }

// Every part of the HUD, in the order of the enumeration.
std::vector<HudComponent> AllHudComponents() {
    std::vector<HudComponent> parts;
    // Relies on TargetPanel being the first value, CameraControls the last, and no gaps between. A
    // part added outside that range would be missed when the whole HUD is shown or hidden.
    for (int part = static_cast<int>(HudComponent::TargetPanel); part <= static_cast<int>(HudComponent::CameraControls);
         ++part)
        parts.push_back(static_cast<HudComponent>(part));
    return parts;
}

void SetHudPermission(FlightControl control, bool allow, const char* missingHudError) {
    const Ref<IFlightView> hud = Hud();
    if (!hud) return Log::Error("{0}", missingHudError);
    hud->SetControlAllowed(control, allow);
}

Ref<SpeechModel> HudSpeech() { return SpeechModel::OfFlightView(); }

}  // namespace

void Action_Player_ChangeCredits::Execute() {
    const Ref<EngineKVO> engine = GetEngine();
    // Only zero is turned away, so a negative Quantity goes on as a deduction.
    if (Quantity == 0 || !engine || !engine->GetLocalPlayer()) return;
    engine->AddCreditsToPlayerFactionWithMsg(Quantity, FactionTransactionType::Unknown);
}

void Action_Player_NewMessageSimple::Execute() {
    const Ref<EngineKVO> engine = GetEngine();
    // The wording for touch or keyboard is chosen now, when the message is sent, not when the
    // scenario is loaded.
    if (const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : Ref<GamePlayer>{})
        player->AddMessage(From, To, Subject, InputWording::ForInputInUse(Message), Notifications, false);
}

void Action_Mission_Activate::Execute() {
    if (!mission) return;
    mission->MakeActive();
    const Ref<EngineKVO> engine = GetEngine();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : Ref<GamePlayer>{};
    // A mission the player is already following stays selected; this one is selected only when
    // there is none.
    if (player && !player->GetActiveMission()) player->SetActiveMission(mission);
}

void Action_Mission_CompleteObjective::Execute() {
    if (Objective) Objective->Complete(Success);
}

void Action_Mission_ActivateObjective::Execute() {
    if (Objective) Objective->MakeActive();
    // Loops over a copy, so a change to Objectives set off by MakeActive cannot invalidate the
    // loop. The single Objective is handled as well, and one named in both places is activated
    // twice.
    for (const Ref<MissionObjective>& objective : std::vector(Objectives))
        if (objective) objective->MakeActive();
}

void Action_Mission_ActivateObjective::validate() {
    // Only a warning: Execute still honours the single field.
    if (Objective) Log::Warning("Using MissionObjective is obsolete. Use Objectives instead");
}

void Action_Mission_ChangeStage::Execute() {
    // Both must be set; a missing stage leaves the mission where it is.
    if (mission && Stage) mission->ChangeStage(Stage);
}

void Action_Misc_ActivateGameObject::Execute() {
    if (!Target) {
        Log::Error("{0}: Target is null. Is target game object persistent?", GetObject().GetName());
        return;
    }
    Target->SetActive(Active);
    const Ref<Unit> unit = Target->GetComponent<Unit>();
    if (!unit) return;
    // Comes after SetActive so that the unit's state is worked out from its new activity. This
    // runs for switching off too, while a pilot is seated only on switching on.
    unit->RefreshIsValidAndNotDestroyed();
    if (Active) SeatWaitingPilot(*unit);
}

void Action_Misc_ActivateGameObject::validate() {
    const Ref<EngineKVO> engine = GetEngine();
    const Ref<WorldBase> world = engine ? engine->GetWorld() : Ref<WorldBase>{};
    // These checks only log. They do not stop Execute, which tests Target again for itself.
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
    // Older lines go first, so the scripted one has no earlier request to compete with.
    speech->ClearRequests();
    // The request may come back empty, in which case there are no flags to set.
    if (const SpeechModel::RequestPtr request = speech->AddRequest(Source, InputWording::ForInputInUse(Message))) {
        // The request is shared with the model, so flags set here reach the queued line. They must
        // be set before ForceUpdate, which picks a line at once and ranks important ones first.
        request->IsImportant = IsImportant;
        request->Expires = MessageExpires;
        request->AllowSkip = CanSkip;
    }
    if (ForceSpeechModelUpdate) speech->ForceUpdate();
}

void Action_Hud_ShowSpeech::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    // Only the speaker is stored; the message and flags are not part of this record.
    writer.WriteInt32(Source ? Source->UniqueId : -1);
}

void Action_Hud_ShowSpeech::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    const int id = reader.ReadInt32();
    // Any negative id means no speaker, so the engine is not asked.
    Source = id < 0 ? Ref<Person>{} : engine.GetPersonById(id);
}

// The HUD

void Action_Hud_ActivateComponents::Execute() {
    if (const Ref<IFlightView> hud = Hud())
        for (const HudComponent part : AllHudComponents()) hud->SetPartVisible(part, ShowComponents);
}

void Action_Hud_ActivateComponent::Execute() {
    if (const Ref<IFlightView> hud = Hud()) hud->SetPartVisible(ComponentType, ShowComponent);
}

// A flasher shows its parts again when it goes, so a touch or the timeout leaves them visible.
void Action_Hud_FlashAndEnableComponent::Execute() {
    const Ref<IFlightView> hud = Hud();
    if (!hud) return;
    if (RemoveExistingFlashComponents) {
        // Matched by name, since other objects may carry the same animation component. They are
        // destroyed at once because a flasher shows its parts as it goes, and that should be over
        // before the new one takes hold.
        for (const Ref<AnimToggleGameObject>& flasher : Scenes::FindComponents<AnimToggleGameObject>())
            if (flasher->GetObject().GetName() == FlasherName) DestroyImmediate(flasher->GetObject());
    }
    const Ref<AnimToggleGameObject> flasher = NewSceneObject<AnimToggleGameObject>();
    flasher->GetObject().SetName(FlasherName);
    flasher->GetObject().AddComponent<DestroyOnScreenTouch>();
    // This only schedules the removal, so the flasher can still be filled below. Whichever comes
    // first, the touch or the Duration, ends the flashing.
    Destroy(flasher->GetObject(), Duration);
    for (const HudComponent part : Components) {
        // The part is made visible even if it has no scene object; it then simply does not flash.
        hud->SetPartVisible(part, true);
        if (const Ref<SceneObject> object = hud->GetPart(part)) flasher->TargetGameObjects.push_back(object);
    }
}

void Action_Hud_AllowSteering::Execute() {
    // The steering, throttle and targetting actions differ only in the control and the error text;
    // the shared helper finds the HUD and logs if there is none.
    SetHudPermission(FlightControl::Steering, Allow,
                     "Cannot changed Hud.AllowPlayerSteering as engine.Hud is not assigned");
}

void Action_Hud_AllowThrottle::Execute() {
    SetHudPermission(FlightControl::Throttle, Allow,
                     "Cannot changed Hud.AllowPlayerThrottle as engine.Hud is not assigned");
}

void Action_Hud_AllowTargetting::Execute() {
    SetHudPermission(FlightControl::Targetting, Allow,
                     "Cannot changed Hud.AllowPlayerTargetting as engine.Hud is not assigned");
}

void Action_Hud_SetTarget::Execute() {
    // An empty Unit is passed on as well; only a missing target service skips the call.
    if (const Ref<IPlayerTarget> target = Port<IPlayerTarget>::Get()) target->SetTarget(Unit);
}

void Action_Hud_SetTarget::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    writer.WriteInt32(Unit ? Unit->GetUniqueId() : -1);
}

void Action_Hud_SetTarget::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    const int id = reader.ReadInt32();
    // The member Unit hides the class of the same name, so the type needs the leading "::".
    Unit = id < 0 ? Ref<::Unit>{} : engine.GetUnitByid(id);
}

// Dialogs

void Action_Dialog_ChangeStage::Execute() {
    const Ref<ICommsController> controller = Port<ICommsController>::Get();
    if (!controller) return Log::Warning("{0}: there is no comms screen to change the stage of", GetObject().GetName());
    // An empty Stage is passed on as null, unlike a mission's stage change, which ignores it.
    controller->ChangeStage(Stage ? Stage->GetCommsStage() : nullptr);
}

void Action_Dialog_Activate::Execute() {
    // Sets the permission only; nothing is opened or closed here.
    if (Dialog) Dialog->AllowDialogToShow = Allowed;
}

void Action_Dialog_SetInitialStage::Execute() {
    // An empty EntryStage is stored too and replaces the stage set before.
    if (Dialog) Dialog->EntryDialogStage = EntryStage;
}

void Action_Dialog_SetInitialStage::WriteBinary(BinaryWriter& writer, EngineKVO&) const {
    // Dialog first, then stage: both are bare integers, so only their order tells them apart on
    // reading.
    writer.WriteInt32(Dialog ? Dialog->UniqueId : -1);
    writer.WriteInt32(EntryStage ? EntryStage->UniqueId : -1);
}

void Action_Dialog_SetInitialStage::ReadBinary(BinaryReader& reader, EngineKVO& engine) {
    const int dialogId = reader.ReadInt32();
    // Both ids are read before the world is looked at, so the reader moves on by the same amount
    // even when there is no world and both references end up empty.
    const int stageId = reader.ReadInt32();
    const Ref<WorldBase> world = engine.GetWorld();
    Dialog = dialogId < 0 || !world ? Ref<DialogBase>{} : world->GetDialogById(dialogId);
    EntryStage = stageId < 0 || !world ? Ref<DialogStage>{} : world->GetDialogStageById(stageId);
}
