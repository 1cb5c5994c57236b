/*
 * Small independent helpers for screens: an unread count, a scroll reset, three ways of
 * navigating, and setters for the edges of a rectangle. The components work on widgets assigned to
 * them or found on their own object. The count and the root screen are polled on update, while the
 * buttons act on clicks.
 */
#include "UI/Controls/InterfaceHelpers.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Player/GamePlayer.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/ScreenBase.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"

DESCRIBE(PlayerNewMessagesCountLabelController) { schema.Fields(REQUIRED(Label), FIELD(IncludeParenthesis)); }
DESCRIBE(ResetScrollPositionOnEnable) {}
DESCRIBE(NavigateToRootScreenOnStart) {}
DESCRIBE(NavigateToScreenTypeButton) { schema.Fields(FIELD(ScreenContext), FIELD(ScreenType)); }
DESCRIBE(SceneTargetButton) { schema.Fields(FIELD(TargetScene)); }

// Unread messages

void PlayerNewMessagesCountLabelController::OnCreated() {
    Label->SetEnabled(false);
    RefreshLabel();
}

// Runs on each update, so it touches the label only when the count differs from the last one
// shown. The stored -1 matches no real count, which makes the first refresh go through even for 0.
// A missing engine or player counts as 0 and hides the label.
void PlayerNewMessagesCountLabelController::RefreshLabel() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    const int count = player ? player->GetUnreadMessageCount() : 0;
    if (count == lastUnreadMessageCount) return;
    Label->SetEnabled(count > 0);
    Label->SetText(IncludeParenthesis ? Format("({0})", count) : std::to_string(count));
    lastUnreadMessageCount = count;
}

// Forgetting the count is what brings the label back: it is hidden here, and with the old count
// kept, an unchanged number would make the next refresh return early and leave it hidden.
void PlayerNewMessagesCountLabelController::OnDisabled() {
    lastUnreadMessageCount = -1;
    Label->SetEnabled(false);
}

// Scrolling

void ResetScrollPositionOnEnable::OnEnabled() {
    if (const Ref<ScrollView> view = GetComponent<ScrollView>()) {
        // Movement is stopped before the position is set, or leftover scrolling speed could carry
        // the view away from its start.
        view->StopMovement();
        view->SetHorizontalNormalizedPosition(0);
        // Vertical positions run from 0 at the bottom to 1 at the top, so the start is 1 here but
        // 0 horizontally.
        view->SetVerticalNormalizedPosition(1);
    }
}

// Navigation

void NavigateToRootScreenOnStart::OnCreated() { screen = GetComponent<ScreenBase>(); }

// Tries again on each update until the navigator exists. Once it has handed over the screen, the
// component destroys itself, so it does not force its screen back to the root later.
void NavigateToRootScreenOnStart::OnUpdate() {
    const Ref<ScreenNavigator> navigator = ScreenNavigator::Instance();
    if (!screen || !navigator) return;
    if (navigator->GetRootScreen() == screen) return;
    navigator->NavigateToRootScreen(screen);
    Destroy(*this);
}

void NavigateToScreenTypeButton::OnCreated() {
    hudButton = GetComponent<Button>();
    if (hudButton)
        hudButton->Clicked.Subscribe(*this,
                                     [this] { ScreenNavigatorExtensions::ShowScreenType(ScreenType, ScreenContext); });
}

void SceneTargetButton::OnCreated() {
    if (const Ref<Button> button = GetComponent<Button>()) {
        button->Clicked.Subscribe(*this, [this] {
            // An empty scene name makes the button do nothing.
            if (!TargetScene.empty()) Scenes::Load(TargetScene);
        });
    }
}

// Edges

namespace RectTransformExtensiosn {

namespace {

// The margin is read and written as a whole, so the other three edges are carried over. The index
// order is left, top, right, bottom: setting edge 1 of (1, 2, 3, 4) to 8 gives (1, 8, 3, 4).
void SetEdge(WidgetRect& rect, int edge, float value) {
    Vector4 margin = rect.GetMargin();
    margin[edge] = value;
    rect.SetMargin(margin);
}

}  // namespace

void SetLeft(WidgetRect& rect, float left) { SetEdge(rect, 0, left); }
void SetTop(WidgetRect& rect, float top) { SetEdge(rect, 1, top); }
void SetRight(WidgetRect& rect, float right) { SetEdge(rect, 2, right); }
void SetBottom(WidgetRect& rect, float bottom) { SetEdge(rect, 3, bottom); }

}  // namespace RectTransformExtensiosn
