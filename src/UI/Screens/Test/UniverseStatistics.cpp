/*
 * Fills two god mode views from the engine's running statistics: a list of universe totals and a
 * table of cargo amounts. The table drives both, since its Refresh also refreshes the totals. It
 * runs when the table is enabled, when the volume toggle changes and about once a second. Rows are
 * kept and reused between refreshes, with the spare ones hidden.
 */
#include "UI/Screens/Test/UniverseStatistics.h"

#include <algorithm>

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Diagnostics/EngineStats.h"
#include "Engine/Text/DateAndTimeUtils.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Format.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"

DESCRIBE(UniverseStatGenerator) {}
DESCRIBE(CargoStatisticsTable) {
    schema.Fields(REQUIRED(RowPrefab), REQUIRED(RowsContainer), REQUIRED(ByVolumeToggle), REQUIRED(CaptionLabel),
                  REQUIRED(Totals));
}

namespace {

constexpr std::size_t RetiredFactionsShown = 5;  // the most recent
// These are both the column order and the names of the row's child objects, so they must match the
// prefab and the order of the amounts in FormatCells.
constexpr std::array<const char*, CargoStatisticsTable::ColumnCount> ColumnNames{"Produced", "Consumed", "Mined",
                                                                                 "Bought",   "Sold",     "Trimmed"};

// Gives null when there is no engine, so callers test one reference instead of two.
Ref<EngineStats> CurrentStats() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->Stats : Ref<EngineStats>();
}

// A negative count stands for an unknown number and is shown as a dash, while 0 is shown as a
// number.
std::string ShipCount(int count) { return count < 0 ? "-" : TextFormattingHelper::FormatNumber(count); }

}  // namespace

void UniverseStatGenerator::refresh() {
    const Ref<EngineStats> stats = CurrentStats();
    if (!stats) return;
    AddStat("Ships built by the factions", TextFormattingHelper::FormatNumber(stats->GetShipsBuiltByAI()));
    AddStat("Hull damage taken", static_cast<float>(stats->TotalHullDamageReceived));
    AddStat("Shield damage taken", static_cast<float>(stats->TotalShieldDamageReceived));
    for (const auto& [type, count] : stats->GetDestroyedUnitsByType())
        AddStat("Destroyed: " + EnumName(type), TextFormattingHelper::FormatNumber(count));

    const auto& retired = stats->GetRetiredFactionInfos();
    AddStat("Factions retired", TextFormattingHelper::FormatNumber(static_cast<int>(retired.size())));
    // With 8 retired factions this gives 5 and the loop runs over indexes 3 to 7; with 2 it gives
    // 2 and the loop starts at 0. Taking the smaller number keeps the unsigned subtraction below
    // from wrapping round.
    const std::size_t shown = std::min(retired.size(), RetiredFactionsShown);
    for (std::size_t i = retired.size() - shown; i < retired.size(); ++i) {
        const EngineStats::RetiredFactionInfo& info = retired[i];
        AddStat(info.Name,
                Format("day {0}: {1} ships built, {2} lost", DateAndTimeUtils::GetGameWorldDay(info.TimeOfRetire),
                       ShipCount(info.NumShipsBuilt), ShipCount(info.NumShipsLost)));
    }
}

CargoStatisticsTable::Cells CargoStatisticsTable::FormatCells(const StatsCargo& record, bool byVolume) {
    // Volume and value are paired per column, so one flag picks the same side of every pair. A new
    // column needs an entry here, in ColumnNames and in ColumnCount, at the same position.
    const std::array<std::pair<double, std::int64_t>, ColumnCount> amounts{{
        {record.ProducedVolume, record.ProducedValue},
        {record.ConsumedVolume, record.ConsumedValue},
        {record.MinedVolume, record.MinedValue},
        {record.BoughtByAIVolume, record.BoughtByAIValue},
        {record.SoldByAIVolume, record.SoldByAIValue},
        {record.TrimmedVolume, record.TrimmedValue},
    }};
    Cells cells;
    for (std::size_t i = 0; i < ColumnCount; ++i) {
        const auto [volume, value] = amounts[i];
        cells[i] = byVolume ? TextFormattingHelper::FormatCargoVolume(static_cast<float>(volume))
                            : TextFormattingHelper::FormatCredits(value);
    }
    return cells;
}

// Volumes and values both count, whichever is on display. The set of rows therefore stays the same
// when the toggle flips, even if a record has volume but no value.
bool CargoStatisticsTable::HasActivity(const StatsCargo& record) {
    return record.ProducedVolume != 0 || record.ConsumedVolume != 0 || record.MinedVolume != 0 ||
           record.BoughtByAIVolume != 0 || record.SoldByAIVolume != 0 || record.TrimmedVolume != 0 ||
           record.ProducedValue != 0 || record.ConsumedValue != 0 || record.MinedValue != 0 ||
           record.BoughtByAIValue != 0 || record.SoldByAIValue != 0 || record.TrimmedValue != 0;
}

void CargoStatisticsTable::OnCreated() {
    // Redraws at once, without waiting for the next timed refresh.
    ByVolumeToggle->ValueChanged.Subscribe(*this, [this](bool) { Refresh(); });
}

void CargoStatisticsTable::OnEnabled() { Refresh(); }

void CargoStatisticsTable::OnUpdate() {
    // After a refresh at 10.0 the next timed one comes on the first update past 11.0.
    if (Time::Real() > lastRefreshTime + RefreshInterval) Refresh();
}

void CargoStatisticsTable::Refresh() {
    // Set on every refresh, so one caused by the toggle also puts off the next timed one by a full
    // interval.
    lastRefreshTime = Time::Real();
    Totals->Refresh();
    const Ref<EngineStats> stats = CurrentStats();
    const bool byVolume = ByVolumeToggle->IsOn();
    CaptionLabel->SetText(byVolume ? "Volume" : "Value at base price");
    // Counts the rows filled so far and is also the index of the next one, which keeps the visible
    // rows together at the front.
    std::size_t used = 0;
    if (stats) {
        // The row for all cargo comes first and is shown even when nothing has happened yet.
        FillRow(*GetOrCreateRow(used++), "All cargo", FormatCells(stats->GetAllCargoStats(), byVolume));
        for (const Ref<CargoClass>& cargo : EngineKVO::Instance()->GetCargoClasses()) {
            const StatsCargo& record = stats->GetCargoStats(cargo->UniqueId);
            if (HasActivity(record))
                FillRow(*GetOrCreateRow(used++), cargo->GetShortNameIfAssigned(), FormatCells(record, byVolume));
        }
    }
    // Rows left from a longer refresh are hidden, not destroyed. With 7 rows and 4 used, indexes 4
    // to 6 go dark; without statistics that happens to every row.
    for (std::size_t i = used; i < rows.size(); ++i)
        if (rows[i]) rows[i]->SetActive(false);
}

// Adds at most one row per call, so indexes must be asked for in order, without going past the
// current size. A reused row may have been hidden by an earlier refresh, hence the activation.
Ref<SceneObject> CargoStatisticsTable::GetOrCreateRow(std::size_t index) {
    if (index >= rows.size()) rows.push_back(Instantiate(*RowPrefab, RowsContainer));
    rows[index]->SetActive(true);
    return rows[index];
}

// The lookups are used without a null check: a row prefab must have a child for the name and for
// each column, with a Label on each.
void CargoStatisticsTable::FillRow(SceneObject& row, const std::string& name, const Cells& cells) {
    row.FindChild("Name")->GetComponent<Label>()->SetText(name);
    for (std::size_t i = 0; i < ColumnCount; ++i)
        row.FindChild(ColumnNames[i])->GetComponent<Label>()->SetText(cells[i]);
}
