/*
 * Holds the parts of the binary format that need checks: raw bytes, string lengths and UTF-8.
 * Every read, of a number as well as a text, ends in ReadBytes, so its one bounds check covers
 * them all.
 */
#include "Common/BinaryStream.h"

#include <bit>
#include <limits>

#include <utf8.h>

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

namespace {

constexpr int LengthBitsPerByte = 7;
constexpr int MaxLengthBytes = 5;
constexpr uint8_t MoreLengthFollows = 0x80;

}  // namespace

std::string ReplaceInvalidUtf8(std::string_view bytes) { return utf8::replace_invalid(bytes); }

std::string_view BinaryReader::ReadBytes(size_t count) {
    // Comparing with what is left, rather than adding to the position, keeps a huge count from
    // wrapping round. A failed read does not move the position.
    if (count > GetRemaining()) throw BinaryFormatError("Unable to read beyond the end of the file");
    position += count;
    return bytes.substr(position - count, count);
}

size_t BinaryReader::ReadLength() {
    uint64_t length = 0;
    for (int index = 0; index < MaxLengthBytes; ++index) {
        const uint8_t byte = ReadByte();
        length |= static_cast<uint64_t>(byte & ~MoreLengthFollows) << (index * LengthBitsPerByte);
        // Five groups of seven bits could hold 35 bits, so a length beyond a signed 32-bit number
        // is refused here.
        if (length > std::numeric_limits<int32_t>::max()) break;
        if (byte < MoreLengthFollows) return length;
    }
    throw BinaryFormatError("The length of a string is invalid");
}

std::string BinaryReader::ReadString() { return ReplaceInvalidUtf8(ReadBytes(ReadLength())); }

void BinaryWriter::WriteString(std::string_view text) {
    if (!utf8::is_valid(text)) throw BinaryFormatError("A text is not valid UTF-8");
    size_t length = text.size();
    // A length of 300 goes out as 0xAC, its low seven bits with the top bit set, and then 0x02;
    // ReadLength adds 44 and 2 * 128 to get it back.
    for (; length >= MoreLengthFollows; length >>= LengthBitsPerByte)
        WriteByte(static_cast<uint8_t>(length | MoreLengthFollows));
    WriteByte(static_cast<uint8_t>(length));
    WriteBytes(text);
}
