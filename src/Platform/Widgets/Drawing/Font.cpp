#include "Platform/Widgets/Drawing/Font.h"

#include <algorithm>
#include <array>
#include <span>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include "Platform/Content/Content.h"

namespace {

// In the order of Typeface.
constexpr std::array FontFiles{"Inter-Regular.otf", "Inter-SemiBold.otf", "Jura-Bold.otf", "MaterialIcons-Regular.ttf"};
constexpr float FixedPointOne = 64;

FT_Library GetFreeType() {
    static const FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) throw std::runtime_error("FreeType did not start");
        return created;
    }();
    return library;
}

// A record of an OpenType table: big-endian 16-bit words, some of which are offsets to further records.
struct FontRecord {
    std::span<const FT_Byte> Bytes;

    unsigned Word(std::size_t index) const {
        return 2 * index + 1 < Bytes.size() ? Bytes[2 * index] << 8 | Bytes[2 * index + 1] : 0;
    }
    FontRecord Follow(std::size_t index) const { return {Bytes.subspan(std::min<std::size_t>(Word(index), Bytes.size()))}; }
};

std::optional<unsigned> FindInCoverage(FontRecord coverage, unsigned glyph) {
    const bool listsRanges = coverage.Word(0) == 2;
    for (unsigned i = 0; i < coverage.Word(1); ++i) {
        if (!listsRanges && coverage.Word(2 + i) == glyph) return i;
        const unsigned first = coverage.Word(2 + 3 * i), last = coverage.Word(3 + 3 * i);
        if (listsRanges && glyph >= first && glyph <= last) return coverage.Word(4 + 3 * i) + glyph - first;
    }
    return std::nullopt;
}

unsigned FindInLigatureTable(FontRecord table, const std::vector<unsigned>& letters) {
    const std::optional<unsigned> setIndex = FindInCoverage(table.Follow(1), letters.front());
    if (!setIndex) return 0;
    const FontRecord set = table.Follow(3 + *setIndex);
    for (unsigned i = 0; i < set.Word(0); ++i) {
        const FontRecord ligature = set.Follow(1 + i);
        bool matches = ligature.Word(1) == letters.size();
        for (std::size_t letter = 1; matches && letter < letters.size(); ++letter)
            matches = ligature.Word(1 + letter) == letters[letter];
        if (matches) return ligature.Word(0);
    }
    return 0;
}

}  // namespace

Font::Font(const std::filesystem::path& file) : face(nullptr, FT_Done_Face) {
    FT_Face opened = nullptr;
    if (FT_New_Face(GetFreeType(), file.c_str(), 0, &opened) != 0)
        throw std::runtime_error("Cannot read the font " + file.string());
    face.reset(opened);
}

Font& Font::Get(Typeface typeface) {
    static std::array<std::unique_ptr<Font>, FontFiles.size()> fonts;
    std::unique_ptr<Font>& font = fonts[ValueOf(typeface)];
    if (!font) font.reset(new Font(Content::FontFolder() / FontFiles[ValueOf(typeface)]));
    return *font;
}

Font::Glyph Font::FindIcon(std::string_view name) {
    static std::map<std::string, Glyph, std::less<>> icons;
    if (const auto known = icons.find(name); known != icons.end()) return known->second;
    Font& font = Get(Typeface::Icons);
    const unsigned index = font.FindLigature(name);
    if (index == 0) Log::Error("There is no icon named \"{0}\"", name);
    return icons[std::string(name)] = font.Measure(index);
}

Font::Glyph Font::GetGlyph(char32_t character) {
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew) entry->second = Measure(FT_Get_Char_Index(face.get(), character));
    return entry->second;
}

Font::Glyph Font::Measure(unsigned index) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face.get(), index, FT_LOAD_NO_SCALE, &advance);
    return {index, static_cast<float>(advance) / face->units_per_EM};
}

// The icon font has no glyph names; it draws each icon as the ligature of its name's letters.
unsigned Font::FindLigature(std::string_view letters) {
    constexpr unsigned LigatureLookup = 4;
    FT_ULong size = 0;
    if (letters.empty() || FT_Load_Sfnt_Table(face.get(), TTAG_GSUB, 0, nullptr, &size) != 0) return 0;
    std::vector<FT_Byte> substitutions(size);
    FT_Load_Sfnt_Table(face.get(), TTAG_GSUB, 0, substitutions.data(), &size);

    std::vector<unsigned> indices;
    for (const char letter : letters) indices.push_back(GetGlyph(letter).Index);
    const FontRecord lookups = FontRecord{substitutions}.Follow(4);
    for (unsigned i = 0; i < lookups.Word(0); ++i) {
        const FontRecord lookup = lookups.Follow(1 + i);
        for (unsigned table = 0; lookup.Word(0) == LigatureLookup && table < lookup.Word(2); ++table)
            if (const unsigned glyph = FindInLigatureTable(lookup.Follow(3 + table), indices)) return glyph;
    }
    return 0;
}

Font::Picture Font::Rasterise(unsigned index, float pixelsPerEm, float penFraction) {
    FT_Vector pen{RoundToInt(penFraction * FixedPointOne), 0};
    FT_Set_Transform(face.get(), nullptr, &pen);
    FT_Set_Char_Size(face.get(), 0, RoundToInt(pixelsPerEm * FixedPointOne), 72, 72);
    // The automatic hinter would bend the icons' shapes.
    const FT_Int32 hinting = this == &Get(Typeface::Icons) ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    if (FT_Load_Glyph(face.get(), index, FT_LOAD_RENDER | hinting) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Picture picture{face->glyph->bitmap_left, face->glyph->bitmap_top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
    for (int row = 0; row < picture.Height; ++row)
        std::copy_n(bitmap.buffer + row * bitmap.pitch, picture.Width, std::back_inserter(picture.Coverage));
    return picture;
}
