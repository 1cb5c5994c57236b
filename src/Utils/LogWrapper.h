#pragma once

#include "Platform/Text/Log.h"

// Diagnostic log lines. Callers test LogMsgs first, so that the lines cost nothing while it is off.
namespace LogWrapper {

inline constexpr bool LogMsgs = false;
inline int VerboseLevel = 1;

inline void Log(std::string_view message) { ::Log::Info(message); }

// Level -1 is always written.
inline void Log(std::string_view message, const Ref<Object>& context, int verboseLevel) {
    if (verboseLevel == -1 || VerboseLevel >= verboseLevel) ::Log::Info("{0} [{1}]", message, context);
}

// Tests LogMsgs itself. The pattern is one of Format's.
template <class... Args>
void Trace([[maybe_unused]] std::string_view pattern, [[maybe_unused]] const Args&... arguments) {
    if constexpr (LogMsgs) ::Log::Info(pattern, arguments...);
}

}  // namespace LogWrapper
