/*
 * Keeps glyph pictures in a copy in memory and mirrors it to one texture. Get returns a known
 * entry or has the font rasterise the glyph, finds room with Allocate and copies it in; Bind later
 * uploads the changed rows. Once room runs out, new glyphs come back empty until BeginFrame clears
 * everything.
 */
#include "Platform/Widgets/Drawing/GlyphAtlas.h"

#include <GLES3/gl3.h>

#include "Platform/Widgets/Drawing/Font.h"

GlyphAtlas::Entry GlyphAtlas::Get(Typeface typeface, unsigned index, float pixelsPerEm, int penStep) {
    // The size is stored in quarter pixels, so 16.5 becomes 66. The pen step and the typeface have
    // four bits each and must stay below 16.
    const std::uint64_t key =
        std::uint64_t(index) << 32 | RoundToInt(pixelsPerEm * 4) << 8 | penStep << 4 | ValueOf(typeface);
    if (const auto known = entries.find(key); known != entries.end()) return known->second;

    const Font::Picture picture =
        Font::Get(typeface).Rasterise(index, pixelsPerEm, static_cast<float>(penStep) / PenSteps);
    // Blank glyphs such as spaces are remembered, whereas one refused for lack of room is not, so
    // it gets another try after the atlas is cleared.
    if (picture.Coverage.empty()) return entries[key] = {};
    // A clear border of one texel keeps filtering from reaching the neighbours.
    const glm::ivec2 size(picture.Width + 2, picture.Height + 2);
    const std::optional<glm::ivec2> corner = Allocate(size.x, size.y);
    if (!corner) return {};
    for (int row = 0; row < picture.Height; ++row)
        std::copy_n(&picture.Coverage[row * picture.Width], picture.Width,
                    &coverage[(corner->y + 1 + row) * Size + corner->x + 1]);

    // With Left 1, Top 10, width 8 and height 12, the bordered box runs from (0, -3) to (10, 11)
    // around the pen.
    const Vector2 bottomLeft(picture.Left - 1, picture.Top - picture.Height - 1);
    return entries[key] = {Rect::FromCorners(bottomLeft, bottomLeft + Vector2(size)),
                           Rect::FromCorners(Vector2(*corner) / float(Size), Vector2(*corner + size) / float(Size))};
}

std::optional<glm::ivec2> GlyphAtlas::Allocate(int width, int height) {
    if (cursor.x + width > Size) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    // Once set, this refuses smaller glyphs as well, until Clear.
    isFull |= cursor.y + height > Size;
    if (isFull) return std::nullopt;
    shelfHeight = std::max(shelfHeight, height);
    isChanged = true;
    return std::exchange(cursor, {cursor.x + width, cursor.y});
}

void GlyphAtlas::BeginFrame() {
    // Clearing makes earlier texture coordinates worthless, so this must not run between a Get and
    // the flush that draws its result.
    if (isFull) Clear();
}

void GlyphAtlas::Clear() {
    constexpr int SolidPatch = 3;
    entries.clear();
    coverage.assign(Size * Size, 0);
    // SolidUv lies where the first four texels meet, so linear filtering reads solid texels alone.
    for (int row = 0; row < SolidPatch; ++row) std::fill_n(&coverage[row * Size], SolidPatch, 255);
    cursor = {SolidPatch, 0};
    shelfHeight = SolidPatch;
    firstChangedRow = 0;
    isChanged = true;
    isFull = false;
}

void GlyphAtlas::Bind() {
    glActiveTexture(GL_TEXTURE0);
    if (!texture) {
        texture = GlObject(GlObject::Kind::Texture);
        glBindTexture(GL_TEXTURE_2D, texture.GetName());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Size, Size, 0, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        // The texture has one channel. Sampling it as white with the coverage for alpha lets the
        // widget shader treat it like any picture.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glBindTexture(GL_TEXTURE_2D, texture.GetName());
    if (!std::exchange(isChanged, false)) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstChangedRow, Size, cursor.y + shelfHeight - firstChangedRow, GL_RED,
                    GL_UNSIGNED_BYTE, &coverage[firstChangedRow * Size]);
    // The open shelf may still gain glyphs, so the next upload starts at its top row.
    firstChangedRow = cursor.y;
}
