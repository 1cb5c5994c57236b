/*
 * Polls the keyboard each frame and passes a press to the current screen. The checks run from
 * general to particular: a key pressed, a game ready with a local player, no typing, and a screen
 * that is not fading. The letter keys then go through a table that pairs each with a screen type
 * and a toggle.
 */
#include "UI/UIHotKeyController.h"

#include "Engine/Core/EngineKVO.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/Key.h"
#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/InputField.h"
#include "UI/ScreenBase.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Docked/DockUIHeader.h"
#include "UI/Screens/Fleets/FleetsScreen.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/Log/LogScreen.h"
#include "UI/Screens/Messages/MessagesUI.h"
#include "UI/Screens/Property/PropertyScreen.h"
#include "UI/Screens/SectorMap/SectorMapScreen.h"
#include "UI/Screens/Test/GodModeScreen.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"
#include "UI/UI.h"
#include "UI/UIController.h"

namespace {

struct ScreenHotKey {
    Key Code;
    // Held as a function, so the type is looked up when the key is pressed and the table can stay
    // constexpr.
    ScreenType (*Target)();
    void (*Toggle)();
};

constexpr ScreenHotKey ScreenHotKeys[] = {
    {Key::P, ScreenTypeOf<PropertyScreen>, ScreenNavigatorExtensions::TogglePropertyScreen},
    {Key::O, ScreenTypeOf<FleetsScreen>, ScreenNavigatorExtensions::ToggleFleetsScreen},
    {Key::L, ScreenTypeOf<LogScreen>, ScreenNavigatorExtensions::ToggleLogScreen},
    {Key::Period, ScreenTypeOf<SectorMapScreen>, ScreenNavigatorExtensions::ToggleSectorMapScreenWhenPilotting},
    {Key::Comma, ScreenTypeOf<UniverseMapScreen>, DockUIHeader::ToggleUniverseMap},
    {Key::M, ScreenTypeOf<MessagesUI>, ScreenNavigatorExtensions::ToggleMessagesScreen},
    {Key::G, ScreenTypeOf<GodModeScreen>, ScreenNavigatorExtensions::ToggleGodModeScreen},
};

// Without this, a P typed into a text field would also open a screen.
bool IsPlayerTyping() {
    const Ref<SceneObject> selected = EventSystem::GetSelectedObject();
    return selected && selected->GetComponent<InputField>();
}

}  // namespace

DESCRIBE(UIHotKeyController) {}

void UIHotKeyController::OnUpdate() {
    // The readiness test must come before the engine instance is dereferenced.
    if (!Input::WasAnyKeyPressed() || !EngineKVO::LoadedAndReady() || !EngineKVO::Instance()->GetLocalPlayer() ||
        IsPlayerTyping())
        return;
    const Ref<ScreenBase> screen = UI::GetNavigator().GetCurrentScreen();
    if (!screen || screen->GetFadingState() != ScreenFadeState::None) return;
    if (Input::WasKeyPressed(Key::Pause) && screen->ShouldAllowTogglePause()) EngineKVO::Instance()->TogglePause();
    // Pause works on whichever screen allows it, but the letters need the HUD, the god mode screen
    // or a visible dock header.
    if (screen.Is<HudScreen>() || screen.Is<GodModeScreen>() ||
        UIController::Instance()->dockUIHeader->GetObject().IsActive())
        NavigationHotKeyUpdate(*screen);
}

void UIHotKeyController::NavigationHotKeyUpdate(ScreenBase& screen) {
    // The current screen may refuse to be left, so it is asked before the toggle runs, and only
    // for a key that was pressed.
    for (const ScreenHotKey& hotKey : ScreenHotKeys)
        if (Input::WasKeyPressed(hotKey.Code) && screen.RequestNavigationAwayTo(hotKey.Target())) hotKey.Toggle();
}
