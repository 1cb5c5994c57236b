/*
 * Measures and paints a label through a TextLayout that is built on first use and kept until a
 * setter drops it. The layout works at a font size of 1, so available widths are divided by Size
 * on the way in and results multiplied by it on the way out. The measuring methods and Paint take
 * off the same padding, and so agree on where lines break.
 */
#include "Platform/Widgets/Label.h"

#include <algorithm>

#include "Platform/Content/Content.h"
#include "Platform/Rendering/Sprite.h"
#include "Platform/Widgets/Drawing/TextLayout.h"

DESCRIBE(Label) {
    schema
        .Fields(FIELD(Text), FIELD(Icon), FIELD(Font), FIELD(Size), FIELD(Align), FIELD(VerticalAlign), FIELD(Wrap),
                FIELD(MaxLines), FIELD(RichText), FIELD(Shadow), FIELD(Padding), FIELD(Sprites))
        .Actions(ACTION(SetText));
}

TextLayout& Label::GetLayout() const {
    if (!layout) layout = std::make_shared<TextLayout>(Text, Font, RichText, Icon);
    return *layout;
}

// Sprites of the label's own win. The theme's label is loaded once and shared by all labels; until
// its content exists, each call looks again. The span points into a label's list and holds only
// while that list is unchanged.
std::span<const Ref<Sprite>> Label::GetShownSprites() const {
    if (!Sprites.empty()) return Sprites;
    static Ref<Label> theme;
    if (!theme && Content::Exists(ThemeSpritesPath)) theme = Content::Load<Label>(ThemeSpritesPath);
    return theme ? std::span<const Ref<Sprite>>(theme->Sprites) : std::span<const Ref<Sprite>>();
}

const std::string& Label::GetPlainText() const { return GetLayout().GetPlainText(); }
float Label::MeasureText(std::string_view text) const {
    // Keeps one measurement, without the size, so a new font size reuses it while another text
    // replaces it. Neither padding nor the icon is counted.
    if (!measured || measured->Text != text || measured->Font != Font || measured->RichText != RichText)
        measured = Measured{std::string(text), Font, RichText, TextLayout(text, Font, RichText).GetWidth()};
    return measured->Width * Size;
}
float Label::MeasureWidth() const { return GetLayout().GetWidth() * Size + Padding.x + Padding.z; }

float Label::MeasureHeight(float width) const {
    std::size_t lines = GetLayout().GetLines(Wrap ? (width - Padding.x - Padding.z) / Size : MaxFloat).size();
    if (MaxLines > 0) lines = std::min(lines, static_cast<std::size_t>(MaxLines));
    return static_cast<float>(lines) * TextLayout::LineHeight * Size + Padding.y + Padding.w;
}

Rect Label::MeasureDrawnArea(const Rect& area) const {
    // The y axis points up, so the bottom padding (w) moves the origin and the top padding (y)
    // only reduces the height.
    const Rect inner{area.x + Padding.x, area.y + Padding.w, area.width - Padding.x - Padding.z,
                     area.height - Padding.y - Padding.w};
    const std::vector<TextLayout::Line>& lines = GetLayout().GetLines(Wrap ? inner.width / Size : MaxFloat);
    std::size_t count = lines.size();
    if (MaxLines > 0) count = std::min(count, static_cast<std::size_t>(MaxLines));
    float widest = 0;
    for (std::size_t i = 0; i < count; ++i) widest = std::max(widest, lines[i].Width);
    // The width stops at the inner area, as text that is too wide is shrunk or cut. The height
    // does not: 30 units of lines centred in 20 start 5 below the area.
    const float width = std::min(inner.width, widest * Size);
    const float height = static_cast<float>(count) * TextLayout::LineHeight * Size;
    const float x = Align == TextAlignment::Left     ? inner.x
                    : Align == TextAlignment::Centre ? inner.x + (inner.width - width) / 2
                                                     : inner.GetMax().x - width;
    const float y = VerticalAlign == VerticalAlignment::Bottom   ? inner.y
                    : VerticalAlign == VerticalAlignment::Middle ? inner.y + (inner.height - height) / 2
                                                                 : inner.GetMax().y - height;
    return {x, y, width, height};
}

bool Label::IsCutShort(float width) const {
    const float inner = width - Padding.x - Padding.z;
    // An unwrapped text is cut only if it is too wide even at its strongest shrink; a wrapped one
    // only if it has a line limit and exceeds it.
    if (!Wrap) return GetLayout().GetWidth() * Size * TextLayout::StrongestShrink > inner;
    return MaxLines > 0 && GetLayout().GetLines(inner / Size).size() > static_cast<std::size_t>(MaxLines);
}

void Label::Paint(Painter& painter, const Rect& area) const {
    const Rect inner{area.x + Padding.x, area.y + Padding.w, area.width - Padding.x - Padding.z,
                     area.height - Padding.y - Padding.w};
    const TextLayout::Style style{Size, Colour, Align, VerticalAlign, Wrap, MaxLines, false, GetShownSprites()};
    if (Shadow) {
        TextLayout::Style shadow = style;
        // The shadow fades with the text: an alpha of 0.5 gives it 0.4. It is painted first, one
        // unit right and down, so that the text covers it.
        shadow.Tint = {0, 0, 0, 0.8f * Colour.a};
        shadow.IsShadow = true;
        GetLayout().Paint(painter, {inner.x + 1, inner.y - 1, inner.width, inner.height}, shadow);
    }
    GetLayout().Paint(painter, inner, style);
}
