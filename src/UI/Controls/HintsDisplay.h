#pragma once

#include "Common/DateTime.h"
#include "Platform/Scene/Component.h"

// How often a hint has been seen.
class HintInfo : public Component {
    COMPONENT(HintInfo, Component)

public:
    int UniqueId = -1;
    int TimesShown = 0;
    std::optional<DateTime> LastShown;
};

// The root of a hint's template.
class HintItem : public Component {
    COMPONENT(HintItem, Component)

public:
    Ref<HintInfo> hintInfo;
};

// Shows one hint, picked at random, and another when that one is gone.
class HintsDisplay : public Component {
    COMPONENT(HintsDisplay, Component)

public:
    std::vector<Ref<HintItem>> Prefabs;
    Ref<SceneObject> HintTransform;

    Ref<HintItem> GetNewDisplayItem();

protected:
    void OnUpdate() override;

private:
    Ref<HintItem> displayedItem;
};
