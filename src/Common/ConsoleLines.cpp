#include "Common/ConsoleLines.h"

#include <mutex>
#include <string>

namespace ConsoleLines {

void Write(std::FILE* stream, std::string_view line) {
    static std::mutex writing;
    std::string whole;
    whole.reserve(line.size() + 1);
    whole.append(line).push_back('\n');
    const std::lock_guard lock(writing);
    // What the other stream still holds was written first.
    std::fflush(stream == stdout ? stderr : stdout);
    std::fwrite(whole.data(), 1, whole.size(), stream);
    std::fflush(stream);
}

}  // namespace ConsoleLines
