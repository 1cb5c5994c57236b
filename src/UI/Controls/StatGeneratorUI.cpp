#include "UI/Controls/StatGeneratorUI.h"

#include <algorithm>
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Label.h"

DESCRIBE(StatGeneratorBase) {
    schema.Fields(REQUIRED(HeadersContainer), REQUIRED(ValuesContainer), REQUIRED(LabelPrefab), REQUIRED(LabelValuePrefab), FIELD(ReverseOrder))
        .Actions(ACTION(Refresh));
}

void StatGeneratorBase::Refresh() {
    isRefreshing = true;
    statsCache.clear();
    refresh();
    if (ReverseOrder) std::ranges::reverse(statsCache);
    FillColumn(*HeadersContainer, *LabelPrefab, &ComponentStat::Header);
    FillColumn(*ValuesContainer, *LabelValuePrefab, &ComponentStat::Value);
    isRefreshing = false;
}

void StatGeneratorBase::AddStat(const std::string& header, const std::string& val) {
    if (statsCache.size() < MaxStatsDisplayed) statsCache.push_back({header, val});
}

void StatGeneratorBase::AddStat(const std::string& header, float val, int decimalPlaces) {
    AddStat(header, FormatNumber(val, decimalPlaces < 1 ? "#,#0" : "#,#0." + std::string(decimalPlaces, '0')));
}

void StatGeneratorBase::FillColumn(SceneObject& container, const Label& prefab, std::string ComponentStat::*text) const {
    std::vector<Ref<Label>> labels = container.GetComponentsInChildren<Label>(Inactive::Include);
    while (labels.size() < statsCache.size()) labels.push_back(Instantiate(prefab, container));
    for (std::size_t row = 0; row < labels.size(); ++row) {
        labels[row]->GetObject().SetActive(row < statsCache.size());
        if (row < statsCache.size()) labels[row]->SetText(statsCache[row].*text);
    }
}
