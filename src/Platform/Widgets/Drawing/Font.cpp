/*
 * Opens the typefaces through FreeType on first use and answers for their glyphs, kerning and
 * pictures. Get hands out one shared Font for each typeface, which stays loaded. Advances and
 * kernings are worked out once and cached in ems; Rasterise caches nothing and leaves that to its
 * caller. Icons are looked up by name through the font's ligatures.
 */
#include "Platform/Widgets/Drawing/Font.h"

#include <algorithm>
#include <array>
#include <map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include "Platform/Content/Content.h"
#include "Platform/Widgets/Drawing/OpenType.h"

namespace {

// In the order of Typeface.
constexpr std::array FontFiles{"Inter-Regular.otf", "Inter-SemiBold.otf", "Jura-Bold.otf", "MaterialIcons-Regular.ttf"};
constexpr float FixedPointOne = 64;

// The library is never shut down, so the fonts that are destroyed at exit can still release their
// faces. If the start fails, the next call tries again.
FT_Library GetFreeType() {
    static const FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) throw std::runtime_error("FreeType did not start");
        return created;
    }();
    return library;
}

std::vector<std::uint8_t> ReadFontTable(FT_Face face, FT_ULong tag) {
    FT_ULong size = 0;
    // With no buffer and a size of 0, FreeType only reports the table's length. A font without the
    // table leaves the size at 0 and yields an empty vector.
    FT_Load_Sfnt_Table(face, tag, 0, nullptr, &size);
    std::vector<std::uint8_t> table(size);
    if (size > 0) FT_Load_Sfnt_Table(face, tag, 0, table.data(), &size);
    return table;
}

}  // namespace

Font::Font(const std::filesystem::path& file) : face(nullptr, FT_Done_Face) {
    FT_Face opened = nullptr;
    if (FT_New_Face(GetFreeType(), file.c_str(), 0, &opened) != 0)
        throw std::runtime_error("Cannot read the font " + file.string());
    face.reset(opened);
    positioningTable = ReadFontTable(opened, TTAG_GPOS);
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
    // Failures are stored too, as glyph 0, which is why an unknown name reaches the log just once.
    return icons[std::string(name)] = font.Measure(index);
}

Font::Glyph Font::GetGlyph(char32_t character) {
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew) entry->second = Measure(FT_Get_Char_Index(face.get(), character));
    return entry->second;
}

Font::Glyph Font::Measure(unsigned index) const {
    FT_Fixed advance = 0;
    // Unscaled advances are in font units and do not depend on the size that Rasterise set last:
    // 1024 units in a face with 2048 to the em make 0.5.
    FT_Get_Advance(face.get(), index, FT_LOAD_NO_SCALE, &advance);
    return {index, static_cast<float>(advance) / face->units_per_EM};
}

// The icon font has no glyph names; it draws each icon as the ligature of its name's letters.
unsigned Font::FindLigature(std::string_view letters) {
    std::vector<unsigned> indices;
    for (const char letter : letters) indices.push_back(GetGlyph(letter).Index);
    // The table is read anew for each search, which is affordable because FindIcon remembers the
    // result for each name.
    return OpenType::FindLigature(ReadFontTable(face.get(), TTAG_GSUB), indices);
}

float Font::GetKerning(unsigned first, unsigned second) {
    // Glyph indices fit in 16 bits, so a pair packs into one key: 3 and 5 give 196613. Pairs
    // without kerning are kept as 0.
    const auto [entry, isNew] = kernings.try_emplace(first << 16 | second);
    if (isNew)
        entry->second = static_cast<float>(OpenType::FindKerning(positioningTable, first, second)) / face->units_per_EM;
    return entry->second;
}

Font::Picture Font::Rasterise(unsigned index, float pixelsPerEm, float penFraction) {
    // FreeType counts in 64ths of a pixel, so a third of a pixel becomes 21. The transform and the
    // size stay with the face, so both are set on every call.
    FT_Vector pen{RoundToInt(penFraction * FixedPointOne), 0};
    FT_Set_Transform(face.get(), nullptr, &pen);
    // At 72 dots per inch a point is a pixel, which lets the size be given in pixels.
    FT_Set_Char_Size(face.get(), 0, RoundToInt(pixelsPerEm * FixedPointOne), 72, 72);
    // The automatic hinter would bend the icons' shapes.
    const FT_Int32 hinting = this == &Get(Typeface::Icons) ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    if (FT_Load_Glyph(face.get(), index, FT_LOAD_RENDER | hinting) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Picture picture{face->glyph->bitmap_left,
                    face->glyph->bitmap_top,
                    static_cast<int>(bitmap.width),
                    static_cast<int>(bitmap.rows),
                    {}};
    // Rows in FreeType's bitmap may be padded, so each starts a pitch after the last. The copy is
    // needed because the next glyph loaded reuses the slot.
    for (int row = 0; row < picture.Height; ++row)
        std::copy_n(bitmap.buffer + row * bitmap.pitch, picture.Width, std::back_inserter(picture.Coverage));
    return picture;
}
