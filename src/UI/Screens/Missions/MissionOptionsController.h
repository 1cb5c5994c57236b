#pragma once

#include "Engine/Missions/Mission.h"
#include "Platform/Scene/Component.h"

class Button;

// The buttons of what a mission offers to do now, such as picking up its cargo. They are made again whenever the
// mission's state changes.
class MissionOptionsController : public Component {
    COMPONENT(MissionOptionsController, Component)

public:
    Ref<SceneObject> MissionOptionButtonsContainer;
    Ref<SceneObject> MissionOptionsButtonPrefab;  // its text names the option
    Ref<Button> CompleteMissionButton;            // kept when the buttons are made again

    Ref<::Mission> GetMission() const { return mission; }
    void SetMission(Ref<::Mission> value);
    void Refresh();
    void RefreshMissionStateChangeTime();
    void MissionOptionButtonActivated(const std::string& title, const std::string& methodName);
    const std::vector<MissionOption>& GetCurrentOptions() const { return currentOptions; }

protected:
    void OnUpdate() override;

private:
    Ref<::Mission> mission;
    std::vector<MissionOption> currentOptions;
    float lastMissionStateChangeTime = 0;
};
