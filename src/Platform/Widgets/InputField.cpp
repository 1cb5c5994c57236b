/*
 * Edits one line of UTF-8 text through two byte offsets, the caret and the other end of the
 * selection, which meet when nothing is selected. While the field is focused, OnUpdate passes the
 * frame's input events to the key handlers, and each edit they make goes through ReplaceSelection,
 * which filters, limits and checks it. Text set by code takes the shorter way through
 * SetTextWithoutNotify. Both ways end in ShowText and ShowCaret, which bring the label, the
 * placeholder and the caret graphic in line with the text and the offsets.
 */
#include "Platform/Widgets/InputField.h"

#include <algorithm>

#include "Platform/Input/InputDevices.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/Label.h"

namespace {

constexpr float CaretWidth = 2;
constexpr float CaretBlinkPeriod = 1;
constexpr float SelectionAlpha = 0.3f;

// UTF-8 marks the later bytes of a character as 10xxxxxx, which the mask reduces to 0x80. In "é"
// (C3 A9), offset 1 is inside. The end of the text counts as a boundary, which stops the loop in
// NextCharacter.
bool IsInsideCharacter(const std::string& text, std::size_t offset) {
    return offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80;
}

std::size_t NextCharacter(const std::string& text, std::size_t offset) {
    if (offset < text.size()) ++offset;
    while (IsInsideCharacter(text, offset)) ++offset;
    return offset;
}

std::size_t PreviousCharacter(const std::string& text, std::size_t offset) {
    if (offset > 0) --offset;
    while (offset > 0 && IsInsideCharacter(text, offset)) --offset;
    return offset;
}

// Line breaks and tabs go too, so pasting "a", a line break and "b" inserts "ab" and the text
// stays on one line.
std::string WithoutControlCharacters(std::string_view text) {
    std::u32string characters = Strings::Decode(text);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
    return Strings::Encode(characters);
}

}  // namespace

DESCRIBE(InputField) {
    schema.Fields(FIELD(Text), FIELD(ContentType), FIELD(CharacterLimit), REQUIRED(TextLabel), FIELD(Placeholder),
                  REQUIRED(Caret), FIELD(OnValueChanged));
}

void InputField::SetText(std::string_view value) {
    // The old text is compared with what was stored, not with the value, because the value may
    // have been cut to the limit.
    const std::string previous = Text;
    SetTextWithoutNotify(value);
    if (Text != previous) NotifyChanged();
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    // Only the length is enforced here; ContentType and the control character filter apply to
    // typed and pasted text.
    std::string text = CharacterLimit > 0 ? Strings::Truncate(value, CharacterLimit) : std::string(value);
    if (text == Text) return;
    Text = std::move(text);
    // The old offsets may lie past the end of the new text, where substr in ReplaceSelection would
    // throw.
    MoveCaret(Text.size(), false);
    ShowText();
}

int InputField::GetLength() const { return Strings::Utf16Length(Text); }

void InputField::Focus() {
    EventSystem::SetSelectedObject(GetObject());
    SelectAll();
}

void InputField::Resume() {
    if (isFocused) return;
    // OnSelect selects the whole text, so both offsets are saved first and put back afterwards.
    // Extending in MoveCaret leaves the restored selection start alone.
    const std::size_t keptCaret = caret, keptSelectionStart = selectionStart;
    EventSystem::SetSelectedObject(GetObject());
    selectionStart = keptSelectionStart;
    MoveCaret(keptCaret, true);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!IsOperatedBy(event)) return;
    // Read before the base class handles the press: only a field that already had focus moves its
    // caret, so a press that brings focus leaves the selection made by OnSelect.
    const bool hadFocus = isFocused;
    Selectable::OnPointerDown(event);
    if (hadFocus) MoveCaret(FindCaretAt(event.Position), Input::IsShiftHeld());
}

void InputField::OnDrag(const PointerEvent& event) {
    if (!isFocused) return;
    // Both ends are found anew on each drag event, so the selection does not depend on earlier
    // events.
    selectionStart = FindCaretAt(event.PressPosition);
    MoveCaret(FindCaretAt(event.Position), true);
}

void InputField::OnSelect() {
    isFocused = true;
    focusFrame = Time::Frame();
    SelectAll();
    InputDevices::SetTextEntryActive(true);
}

void InputField::OnDeselect(const PointerEvent*) {
    LoseFocus();
    // Listeners run after the focus is gone and get a copy, which stays the same if one of them
    // sets the text.
    EditEnded(std::string(Text));
}

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    // Without focus the selected object may be another one, so it is left alone.
    if (!isFocused) return;
    LoseFocus();
    EventSystem::SetSelectedObject({});
}

void InputField::LoseFocus() {
    isFocused = false;
    InputDevices::SetTextEntryActive(false);
    ShowCaret();
}

void InputField::OnUpdate() {
    if (!isFocused || Time::Frame() == focusFrame) return;  // the key that opened the field is not for it
    if (!CanInteract() || !Canvas::IsShowing(GetObject())) return EventSystem::SetSelectedObject({});
    for (const InputEvent& event : Input::GetEvents()) {
        // Return or Escape can end the editing halfway through the frame's events; the rest are
        // then not for this field.
        if (!isFocused) break;
        if (const auto* typed = std::get_if<TextInput>(&event)) ReplaceSelection(typed->Text);
        if (const auto* key = std::get_if<KeyInput>(&event); key && key->IsDown)
            Input::IsControlHeld() ? HandleShortcut(key->Code) : HandleKey(key->Code);
    }
    ShowCaret();
}

void InputField::HandleKey(Key key) {
    const bool extend = Input::IsShiftHeld();
    switch (key) {
        case Key::LeftArrow: return MoveCaret(PreviousCharacter(Text, caret), extend);
        case Key::RightArrow: return MoveCaret(NextCharacter(Text, caret), extend);
        case Key::Home: return MoveCaret(0, extend);
        case Key::End: return MoveCaret(Text.size(), extend);
        case Key::Backspace: return Erase(PreviousCharacter(Text, caret));
        case Key::Delete: return Erase(NextCharacter(Text, caret));
        case Key::Return:
        case Key::Escape: return EventSystem::SetSelectedObject({});
        default: return;
    }
}

void InputField::HandleShortcut(Key key) {
    // The two names refer to the smaller and larger member themselves, not to copies, so they are
    // used before ReplaceSelection moves the caret. Cutting runs two of the lines below: it
    // copies, then removes.
    const auto [first, last] = std::minmax(caret, selectionStart);
    if (key == Key::C || key == Key::X) InputDevices::SetClipboardText(Text.substr(first, last - first));
    if (key == Key::X) ReplaceSelection({});
    if (key == Key::V) ReplaceSelection(InputDevices::GetClipboardText());
    if (key == Key::A) SelectAll();
}

void InputField::SelectAll() {
    selectionStart = 0;
    MoveCaret(Text.size(), true);
}

void InputField::MoveCaret(std::size_t position, bool extendSelection) {
    caret = position;
    if (!extendSelection) selectionStart = position;
    // Restarts the blinking, so that the caret is lit right after each move.
    caretMoveTime = Time::Real();
}

// An existing selection is removed as it is and the other end ignored. Otherwise the character
// beside the caret becomes the selection: in "né" with the caret at 3, Backspace passes 1 and
// bytes 1 and 2 go. At the edge of the text both ends are equal and nothing is removed.
void InputField::Erase(std::size_t otherEnd) {
    if (caret == selectionStart) selectionStart = otherEnd;
    ReplaceSelection({});
}

void InputField::ReplaceSelection(std::string_view typed) {
    const std::string before = Text.substr(0, std::min(caret, selectionStart));
    const std::string after = Text.substr(std::max(caret, selectionStart));
    std::string inserted = WithoutControlCharacters(typed);
    // Only the room beside the kept text is filled: with a limit of 5 and "bc" selected in "abcd",
    // up to 3 units go in. The maximum covers kept text that is already over the limit.
    if (CharacterLimit > 0)
        inserted = Strings::Truncate(inserted, std::max(0, CharacterLimit - Strings::Utf16Length(before + after)));
    const std::string edited = before + inserted + after;
    // Removing is not checked, so text set by code can be erased even where Accepts would refuse
    // it. A refused insertion leaves the text and the selection untouched.
    if (!inserted.empty() && !Accepts(edited)) return;

    // The caret moves even if the text stays equal, as when a selected letter is typed over
    // itself; listeners hear nothing then.
    MoveCaret(before.size() + inserted.size(), false);
    if (std::exchange(Text, edited) == edited) return;
    ShowText();
    NotifyChanged();
}

// Unfinished numbers such as "-", "." or an empty text pass, since the player types them on the
// way to a full one. "-1.5" passes as Decimal but not as Integer, and "1-" as neither.
bool InputField::Accepts(std::string_view text) const {
    if (ContentType == InputContent::Any) return true;
    if (text.starts_with('-')) text.remove_prefix(1);
    return text.find_first_not_of("0123456789.") == text.npos &&
           std::ranges::count(text, '.') <= (ContentType == InputContent::Decimal ? 1 : 0);
}

void InputField::NotifyChanged() {
    // A listener may set the text again; the copy gives both events the same value.
    const std::string text = Text;
    OnValueChanged.Invoke(*this, text);
    ValueChanged(text);
}

float InputField::GetOffsetOf(std::size_t position) const { return TextLabel->MeasureText(Text.substr(0, position)); }

std::size_t InputField::FindCaretAt(Vector2 pixel) const {
    const WidgetRect& rect = TextLabel->GetWidgetRect();
    const float x = rect.ScreenToLocal(pixel).x - rect.GetRect().x;
    std::size_t position = 0;
    // Passes a character while its middle is left of the point; comparing the sum of its edges
    // with 2 * x saves the halving. For one from 10 to 18, x = 15 goes past it and x = 13 stops
    // before it. Points beyond either end give the first or last offset.
    while (position < Text.size() && GetOffsetOf(position) + GetOffsetOf(NextCharacter(Text, position)) < 2 * x)
        position = NextCharacter(Text, position);
    return position;
}

void InputField::ShowText() {
    TextLabel->SetText(Text);
    if (Placeholder) Placeholder->SetEnabled(Text.empty());
    ShowCaret();
}

void InputField::ShowCaret() {
    WidgetRect& label = TextLabel->GetWidgetRect();
    Caret->SetEnabled(isFocused);
    // A field without focus shows its text from the start again.
    if (!isFocused) return label.SetAnchoredPosition({});

    const float x = GetOffsetOf(caret), otherX = GetOffsetOf(selectionStart);
    // Lit for the first half of each period since the last move. A selection does not blink; it
    // uses the same graphic, widened and faint.
    const bool isLit = Repeat(Time::Real() - caretMoveTime, CaretBlinkPeriod) < CaretBlinkPeriod / 2;
    Caret->SetAlpha(caret != selectionStart ? SelectionAlpha : isLit ? 1 : 0);
    Caret->GetWidgetRect().SetAnchoredPosition({std::min(x, otherX), 0});
    Caret->GetWidgetRect().SetWidth(std::max(std::abs(x - otherX), CaretWidth));

    const float window = WidgetRect::Of(*label.GetObject().GetParent()).GetWidth() - CaretWidth;
    // Scrolls the label only as far as needed. With a window of 100, the caret at 250 and the
    // label at 0, the range is -250 to -150, so the label moves to -150 and the caret appears at
    // 100.
    const float keepingCaretInSight = Clamp(label.GetAnchoredPosition().x, -x, window - x);
    // Keeps empty space from opening after the text: a label 300 wide stops at -200 in that
    // window, and one that fits stays at 0.
    label.SetAnchoredPosition({Clamp(keepingCaretInSight, std::min(0.f, window - label.GetWidth()), 0), 0});
}
