#pragma once

#include <functional>

#include "Platform/Text/Format.h"

// The application's log. Patterns are those of Format; one given alone is written as it stands.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view pattern, std::initializer_list<FormatArgument> arguments = {});

template <class... Args>
void Info(std::string_view pattern, const Args&... arguments) {
    Write(Level::Info, pattern, {FormatArgument(arguments)...});
}
template <class... Args>
void Warning(std::string_view pattern, const Args&... arguments) {
    Write(Level::Warning, pattern, {FormatArgument(arguments)...});
}
template <class... Args>
void Error(std::string_view pattern, const Args&... arguments) {
    Write(Level::Error, pattern, {FormatArgument(arguments)...});
}

// Sends lines somewhere other than the standard error stream, and returns the previous sink. Empty restores it.
using Sink = std::function<void(Level, const std::string&)>;
Sink SetSink(Sink sink);
int GetErrorCount();  // since the program started

}  // namespace Log
