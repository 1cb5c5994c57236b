#pragma once

#include "Platform/Widgets/Selectable.h"

class Label;

// What an input field accepts as the player types.
enum class InputContent { Any, Integer, Decimal };
ENUM_NAMES(InputContent, Any, Integer, Decimal)

// One line of editable text. It takes the keyboard while it is the selected object.
class InputField : public Selectable, public DragHandler {
    COMPONENT(InputField, Selectable)

public:
    Event<const std::string&> ValueChanged;
    BoundActions OnValueChanged;
    Event<const std::string&> EditEnded;  // by Return, Escape or a press elsewhere
    InputContent ContentType = InputContent::Any;
    int CharacterLimit = 0;  // UTF-16 units; 0 for no limit

    const std::string& GetText() const { return Text; }
    void SetText(std::string_view value);  // cut to the limit; raises ValueChanged on a change
    void SetTextWithoutNotify(std::string_view value);
    int GetLength() const;  // UTF-16 units

    void Focus();   // with all of the text selected
    void Resume();  // takes the keys again, the caret and the selection where they were

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect(const PointerEvent*) override;

protected:
    void OnEnabled() override { ShowText(); }
    void OnDisabled() override;
    void OnUpdate() override;

private:
    void LoseFocus();
    void HandleKey(Key key);
    void HandleShortcut(Key key);
    void SelectAll();
    void MoveCaret(std::size_t position, bool extendSelection);
    void ReplaceSelection(std::string_view typed);
    void Erase(std::size_t otherEnd);
    bool Accepts(std::string_view text) const;
    void NotifyChanged();
    float GetOffsetOf(std::size_t position) const;
    std::size_t FindCaretAt(Vector2 pixel) const;
    void ShowText();
    void ShowCaret();

    std::string Text;
    Ref<Label> TextLabel;  // anchored to the left of a clipping parent
    Ref<Label> Placeholder;
    Ref<Graphic> Caret;  // a child of the label; it widens to show the selection

    // Byte offsets into the text
    std::size_t caret = 0;
    std::size_t selectionStart = 0;
    float caretMoveTime = 0;
    int focusFrame = 0;
    bool isFocused = false;
};
