#include <gtest/gtest.h>

#include "IO/FileTransfer.h"

TEST(IOHelperTest, LinesSplitAtEitherEndingAndDropEmptyOnes) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(IOHelper::SplitTextLines("a\r\n\r\nb\n"), (Lines{"a", "b"}));
    EXPECT_EQ(IOHelper::SplitTextLines("one\n  \ntwo"), (Lines{"one", "  ", "two"}));
    EXPECT_EQ(IOHelper::SplitTextLines("tail\r"), (Lines{"tail\r"}));
    EXPECT_TRUE(IOHelper::SplitTextLines("").empty());
}
