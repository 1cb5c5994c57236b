#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Math/Colour.h"
#include "Math/Rect.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Widgets/Drawing/Font.h"

class Painter;
class Sprite;

// A text with its tags resolved into glyphs, which can be measured, broken into lines and painted. Widths are in ems.
class TextLayout {
public:
    struct Line {
        std::size_t Begin = 0, End = 0;
        float Width = 0;
    };
    struct Style {
        float Size = 18;
        Colour Tint = Colour::White;
        TextAlignment Align = TextAlignment::Left;
        VerticalAlignment VerticalAlign = VerticalAlignment::Middle;
        bool Wrap = false;
        int MaxLines = 0;       // of a wrapped text, whose last then ends in an ellipsis where it is cut; 0 for any
        bool IsShadow = false;  // ignores the colour tags
        std::span<const Ref<Sprite>> Sprites;
    };

    static constexpr float LineHeight = 1.3f;
    // A line that does not wrap and is a little too wide is drawn up to this much smaller before it is cut short.
    static constexpr float StrongestShrink = 0.8f;

    TextLayout(std::string_view text, Typeface typeface, bool hasTags, std::string_view leadingIcon = {});

    const std::string& GetPlainText() const;  // worked out when first asked: a layout's text never changes
    float GetWidth() const { return width; }  // of the longest line, unwrapped
    const std::vector<Line>& GetLines(float maxWidth = MaxFloat);
    void Paint(Painter& painter, const Rect& area, const Style& style);

private:
    struct Item {
        char32_t Character = 0;  // 0 for icons and sprites
        Typeface Face = Typeface::Body;
        Font::Glyph Glyph;
        std::optional<Colour> Tint;
        std::optional<int> SpriteIndex;
        bool IsItalic = false;
    };
    struct Markup {
        Typeface Face;
        int BoldDepth = 0;
        int ItalicDepth = 0;
        std::vector<Colour> Colours;
    };

    bool ApplyTag(std::string_view tag, Markup& markup);
    Item& AddItem(const Markup& markup);
    void AddCharacters(std::string_view text, const Markup& markup);
    void AddIcon(std::string_view name, const Markup& markup);
    void Kern();
    Line BreakLine(std::size_t& next, float maxWidth) const;
    void PaintLine(Painter& painter, Line line, const Rect& area, float baseline, const Style& style) const;
    static void PaintItem(Painter& painter, const Item& item, Vector2 pen, const Style& style);

    std::vector<Item> items;
    float width = 0;
    std::vector<Line> lines;
    std::optional<float> linesMaxWidth;
    mutable std::optional<std::string> plainText;
};
