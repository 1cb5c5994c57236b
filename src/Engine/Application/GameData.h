#pragma once

#include "Platform/Content/Asset.h"
#include "Platform/Scene/Component.h"

// Word lists that every scenario shares.
class GameData : public Component {
    COMPONENT(GameData, Component)

public:
    Ref<TextAsset> BarTypeNamesTextAsset;
    std::vector<std::string> BarTypeNames;

    void Init();
};
