/*
 * Parses text, tags and icons into a flat list of items with advances in ems, then breaks it into
 * lines and paints them. The constructor does the parsing, adds kerning to the advances and
 * measures the widest line; Paint later needs that width to shrink text that does not wrap.
 * Because measures are in ems, lines are broken again when the width changes relative to the text
 * size, but not when both scale together.
 */
#include "Platform/Widgets/Drawing/TextLayout.h"

#include <algorithm>

#include "Platform/Rendering/Sprite.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Drawing/Painter.h"

namespace {

// In ems
constexpr float CapitalHeight = 0.72f;
// Serves as both the advance and the drawn size of icons and sprites.
constexpr float InlinePictureSize = 1.2f;
constexpr float LeadingIconGap = 0.4f;
// Keeps rounding errors from wrapping or cutting text whose area is exactly as wide as the text.
constexpr float FitTolerance = 0.01f;

constexpr float ItalicSlant = 0.18f;
constexpr int SpacesPerTab = 4;

constexpr std::pair<std::string_view, Colour> TagColours[] = {
    {"white", Colour::White}, {"black", Colour::Black}, {"grey", Colour::Grey},     {"red", Colour::Red},
    {"green", Colour::Green}, {"blue", Colour::Blue},   {"yellow", Colour::Yellow}, {"orange", {1, 0.5f, 0}},
};

std::optional<Colour> ParseTagColour(std::string_view value) {
    for (const auto& [name, colour] : TagColours)
        if (name == value) return colour;
    return Colour::Parse(value);
}

}  // namespace

TextLayout::TextLayout(std::string_view text, Typeface typeface, bool hasTags, std::string_view leadingIcon) {
    Markup markup{typeface, 0, 0, {}};
    if (!leadingIcon.empty()) {
        AddIcon(leadingIcon, markup);
        // The gap belongs to the icon's advance, so an icon without text is not widened.
        if (!text.empty()) items.back().Glyph.Advance += LeadingIconGap;
    }
    while (!text.empty()) {
        const std::size_t close = hasTags && text.front() == '<' ? text.find('>') : text.npos;
        const bool isTag = close != text.npos && ApplyTag(text.substr(1, close - 1), markup);
        // Text that is no tag runs to the next '<', searched from the second character, so a lone
        // '<' as in "<3" is shown and the loop still moves on.
        const std::size_t end = isTag ? close + 1 : std::min(text.find('<', 1), text.size());
        if (!isTag) AddCharacters(text.substr(0, end), markup);
        text.remove_prefix(end);
    }
    // Runs once, after all items exist, because pairs can span tags and the kerning is added to
    // the stored advances.
    Kern();
    for (const Line& line : GetLines()) width = std::max(width, line.Width);
}

bool TextLayout::ApplyTag(std::string_view tag, Markup& markup) {
    // The return value says whether the tag was understood. Unknown names and unreadable colours
    // or indices give false, and the constructor then shows them as plain text.
    const std::size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string value = equals == tag.npos ? "" : Strings::Replace(tag.substr(equals + 1), "\"", "");
    if (name == "b" || name == "/b") {
        // Depths are counted so that nested tags close one at a time; a stray closing tag stops at
        // 0.
        markup.BoldDepth = std::max(0, markup.BoldDepth + (name == "b" ? 1 : -1));
    } else if (name == "i" || name == "/i") {
        markup.ItalicDepth = std::max(0, markup.ItalicDepth + (name == "i" ? 1 : -1));
    } else if (name == "br") {
        AddCharacters("\n", markup);
    } else if (name == "color" && ParseTagColour(value)) {
        // Colours form a stack: after "<color=red>a<color=blue>b</color>c" the c is red again.
        markup.Colours.push_back(*ParseTagColour(value));
    } else if (name == "/color") {
        if (!markup.Colours.empty()) markup.Colours.pop_back();
    } else if (name == "icon") {
        AddIcon(value, markup);
    } else if (name == "sprite index" && Strings::ParseInt(value)) {
        // The reference points into the item vector and is good only until the next item is added.
        Item& item = AddItem(markup);
        item.SpriteIndex = Strings::ParseInt(value);
        item.Glyph.Advance = InlinePictureSize;
    } else {
        return false;
    }
    return true;
}

TextLayout::Item& TextLayout::AddItem(const Markup& markup) {
    Item& item = items.emplace_back();
    if (!markup.Colours.empty()) item.Tint = markup.Colours.back();
    return item;
}

void TextLayout::AddCharacters(std::string_view text, const Markup& markup) {
    // Bold replaces the body face alone; text in another face keeps it.
    const Typeface face = markup.BoldDepth > 0 && markup.Face == Typeface::Body ? Typeface::Bold : markup.Face;
    for (const char32_t character : Strings::Decode(text)) {
        if (character == U'\r') continue;
        // Line breaks and tabs borrow the glyph of the space, while Character keeps the original
        // for line breaking and the plain text.
        const char32_t shown = std::max(character, U' ');
        Item& item = AddItem(markup);
        item.Character = character;
        item.IsItalic = markup.ItalicDepth > 0;
        // Characters the face lacks are taken from the body face, item by item.
        item.Face = Font::Get(face).GetGlyph(shown).Index != 0 ? face : Typeface::Body;
        item.Glyph = Font::Get(item.Face).GetGlyph(shown);
        if (character == U'\t') item.Glyph.Advance *= SpacesPerTab;
    }
}

void TextLayout::AddIcon(std::string_view name, const Markup& markup) {
    Item& item = AddItem(markup);
    item.Face = Typeface::Icons;
    item.Glyph = {Font::FindIcon(name).Index, InlinePictureSize};
}

void TextLayout::Kern() {
    for (std::size_t i = 1; i < items.size(); ++i) {
        Item &first = items[i - 1], &second = items[i];
        // Pictures have the character 0 and so drop out here along with blanks. Glyph indices mean
        // nothing across fonts, hence the check of the faces.
        if (first.Character > U' ' && second.Character > U' ' && first.Face == second.Face)
            first.Glyph.Advance += Font::Get(first.Face).GetKerning(first.Glyph.Index, second.Glyph.Index);
    }
}

const std::string& TextLayout::GetPlainText() const {
    if (!plainText) {
        std::u32string characters;
        characters.reserve(items.size());
        // Tags have left no items of their own, apart from the line break of "br", and pictures
        // have no character, so neither shows up here.
        for (const Item& item : items)
            if (item.Character != 0) characters += item.Character;
        plainText = Strings::Encode(characters);
    }
    return *plainText;
}

const std::vector<TextLayout::Line>& TextLayout::GetLines(float maxWidth) {
    // Only the lines for the latest width are kept, and the returned reference changes with the
    // next width.
    if (std::exchange(linesMaxWidth, maxWidth) == maxWidth) return lines;
    lines.clear();
    for (std::size_t next = 0; next < items.size();) lines.push_back(BreakLine(next, maxWidth));
    // Empty text still counts as one line. A single line break at the very end of the text adds no
    // empty line after it.
    if (lines.empty()) lines.emplace_back();
    return lines;
}

// Breaks at the last blank that fits, or within a word that is longer than the line.
TextLayout::Line TextLayout::BreakLine(std::size_t& next, float maxWidth) const {
    // Each call moves next forward, as a line takes at least one item however narrow the space.
    // With advances of 1 and a width of 3, "aa bb" ends at the blank with a width of 2, and the
    // next line starts at the first b.
    Line line{next, next, 0};
    std::optional<Line> atBlank;
    for (; line.End < items.size() && items[line.End].Character != U'\n'; ++line.End) {
        const Item& item = items[line.End];
        const bool isBeforePicture = line.End + 1 < items.size() && items[line.End + 1].SpriteIndex;
        // Saved before the blank's advance is added, so blanks at a break do not count towards the
        // width and cannot push the line off centre.
        if (item.Character == U' ' && !isBeforePicture) atBlank = line;  // a name keeps the icon that marks it
        if (line.End > line.Begin && line.Width + item.Glyph.Advance > maxWidth + FitTolerance) {
            next = atBlank ? atBlank->End + 1 : line.End;
            return atBlank.value_or(line);
        }
        line.Width += item.Glyph.Advance;
    }
    // Steps over the line break, which belongs to neither line.
    next = line.End + 1;
    return line;
}

void TextLayout::Paint(Painter& painter, const Rect& area, const Style& style) {
    if (items.empty() || area.width <= 0) return;
    Style fitted = style;
    // Text 20 ems wide at size 10 in an area of 150 shrinks to 0.75. If the strongest shrink is
    // not enough, PaintLine cuts the line.
    if (!style.Wrap) fitted.Size *= Clamp(area.width / (width * style.Size), StrongestShrink, 1);
    // A copy, since the last line may be extended below and the cached lines must stay as they
    // were broken.
    std::vector<Line> shown = GetLines(style.Wrap ? area.width / style.Size : MaxFloat);
    // The last line that may show takes the rest of the text, so that it is cut short with an ellipsis.
    if (style.MaxLines > 0 && shown.size() > static_cast<std::size_t>(style.MaxLines)) {
        shown.resize(static_cast<std::size_t>(style.MaxLines));
        Line& last = shown.back();
        for (; last.End < items.size() && items[last.End].Character != U'\n'; ++last.End)
            last.Width += items[last.End].Glyph.Advance;
    }

    const float step = fitted.Size * LineHeight;
    const float spare = area.height - step * static_cast<float>(shown.size());
    // An alignment value of 0 leaves the spare height below the text, 1 splits it and 2 puts it
    // above.
    const float top = area.GetMax().y - spare * static_cast<float>(ValueOf(style.VerticalAlign)) / 2;
    // Centres the capitals in the line: with a step of 14 and capitals of 7.2, the baseline lies
    // 10.6 below the top, leaving 3.4 above and below.
    float baseline = top - (step + fitted.Size * CapitalHeight) / 2;
    for (const Line& line : shown) {
        PaintLine(painter, line, area, baseline, fitted);
        baseline -= step;
    }
}

void TextLayout::PaintLine(Painter& painter, Line line, const Rect& area, float baseline, const Style& style) const {
    const float room = area.width / style.Size + FitTolerance;
    // Decided before the ellipsis is added, so a line that just fits is left whole. The loop below
    // then drops items from the end until the rest fits together with the ellipsis.
    const bool isCut = line.Width > room;
    const Font::Glyph ellipsis = Font::Get(Typeface::Body).GetGlyph(U'…');
    if (isCut) line.Width += ellipsis.Advance;
    while (line.Width > room && line.End > line.Begin) line.Width -= items[--line.End].Glyph.Advance;

    Vector2 pen(area.x + (area.width - line.Width * style.Size) * static_cast<float>(ValueOf(style.Align)) / 2,
                baseline);
    for (std::size_t i = line.Begin; i < line.End; ++i) {
        PaintItem(painter, items[i], pen, style);
        pen.x += items[i].Glyph.Advance * style.Size;
    }
    if (isCut) painter.DrawGlyph(Typeface::Body, ellipsis.Index, pen, style.Size, style.Tint);
}

void TextLayout::PaintItem(Painter& painter, const Item& item, Vector2 pen, const Style& style) {
    // A colour from a tag still fades with the whole text, whereas a shadow keeps its one colour
    // throughout.
    const Colour colour = item.Tint && !style.IsShadow ? item.Tint->WithAlpha(item.Tint->a * style.Tint.a) : style.Tint;
    if (item.Character != 0)
        return painter.DrawGlyph(item.Face, item.Glyph.Index, pen, style.Size, colour, item.IsItalic ? ItalicSlant : 0);

    const float size = InlinePictureSize * style.Size;
    // Pictures are centred on the height of the capitals: at size 10 a picture of 12 starts 2.4
    // below the baseline.
    const Vector2 corner(pen.x, pen.y + (CapitalHeight * style.Size - size) / 2);
    if (!item.SpriteIndex) return painter.DrawGlyph(item.Face, item.Glyph.Index, corner, size, colour);
    const auto index = static_cast<std::size_t>(*item.SpriteIndex);
    // An index without a sprite paints nothing but keeps its room in the line. Negative ones
    // become huge in the cast and fail the same test.
    if (index < style.Sprites.size() && style.Sprites[index])
        painter.DrawTexture(style.Sprites[index]->GetTexture(), {corner.x, corner.y, size, size},
                            style.Sprites[index]->GetUvRect(), colour);
}
