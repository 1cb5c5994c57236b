#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The primitives of the game's binary files. Numbers are little-endian. A string is its length in bytes, seven bits
// at a time from the lowest, followed by its UTF-8.

// The bytes end early, or hold something that no writer makes.
class BinaryFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text as the game's files read it: each sequence of bytes that is not UTF-8 becomes U+FFFD. A text from outside the
// game, which a file may take up later, is read so too: a file takes nothing but UTF-8.
std::string ReplaceInvalidUtf8(std::string_view bytes);

// Reads from bytes that outlive it. It never reads, or allocates for, more than they hold.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : bytes(bytes) {}

    uint8_t ReadByte() { return ReadNumber<uint8_t>(); }
    bool ReadBool() { return ReadByte() != 0; }
    int32_t ReadInt32() { return ReadNumber<int32_t>(); }
    float ReadSingle() { return ReadNumber<float>(); }
    double ReadDouble() { return ReadNumber<double>(); }
    std::string ReadString();  // invalid UTF-8 becomes U+FFFD
    std::string_view ReadBytes(size_t count);
    template <class Number>
    Number ReadNumber() {
        Number value;
        ReadBytes(sizeof value).copy(reinterpret_cast<char*>(&value), sizeof value);
        return value;
    }

    size_t GetPosition() const { return position; }
    size_t GetRemaining() const { return bytes.size() - position; }

private:
    size_t ReadLength();

    std::string_view bytes;
    size_t position = 0;
};

class BinaryWriter {
public:
    void WriteByte(uint8_t value) { WriteNumber(value); }
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteInt32(int32_t value) { WriteNumber(value); }
    void WriteSingle(float value) { WriteNumber(value); }
    void WriteDouble(double value) { WriteNumber(value); }
    void WriteString(std::string_view text);  // throws unless it is valid UTF-8
    void WriteBytes(std::string_view raw) { bytes += raw; }
    template <class Number>
    void WriteNumber(Number value) {
        WriteBytes({reinterpret_cast<const char*>(&value), sizeof value});
    }

    const std::string& GetBytes() const { return bytes; }

private:
    std::string bytes;
};
