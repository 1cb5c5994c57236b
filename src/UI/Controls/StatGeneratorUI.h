#pragma once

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
    void AddStat(const std::string& header, float val, int decimalPlaces = 0);

protected:
    virtual void refresh() {}

private:
    struct ComponentStat {
        std::string Header, Value;
    };

    void FillColumn(SceneObject& container, const Label& prefab, std::string ComponentStat::*text) const;

    std::vector<ComponentStat> statsCache;
    bool isRefreshing = false;
};

// A table that describes one item. T is how the item is held.
template <class T>
class StatGeneratorUI : public StatGeneratorBase {
public:
    T Item{};
};
