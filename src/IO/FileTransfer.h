#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Scene/Component.h"

class TextAsset;

// Hands save and ship variant files out of the game's own folder, and takes files in, through the device's file
// picker. What becomes of a picked file is the caller's business. A refused or failed transfer is told to the player
// through the `IFileTransferReports` that the interface provides (Port.h); without one it is only logged.
namespace FileExporter {

bool IsExportFileSupported();  // asked of the picker once, and kept
bool IsMultiFileExportSupported();
// The callback, when given, hears whether every file was exported. A denied permission, and a copy that the system
// refuses (with its reason and what was exported before it), are told to the player here.
void TryExportFile(const Component& caller, const std::string& path, std::function<void(bool)> callback = {});
void TryExportFiles(const Component& caller, const std::vector<std::string>& paths,
                    std::function<void(bool)> callback = {});

}  // namespace FileExporter

namespace FileImporter {

inline bool IsImportFileSupported() { return true; }
bool IsMultiFileImportSupported();  // asked of the picker once, and kept
// A cancelled pick calls nothing.
void TryGetFileFromBrowser(const Component& caller, std::function<void(const std::string&)> callback);
void TryGetFilesFromBrowser(const Component& caller, std::function<void(const std::vector<std::string>&)> callback);

}  // namespace FileImporter

namespace IOHelper {

// The lines of a text, without empty ones; a line of spaces stays.
std::vector<std::string> ReadAndSplitTextLines(const TextAsset& textAsset);
std::vector<std::string> SplitTextLines(std::string text);

}  // namespace IOHelper
