/*
 * Builds one button for each option a mission currently offers and, when a button is clicked,
 * calls the action of that option by name on the mission's components. Refresh throws the old
 * buttons away and asks the mission for its options again; it runs on a change of mission, after a
 * click, and when OnUpdate sees a later state change time.
 */
#include "UI/Screens/Missions/MissionOptionsController.h"

#include "Platform/Content/Action.h"
#include "Platform/Scene/ComponentKind.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"

DESCRIBE(MissionOptionsController) {
    schema.Fields(REQUIRED(MissionOptionButtonsContainer), REQUIRED(MissionOptionsButtonPrefab),
                  FIELD(CompleteMissionButton));
}

namespace {

// Runs the handler of that name on every component of the mission's object that has one.
void SendMessage(Mission& mission, const std::string& methodName) {
    // The components are gathered before any handler runs, so the loop does not walk a collection
    // that a handler may change.
    const std::vector<Ref<Component>> components = mission.GetObject().GetAllComponents();
    for (const Ref<Component>& component : components) {
        if (!component) continue;
        if (const ActionInfo* action = component->GetComponentKind().FindAction(methodName))
            action->Call(*component, ActionArgument{});
    }
}

}  // namespace

void MissionOptionsController::SetMission(Ref<::Mission> value) {
    if (value == mission) return;
    mission = value;
    Refresh();
}

void MissionOptionsController::Refresh() {
    // Inactive buttons are included so that none is left behind. CompleteMissionButton is spared
    // because it is not made from an option.
    for (const Ref<Button>& button : MissionOptionButtonsContainer->GetComponentsInChildren<Button>(Inactive::Include))
        if (button != CompleteMissionButton) DestroyImmediate(button->GetObject());
    currentOptions.clear();
    if (!mission) return;
    currentOptions.reserve(8);
    mission->GetMissionOptions(currentOptions);
    for (const MissionOption& option : currentOptions) {
        const Ref<SceneObject> made = Instantiate(*MissionOptionsButtonPrefab, *MissionOptionButtonsContainer);
        if (const Ref<Label> label = made->GetComponentInChildren<Label>(Inactive::Include))
            label->SetText(option.Title);
        made->SetLocalScale({1, 1, 1});
        // The lambda holds its own copy of the option, since currentOptions is cleared on the next
        // refresh.
        if (const Ref<Button> button = made->GetComponentInChildren<Button>(Inactive::Include))
            button->Clicked.Subscribe(
                *this, [this, option] { MissionOptionButtonActivated(option.Title, option.MethodName); });
    }
}

void MissionOptionsController::MissionOptionButtonActivated(const std::string&, const std::string& methodName) {
    if (mission) SendMessage(*mission, methodName);
    Refresh();
}

void MissionOptionsController::RefreshMissionStateChangeTime() {
    if (mission) lastMissionStateChangeTime = mission->GetLastChangedStateTime();
}

void MissionOptionsController::OnUpdate() {
    if (mission) {
        // Recording the time after the refresh keeps the buttons from being rebuilt on every
        // update.
        if (mission->GetLastChangedStateTime() > lastMissionStateChangeTime) {
            Refresh();
            RefreshMissionStateChangeTime();
        }
    } else if (!currentOptions.empty()) {
        // Refresh empties currentOptions, so without a mission this happens once and later updates
        // do nothing.
        Refresh();
    }
}
