#include "App/AppController.h"

#include "App/Ports.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Scenes.h"
#include "UI/ScreenNames.h"
#include "UI/Screens/ScenarioLoader/ScenarioLoaderUI.h"
#include "UI/Startup/StartFailureScreen.h"
#include "UI/UIController.h"

namespace {

Ref<AppController> currentAppController;

}  // namespace

DESCRIBE(AppController) { schema.Fields(REQUIRED(ScenarioLoader)); }

Ref<AppController> AppController::Instance() { return currentAppController; }

void AppController::OnCreated() {
    currentAppController = this;
    ConnectApplication(*this);
    StartRoutine(LoadUIController());
}

// The interface's scene is added to the first scene and kept; its controller starts in the frame that it loads, and
// the interface is connected right after that, before any scenario can begin.
Routine AppController::LoadUIController() {
    const std::shared_ptr<const SceneLoad> load =
        Scenes::LoadAsync(ScreenNames::UIControllerScene, SceneMode::Additive);
    while (!load->IsDone) co_await NextFrame();
    // Without it the title card would wait for a menu that never comes.
    if (load->Failure) {
        StartFailureScreen::Explain(*load->Failure);
        co_return;
    }
    const Ref<UIController> ui = load->Root ? load->Root->GetComponent<UIController>() : nullptr;
    if (!ui) co_return Log::Error("The interface's scene has no UIController");
    uiController = ui;
    ConnectInterface(*ui);
}
