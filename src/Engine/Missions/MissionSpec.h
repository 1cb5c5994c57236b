#pragma once

#include "Platform/Scene/Component.h"

// A job offered on a station's board.
class MissionSpec : public Component {
    COMPONENT(MissionSpec, Component)

public:
    int UniqueId = -1;

    void Init();
    virtual bool IsValid() const;
    void SafeDestroy();
};
