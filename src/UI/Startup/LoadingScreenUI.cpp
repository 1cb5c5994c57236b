/*
 * Freezes game time while a scenario loads, and removes the loading screen once no loader is busy
 * and the engine is ready. The screen is kept across scene changes, so it outlasts the scene it
 * was created in. With the time scale at zero, the spinner has to measure its steps on real time.
 */
#include "UI/Startup/LoadingScreenUI.h"

#include <random>

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/IScenarioLoader.h"
#include "Engine/Text/InputWording.h"
#include "Platform/Scene/Port.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenScaler.h"

namespace {

constexpr float SpinnerStepDegrees = -60;

Ref<LoadingScreenUI> loadingScreenInstance;

}  // namespace

DESCRIBE(LoadingWidgetUI) { schema.Fields(REQUIRED(TransformToRotate), FIELD(TimeBetweenRotation)); }
DESCRIBE(LoadingScreenUI) { schema.Fields(REQUIRED(LoadingWidget)); }
DESCRIBE(LoadingHintUI) { schema.Fields(REQUIRED(HintLabel), FIELD(Hints)); }

// Its own generator: the world being loaded draws on the game's, and a hint must not change what a seed makes.
void LoadingHintUI::OnCreated() {
    if (Hints.empty()) {
        HintLabel->SetText({});
        return;
    }
    static std::minstd_rand generator{std::random_device{}()};
    // Both ends of the distribution can be drawn, so three hints give an index from 0 to 2. An
    // empty list must return earlier, as its size minus one would wrap round.
    HintLabel->SetText(
        InputWording::ForInputInUse(Hints[std::uniform_int_distribution<size_t>(0, Hints.size() - 1)(generator)]));
}

void LoadingWidgetUI::RotateWidget() { TransformToRotate->Rotate(Euler(0, 0, SpinnerStepDegrees)); }

void LoadingWidgetUI::OnUpdate() {
    // At an interval of 0.1, a frame of 0.35 s still turns the widget one step, as missed steps
    // are not made up.
    if (Time::Real() <= lastRotateTime + TimeBetweenRotation) return;
    RotateWidget();
    lastRotateTime = Time::Real();
}

Ref<LoadingScreenUI> LoadingScreenUI::Instance() { return loadingScreenInstance; }

void LoadingScreenUI::OnCreated() {
    loadingScreenInstance = this;
    Scenes::KeepAcrossScenes(GetObject());
}

void LoadingScreenUI::OnStarted() {
    Time::SetScale(0);
    if (GameController::Instance()) ScreenScaler::ScaleScreen(GetObject());
}

void LoadingScreenUI::OnUpdate() {
    const Ref<IScenarioLoader> loader = Port<IScenarioLoader>::Get();
    // No registered loader counts as not busy.
    const bool isLoaderBusy = loader && loader->IsLoading();
    if (!isLoaderBusy && EngineKVO::LoadedAndReady()) Destroy(GetObject());
    LoadingWidget->GetObject().SetActive(EngineKVO::IsLoading());
}
