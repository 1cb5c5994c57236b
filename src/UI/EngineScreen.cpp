/*
 * Ties a screen to one engine and gives it access to the docked view. The current engine is the
 * starting value taken in awake; LoadFor sets the engine it was asked for and leaves the object
 * inactive.
 */
#include "UI/EngineScreen.h"

#include "Engine/Core/EngineKVO.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/Format.h"
#include "UI/GameView.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/Docked/DockUI.h"
#include "UI/UI.h"

DESCRIBE(EngineScreen) { schema.Fields(FIELD(ShowDockHeader), FIELD(LegacyPauseWhenShown)); }

Ref<EngineScreen> EngineScreen::LoadFor(EngineKVO& engine, ScreenType type) {
    const Ref<EngineScreen> screen =
        UI::GetNavigator().LoadAndNavigateToScreen({.Type = type, .LoadOnly = true}).As<EngineScreen>();
    if (!screen) throw std::runtime_error(Format("Failed to find {0}", type));
    screen->SetEng(engine);
    screen->GetObject().SetActive(false);
    return screen;
}

// Falls back to the current engine while none is set, so callers must still expect null when
// neither exists.
Ref<EngineKVO> EngineScreen::GetEng() const { return engine ? engine : EngineKVO::Instance(); }

// The docked view is a member of the game view, so the result must not be kept longer than that
// view. It is null without an engine or a game view.
Ref<DockUI> EngineScreen::GetDockUI() const {
    const Ref<GameView> view = GameView::Instance();
    return GetEng() && view ? &view->GetDockUI() : nullptr;
}

void EngineScreen::awake() {
    engine = EngineKVO::Instance();
    if (LegacyPauseWhenShown)
        Log::Error("{0}: \"LegacyPauseWhenShown\" is no longer used. Use PauseWhenShown instead", GetObject());
}
