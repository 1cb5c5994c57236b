#include "Platform/Text/Log.h"

#include <cstdio>
#include <utility>

namespace Log {
namespace {
Sink currentSink;
int errorCount = 0;
}  // namespace

void Write(Level level, std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    const std::string line = arguments.size() == 0 ? std::string(pattern) : FormatList(pattern, arguments);
    if (level == Level::Error) ++errorCount;
    if (currentSink)
        currentSink(level, line);
    else
        std::fprintf(stderr, "%s%s\n", Prefixes[ValueOf(level)], line.c_str());
}

Sink SetSink(Sink sink) { return std::exchange(currentSink, std::move(sink)); }
int GetErrorCount() { return errorCount; }

}  // namespace Log
