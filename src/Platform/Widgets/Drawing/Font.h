#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Platform/Widgets/TextStyle.h"

struct FT_FaceRec_;

// One of the game's typefaces. Measures are in ems, so text breaks and aligns the same at every scale.
class Font {
public:
    struct Glyph {
        unsigned Index = 0;  // 0 when the font lacks it
        float Advance = 0;
    };
    struct Picture {
        int Left = 0, Top = 0;  // from the pen, y up
        int Width = 0, Height = 0;
        std::vector<std::uint8_t> Coverage;  // top row first
    };

    static Font& Get(Typeface typeface);  // throws when its file cannot be read
    // A glyph of the icon font by its name, such as "arrow_back". An unknown name is logged once.
    static Glyph FindIcon(std::string_view name);

    Glyph GetGlyph(char32_t character);
    float GetKerning(unsigned first, unsigned second);
    Picture Rasterise(unsigned index, float pixelsPerEm, float penFraction);

private:
    explicit Font(const std::filesystem::path& file);

    Glyph Measure(unsigned index) const;
    unsigned FindLigature(std::string_view letters);

    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> face;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::vector<std::uint8_t> positioningTable;
    std::unordered_map<unsigned, float> kernings;  // by both indices
};
