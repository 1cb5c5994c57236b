/*
 * Fills, sizes and answers the message box, and dims the screen beneath it while it is up. Show
 * opens the box and stores the callback; a button click then runs Finish, which records the
 * result, calls that callback and closes the box unless the callback asked to keep it.
 * CancelDismiss carries that request between Show, the callback and Finish. The screen that was
 * dimmed is remembered in dimmedScreen, so that leaving the box unlocks that same screen.
 */
#include "UI/Screens/MessageBox/MessageBoxScreen.h"

#include "Engine/Application/GameController.h"
#include "Platform/Rendering/Sprite.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Controls/WidgetExtensions.h"
#include "UI/ScreenNavigator.h"
#include "UI/UI.h"

DESCRIBE(MessageBoxIconSettings) {
    schema.Fields(FIELD(WarningSprite), FIELD(ErrorSprite), FIELD(QuestionSprite), FIELD(OkSprite), FIELD(InfoSprite));
}

DESCRIBE(MessageBoxScreen) {
    schema.Fields(REQUIRED(TextScrollRect), REQUIRED(AutoSizeTarget), FIELD(MinHeight), FIELD(MaxHeight),
                  FIELD(MinWidth), FIELD(MaxWidth), FIELD(MinSizeCharacters), FIELD(MaxSizeCharacters),
                  REQUIRED(IconSettings), REQUIRED(IconImage), REQUIRED(IconRoot), REQUIRED(OkButton),
                  REQUIRED(CancelButton), REQUIRED(TextLabel), FIELD(TitleLabel));
}

Ref<Sprite> MessageBoxIconSettings::GetSprite(MessageBoxIcon icon) const {
    switch (icon) {
        case MessageBoxIcon::Warning: return WarningSprite;
        case MessageBoxIcon::Error: return ErrorSprite;
        case MessageBoxIcon::Ok: return OkSprite;
        case MessageBoxIcon::Question: return QuestionSprite;
        case MessageBoxIcon::Info: return InfoSprite;
        default: return {};
    }
}

void MessageBoxScreen::awake() {
    OkButton->Clicked.Subscribe(*this, &MessageBoxScreen::Ok);
    CancelButton->Clicked.Subscribe(*this, &MessageBoxScreen::Cancel);
}

void MessageBoxScreen::Show(const ShowMessageArgs& args, MessageBoxDismissedHandler callback) {
    currentResult = MessageBoxResult::None;
    CancelDismiss = true;  // keeps the box up when its own callback shows the next message
    AutoSize(args.Text);
    UI::GetNavigator().NavigateToScreen(Ref<ScreenBase>(this));
    dismissed = std::move(callback);
    SetText(args.Text);
    TextLabel->SetAlignment(args.Alignment);
    // The title label is optional in the template, and an empty title hides it.
    if (TitleLabel) {
        TitleLabel->GetObject().SetActive(!args.Title.empty());
        TitleLabel->SetText(args.Title);
    }
    // The same box serves message after message, so a scroll position left by a long text must not
    // carry over.
    ScrollRectExtensions::ResetScrollPosition(*TextScrollRect);
    SetIcon(args.Icon);
    SetButtons(args.Buttons);
}

void MessageBoxScreen::Finish(MessageBoxResult result) {
    currentResult = result;
    // Must be cleared before the callback runs: Show sets it to true, so clearing it later would
    // close a follow-up message.
    CancelDismiss = false;
    if (const MessageBoxDismissedHandler handler = dismissed) handler(*this, result);  // it may replace itself
    if (!CancelDismiss) CloseIfCurrent();
}

const std::string& MessageBoxScreen::GetText() const { return TextLabel->GetText(); }
void MessageBoxScreen::SetText(const std::string& value) { TextLabel->SetText(value); }

void MessageBoxScreen::SetIcon(MessageBoxIcon value) {
    icon = value;
    IconRoot->SetActive(icon != MessageBoxIcon::None);
    // No sprite comes back for None, and the old picture then stays in the image, hidden with its
    // root.
    if (const Ref<Sprite> sprite = IconSettings->GetSprite(icon)) IconImage->SetSprite(sprite);
}

void MessageBoxScreen::SetButtons(MessageBoxButtons value) {
    buttons = value;
    OkButton->GetObject().SetActive(value == MessageBoxButtons::Ok || value == MessageBoxButtons::OkCancel);
    CancelButton->GetObject().SetActive(value == MessageBoxButtons::Cancel || value == MessageBoxButtons::OkCancel);
}

void MessageBoxScreen::AutoSize(const std::string& text) {
    // With the header's defaults, 115 characters lie halfway between 30 and 200, so the fraction
    // is 0.5 and the box becomes 685 wide and 425 high.
    const float fraction = InverseLerp(MinSizeCharacters, MaxSizeCharacters, Strings::Utf16Length(text));
    AutoSizeTarget->SetSize({Lerp(MinWidth, MaxWidth, fraction), Lerp(MinHeight, MaxHeight, fraction)});
}

void MessageBoxScreen::onMadeCurrentPanel(bool) {
    dimmedScreen = GetBackTarget();
    if (!dimmedScreen) return;
    // A fade that is still running would undo the dimming.
    if (dimmedScreen->GetFadingState() == ScreenFadeState::FadeIn) dimmedScreen->SetFadingState(ScreenFadeState::None);
    dimmedScreen->SetCanvasGroupsInteractable(false);
    dimmedScreen->SetCanvasGroupAlpha(GameController::Instance()->FadedScreenAlpha);
}

void MessageBoxScreen::onNotCurrentPanel() {
    // Taking the reference out leaves dimmedScreen empty, so a second call without a new dimming
    // does nothing.
    const Ref<ScreenBase> screen = std::exchange(dimmedScreen, {});
    if (!screen) return;
    screen->SetCanvasGroupsInteractable(true);
    // When the callback opened another screen, that one now covers what only the box did.
    const Ref<ScreenBase> current = UI::GetNavigator().GetCurrentScreen();
    // If the screen below is current again it stays up, and so it does under a screen that keeps
    // others active.
    if (current && current != screen && !current->KeepOtherScreensActive) screen->TryStartFadeOut();
}
