/*
 * Moves pictures between files, by way of the stb functions, and one row-by-row array of four-byte
 * pixels. Reading asks for four channels whatever the file holds, so the decoded bytes can be
 * copied straight over the array, and writing passes the same array back. A failure in stb becomes
 * an exception.
 */
#include "Platform/Rendering/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace {

constexpr int PixelChannels = 4;

// Written so that NaN gives 0.
std::uint8_t ToChannelByte(float value) {
    // Negatives fail the comparison as NaN does. The added half rounds to the nearest byte: 0.5
    // gives 127.5 + 0.5, stored as 128.
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.0f) * 255.0f + 0.5f) : 0;
}

std::runtime_error UnreadablePicture(const std::filesystem::path& file) {
    return std::runtime_error("Cannot read the picture " + file.string() + ": " + stbi_failure_reason());
}

}  // namespace

Pixel Pixel::From(const Colour& colour) {
    return {ToChannelByte(colour.r), ToChannelByte(colour.g), ToChannelByte(colour.b), ToChannelByte(colour.a)};
}

Colour Pixel::ToColour() const { return {R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f}; }

Bitmap::Bitmap(int width, int height, Pixel fill)
    : size{width, height}, pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::Read(const std::filesystem::path& file) {
    Bitmap bitmap;
    // The pointer owns stb's buffer, so it is freed even if the resize throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load(file.c_str(), &bitmap.size.Width, &bitmap.size.Height, nullptr, PixelChannels), stbi_image_free);
    if (!decoded) throw UnreadablePicture(file);
    // The index just past the last row is the pixel count: 3 by 2 gives 2 * 3 + 0 = 6.
    bitmap.pixels.resize(bitmap.IndexOf(0, bitmap.size.Height));
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), decoded.get(), bitmap.pixels.size() * sizeof(Pixel));
    return bitmap;
}

Bitmap::Size Bitmap::ReadSize(const std::filesystem::path& file) {
    Size size;
    if (!stbi_info(file.c_str(), &size.Width, &size.Height, nullptr)) throw UnreadablePicture(file);
    return size;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), size.Width, size.Height, PixelChannels, pixels.data(), 0)) {
        throw std::runtime_error("Cannot write the picture " + file.string());
    }
}

void Bitmap::FlipRows() {
    // The rows close in from both ends, so the middle row of an odd height stays put.
    for (int top = 0, bottom = size.Height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&At(0, top), &At(0, top) + size.Width, &At(0, bottom));
    }
}
