#include "UI/Controls/TextControls.h"

#include "Math/Maths.h"
#include "Math/Scalar.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/InputField.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/ScreenBase.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/Docked/DockUIHeader.h"
#include "UI/UI.h"
#include "UI/UIController.h"

DESCRIBE(SliderLabelValue) { schema.Fields(REQUIRED(Label), FIELD(CustomFormat)); }

// Watching the value also catches the changes that code makes without notifying.
void SliderLabelValue::OnLateUpdate() {
    const Slider& slider = *GetComponent<Slider>();
    if (std::exchange(shownValue, slider.GetValue()) == slider.GetValue()) return;
    const std::string style = !Strings::IsBlank(CustomFormat) ? CustomFormat : slider.HasWholeNumbers() ? "N0" : "N1";
    Label->SetText(Format(Strings::Contains(style, "{") ? style : "{0:" + style + "}", slider.GetValue()));
}

DESCRIBE(ClearableInputFIeld) { schema.Fields(REQUIRED(ClearButton)); }

void ClearableInputFIeld::OnCreated() {
    ClearButton->Clicked.Subscribe(*this, [this] { GetComponent<InputField>()->SetText(""); });
}

void ClearableInputFIeld::OnLateUpdate() {
    ClearButton->GetObject().SetActive(!GetComponent<InputField>()->GetText().empty());
}

DESCRIBE(SimpleLabelCycler) { schema.Fields(FIELD(Labels), FIELD(CurIndex)).Actions(ACTION(CycleLabel)); }

void SimpleLabelCycler::OnCreated() {
    for (const Ref<Label>& label : Labels)
        if (label != GetCurrentLabel()) label->GetObject().SetActive(false);
}

Ref<Label> SimpleLabelCycler::GetCurrentLabel() const {
    return CurIndex >= 0 && CurIndex < std::ssize(Labels) ? Labels[CurIndex] : nullptr;
}

void SimpleLabelCycler::CycleLabel(int step) {
    const Ref<Label> previous = GetCurrentLabel();
    CurIndex = Labels.empty() ? 0 : Maths::WrapValue(CurIndex + step, 0, static_cast<int>(Labels.size()));
    if (previous == GetCurrentLabel()) return;
    if (previous) previous->GetObject().SetActive(false);
    GetCurrentLabel()->GetObject().SetActive(true);
}

DESCRIBE(ScreenTitle) {}

namespace {

// How a title fits itself to its room, in canvas units.
constexpr float LargestOfTwoLines = 20, SmallestOfTwoLines = 14, SmallestOfOneLine = 16;
constexpr float OneLineSlack = 0.97f;  // glyphs are measured to the pixel, and the wrap must not break the line
constexpr float WrapSlack = 0.85f;     // a line broken between words is shorter than the room

// Every title that has been active and is not yet destroyed, in the order that they were created.
std::vector<Ref<ScreenTitle>>& KnownTitles() {
    static std::vector<Ref<ScreenTitle>> titles;
    return titles;
}

// Whether a search down from the screen reaches the object: every object between them is switched on.
bool ReachedFrom(const SceneObject& screen, const SceneObject& object) {
    if (&object == &screen) return true;
    if (!object.IsActiveSelf()) return false;
    for (Ref<SceneObject> above = object.GetParent(); above; above = above->GetParent()) {
        if (above.Get() == &screen) return true;
        if (!above->IsActiveSelf()) return false;
    }
    return false;
}

}  // namespace

void ScreenTitle::OnCreated() { KnownTitles().push_back(Ref<ScreenTitle>(*this)); }

void ScreenTitle::OnDestroyed() { std::erase(KnownTitles(), Ref<ScreenTitle>(*this)); }

Ref<ScreenTitle> ScreenTitle::FindIn(const SceneObject& screen) {
    // Only a title whose object has been active is known, and where several are in reach the search says which one
    // comes first: either way the screen is searched as it stands.
    if (!screen.IsActive()) return screen.GetComponentInChildren<ScreenTitle>();
    Ref<ScreenTitle> found;
    for (const Ref<ScreenTitle>& title : KnownTitles()) {
        if (!title || !ReachedFrom(screen, title->GetObject())) continue;
        if (found) return screen.GetComponentInChildren<ScreenTitle>();
        found = title;
    }
    return found;
}

void ScreenTitle::OnLateUpdate() {
    constexpr float Gap = 16;
    const Ref<ScreenBase> screen = GetComponentInParent<ScreenBase>();
    if (!screen || !screen->IsCurrentScreen()) return;
    const auto roomFor = [](const Component& widget) {
        return widget.GetObject().IsActive() ? WidgetRect::Of(widget).GetWidth() + Gap : 0;
    };
    const Vector4 margin(roomFor(*UI::GetNavigator().BackButton), 0,
                         roomFor(*UIController::Instance()->dockUIHeader) + noticesRoom, 0);
    WidgetRect& rect = WidgetRect::Of(*this);
    if (rect.GetMargin() != margin) rect.SetMargin(margin);
    ownRoom = rect.GetWidth() + noticesRoom;
    FitText(rect.GetWidth());
}

float ScreenTitle::MeasureWholeBesideNotices() const {
    const Ref<Label> label = GetComponent<Label>();
    if (!label) return 0;
    const float widthPerSize = label->MeasureText(label->GetPlainText()) / std::max(label->GetFontSize(), 1.f);
    return widthPerSize * std::min(SmallestOfTwoLines, fullSize > 0 ? fullSize : label->GetFontSize()) /
           (2 * WrapSlack);
}

float ScreenTitle::MeasureOneLineBesideNotices() const {
    const Ref<Label> label = GetComponent<Label>();
    if (!label) return 0;
    const float widthPerSize = label->MeasureText(label->GetPlainText()) / std::max(label->GetFontSize(), 1.f);
    // a unit more, so that the size worked out from the room is not a rounding under the smallest
    return widthPerSize * std::min(SmallestOfOneLine, fullSize > 0 ? fullSize : label->GetFontSize()) / OneLineSlack +
           1;
}

float ScreenTitle::MeasureWholeWidth() const {
    const Ref<Label> label = GetComponent<Label>();
    if (!label) return 0;
    const float width = label->MeasureText(label->GetPlainText());
    return fullSize > 0 ? width * fullSize / std::max(label->GetFontSize(), 1.f) : width;
}

// A title too long for its room at its own size first keeps one line at a smaller size, down to a little under the
// size of two lines; one longer still, as a trade names the station and its owner, takes two lines at that size, and a
// smaller one still where two lines need it. Long words break a title where they can, so where two lines of that size
// would still be three, the size comes down until they are two. The title's label wraps; one line fits it by size.
// Beside notices, which stand there only for a moment, it goes no smaller than two lines' smallest size, and its second
// line ends in an ellipsis where the rest does not fit.
void ScreenTitle::FitText(float room) {
    const Ref<Label> label = GetComponent<Label>();
    if (!label || room <= 0) return;
    if (fullSize <= 0) fullSize = label->GetFontSize();
    const bool besideNotices = noticesRoom > 0;
    if (label->GetText() == fittedText && room == fittedRoom && besideNotices == fittedBesideNotices) return;
    fittedText = label->GetText();
    fittedRoom = room;
    fittedBesideNotices = besideNotices;
    const float smallest = besideNotices ? SmallestOfTwoLines : 11;
    const float widthPerSize = label->MeasureText(label->GetPlainText()) / std::max(label->GetFontSize(), 1.f);
    float size = fullSize;
    const float oneLine = room * OneLineSlack / std::max(widthPerSize, 0.01f);
    if (widthPerSize * fullSize > room && oneLine >= SmallestOfOneLine)
        size = oneLine;
    else if (widthPerSize * fullSize > room)
        size = std::clamp(room * 2 * WrapSlack / std::max(widthPerSize, 0.01f), SmallestOfTwoLines, LargestOfTwoLines);
    size = std::min(size, fullSize);
    label->SetFontSize(size);
    const auto lines = [&] { return label->MeasureHeight(room) / label->MeasureHeight(MaxFloat); };
    label->SetMaxLines(0);
    for (; size > smallest && lines() > 2.5f; --size) label->SetFontSize(size - 1);
    if (besideNotices) label->SetMaxLines(2);
}
