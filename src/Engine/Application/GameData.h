#pragma once

#include "Platform/Scene/Component.h"

// Word lists that every scenario shares.
class GameData : public Component {
    COMPONENT(GameData, Component)

public:
    std::string BarTypeNamesTextAsset;  // path of a text resource
    std::vector<std::string> BarTypeNames;

    void Init();
};
