#pragma once

#include <optional>
#include <string>
#include <string_view>

// The player's key/value store, kept in the data folder and read on first use. A key holds one value of one kind;
// asking for another kind gives the default. Changes reach the disk on Save, which the application also calls as it
// ends.
namespace Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

void SetInt(std::string_view key, int value);
// A NaN or an infinity is not kept: the key goes, and reads as its default.
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

void Save();    // a failure is logged
void Reload();  // drops unsaved changes

// The file that the first failed save since the store was loaded could not write, once, for the player to be told.
std::optional<std::string> TakeUntoldSaveFailure();
bool HasUntoldSaveFailure();  // the same, leaving it to be taken

}  // namespace Preferences
