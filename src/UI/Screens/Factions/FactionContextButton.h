#pragma once

#include "Common/Enum.h"
#include "Platform/Scene/Component.h"

class Button;
class Faction;
class Label;

// What the button does without a faction: hide, or say that there is none.
enum class FactionContextButtonNoFactionMode { Hide = 0, ShowNoFactionText = 1 };
ENUM_NAMES(FactionContextButtonNoFactionMode, Hide, ShowNoFactionText)

// A button that names a faction in its standing colour and opens the factions screen on it.
class FactionContextButton : public Component {
    COMPONENT(FactionContextButton, Component)

public:
    Ref<::Button> Button;
    Ref<::Faction> Faction;
    bool ShortName = true;
    bool Interactable = true;
    FactionContextButtonNoFactionMode HideWhenNoFactionMode = FactionContextButtonNoFactionMode::Hide;

    void SetFaction(Ref<::Faction> value);
    void Refresh();
    void RefreshIsInteractable();
    void ButtonClick();

protected:
    void OnCreated() override;
    void OnStarted() override { Refresh(); }
    void OnUpdate() override { RefreshIsInteractable(); }

private:
    Ref<Label> label;
};
