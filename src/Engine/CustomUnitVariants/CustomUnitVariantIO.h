#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "Engine/CustomUnitVariants/CustomUnitVariant.h"

// A stored design and the file that it came from.
struct ManageUnitVariantItemWrapper {
    CustomUnitVariant customUnitVariant;
    std::string FileNameWithoutDirectory;
};

// The folder of the player's designs, one file each. Whatever name is given, a path made here lies directly inside it.
namespace CustomUnitVariantIO {

inline constexpr std::string_view Extension = "dat";
inline constexpr std::string_view LegacyExtension = "tvv";
inline constexpr std::string_view DamagedExtension = "damaged";  // a damaged file that a save replaced

std::filesystem::path GetSaveDirectory();
std::filesystem::path GetFullPath(std::string_view fileNameWithoutDirectory);
std::filesystem::path GetSavePath(std::string_view saveFileName, std::string_view extension, bool ensureUnique);
std::filesystem::path GetSavePath(std::string_view saveFileName, bool ensureUnique);
std::filesystem::path GetCustomVariantSavePath(const CustomUnitVariant& variant);
bool CustomUnitVariantSaveFileExists(const CustomUnitVariant& variant);
bool TryCreateSaveDirectoryIfRequired();

// These throw when the file cannot be written or read. A failed save leaves the earlier file as it was; a damaged
// file that a save replaces is kept beside it with the damaged extension.
void SaveCustomVariant(const CustomUnitVariant& variant);
CustomUnitVariant LoadCustomVariant(const std::filesystem::path& filePath);

// Files that cannot be read are logged and left out.
std::vector<ManageUnitVariantItemWrapper> LoadCustomVariantsWithFileName();
std::vector<CustomUnitVariant> LoadCustomVariantShips(bool ignoreInvalid);

bool DeleteCustomVariant(std::string_view fileNameWithoutDirectory);
void DeleteCustomVariants(const std::vector<std::string>& fileNames);

// Loads a file offered for import; when it is refused, the player is shown why.
std::optional<CustomUnitVariant> TryLoadValidCustomVariantOrError(
    const std::filesystem::path& filePath, const std::vector<CustomUnitVariant>& existingVariants);
// Gives a legacy file the current extension. Returns the name that the file then has.
std::string PrepareVariantForExport(const std::string& fileName);

}  // namespace CustomUnitVariantIO
