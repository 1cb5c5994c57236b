#pragma once

#include "Common/BinaryStream.h"
#include "Platform/Storage/Preferences.h"
#include "Utils/PlayerPrefsHelper.h"

// How each kind of option is kept in the preference store. Flags are stored as 1 or 0.
namespace StoredOption {

inline bool Read(std::string_view key, bool fallback) { return Preferences::GetInt(key, fallback) > 0; }
inline int Read(std::string_view key, int fallback) { return Preferences::GetInt(key, fallback); }
inline float Read(std::string_view key, float fallback) { return PlayerPrefsHelper::SafeGetFloat(key, fallback); }
// A text is read as a save reads it, so that a byte from an edited or damaged file, which a save could not write,
// never reaches the names that the game saves.
inline std::string Read(std::string_view key, const std::string& fallback) {
    return ReplaceInvalidUtf8(Preferences::GetString(key, fallback));
}

inline void Write(std::string_view key, int value) { Preferences::SetInt(key, value); }
inline void Write(std::string_view key, float value) { Preferences::SetFloat(key, value); }
inline void Write(std::string_view key, const std::string& value) { Preferences::SetString(key, value); }

}  // namespace StoredOption
