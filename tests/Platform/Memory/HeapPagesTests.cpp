#include <cstring>
#include <memory>
#include <vector>

#include <unistd.h>

#include "Platform/Memory/HeapPages.h"
#include "Support/SceneTest.h"

namespace {

std::ptrdiff_t BreakSince(const void* start) { return static_cast<char*>(sbrk(0)) - static_cast<const char*>(start); }

}  // namespace

class HeapPagesTest : public SceneTest {};

// As after a load: the heap grows by a good deal in small blocks, then holds still for a second of frames, after which
// the frame loop has what it holds merged into large pages.
TEST_F(HeapPagesTest, AHeapThatHasGrownAndSettledIsMergedIntoLargePages) {
    if (!HeapPages::AreAvailable()) GTEST_SKIP() << "the system gives programs no large pages";
    StepFrames();
    constexpr std::ptrdiff_t Growth = 48 << 20, Block = 64 << 10;
    const void* start = sbrk(0);
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 4 * Growth / Block && BreakSince(start) < Growth; ++i) {
        blocks.emplace_back(new char[Block]);
        std::memset(blocks.back().get(), i, Block);
    }
    if (BreakSince(start) < Growth) GTEST_SKIP() << "the allocator does not grow the heap by the program break";
    const std::size_t before = HeapPages::GetLargePageKilobytes();

    StepFrames(90);
    HeapPages::WaitForMerge();
    EXPECT_GE(HeapPages::GetLargePageKilobytes(), before + 32 * 1024);
}
