#pragma once

#include <stdexcept>
#include <string>

// Enciphered preferences. No platform that the game runs on offers them, so every operation is refused.
namespace SPlayerPrefs {

[[noreturn]] inline void Refuse() { throw std::runtime_error("SPlayerPrefs not supported on this platform"); }

inline void Init(std::string_view /*key*/, std::string_view /*salt*/) { Refuse(); }
inline bool HasKey(std::string_view) { Refuse(); }
inline int GetInt(std::string_view) { Refuse(); }
inline float GetFloat(std::string_view) { Refuse(); }
inline std::string GetString(std::string_view) { Refuse(); }
inline void SetInt(std::string_view, int) { Refuse(); }
inline void SetFloat(std::string_view, float) { Refuse(); }
inline void SetString(std::string_view, std::string_view) { Refuse(); }
inline void Save() { Refuse(); }

}  // namespace SPlayerPrefs
