#pragma once

#include <optional>
#include <span>

#include "Platform/Widgets/Graphic.h"
#include "Platform/Widgets/TextStyle.h"

class Sprite;
class TextLayout;

// Text, drawn at the screen's own resolution. It knows the tags <b>, <i>, <br>, <color=#rrggbb[aa]>, <icon=name> and
// <sprite index=n>. Text that does not wrap and is too wide first shrinks a little and then ends in an ellipsis.
class Label : public Graphic {
    COMPONENT(Label, Graphic)

public:
    // The label of the theme whose sprites a label without sprites of its own shows: 0 is the jump icon.
    static constexpr std::string_view ThemeSpritesPath = "UI/Theme/TextSprites";

    std::vector<Ref<Sprite>> Sprites;  // what the sprite tags of this label show

    std::span<const Ref<Sprite>> GetShownSprites() const;

    const std::string& GetText() const { return Text; }
    void SetText(std::string_view value) { Change(Text, value); }
    const std::string& GetPlainText() const;  // without tags; kept until the label changes
    const std::string& GetIcon() const { return Icon; }
    void SetIcon(std::string_view name) { Change(Icon, name); }
    float GetFontSize() const { return Size; }
    void SetFontSize(float value) { Change(Size, value); }
    bool IsBold() const { return Font == Typeface::Bold; }
    void SetBold(bool value) { Change(Font, value ? Typeface::Bold : Typeface::Body); }
    void SetAlignment(TextAlignment value) { Align = value; }
    int GetMaxLines() const { return MaxLines; }
    void SetMaxLines(int value) { Change(MaxLines, value); }  // of a wrapped text, cut short after them; 0 for any

    float MeasureText(std::string_view text) const;  // the width that it would have here
    float MeasureWidth() const override;
    float MeasureHeight(float width) const override;
    // The part of a label standing in `area` (its own units) that its lines are drawn in, as they are aligned there.
    // Lines that run past the area's top or foot reach past it here too.
    Rect MeasureDrawnArea(const Rect& area) const;
    bool IsCutShort(float width) const;  // whether its text, drawn this wide, ends in an ellipsis
    void Paint(Painter& painter, const Rect& area) const override;

private:
    template <class Field, class Value>
    void Change(Field& field, const Value& value) {
        if (field == value) return;
        field = value;
        layout.reset();
        WidgetRect::InvalidateLayout();
    }

    TextLayout& GetLayout() const;

    std::string Text;
    std::string Icon;  // a glyph of the icon font before the text
    Typeface Font = Typeface::Body;
    float Size = 18;
    TextAlignment Align = TextAlignment::Left;
    VerticalAlignment VerticalAlign = VerticalAlignment::Middle;
    bool Wrap = false;
    int MaxLines = 0;
    bool RichText = true;
    bool Shadow = false;  // for text over the scene
    Vector4 Padding;      // left, top, right, bottom

    mutable std::shared_ptr<TextLayout> layout;
    // The text last measured, which a screen may ask of every frame, with the font that it was measured in.
    struct Measured {
        std::string Text;
        Typeface Font = Typeface::Body;
        bool RichText = true;
        float Width = 0;  // at a size of 1
    };
    mutable std::optional<Measured> measured;
};
