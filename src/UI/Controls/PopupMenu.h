#pragma once

#include "Platform/Widgets/EventSystem.h"

class Button;
class ScreenBase;

// A menu that hangs off the button on its object. It closes when the selection moves away or its screen is left.
class PopupMenu : public Component, public SelectHandler {
    COMPONENT(PopupMenu, Component)

public:
    Ref<SceneObject> ToggleTarget;  // the panel, whose children are the options
    // Where the owner shows and hides options. Each subscriber sets the flag, so the last one called decides;
    // clearing it keeps the menu shut.
    Event<PopupMenu&, bool&> Opening;

    bool IsMenuActive() const { return ToggleTarget->IsActiveSelf(); }
    bool HasAnyActiveItems() const;
    void ToggleMenu(bool active);
    void ToggleMenu() { ToggleMenu(!IsMenuActive()); }
    void OnButtonClick();

    void OnDeselect(const PointerEvent* cause) override;
    // Hides the panel 0.3 s of real time after a tap inside it, so that the option gets its click first, and counts
    // its screen as changed under the finger then. It runs while the game is paused, and nothing but the menu's own
    // object going away stops it.
    Routine StartCloseCorourtine();

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDisabled() override { ToggleMenu(false); }

private:
    Ref<ScreenBase> ownerScreen;
};

// A panel that opens and shuts its own object, and closes on a tap on its backdrop.
class ModalWindow : public Component {
    COMPONENT(ModalWindow, Component)

public:
    Ref<Button> DeselectionButton;
    Event<ModalWindow&, bool&> Opening;  // as the menu's: the last subscriber decides, clearing keeps it shut

    void ToggleActive() { ToggleActive(!GetObject().IsActiveSelf()); }
    void ToggleActive(bool active);
    void DeselectionButtonClick() { ToggleActive(false); }

protected:
    void OnCreated() override;
    void OnDisabled() override { ToggleActive(false); }

private:
    bool wasOpened = false;
};
