/*
 * Moves files between the game and the device's file picker, and splits text into lines. Each
 * export or import wraps its picker call in a lambda and gives it to AskPicker, which turns a
 * denied permission or an exception into a message for the player. The outcome itself arrives
 * through the callback given to the picker: Reporting adapts it for exports, while imports pass on
 * only a pick that is not empty. The messages go through the reports port, if one is provided.
 */
#include "IO/FileTransfer.h"

#include <optional>

#include "IO/IFileTransferReports.h"
#include "Platform/Content/Asset.h"
#include "Platform/Scene/Port.h"
#include "Platform/Storage/FilePicker.h"
#include "Platform/Storage/Files.h"
#include "Platform/Text/Log.h"

namespace {

constexpr const char* PickedFileType = "bin";  // saves and ship variants alike

void ShowNoPermission(const std::string& message) {
    if (const Ref<IFileTransferReports> reports = Port<IFileTransferReports>::Get())
        reports->ReportNoPermission(message);
}

void ShowFailure(const std::string& message) {
    if (const Ref<IFileTransferReports> reports = Port<IFileTransferReports>::Get()) reports->ReportFailure(message);
}

// Runs the request once and deals only with its immediate answer: Denied becomes a permission
// message, and a std::exception is logged in detail while the player sees the general text. Any
// other answer is left to the picker's callback.
template <class Ask>
void AskPicker(const Ask& ask, const char* deniedMessage, const char* failureMessage) {
    try {
        if (ask() == FilePermission::Denied) ShowNoPermission(deniedMessage);
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
        ShowFailure(failureMessage);
    }
}

// What a failed export tells the player: the system's reason, and what was exported before it stopped.
std::string DescribeFailedExport(const FilePicker::ExportResult& result, size_t fileCount) {
    std::string names;
    // Only the file name of each copy is shown, not its folder.
    for (const std::string& copy : result.Exported)
        names += (names.empty() ? "" : ", ") + Files::Path(copy).filename().string();
    std::string exported = "Nothing was exported.";
    // With three files of which only a.bin got out, this gives "1 of 3 files was exported: a.bin";
    // the separate case is there for the singular verb.
    if (result.Exported.size() == 1)
        exported = Format("1 of {0} files was exported: {1}", fileCount, names);
    else if (result.Exported.size() > 1)
        exported = Format("{0} of {1} files were exported: {2}", result.Exported.size(), fileCount, names);
    return Format("The export failed. {0}.\n{1}", result.Failure, exported);
}

// The caller hears whether the export was done; a failure is told to the player here, as a refusal is.
std::function<void(const FilePicker::ExportResult&)> Reporting(size_t fileCount, std::function<void(bool)> callback) {
    // The lambda owns the file count and the callback, so it can outlive this call.
    return [fileCount, callback = std::move(callback)](const FilePicker::ExportResult& result) {
        // Cancelling is the player's own choice, so it shows no message, but the callback below
        // still hears the result.
        if (!result.IsCancelled && !result.Failure.empty()) ShowFailure(DescribeFailedExport(result, fileCount));
        if (callback) callback(result.IsDone());
    };
}

constexpr const char* ExportDenied =
    "Permission to access file system was denied. Please check application permissions.";
constexpr const char* ExportFailed = "An error occured while attempting to export file";
constexpr const char* BrowseDenied = "Permission to browse for files was denied. Please check application permissions.";
constexpr const char* BrowseFailed = "An error occured attempting to browse for files";

}  // namespace

namespace FileExporter {

bool IsExportFileSupported() {
    // The static is initialised on the first call only, so later calls return the same answer
    // without asking the picker.
    static const bool supported = FilePicker::CanExportFiles();
    return supported;
}

bool IsMultiFileExportSupported() {
    static const bool supported = FilePicker::CanExportMultipleFiles();
    return supported;
}

void TryExportFile(const Component&, const std::string& path, std::function<void(bool)> callback) {
    // The callback is moved out when the lambda runs, so the lambda may be called only once;
    // AskPicker keeps to that. The reference captures are enough because AskPicker calls it before
    // this function returns.
    AskPicker([&] { return FilePicker::ExportFile(path, Reporting(1, std::move(callback))); }, ExportDenied,
              ExportFailed);
}

void TryExportFiles(const Component&, const std::vector<std::string>& paths, std::function<void(bool)> callback) {
    // The number of paths goes to Reporting so that a partial export can be told as "2 of 5
    // files".
    AskPicker([&] { return FilePicker::ExportFiles(paths, Reporting(paths.size(), std::move(callback))); },
              ExportDenied, ExportFailed);
}

}  // namespace FileExporter

namespace FileImporter {

bool IsMultiFileImportSupported() {
    static const bool supported = FilePicker::CanPickMultipleFiles();
    return supported;
}

void TryGetFileFromBrowser(const Component&, std::function<void(const std::string&)> callback) {
    AskPicker(
        [&] {
            // The inner lambda holds its own copy of the callback, so it does not depend on this
            // function's parameter after the return.
            return FilePicker::PickFile(
                [callback](const std::string& path) {
                    // An empty path stands for a cancelled pick and is dropped, so the caller
                    // never has to test for it.
                    if (!path.empty() && callback) callback(path);
                },
                {FilePicker::GetFileType(PickedFileType)});
        },
        BrowseDenied, BrowseFailed);
}

void TryGetFilesFromBrowser(const Component&, std::function<void(const std::vector<std::string>&)> callback) {
    AskPicker(
        [&] {
            return FilePicker::PickFiles(
                [callback](const std::vector<std::string>& paths) {
                    if (!paths.empty() && callback) callback(paths);
                },
                {FilePicker::GetFileType(PickedFileType)});
        },
        BrowseDenied, BrowseFailed);
}

}  // namespace FileImporter

namespace IOHelper {

// Collects characters until a line feed and keeps the line only if it has any: "a\r\n\r\nb" gives
// "a" and "b". A carriage return that no line feed follows stays in its line.
std::vector<std::string> SplitTextLines(std::string text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;  // a "\r\n" ends a line as "\n" does
        if (text[i] != '\n') {
            line += text[i];
        } else if (!line.empty()) {
            lines.push_back(std::move(line));
            // A moved-from string has an unspecified value, so it must be cleared before the next
            // line is collected.
            line.clear();
        }
    }
    // The last line may end without a line feed and would otherwise be lost.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> ReadAndSplitTextLines(const TextAsset& textAsset) {
    return SplitTextLines(textAsset.GetText());
}

}  // namespace IOHelper
