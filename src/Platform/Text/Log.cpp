#include "Platform/Text/Log.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "Common/ConsoleLines.h"

namespace Log {
namespace {
// A save is written on a thread of its own, and may log as it ends: a line is given to the sink, or written, whole
// and one at a time. A sink may log itself.
std::recursive_mutex writing;
Sink currentSink;
std::atomic<int> errorCount = 0;
}  // namespace

void Write(Level level, std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    const std::string line = arguments.size() == 0 ? std::string(pattern) : FormatList(pattern, arguments);
    if (level == Level::Error) ++errorCount;
    const std::lock_guard lock(writing);
    if (currentSink)
        currentSink(level, line);
    else
        ConsoleLines::Write(stderr, Prefixes[ValueOf(level)] + line);
}

Sink SetSink(Sink sink) {
    const std::lock_guard lock(writing);
    return std::exchange(currentSink, std::move(sink));
}
int GetErrorCount() { return errorCount; }

}  // namespace Log
