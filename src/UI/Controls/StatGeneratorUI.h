#pragma once

#include <deque>

#include "Platform/Scene/Component.h"

class Label;

// Fills a table of two columns, a name and a value in each row. A subclass only adds the rows.
class StatGeneratorBase : public Component {
    COMPONENT(StatGeneratorBase, Component)

public:
    static constexpr std::size_t MaxStatsDisplayed = 20;

    Ref<SceneObject> HeadersContainer, ValuesContainer;
    Ref<Label> LabelPrefab, LabelValuePrefab;
    bool ReverseOrder = false;

    void Refresh();
    bool IsRefreshing() const { return isRefreshing; }
    void AddStat(const std::string& header, const std::string& val);
    void AddStat(const std::string& header, float val, int decimalPlaces = 0);  // decimalPlaces 0..15
    // Writes one row into the next free header and value labels. The index is for subclasses that style rows.
    virtual void CreateLabelsFromStat(const std::string& header, const std::string& value, int index);

protected:
    virtual void refresh() {}

private:
    struct ComponentStat {
        std::string Header, Value;
    };

    Ref<Label> GetOrCreateHeaderLabel();
    Ref<Label> GetOrCreateValueLabel();
    static Ref<Label> GetOrCreateLabel(const Label& prefab, SceneObject& container, std::deque<Ref<Label>>& cache);
    static void FillCache(SceneObject& container, std::deque<Ref<Label>>& cache);
    static void HideUnusedLabels(SceneObject& container, const std::deque<Ref<Label>>& cache);

    std::vector<ComponentStat> statsCache;  // the rows of this refresh, in the order added; statCounter is its size
    std::deque<Ref<Label>> labelHeaderCache, labelValueCache;  // labels still free in this refresh
    bool isRefreshing = false;
};

// A table that describes one item. T is how the item is held.
template <class T>
class StatGeneratorUI : public StatGeneratorBase {
public:
    T Item{};
};
