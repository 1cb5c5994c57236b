#include "Engine/CustomUnitVariants/CustomUnitVariantIO.h"

#include <algorithm>

#include "Common/BinaryStream.h"
#include "Common/Units/UnitType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantFormat.h"
#include "Engine/Player/IPlayerAlerts.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Scene/Port.h"
#include "Platform/Storage/Files.h"
#include "Platform/Text/Strings.h"

namespace CustomUnitVariantIO {
namespace {

// Replaces what no file system takes in a name, so that variants can also travel between devices.
std::string ToSafeFileName(std::string_view name) {
    constexpr std::string_view forbidden = "/\\:*?\"<>|";
    std::string safe(name);
    std::ranges::replace_if(
        safe, [&](unsigned char c) { return c < ' ' || forbidden.find(static_cast<char>(c)) != forbidden.npos; }, '_');
    const bool namesAFolder = safe.find_first_not_of('.') == safe.npos;
    return namesAFolder ? "_" + safe : safe;
}

void LoadAndAddVariants(std::vector<ManageUnitVariantItemWrapper>& entries, std::string_view extension) {
    for (const Files::Path& file : Files::List(GetSaveDirectory(), extension)) {
        try {
            entries.push_back({LoadCustomVariant(file), file.filename().string()});
        } catch (const std::exception& error) {
            // Such as a saved game that the player exported into this folder: theirs to keep, and no design.
            Log::Warning("Skipped {0}, which holds no ship design: {1}", file.filename().string(), error);
        }
    }
}

// A file that cannot be read as a design, such as one damaged on the disk, holds none that a save could replace.
// Without an engine to read it by, every file is taken for a design.
bool HoldsADesign(const Files::Path& file) {
    if (!EngineKVO::Instance()) return true;
    try {
        LoadCustomVariant(file);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A damaged file about to be written over is kept beside it, out of the list, as damaged preferences are.
void KeepIfDamaged(const Files::Path& file) {
    if (!Files::Exists(file) || HoldsADesign(file)) return;
    const Files::Path kept = Files::Path(file).replace_extension(DamagedExtension);
    try {
        Files::Copy(file, kept);
        Log::Warning("The damaged design file {0} is kept as {1}", file.filename().string(), kept.filename().string());
    } catch (const IOError& error) {
        Log::Warning("The damaged design file {0} could not be kept: {1}", file.filename().string(), error);
    }
}

}  // namespace

Files::Path GetSaveDirectory() { return Files::GetDataFolder() / "CustomUnitVariants"; }

Files::Path GetFullPath(std::string_view fileNameWithoutDirectory) {
    return GetSaveDirectory() / ToSafeFileName(fileNameWithoutDirectory);
}

Files::Path GetSavePath(std::string_view saveFileName, std::string_view extension, bool ensureUnique) {
    Files::Path path = GetFullPath(Format("{0}.{1}", saveFileName, extension));
    for (int counter = 1; ensureUnique && Files::Exists(path); ++counter)
        path = GetFullPath(Format("{0}({1}).{2}", saveFileName, counter, extension));
    return path;
}

Files::Path GetSavePath(std::string_view saveFileName, bool ensureUnique) {
    return GetSavePath(saveFileName, Extension, ensureUnique);
}

Files::Path GetCustomVariantSavePath(const CustomUnitVariant& variant) {
    return GetSavePath(variant.GetFullName(), false);
}

bool CustomUnitVariantSaveFileExists(const CustomUnitVariant& variant) {
    return Files::Exists(GetCustomVariantSavePath(variant));
}

bool TryCreateSaveDirectoryIfRequired() {
    try {
        Files::CreateFolder(GetSaveDirectory());
        return true;
    } catch (const IOError& error) {
        Log::Error("{0}", error);
        return false;
    }
}

void SaveCustomVariant(const CustomUnitVariant& variant) {
    TryCreateSaveDirectoryIfRequired();
    const Files::Path path = GetCustomVariantSavePath(variant);
    KeepIfDamaged(path);
    Files::Write(path, CustomUnitVariantWriter::WriteFile(variant));
}

CustomUnitVariant LoadCustomVariant(const Files::Path& filePath) {
    return CustomUnitVariantReader::ReadFile(Files::Read(filePath));
}

std::vector<ManageUnitVariantItemWrapper> LoadCustomVariantsWithFileName() {
    std::vector<ManageUnitVariantItemWrapper> entries;
    if (!EngineKVO::Instance()) return entries;  // the designs name their classes by the engine's ids
    LoadAndAddVariants(entries, Extension);
    LoadAndAddVariants(entries, LegacyExtension);
    return entries;
}

std::vector<CustomUnitVariant> LoadCustomVariantShips(bool ignoreInvalid) {
    std::vector<CustomUnitVariant> variants;
    for (ManageUnitVariantItemWrapper& entry : LoadCustomVariantsWithFileName()) {
        CustomUnitVariant& variant = entry.customUnitVariant;
        if (!ignoreInvalid || (variant.IsValid() && variant.unitClass->unitType == UnitType::Ship))
            variants.push_back(std::move(variant));
    }
    return variants;
}

bool DeleteCustomVariant(std::string_view fileNameWithoutDirectory) {
    const Files::Path path = GetFullPath(fileNameWithoutDirectory);
    if (!Files::Exists(path)) return false;
    Files::Delete(path);
    return true;
}

void DeleteCustomVariants(const std::vector<std::string>& fileNames) {
    for (const std::string& fileName : fileNames) DeleteCustomVariant(fileName);
}

std::optional<CustomUnitVariant> TryLoadValidCustomVariantOrError(
    const Files::Path& filePath, const std::vector<CustomUnitVariant>& existingVariants) {
    const Ref<IPlayerAlerts> alerts = Port<IPlayerAlerts>::Get();  // none without an interface; the result still tells
    CustomUnitVariant variant;
    try {
        variant = LoadCustomVariant(filePath);
    } catch (const std::exception& error) {
        Log::Error("Cannot import \"{0}\" as a ship design: {1}", filePath.string(), error);
        if (alerts)
            alerts->ShowError(
                "An error occured while attempting to load the file. Please ensure that a valid unit variant file is "
                "being loaded.");
        return std::nullopt;
    }

    if (!variant.IsValid()) {
        if (alerts) alerts->ShowWarning("The loaded unit variant could not be validated", {});
        return std::nullopt;
    }
    // Classes of one series share their file names. A damaged file of that name is no design, and gives way.
    if (std::ranges::find(existingVariants, variant) != existingVariants.end() ||
        (CustomUnitVariantSaveFileExists(variant) && HoldsADesign(GetCustomVariantSavePath(variant)))) {
        if (alerts)
            alerts->ShowWarning(
                Format("A custom unit variant already exists with the same name ({0})", variant.GetFullName()), {});
        return std::nullopt;
    }
    return variant;
}

std::string PrepareVariantForExport(const std::string& fileName) {
    const Files::Path legacyPath = GetFullPath(fileName);
    if (!Strings::EqualsIgnoreCase(legacyPath.extension().string(), Format(".{0}", LegacyExtension))) return fileName;

    const Files::Path currentPath = Files::Path(legacyPath).replace_extension(Extension);
    try {
        Files::Move(legacyPath, currentPath);
        return currentPath.filename().string();
    } catch (const IOError& error) {
        Log::Error("{0}", error);
        return fileName;
    }
}

}  // namespace CustomUnitVariantIO
