/*
 * Collects cargo records in memory and rewrites the whole file from them at each interval.
 * OnStarted creates the file, and isOpen then decides whether OnUpdate records and OnDestroyed
 * writes a last time. A second small component draws buttons that switch the quality level.
 */
#include "Testing/CargoCountRecorder.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Platform/Rendering/QualitySettings.h"
#include "Platform/Scene/Time.h"
#include "Platform/Storage/Files.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Overlay.h"

DESCRIBE(CargoCountRecorder) { schema.Fields(FIELD(WriteInterval), FIELD(FilePath)); }
DESCRIBE(QualitySetter) {}

std::filesystem::path CargoCountRecorder::GetPath() const {
    const std::filesystem::path path(FilePath);
    return path.is_absolute() ? path : Files::GetDataFolder() / path;
}

void CargoCountRecorder::OnStarted() { CreateWriter(); }

void CargoCountRecorder::CreateWriter() {
    const std::filesystem::path path = GetPath();
    try {
        if (path.has_parent_path() && !Files::FolderExists(path.parent_path())) Files::CreateFolder(path.parent_path());
        Files::Delete(path);
        written.clear();
        Files::Write(path, written);
        // Set last, so an IOError in any step above leaves the recorder closed and later updates
        // do nothing.
        isOpen = true;
    } catch (const IOError& error) {
        Log::Error("CargoCountRecorder: {0}", error.what());
    }
}

std::string CargoCountRecorder::WriteCargoCounts() const {
    std::string records;
    const EngineKVO& engine = *EngineKVO::Instance();
    for (const Ref<CargoClass>& cargoClass : engine.GetCargoClasses())
        if (cargoClass && cargoClass->IsTraded && !cargoClass->IsReserved)
            records += Format("{0},{1},{2}\n", engine.ScenarioElapsedTime, cargoClass->ClassName,
                              engine.GetCargoCount(*cargoClass));
    return records;
}

void CargoCountRecorder::OnUpdate() {
    // The next time moves only after a write, so a due record waits until the engine is ready.
    // With an interval of 60, a write at 12.5 makes the next one due after 72.5.
    if (!isOpen || Time::Now() <= nextWriteTime || !EngineKVO::LoadedAndReady()) return;
    written += WriteCargoCounts();
    nextWriteTime = Time::Now() + WriteInterval;
    Flush();
}

void CargoCountRecorder::Flush() const {
    try {
        // Writes everything so far, so records that a failed write missed are still in the next
        // one.
        Files::Write(GetPath(), written);
    } catch (const IOError& error) {
        Log::Error("CargoCountRecorder: {0}", error.what());
    }
}

void CargoCountRecorder::OnDestroyed() {
    if (isOpen) Flush();
}

void QualitySetter::OnUpdate() {
    const auto levels = QualitySettings::GetLevels();
    // Buttons are 25 high and start 30 apart, so the third one lies at 60.
    for (size_t i = 0; i < levels.size(); ++i)
        if (Overlay::DrawButton(Rect{0, 30.0f * static_cast<float>(i), 100, 25}, levels[i].Name))
            QualitySettings::SetQualityLevel(static_cast<int>(i));
}
