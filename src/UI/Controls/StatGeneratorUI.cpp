/*
 * Refresh rebuilds the whole table in one pass: the subclass's refresh() collects rows through
 * AddStat, and the rows are then written into labels that the containers already hold, with new
 * ones made when those run out. The two caches are queues of labels still free, and whatever
 * remains in them at the end is hidden.
 */
#include "UI/Controls/StatGeneratorUI.h"

#include <algorithm>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Label.h"

DESCRIBE(StatGeneratorBase) {
    schema
        .Fields(REQUIRED(HeadersContainer), REQUIRED(ValuesContainer), REQUIRED(LabelPrefab),
                REQUIRED(LabelValuePrefab), FIELD(ReverseOrder))
        .Actions(ACTION(Refresh));
}

void StatGeneratorBase::Refresh() {
    isRefreshing = true;
    statsCache.clear();
    // Filled anew each time, hidden labels included, so rows that a shorter table gave up are used
    // again.
    FillCache(*HeadersContainer, labelHeaderCache);
    FillCache(*ValuesContainer, labelValueCache);
    refresh();
    const int count = static_cast<int>(statsCache.size());
    for (int step = 0; step < count; ++step) {
        // With three rows and ReverseOrder, the rows are written as 2, 1, 0. The index passed on
        // is the place in the order added, not the place in the table.
        const int row = ReverseOrder ? count - 1 - step : step;
        CreateLabelsFromStat(statsCache[row].Header, statsCache[row].Value, row);
    }
    HideUnusedLabels(*HeadersContainer, labelHeaderCache);
    HideUnusedLabels(*ValuesContainer, labelValueCache);
    isRefreshing = false;
}

void StatGeneratorBase::AddStat(const std::string& header, const std::string& val) {
    // Rows after the twentieth are dropped without notice.
    if (statsCache.size() < MaxStatsDisplayed) statsCache.push_back({header, val});
}

void StatGeneratorBase::AddStat(const std::string& header, float val, int decimalPlaces) {
    AddStat(header, FormatNumber(val, decimalPlaces < 1 ? "#,#0" : "#,#0." + std::string(decimalPlaces, '0')));
}

void StatGeneratorBase::CreateLabelsFromStat(const std::string& header, const std::string& value, int) {
    // One label from each queue for every row keeps the two columns level.
    GetOrCreateHeaderLabel()->SetText(header);
    GetOrCreateValueLabel()->SetText(value);
}

Ref<Label> StatGeneratorBase::GetOrCreateHeaderLabel() {
    return GetOrCreateLabel(*LabelPrefab, *HeadersContainer, labelHeaderCache);
}
Ref<Label> StatGeneratorBase::GetOrCreateValueLabel() {
    return GetOrCreateLabel(*LabelValuePrefab, *ValuesContainer, labelValueCache);
}

// Labels are handed out in the container's order; a new one goes after those it has.
Ref<Label> StatGeneratorBase::GetOrCreateLabel(const Label& prefab, SceneObject& container,
                                               std::deque<Ref<Label>>& cache) {
    while (!cache.empty()) {
        const Ref<Label> label = cache.front();
        cache.pop_front();
        if (label) return label;
    }
    return Instantiate(prefab, container);
}

void StatGeneratorBase::FillCache(SceneObject& container, std::deque<Ref<Label>>& cache) {
    const std::vector<Ref<Label>> labels = container.GetComponentsInChildren<Label>(Inactive::Include);
    cache.assign(labels.begin(), labels.end());
}

// A label that a row took is shown; those left over are hidden, to be used by a later refresh.
void StatGeneratorBase::HideUnusedLabels(SceneObject& container, const std::deque<Ref<Label>>& cache) {
    // A label made during this refresh was never in the queue, so it counts as used and is shown.
    for (const Ref<Label>& label : container.GetComponentsInChildren<Label>(Inactive::Include))
        label->GetObject().SetActive(std::ranges::find(cache, label) == cache.end());
}
