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

template <class T>
void SetUpAndRefresh(T& screen, const std::type_identity_t<Setup<T>>& setup) {
    if (setup) setup(screen);
    screen.Refresh();
}

template <class T>
void Show(const Setup<T>& setup = {}) {
    SetUpAndRefresh(Open<T>(), setup);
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
