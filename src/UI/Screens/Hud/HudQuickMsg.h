#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "Engine/Player/INotices.h"
#include "Math/Colour.h"
#include "Math/Rect.h"
#include "Platform/Scene/Component.h"

class Label;
class QuickMsgUI;
class ScreenTitle;
struct DocKMenuRequestData;

// The short notices that appear over the game: one queue for the whole game, shown on a few rows that fade in, hold
// for a time that grows with the text, and fade out. It runs on real time, so notices also pass while paused.
class HudQuickMsg : public Component, public INotices {
    COMPONENT(HudQuickMsg, Component)

public:
    struct QuickMsg {
        std::shared_ptr<DocKMenuRequestData> DockMenuRequestData;
        std::string Text;
    };
    struct DelayedMsg {
        QuickMsg Message;
        float ShowTime = 0;  // real time
    };
    enum class ShowMessageState { None = 0, FadeIn = 1, Show = 2, FadeOut = 3 };
    struct MessageInfo {
        ShowMessageState State = ShowMessageState::None;
        std::string Message;
        float CurExpiryTime = 0;  // real time
        Ref<QuickMsgUI> ItemUI;
    };

    float FadeInTime = 0.25f;
    float FadeOutTime = 0.5f;
    int MaxQueuedMessages = 5;
    std::vector<Ref<QuickMsgUI>> MessageItems;
    float ShowTime = 3;
    float ShowTimePerCharacter = 0.05f;
    float ScreenBottomMargin = 12;  // over a screen of its own: above its lowest controls, or its foot
    // The panels of the flight view, such as its target panel, map buttons, autopilot notice and pilot chatter: over
    // the scene the notices find room beside or below those of them that show, and neither cover nor move one. The
    // flight view names them.
    std::vector<Ref<SceneObject>> SidePanels;
    float SidePanelSpacing = 12;  // canvas units
    float SceneMinWidth = 240;    // canvas units: with less room than this beside the panels, the notices stand lower

    // Where the notices' column stands (its centre and width, in screen pixels) when it would stand at `centre`, at
    // most `width` wide, and keep `spacing` from each of the side panels (screen rectangles) left and right of it.
    struct Columns {
        float Centre = 0, Width = 0;
    };
    static Columns ClearColumns(float centre, float width, const std::vector<Rect>& panels, float spacing);
    // Where a column that hangs from `top` at `centre`, at most `width` wide and as high as `heightAt` its width, finds
    // room between `left` and `right` (all in screen pixels, y up): moved across and narrowed to keep `spacing` from
    // the panels that reach into the rows it takes, and where they leave it less than `minWidth`, lower, below the
    // panel among them that ends first, until it does.
    struct Room {
        float Top = 0;
        Columns Place;
    };
    static Room FindRoom(float centre, float top, float width, const std::function<float(float)>& heightAt,
                         const std::vector<Rect>& panels, float left, float right, float spacing, float minWidth);
    // Moves a column that hangs from the top middle across, so that it keeps clear of the given panels (screen
    // rectangles) beside it, and narrows it to fit between them if it is given a width (canvas units) to narrow from.
    // Without one, a column too wide to pass between them stays in the middle, and this answers false.
    static bool KeepBetween(class WidgetRect& column, std::optional<float> width, const std::vector<Rect>& panels,
                            float spacing);
    std::vector<Rect> GetSidePanelRects() const;  // of those that show, in screen pixels

    void AddMessage(const std::string& message, float waitTime = 0,
                    std::shared_ptr<DocKMenuRequestData> dockMenuRequestData = {});
    void AddChangeInCreditsMessage(int changeInCredits);
    void AddInsufficientCreditsMessage() { AddMessage("Insufficient Credits"); }
    void ClearMessages();

    // The engine's notices, in the same queue.
    void Show(const std::string& text, float delay) override;
    void ShowCreditsChange(int change) override;
    void Clear() override;
    void SetShown(bool shown) override;

    int GetMaxShownMessages() const { return static_cast<int>(MessageItems.size()); }
    int GetShownMessageCount() const { return static_cast<int>(shownMessages.size()); }
    int GetQueuedMessageCount() const { return static_cast<int>(messageQueue.size()); }

protected:
    void OnStarted() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    void CheckMessageQueue(float now);
    void ResetRows();
    void PlaceRows();
    // `scale`: the column's canvas units to pixels, which the rows' placing has asked already.
    void KeepClearOfSidePanels(class WidgetRect& column, float scale);
    struct TitleBarPlace {
        Ref<ScreenTitle> NarrowedTitle;  // a title that gives the notices the end of its room
        float TitleGivesUp = 0;          // that much of it, in canvas units
        Ref<Label> CoveredTitle;         // one that they stand over, in a bar too short for both
    };
    bool PlaceInTitleBar(TitleBarPlace& place);
    void LetTitleGiveWay(const Ref<Label>& title);                 // none gives the title back its own colour
    void NarrowTitle(const Ref<ScreenTitle>& title, float units);  // none gives the title back its room
    static float ClearFootHeight(float left, float right);
    static std::vector<Rect> WidgetsUnderBar(const SceneObject& titleBar, const Rect& barArea);

    float sceneTopMargin = 0;  // as laid out, under the header
    float sceneWidth = 0;      // as laid out
    bool placedOverScene = true;
    Ref<Label> fadedTitle;  // the title under the notices while they stand over its end
    Ref<ScreenTitle> narrowedTitle;
    Colour fadedTitleColour;

    std::vector<DelayedMsg> delayedMsgs;
    std::deque<Ref<QuickMsgUI>> itemPool;
    std::deque<QuickMsg> messageQueue;
    std::vector<MessageInfo> shownMessages;
};

// One row of the notices: its text, at an opacity that the queue sets.
class QuickMsgUI : public Component {
    COMPONENT(QuickMsgUI, Component)

public:
    Ref<class Label> TextLabel;
    Ref<class Image> Background;

    void SetMessage(const HudQuickMsg::QuickMsg& message) { this->message = message; }
    const HudQuickMsg::QuickMsg& GetMessage() const { return message; }
    void Refresh();
    float MeasureLines(float width) const;  // that its text takes in a row this wide, in canvas units
    void SetAlpha(float factor);            // of the label's and background's own opacities

protected:
    void OnCreated() override;

private:
    HudQuickMsg::QuickMsg message;
    float labelAlpha = 1;
    float backgroundAlpha = 1;
    float outlineAlpha = 1;
};
