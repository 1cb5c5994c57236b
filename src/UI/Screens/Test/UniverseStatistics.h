#pragma once

#include <array>
#include <string>

#include "Platform/Scene/Component.h"
#include "UI/Controls/StatGeneratorUI.h"

class Label;
class Toggle;
struct StatsCargo;

// The universe's running totals in god mode: what the factions built and lost, how much damage was taken and which
// factions retired.
class UniverseStatGenerator : public StatGeneratorBase {
    COMPONENT(UniverseStatGenerator, StatGeneratorBase)

protected:
    void refresh() override;
};

// What became of each kind of cargo in this scenario, at base price or by volume: one row for all cargo, then one for
// each kind that anything happened to, in the order of the cargo definitions.
class CargoStatisticsTable : public Component {
    COMPONENT(CargoStatisticsTable, Component)

public:
    static constexpr float RefreshInterval = 1;  // seconds, real time
    static constexpr std::size_t ColumnCount = 6;
    using Cells = std::array<std::string, ColumnCount>;

    Ref<SceneObject> RowPrefab;  // a row with children Name, Produced, Consumed, Mined, Bought, Sold and Trimmed
    Ref<SceneObject> RowsContainer;
    Ref<Toggle> ByVolumeToggle;
    Ref<Label> CaptionLabel;  // says what the numbers are
    Ref<UniverseStatGenerator> Totals;

    void Refresh();
    // The cells of one record, in the columns' order: produced, consumed, mined, bought and sold by the factions,
    // trimmed.
    static Cells FormatCells(const StatsCargo& record, bool byVolume);
    static bool HasActivity(const StatsCargo& record);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;

private:
    void FillRow(SceneObject& row, const std::string& name, const Cells& cells);
    Ref<SceneObject> GetOrCreateRow(std::size_t index);

    std::vector<Ref<SceneObject>> rows;
    double lastRefreshTime = 0;
};
