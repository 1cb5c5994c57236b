#include "UI/Screens/Hud/HudQuickMsg.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "Engine/Text/TextFormattingHelper.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/CanvasWalk.h"
#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/LayoutGroup.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Controls/TextControls.h"
#include "UI/ScreenBase.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/Docked/DockUIHeader.h"
#include "UI/UIController.h"

DESCRIBE(HudQuickMsg) {
    schema.Fields(FIELD(FadeInTime), FIELD(FadeOutTime), FIELD(MaxQueuedMessages), REQUIRED(MessageItems),
                  FIELD(ShowTime), FIELD(ShowTimePerCharacter), FIELD(ScreenBottomMargin));
}
DESCRIBE(QuickMsgUI) { schema.Fields(REQUIRED(TextLabel), FIELD(Background)); }

namespace {

// A fade of no length is over at once, rather than a division by zero.
float Progress(float now, float end, float length) {
    return length > 0 ? Clamp01((now - (end - length)) / length) : 1.f;
}

// Whether the flight or docked view is in sight: the root screen, or dialogs over it that leave it showing.
bool SceneInSight() {
    const Ref<ScreenNavigator> navigator = ScreenNavigator::Instance();
    if (!navigator) return true;
    const std::vector<Ref<ScreenBase>>& stack = navigator->GetNavigationStack();
    for (auto screen = stack.rbegin(); screen != stack.rend(); ++screen)
        if (!*screen || !(*screen)->KeepOtherScreensActive) return *screen == navigator->GetRootScreen();
    return true;
}

// Whether a widget lies inside a scrolling list: its rows are the screen's body, which notices may pass over.
bool InScrollingList(const SceneObject& object) {
    for (Ref<SceneObject> parent = object.GetParent(); parent; parent = parent->GetParent())
        if (const Ref<ScrollView> view = parent->GetComponent<ScrollView>();
            view && view->Content && object.IsWithin(view->Content->GetObject()))
            return true;
    return false;
}

// Whether a widget is one that the player could want to see or press: a control, or a panel that stops presses.
bool IsObstacle(const PlacedWidget& widget) {
    if (!widget.TakesRaycasts || widget.Opacity <= 0.05f) return false;
    const SceneObject& object = *widget.Object;
    if (const Ref<PressHandler> handler = object.GetComponent<PressHandler>(); handler && handler->TakesPointers())
        return true;
    return std::ranges::any_of(object.GetComponents<Graphic>(), [](const Ref<Graphic>& graphic) {
        return graphic->IsEnabled() && graphic->IsRaycastTarget();
    });
}

// What notices that hang from a title bar would hide of a widget, in pixels: the lines of a text, or what a control
// draws, but nothing of the rows of a scrolling list or of the list itself, which are the screen's body, nor of the
// panels behind the rest.
std::optional<Rect> DrawnUnderNotices(const PlacedWidget& widget) {
    if (widget.Opacity <= 0.05f) return std::nullopt;
    const SceneObject& object = *widget.Object;
    if (object.GetComponent<ScrollView>() || InScrollingList(object)) return std::nullopt;
    if (const Ref<Label> label = object.GetComponent<Label>()) {
        if (!label->IsEnabled() || label->GetPlainText().empty()) return std::nullopt;
        const Rect drawn = widget.ToScreen.GetBounds(label->MeasureDrawnArea(widget.Area));
        return widget.Clip ? drawn.Intersection(*widget.Clip) : drawn;
    }
    const Ref<Image> image = object.GetComponent<Image>();
    if (!image || !image->IsEnabled()) return std::nullopt;
    for (Ref<SceneObject> part(widget.Object); part && !part->GetComponent<ScreenBase>(); part = part->GetParent())
        if (const Ref<PressHandler> handler = part->GetComponent<PressHandler>(); handler && handler->TakesPointers())
            return widget.GetVisibleRect();
    return std::nullopt;
}

// The title in sight at the top: the current screen's, or that of a screen kept in sight beneath a dialog over it.
Ref<Label> TitleInSight() {
    const Ref<ScreenNavigator> navigator = ScreenNavigator::Instance();
    if (!navigator) return nullptr;
    const std::vector<Ref<ScreenBase>>& stack = navigator->GetNavigationStack();
    for (auto screen = stack.rbegin(); screen != stack.rend() && *screen; ++screen) {
        if (const Ref<ScreenTitle> title = ScreenTitle::FindIn((*screen)->GetObject()))
            if (title->GetObject().IsActive()) return title->GetObject().GetComponent<Label>();
        if (!(*screen)->KeepOtherScreensActive) break;
    }
    return nullptr;
}

// Where the dock header's credits and buttons begin, in pixels from the left: its location gives way while notices
// show.
float HeaderStart(const DockUIHeader& header, float otherwise) {
    const Ref<SceneObject> location =
        header.LocationText ? Ref<SceneObject>(header.LocationText->GetObject()) : Ref<SceneObject>();
    float start = otherwise;
    for (const Ref<SceneObject>& child : header.GetObject().GetChildren())
        if (child->IsActive() && child != location) start = std::min(start, WidgetRect::Of(*child).GetScreenRect().x);
    return start;
}

// The number of characters of a text, each of one or more bytes.
float CharacterCount(const std::string& text) {
    return static_cast<float>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

// The height, in pixels above the foot of the window, under which the screens in sight keep controls or panels between
// the columns `left` and `right`. Only what stands wholly in the lower half counts: what rises above it (a list, a map,
// the screen's own backdrop) is the screen's body, as are the rows of a scrolling list.
float HudQuickMsg::ClearFootHeight(float left, float right) {
    const Ref<ScreenNavigator> navigator = ScreenNavigator::Instance();
    if (!navigator) return 0;
    const float reach = static_cast<float>(Screen::GetHeight()) / 2;
    float clear = 0;
    const std::vector<Ref<ScreenBase>>& stack = navigator->GetNavigationStack();
    for (auto screen = stack.rbegin(); screen != stack.rend() && *screen; ++screen) {
        for (const Ref<Canvas>& canvas : (*screen)->Canvases) {
            if (!canvas || !canvas->GetObject().IsActive()) continue;
            WalkCanvas(*canvas, [&](const PlacedWidget& widget) {
                const Rect area = widget.GetVisibleRect();
                if (area.IsEmpty() || area.GetMax().y > reach || area.GetMax().x <= left || area.x >= right) return;
                if (area.GetMax().y <= clear || !IsObstacle(widget) || InScrollingList(*widget.Object)) return;
                clear = area.GetMax().y;
            });
        }
        if (!(*screen)->KeepOtherScreensActive) break;
    }
    return clear;
}

// What notices hanging below a title bar would hide on the screens in sight, in pixels: the texts and controls drawn
// under the bar.
std::vector<Rect> HudQuickMsg::WidgetsUnderBar(const SceneObject& titleBar, const Rect& barArea) {
    std::vector<Rect> widgets;
    const Ref<ScreenNavigator> navigator = ScreenNavigator::Instance();
    if (!navigator) return widgets;
    const std::vector<Ref<ScreenBase>>& stack = navigator->GetNavigationStack();
    for (auto screen = stack.rbegin(); screen != stack.rend() && *screen; ++screen) {
        for (const Ref<Canvas>& canvas : (*screen)->Canvases) {
            if (!canvas || !canvas->GetObject().IsActive()) continue;
            WalkCanvas(*canvas, [&](const PlacedWidget& widget) {
                if (widget.Object == &titleBar || widget.Object->IsWithin(titleBar)) return;
                const std::optional<Rect> drawn = DrawnUnderNotices(widget);
                if (drawn && !drawn->IsEmpty() && drawn->y < barArea.y) widgets.push_back(*drawn);
            });
        }
        if (!(*screen)->KeepOtherScreensActive) break;
    }
    return widgets;
}

void HudQuickMsg::AddMessage(const std::string& message, float waitTime,
                             std::shared_ptr<DocKMenuRequestData> dockMenuRequestData) {
    QuickMsg quick{std::move(dockMenuRequestData), message};
    if (waitTime > 0) {
        delayedMsgs.push_back({std::move(quick), Time::Real() + waitTime});
    } else if (static_cast<int>(messageQueue.size()) < MaxQueuedMessages) {
        messageQueue.push_back(std::move(quick));
    } else {
        Log::Warning("Ignoring message. Queue full: \"{0}\"", message);
    }
}

void HudQuickMsg::AddChangeInCreditsMessage(int changeInCredits) {
    if (changeInCredits == 0) return;
    const std::int64_t magnitude = std::abs(static_cast<std::int64_t>(changeInCredits));
    AddMessage(Format("{0} Credit{1} {2}", TextFormattingHelper::FormatCredits(magnitude), magnitude == 1 ? "" : "s",
                      changeInCredits > 0 ? "Added" : "Removed"));
}

void HudQuickMsg::Show(const std::string& text, float delay) { AddMessage(text, delay); }

void HudQuickMsg::ShowCreditsChange(int change) { AddChangeInCreditsMessage(change); }

void HudQuickMsg::Clear() { ClearMessages(); }

void HudQuickMsg::SetShown(bool shown) { GetObject().SetActive(shown); }

void HudQuickMsg::ClearMessages() {
    shownMessages.clear();
    messageQueue.clear();
    ResetRows();
}

void HudQuickMsg::ResetRows() {
    itemPool.clear();
    for (const Ref<QuickMsgUI>& row : MessageItems) {
        if (!row) continue;
        row->GetObject().SetActive(false);
        itemPool.push_back(row);
    }
}

// Hidden, the notices give the title and the header back what they took of them.
void HudQuickMsg::OnDisabled() {
    LetTitleGiveWay({});
    NarrowTitle({}, 0);
}

void HudQuickMsg::OnStarted() {
    sceneTopMargin = WidgetRect::Of(*this).GetMargin().y;
    sceneWidth = WidgetRect::Of(*this).GetWidth();
    ResetRows();
}

HudQuickMsg::Columns HudQuickMsg::ClearColumns(float centre, float width, const std::vector<Rect>& panels,
                                               float spacing) {
    float left = -std::numeric_limits<float>::infinity(), right = std::numeric_limits<float>::infinity();
    for (const Rect& panel : panels) {
        if (panel.IsEmpty()) continue;
        if (panel.x + panel.width / 2 < centre)
            left = std::max(left, panel.GetMax().x + spacing);
        else
            right = std::min(right, panel.x - spacing);
    }
    const float clear = std::max(0.f, std::min(width, right - left));
    return {std::clamp(centre, left + clear / 2, std::max(left + clear / 2, right - clear / 2)), clear};
}

// Over the flight and docked views the notices sit under the header, centred where the side panels leave room and
// otherwise moved across and narrowed to the columns between them. A screen of its own puts its tabs and headings
// there, so over one they stand in its title bar; over one without, near its foot, just above the lowest buttons and
// panels below them: the screen's foot bar, the map's selection panel, a menu opened from it.
void HudQuickMsg::PlaceRows() {
    const bool overScene = SceneInSight();
    WidgetRect& rect = WidgetRect::Of(*this);
    const Vector4 margin = rect.GetMargin();
    const Ref<Canvas> canvas = rect.GetRootCanvas();
    const float scale = canvas ? std::max(canvas->GetRootScaleFactor(), 0.01f) : 1.f;
    if (overScene) {
        if (!placedOverScene) {
            placedOverScene = true;
            rect.SetAnchor(Anchor::Top);
            rect.SetMargin({margin.x, sceneTopMargin, margin.z, 0});
        }
        KeepClearOfSidePanels(rect, scale);
        LetTitleGiveWay({});
        NarrowTitle({}, 0);
        return;
    }
    TitleBarPlace place;
    const bool inTitleBar = PlaceInTitleBar(place);
    LetTitleGiveWay(place.CoveredTitle);
    NarrowTitle(place.NarrowedTitle, place.TitleGivesUp);
    if (inTitleBar) return;
    if (!placedOverScene && shownMessages.empty()) return;
    const Rect column = rect.GetScreenRect();
    const float bottom = ScreenBottomMargin + ClearFootHeight(column.x, column.x + column.width) / scale;
    if (!placedOverScene && rect.GetAnchorMin().y == 0 && margin.w == bottom) return;
    placedOverScene = false;
    rect.SetAnchor(Anchor::Bottom);
    rect.SetMargin({0, 0, 0, bottom});
    rect.SetWidth(sceneWidth);
}

// Over a screen with a title the notices stand in its title bar, between the back button and the dock header, and
// beside the title where there is room. Where there is not, as on a 4:3 screen, they stand at the bar's right-hand end
// and the title makes itself narrower for the moment that they show, keeping room enough to say which screen this is;
// only in a bar too short for both do they stand over its end while it fades. More rows than the bar holds hang from
// it, the column growing down over the screen. False over a screen without a title and over one too narrow for a
// notice.
bool HudQuickMsg::PlaceInTitleBar(TitleBarPlace& place) {
    // In canvas units. A title beside notices keeps at least TitleKeeps of its room, and the notices' column there is
    // at least NarrowestBesideTitle wide.
    constexpr float Gap = 12, NarrowestColumn = 200, GapUnderBar = 12, OneLineRow = 32, TitleKeeps = 160,
                    NarrowestBesideTitle = 120, MostLines = 2, GridStep = 8;
    const Ref<Label> title = TitleInSight();
    const Ref<SceneObject> parent = GetObject().GetParent();
    if (!title || !parent || !title->GetObject().GetParent() || MessageItems.empty() || !MessageItems.front())
        return false;
    WidgetRect& rect = WidgetRect::Of(*this);
    const Ref<Canvas> canvas = rect.GetRootCanvas();
    const float scale = canvas ? std::max(canvas->GetRootScaleFactor(), 0.01f) : 1.f;
    const Rect bar = WidgetRect::Of(*title->GetObject().GetParent()).GetScreenRect();
    const Rect area = WidgetRect::Of(*parent).GetScreenRect();
    if (bar.IsEmpty() || area.IsEmpty()) return false;

    float left = bar.x;
    if (const Ref<ScreenNavigator> navigator = ScreenNavigator::Instance();
        navigator && navigator->BackButton && navigator->BackButton->GetObject().IsActive())
        left = std::max(left, WidgetRect::Of(*navigator->BackButton).GetScreenRect().GetMax().x);
    left += Gap * scale;
    const Ref<UIController> ui = UIController::Instance();
    const Ref<DockUIHeader> header =
        ui && ui->dockUIHeader && ui->dockUIHeader->GetObject().IsActive() ? ui->dockUIHeader : Ref<DockUIHeader>();
    const float rightEnd = (header ? HeaderStart(*header, bar.GetMax().x) : bar.GetMax().x) - Gap * scale;
    if (std::min(sceneWidth, NarrowestColumn) * scale > rightEnd - left) return false;
    // As wide as the widest notice shown, so that it can stand beside the title.
    float widest = NarrowestColumn;
    for (const MessageInfo& shown : shownMessages)
        if (shown.ItemUI) widest = std::max(widest, WidgetRect::Of(*shown.ItemUI).MeasureWidth());
    const Rect titleArea = WidgetRect::Of(*title).GetScreenRect();
    // Where the title ends in the room that it has of its own, whatever the notices take of it now.
    const Ref<ScreenTitle> fitted = title->GetComponent<ScreenTitle>();
    // Only the current screen's title fits itself to its room: one beneath a dialog keeps the room it had.
    const Ref<ScreenBase> titled = title->GetComponentInParent<ScreenBase>();
    const bool narrowable = fitted && titled && titled->IsCurrentScreen();
    const float titleOwnRoom = fitted && fitted->GetOwnRoom() > 0 ? fitted->GetOwnRoom() * scale : titleArea.width;
    const float titleWidth = std::min(titleOwnRoom, (fitted ? fitted->MeasureWholeWidth() * scale
                                                            : title->MeasureText(title->GetPlainText()) * scale));
    const float titleEnd = std::max(left, titleArea.x + titleWidth + Gap * scale);

    const Ref<LayoutGroup> column = GetComponent<LayoutGroup>();
    const float spacing = (column ? column->Spacing : 0) * scale;
    const float room = bar.height + GapUnderBar * scale;
    // A notice there takes at most two lines where a layout beside the title allows: a column narrow enough to wrap one
    // a third time, as beside a long title on a small screen, would have it stand taller than the bar, from the
    // window's top edge down over the screen. One too long for two lines even across the whole bar may take as many as
    // it does there; only where no layout beside the title holds it so does it take more, rather than hide the title.
    bool fewLines = true;
    const float widestColumn = std::min(sceneWidth, (rightEnd - left) / scale);
    std::vector<float> mostLines;
    for (const MessageInfo& shown : shownMessages)
        mostLines.push_back(shown.ItemUI ? std::max(MostLines, std::round(shown.ItemUI->MeasureLines(widestColumn)))
                                         : 0);
    const auto takesFewLines = [&](float columnWidth) {
        if (!fewLines) return true;
        for (std::size_t index = 0; index < shownMessages.size(); ++index)
            if (const Ref<QuickMsgUI>& row = shownMessages[index].ItemUI;
                row && row->MeasureLines(columnWidth / scale) > mostLines[index] + 0.5f)
                return false;
        return true;
    };
    // Rows too many or too tall for the bar hang from it over the screen: beside the title they may do so only over
    // nothing that they would hide, as two notices each wrapped in a narrow column hung over the toggle under the
    // market's bar.
    const auto stackHeight = [&](float columnWidth) {
        float height = 0;
        for (const MessageInfo& shown : shownMessages)
            if (shown.ItemUI) height += WidgetRect::Of(*shown.ItemUI).MeasureHeight(columnWidth / scale) * scale;
        return height + static_cast<float>(std::max<std::size_t>(shownMessages.size(), 1) - 1) * spacing;
    };
    std::optional<std::vector<Rect>> underBar;  // looked for only when a column hangs
    const auto hidesNothing = [&](float centre, float columnWidth) {
        const float stack = stackHeight(columnWidth);
        if (stack <= room + 0.5f) return true;
        if (!underBar) underBar = WidgetsUnderBar(*title->GetObject().GetParent(), bar);
        const float top = bar.GetMax().y - std::max(0.f, (bar.height - stack) / 2);
        const Rect hanging{centre - columnWidth / 2, top - stack, columnWidth, std::max(0.f, bar.y - (top - stack))};
        // Over no more than a grid step of a text's end or of a control's edge they hide nothing that matters.
        return std::ranges::none_of(*underBar, [&](const Rect& widget) {
            const Rect hidden = widget.Intersection(hanging);
            return hidden.width > GridStep * scale && hidden.height > GridStep * scale;
        });
    };
    const auto fitsBesideTitle = [&](float columnWidth) {
        if (columnWidth < NarrowestBesideTitle * scale || !takesFewLines(columnWidth) ||
            !hidesNothing(rightEnd - columnWidth / 2, columnWidth))
            return false;
        return std::ranges::all_of(shownMessages, [&](const MessageInfo& shown) {
            return !shown.ItemUI || WidgetRect::Of(*shown.ItemUI).MeasureHeight(columnWidth / scale) * scale <= room;
        });
    };
    // Beside the title's whole width, or beside a title that keeps the least room it needs, the column as wide as is
    // left there where every notice shown still fits the bar's height at that width.
    struct Layout {
        float Right = 0, Width = 0, BesideKept = 0;
        bool BesideTitle = false, NarrowsTitle = false;
    };
    // A narrowed title keeps at first the room in which it stands whole on two lines, the notices taking more lines in
    // what is left; only where they do not fit there does it keep less, down to TitleKeeps.
    const float titleWhole = std::max(TitleKeeps, fitted ? fitted->MeasureWholeBesideNotices() : 0.f);
    const auto layOut = [&](float titleKeeps) {
        Layout layout;
        layout.Right = rightEnd;
        layout.Width = std::min({widest, sceneWidth, (layout.Right - left) / scale}) * scale;
        layout.BesideTitle = layout.Right - titleEnd >= layout.Width && takesFewLines(layout.Width) &&
                             hidesNothing((titleEnd + layout.Right) / 2, layout.Width);
        layout.BesideKept =
            layout.Right - std::max(left, titleArea.x + std::min(titleWidth, titleKeeps * scale) + Gap * scale);
        layout.NarrowsTitle =
            !layout.BesideTitle && narrowable && fitsBesideTitle(std::min(layout.Width, layout.BesideKept));
        if (layout.NarrowsTitle) layout.Width = std::min(layout.Width, layout.BesideKept);
        return layout;
    };
    const auto fits = [](const Layout& layout) { return layout.BesideTitle || layout.NarrowsTitle; };
    // A title that need not wrap for them keeps one line, a little smaller, where the notices fit what is left.
    const float titleOneLine = std::max(titleWhole, fitted ? fitted->MeasureOneLineBesideNotices() : 0.f);
    Layout layout;
    for (const bool few : {true, false}) {
        fewLines = few;
        layout = layOut(titleOneLine);
        for (const float titleKeeps : {titleWhole, TitleKeeps}) {
            if (fits(layout)) break;
            layout = layOut(titleKeeps);
            if (fits(layout)) break;
        }
        if (fits(layout)) break;
    }
    fewLines = true;
    // Where they fit nowhere beside it, they stand over the title's end.
    const float right = layout.Right, width = layout.Width;
    const bool besideTitle = layout.BesideTitle, narrowsTitle = layout.NarrowsTitle;
    const float centre = besideTitle ? (titleEnd + right) / 2 : right - width / 2;
    // The tallest row shown, or one line of text in its frame while none is.
    const auto tallestRow = [&] {
        float tallest = OneLineRow * scale;
        for (const MessageInfo& shown : shownMessages)
            if (shown.ItemUI) tallest = std::max(tallest, WidgetRect::Of(*shown.ItemUI).GetScreenRect().height);
        return tallest;
    };
    const float row = tallestRow();
    const int rows = std::max(1, static_cast<int>(shownMessages.size()));
    const float height = static_cast<float>(rows) * row + static_cast<float>(rows - 1) * spacing;
    const float top = bar.GetMax().y - std::max(0.f, (bar.height - height) / 2);

    const Vector4 margin((centre - (area.x + area.width / 2)) / scale, (area.GetMax().y - top) / scale,
                         -(centre - (area.x + area.width / 2)) / scale, 0);
    placedOverScene = false;
    if (rect.GetAnchorMin().y != 1) rect.SetAnchor(Anchor::Top);
    const Vector4 moved = rect.GetMargin() - margin;
    if (std::max({std::abs(moved.x), std::abs(moved.y), std::abs(moved.z), std::abs(moved.w)}) >= 0.5f)
        rect.SetMargin(margin);
    if (std::abs(rect.GetWidth() - width / scale) >= 0.5f) rect.SetWidth(width / scale);
    if (besideTitle || shownMessages.empty()) return true;
    if (narrowsTitle) {
        place.NarrowedTitle = fitted;
        // What the column and the gap before it take of the right-hand end of the title's own room.
        place.TitleGivesUp = std::max(0.f, titleArea.x + titleOwnRoom - (right - width - Gap * scale)) / scale;
    } else {
        place.CoveredTitle = title;
    }
    return true;
}

// A title that notices stand over fades for the moment that they show, so that the two texts do not run into each
// other; it comes back as they go.
void HudQuickMsg::LetTitleGiveWay(const Ref<Label>& title) {
    constexpr float FadedAlpha = 0.12f;
    if (title == fadedTitle) return;
    if (fadedTitle) fadedTitle->SetColour(fadedTitleColour);
    fadedTitle = title;
    if (!title) return;
    fadedTitleColour = title->GetColour();
    Colour faded = fadedTitleColour;
    faded.a *= FadedAlpha;
    title->SetColour(faded);
}

// A title beside notices gives them the end of its room for the moment that they show, and takes it back as they go.
void HudQuickMsg::NarrowTitle(const Ref<ScreenTitle>& title, float units) {
    if (narrowedTitle && narrowedTitle != title) narrowedTitle->SetRoomForNotices(0);
    narrowedTitle = title;
    if (!title) return;
    // Moved less than a pixel's worth, the title keeps the room that it has, rather than fitting itself anew.
    if (std::abs(title->GetRoomForNotices() - units) >= 1) title->SetRoomForNotices(units);
}

std::vector<Rect> HudQuickMsg::GetSidePanelRects() const {
    std::vector<Rect> panels;
    for (const Ref<SceneObject>& panel : SidePanels)
        if (panel && panel->IsActive()) panels.push_back(WidgetRect::Of(*panel).GetScreenRect());
    return panels;
}

bool HudQuickMsg::KeepBetween(WidgetRect& column, std::optional<float> width, const std::vector<Rect>& panels,
                              float spacing) {
    const Ref<Canvas> canvas = column.GetRootCanvas();
    const float scale = canvas ? std::max(canvas->GetRootScaleFactor(), 0.01f) : 1.f;
    const Vector4 margin = column.GetMargin();
    const float shift = (margin.x - margin.z) / 2;  // canvas units right of the middle
    const Rect placed = column.GetScreenRect();
    const float centre = placed.x + placed.width / 2 - shift * scale;
    const float wanted = width.value_or(placed.width / scale);
    const Columns columns = ClearColumns(centre, wanted * scale, panels, spacing * scale);
    const bool fits = width || columns.Width / scale > wanted - 0.5f;
    const float wantedShift = fits ? (columns.Centre - centre) / scale : 0;
    if (std::abs(wantedShift - shift) >= 0.5f) column.SetMargin({wantedShift, margin.y, -wantedShift, margin.w});
    if (width && std::abs(columns.Width / scale - column.GetWidth()) >= 0.5f) column.SetWidth(columns.Width / scale);
    return fits;
}

HudQuickMsg::Room HudQuickMsg::FindRoom(float centre, float top, float width,
                                        const std::function<float(float)>& heightAt, const std::vector<Rect>& panels,
                                        float left, float right, float spacing, float minWidth) {
    // The sides of the room, as panels just beyond them that reach from the top of the screen to its foot.
    constexpr float Reach = 1e9f;
    const std::vector<Rect> sides{{left - spacing - 1, -Reach, 1, 2 * Reach}, {right + spacing, -Reach, 1, 2 * Reach}};
    const float widest = std::max(0.f, std::min(width, right - left));
    Room room{top, {centre, widest}};
    for (std::size_t step = 0; step <= panels.size(); ++step) {
        // Narrower, the rows take more lines and may reach down to further panels: narrow again until they fit.
        std::vector<Rect> across;
        Columns place{centre, widest};
        bool middleTaken = false;  // by a panel across the middle, which they pass below rather than squeeze beside
        for (int pass = 0; pass < 8 && !middleTaken; ++pass) {
            const float bottom = room.Top - heightAt(place.Width);
            across = sides;
            for (const Rect& panel : panels)
                if (!panel.IsEmpty() && panel.y < room.Top + spacing && panel.GetMax().y > bottom - spacing)
                    across.push_back(panel);
            middleTaken = std::any_of(across.begin() + static_cast<std::ptrdiff_t>(sides.size()), across.end(),
                                      [&](const Rect& panel) { return panel.x < centre && centre < panel.GetMax().x; });
            const Columns next = ClearColumns(centre, width, across, spacing);
            const bool settled =
                std::abs(next.Width - place.Width) < 0.5f && std::abs(next.Centre - place.Centre) < 0.5f;
            place = next;
            if (settled) break;
        }
        room.Place = place;
        if (!middleTaken && place.Width >= std::min(minWidth, width) - 0.5f) return room;
        float below = -Reach;
        for (std::size_t index = sides.size(); index < across.size(); ++index) below = std::max(below, across[index].y);
        if (below <= -Reach) return room;
        room.Top = below - spacing;
    }
    return room;
}

// Over the flight view the notices hang from their own place under the header; the panels there stay put, and the
// notices pass beside or below those that show.
void HudQuickMsg::KeepClearOfSidePanels(WidgetRect& column, float scale) {
    const Ref<SceneObject> parent = GetObject().GetParent();
    if (!parent) return;
    const Rect area = WidgetRect::Of(*parent).GetScreenRect();
    const float centre = area.x + area.width / 2;
    const float spacing = SidePanelSpacing * scale;
    const Room room = FindRoom(
        centre, area.GetMax().y - sceneTopMargin * scale, sceneWidth * scale,
        [&](float width) { return column.MeasureHeight(width / scale) * scale; }, GetSidePanelRects(), area.x + spacing,
        area.GetMax().x - spacing, spacing, SceneMinWidth * scale);
    const float shift = (room.Place.Centre - centre) / scale;
    const Vector4 margin = column.GetMargin();
    const Vector4 wanted{shift, (area.GetMax().y - room.Top) / scale, -shift, margin.w};
    const Vector4 moved = wanted - margin;
    if (std::max({std::abs(moved.x), std::abs(moved.y), std::abs(moved.z)}) >= 0.5f) column.SetMargin(wanted);
    if (std::abs(column.GetWidth() - room.Place.Width / scale) >= 0.5f) column.SetWidth(room.Place.Width / scale);
}

void HudQuickMsg::CheckMessageQueue(float now) {
    if (messageQueue.empty() || shownMessages.size() >= MessageItems.size() || itemPool.empty()) return;
    const Ref<QuickMsgUI> row = itemPool.front();
    itemPool.pop_front();
    // The newest notice stands last, below the others, whichever row it was given.
    row->GetObject().SetSiblingIndex(std::numeric_limits<int>::max());
    row->GetObject().SetActive(true);
    row->SetMessage(messageQueue.front());
    row->Refresh();
    row->SetAlpha(0);
    shownMessages.push_back({ShowMessageState::FadeIn, messageQueue.front().Text, now + FadeInTime, row});
    messageQueue.pop_front();
}

void HudQuickMsg::OnUpdate() {
    const float now = Time::Real();
    for (std::size_t index = 0; index < delayedMsgs.size();) {
        if (delayedMsgs[index].ShowTime < now) {
            messageQueue.push_back(std::move(delayedMsgs[index].Message));
            delayedMsgs.erase(delayedMsgs.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            ++index;
        }
    }
    CheckMessageQueue(now);
    PlaceRows();

    for (std::size_t index = 0; index < shownMessages.size();) {
        MessageInfo& shown = shownMessages[index];
        switch (shown.State) {
            case ShowMessageState::FadeIn:
                if (now > shown.CurExpiryTime) {
                    shown.ItemUI->SetAlpha(1);
                    shown.State = ShowMessageState::Show;
                    shown.CurExpiryTime = now + ShowTime + ShowTimePerCharacter * CharacterCount(shown.Message);
                } else {
                    shown.ItemUI->SetAlpha(Progress(now, shown.CurExpiryTime, FadeInTime));
                }
                break;
            case ShowMessageState::Show:
                if (now > shown.CurExpiryTime) {
                    shown.State = ShowMessageState::FadeOut;
                    shown.CurExpiryTime = now + FadeOutTime;
                }
                break;
            case ShowMessageState::FadeOut:
                if (now <= shown.CurExpiryTime) {
                    shown.ItemUI->SetAlpha(1 - Progress(now, shown.CurExpiryTime, FadeOutTime));
                    break;
                }
                shown.State = ShowMessageState::None;
                [[fallthrough]];
            case ShowMessageState::None:
                if (shown.ItemUI) {
                    shown.ItemUI->GetObject().SetActive(false);
                    itemPool.push_back(shown.ItemUI);
                }
                shownMessages.erase(shownMessages.begin() + static_cast<std::ptrdiff_t>(index));
                continue;
        }
        ++index;
    }
}

void QuickMsgUI::OnCreated() {
    labelAlpha = TextLabel->GetAlpha();
    if (Background) {
        backgroundAlpha = Background->GetAlpha();
        outlineAlpha = Background->OutlineColour.a;
    }
}

void QuickMsgUI::Refresh() { TextLabel->SetText(message.Text); }

float QuickMsgUI::MeasureLines(float width) const {
    const float line = TextLabel->MeasureHeight(MaxFloat);
    if (line <= 0) return 1;
    const WidgetRect& rect = WidgetRect::Of(*this);
    return 1 + (rect.MeasureHeight(width) - rect.MeasureHeight(MaxFloat)) / line;
}

void QuickMsgUI::SetAlpha(float factor) {
    TextLabel->SetAlpha(labelAlpha * factor);
    if (!Background) return;
    Background->SetAlpha(backgroundAlpha * factor);
    // The edge fades with the box, or an empty frame would stand there while the notice fades in and out.
    Background->OutlineColour.a = outlineAlpha * factor;
}
