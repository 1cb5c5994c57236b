#pragma once

#include "Platform/Scene/Component.h"

class Graphic;

// Components that a developer drops into a scene while trying something out.

// A button that forgets every stored preference.
class DeletePlayerPrefsUI : public Component {
    COMPONENT(DeletePlayerPrefsUI, Component)

protected:
    void OnUpdate() override;
};

// Shows in the log when its object is switched on.
class TEST_ONENABLE : public Component {
    COMPONENT(TEST_ONENABLE, Component)

protected:
    void OnEnabled() override { Log::Error("Foo"); }
};

class TestSizeButton : public Component {
    COMPONENT(TestSizeButton, Component)

public:
    Ref<Graphic> graphic;
};
