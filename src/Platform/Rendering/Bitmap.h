#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "Math/Colour.h"

// A colour as the graphics card stores it.
struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    static Pixel From(const Colour& colour);
    Colour ToColour() const;
    bool operator==(const Pixel&) const = default;
};

// A picture in memory, with straight alpha. Row 0 is the top.
class Bitmap {
public:
    struct Size {
        int Width = 0;
        int Height = 0;
    };

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // These throw, naming the file, when it cannot be read or written.
    static Bitmap Read(const std::filesystem::path& file);
    static Size ReadSize(const std::filesystem::path& file);
    void WritePng(const std::filesystem::path& file) const;

    int GetWidth() const { return size.Width; }
    int GetHeight() const { return size.Height; }
    bool IsEmpty() const { return pixels.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < size.Width && y < size.Height; }

    Pixel& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    Pixel At(int x, int y) const { return pixels[IndexOf(x, y)]; }
    // From pointer and size: the span's constructor from a range costs every includer a tenth of a second.
    std::span<Pixel> GetPixels() { return {pixels.data(), pixels.size()}; }
    std::span<const Pixel> GetPixels() const { return {pixels.data(), pixels.size()}; }
    void FlipRows();

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * size.Width + x; }

    Size size;
    std::vector<Pixel> pixels;
};
