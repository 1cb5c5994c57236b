#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Math/Rect.h"
#include "Platform/Rendering/Gl/GlObject.h"
#include "Platform/Widgets/TextStyle.h"

// The one texture that holds every glyph at every size in use, and a solid patch, so that text and plain shapes share
// their draw calls.
class GlyphAtlas {
public:
    struct Entry {
        Rect Bounds;  // pixels from the pen
        Rect Uv;
    };

    static constexpr int Size = 2048;
    static constexpr int PenSteps = 3;  // positions within a pixel that a glyph is prepared for
    static constexpr Vector2 SolidUv{1.f / Size, 1.f / Size};

    GlyphAtlas() { Clear(); }

    // Empty when the atlas is full; it then starts afresh with the next frame.
    Entry Get(Typeface typeface, unsigned index, float pixelsPerEm, int penStep);
    void BeginFrame();
    void Bind();

private:
    void Clear();
    std::optional<glm::ivec2> Allocate(int width, int height);

    std::unordered_map<std::uint64_t, Entry> entries;
    std::vector<std::uint8_t> coverage;
    glm::ivec2 cursor;  // glyphs fill shelves from the top left
    int shelfHeight = 0;
    int firstChangedRow = 0;
    bool isChanged = true;
    bool isFull = false;
    GlObject texture;
};
