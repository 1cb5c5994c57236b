#pragma once

#include "UI/ScreenBase.h"

class ComponentClass;

// Describes one kind of equipment.
class ComponentInfoUI : public ScreenBase {
    COMPONENT(ComponentInfoUI, ScreenBase)

public:
    Ref<ComponentClass> CurrentComponentClass;
};
