/*
 * Tests the exact bytes written, reading them back, and the handling of malformed input.
 */
#include <gtest/gtest.h>

#include "Common/BinaryStream.h"

using namespace std::string_literals;

TEST(BinaryStreamTest, LengthsAreWrittenSevenBitsAtATime) {
    BinaryWriter writer;
    writer.WriteString(std::string(300, 'x'));
    writer.WriteInt32(-2);
    // 300 is 2 * 128 + 44: the low seven bits with the continuation bit give AC, then 02. The
    // integer follows with its lowest byte first.
    EXPECT_EQ(writer.GetBytes(), "\xAC\x02" + std::string(300, 'x') + "\xFE\xFF\xFF\xFF");

    BinaryReader reader(writer.GetBytes());
    EXPECT_EQ(reader.ReadString(), std::string(300, 'x'));
    EXPECT_EQ(reader.ReadInt32(), -2);
    EXPECT_THROW(reader.ReadByte(), BinaryFormatError);
}

TEST(BinaryStreamTest, RefusesImpossibleLengths) {
    // In turn: 5 bytes promised but 4 present, a length of 2^31 - 1, one with all 32 bits set, and
    // one that runs to a sixth byte.
    for (const std::string& bytes :
         {"\x05only"s, "\xFF\xFF\xFF\xFF\x07"s, "\xFF\xFF\xFF\xFF\x0F"s, "\x80\x80\x80\x80\x80\x00"s})
        EXPECT_THROW(BinaryReader(bytes).ReadString(), BinaryFormatError);
}

TEST(BinaryStreamTest, ReplacesInvalidText) { EXPECT_EQ(BinaryReader("\x02x\xFF").ReadString(), "x\uFFFD"); }
