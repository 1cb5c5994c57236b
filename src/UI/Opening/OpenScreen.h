#pragma once

#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/UI.h"

// The steps that the screen opening helpers share.
namespace ScreenNavigatorExtensions {

template <class T>
T& ThrowIfScreenNull(Ref<T> screen) {
    if (!screen)
        throw std::runtime_error(
            Format("Screen could not be loaded for request for screen type of {0}", ScreenTypeOf<T>()));
    return *screen;
}

template <class T>
T& Open(ReuseScreenMode reuse = ReuseScreenMode::Any) {
    return ThrowIfScreenNull(UI::GetNavigator().NavigateToScreen<T>(reuse));
}

// Going to a screen of the class that is already lower in the stack closes the screens above it. Each of them is asked
// first, as when the player goes back from it, so that one that holds unsaved work keeps it; then nothing opens now.
// A screen that asks the player a question and is then let go calls goOn (the helper again, with its arguments), so
// the screen the player asked for still opens. A setup action may hold its caller's locals, gone by the answer, so a
// helper given one does not go on.
template <class T>
bool MayOpen(std::function<void()> goOn = {}, ReuseScreenMode reuse = ReuseScreenMode::Any) {
    if (reuse != ReuseScreenMode::Any) return true;
    ScreenNavigator& navigator = UI::GetNavigator();
    const Ref<ScreenBase> loaded = navigator.GetLoadedScreen(ScreenTypeOf<T>());
    return !loaded || navigator.MayNavigateBackTo(*loaded, std::move(goOn));
}

template <class T>
void SetUpAndRefresh(T& screen, const std::type_identity_t<Setup<T>>& setup) {
    if (setup) setup(screen);
    screen.Refresh();
}

template <class T>
void Show(const Setup<T>& setup = {}) {
    if (MayOpen<T>(setup ? std::function<void()>{} : [] { Show<T>(); })) SetUpAndRefresh(Open<T>(), setup);
}

// Closes the current screen when it is a T, and tells whether it was.
template <class T>
bool TryClose() {
    const bool isCurrent = UI::GetNavigator().IsCurrentScreenA<T>();
    if (isCurrent) UI::GetNavigator().GetCurrentScreen()->NavigateBack();
    return isCurrent;
}

// A screen may be reused, and its earlier opener must not hear of this opening's result.
template <class... Args>
void ReplaceSubscribers(Event<Args...>& event, typename Event<Args...>::Handler handler = {}) {
    event.Clear();
    if (handler) event.Subscribe(std::move(handler));
}

}  // namespace ScreenNavigatorExtensions
