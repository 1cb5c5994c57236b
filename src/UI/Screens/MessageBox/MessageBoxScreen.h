/*
 * Declares a message box that is filled by Show and answered through a callback. Both buttons lead
 * to Finish, which stores the result before the callback sees it. The setters for text, icon and
 * buttons can also be used alone to change a box that is already open.
 */
#pragma once

#include "UI/MessageBoxTypes.h"
#include "UI/ScreenBase.h"

class Image;
class Label;
class ScrollView;
class Sprite;
class WidgetRect;

// The pictures of the message box's icons.
class MessageBoxIconSettings : public Component {
    COMPONENT(MessageBoxIconSettings, Component)

public:
    Ref<Sprite> WarningSprite, ErrorSprite, QuestionSprite, OkSprite, InfoSprite;

    // Gives an empty reference for None, as for a picture that was not set.
    Ref<Sprite> GetSprite(MessageBoxIcon icon) const;
};

// The game's one modal notice and question. It dims and locks the screen below, and grows with its text.
class MessageBoxScreen : public ScreenBase {
    COMPONENT(MessageBoxScreen, ScreenBase)

public:
    Ref<ScrollView> TextScrollRect;
    Ref<WidgetRect> AutoSizeTarget;
    float MinHeight = 250, MaxHeight = 600;
    float MinWidth = 635, MaxWidth = 735;
    int MinSizeCharacters = 30, MaxSizeCharacters = 200;
    Ref<MessageBoxIconSettings> IconSettings;
    Ref<Image> IconImage;
    Ref<SceneObject> IconRoot;
    Ref<Button> OkButton, CancelButton;
    Ref<Label> TextLabel, TitleLabel;
    bool CancelDismiss = false;  // the callback sets it to keep the box open

    void Show(const ShowMessageArgs& args, MessageBoxDismissedHandler callback);
    void Ok() { Finish(MessageBoxResult::Ok); }
    void Cancel() { Finish(MessageBoxResult::Cancel); }
    void Finish(MessageBoxResult result);

    MessageBoxResult GetResult() const { return currentResult; }
    const std::string& GetText() const;
    void SetText(const std::string& value);
    MessageBoxIcon GetIcon() const { return icon; }
    void SetIcon(MessageBoxIcon value);
    MessageBoxButtons GetButtons() const { return buttons; }
    void SetButtons(MessageBoxButtons value);
    void AutoSize(const std::string& text);

protected:
    void awake() override;
    void onMadeCurrentPanel(bool navigatedForward) override;
    void onNotCurrentPanel() override;
    // Going back is allowed only when OK is the sole button; a box that offers Cancel has to be
    // answered with a button.
    bool AllowNavigateBack() override { return buttons == MessageBoxButtons::Ok; }

private:
    MessageBoxDismissedHandler dismissed;
    MessageBoxIcon icon = MessageBoxIcon::None;
    MessageBoxButtons buttons = MessageBoxButtons::Ok;
    MessageBoxResult currentResult = MessageBoxResult::None;
    // Set while the box is current and has a screen below it; empty otherwise.
    Ref<ScreenBase> dimmedScreen;
};
