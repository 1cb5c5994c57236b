#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Common/Version.h"
#include "Platform/Scene/Component.h"

class EngineKVO;
struct ModelHeader;
struct SavedGame;
struct SaveFileContents;

// Saves the running game and loads it back.
//
// A save takes the world into the save model within the frame that asks for it; the model is then encoded and
// written on a thread of its own, so that the game goes on meanwhile. What the save did is told on the main thread,
// in a later frame, once the file is whole or the save has failed. One save is written at a time: a save asked for
// while another is being written first waits for that one. So do loading, starting a scenario and quitting.
namespace EngineIO {

inline constexpr Version SaveVersion{2, 0, 50};
inline constexpr Version MinCompatibleSaveVersion{1, 7, 21};
inline constexpr const char* AutoSaveName = "AutoSave";

bool IsSaveVersionCompatible(Version version);

// How a save ended, on the main thread: whether the file was written and, when not, perhaps a message for the player.
using SaveDone = std::function<void(bool saved, const std::optional<std::string>& errorMessage)>;

// The same saves as those below, written in the background; `done` (which may be empty) is called once they end. A
// save refused before it starts (validation) calls it at once.
void StartSave(EngineKVO& engine, SaveDone done);
void StartAutoSave(EngineKVO& engine, SaveDone done);
void StartSaveWithValidation(EngineKVO& engine, const std::string& saveFileName, bool isAutoSave, SaveDone done);

bool IsSaving();  // a save is being written
// Called once a frame: tells the end of a save whose writing has ended.
void FinishSaves();
// Until the save being written, if any, has ended and been told.
void WaitForSaves();

// These return once the save has ended.
//
// A manual save under the engine's file name. On failure, false and perhaps a message for the player.
bool Save(EngineKVO& engine, std::optional<std::string>& errorMessage);
// Into the ring of autosave slots, or over the one save of a permadeath game. False when it failed.
bool AutoSave(EngineKVO& engine);
// `saveFileName` has no folder and no extension.
bool SaveWithValidation(EngineKVO& engine, const std::string& saveFileName, bool isAutoSave,
                        std::optional<std::string>& errorMessage);
// Throws on failure. `savePath` receives the full path as soon as it is known; the old file there stays whole until
// the new one is completely written, and then becomes the backup.
void Save(EngineKVO& engine, const std::string& saveFileName, bool isAutoSave, std::optional<std::string>& savePath);
bool Validate(EngineKVO& engine, std::string& reason);

void Load(const std::string& savePath, EngineKVO& engine);  // throws on failure

// The whole file, read and checked as a load reads it. Throws, with the reason, for a file that does not load: one
// that cannot be read, one of a version that no reader takes, and a damaged one, as SaveFile::Read tells.
SaveFileContents ReadSaveFile(const std::string& savePath);
SavedGame ReadSavedGame(const std::string& savePath);
// Whether the file is whole, as far as reading can tell without starting it: none when it is, else the reason. A file
// with a check value is verified byte for byte; one without (older saves) only as far as its format goes. Anything
// that takes a save in, or loads one, asks this first.
std::optional<std::string> CheckSaveFile(const std::string& savePath);

bool TryCreateSaveDirectoryIfRequired();
void TryDeletePreviousSaveFileWhenPermadeath(EngineKVO& engine);

}  // namespace EngineIO
