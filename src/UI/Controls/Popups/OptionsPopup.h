#pragma once

#include "Platform/Scene/Component.h"

class Button;

// The base of ready-made sets of options for the PopupMenu on the same object. An option shows when its condition holds
// as the menu opens, and a tap tests the condition again, since the world has moved on meanwhile.
class OptionsPopup : public Component {
    COMPONENT(OptionsPopup, Component)

public:
    void RefreshButtons();

protected:
    // A template may leave any button out.
    template <class Menu>
    void AddOption(Ref<Button> button, bool (Menu::*isAvailable)() const,
                   std::type_identity_t<std::function<void()>> act) {
        AddOption(
            button, [this, isAvailable] { return (static_cast<const Menu*>(this)->*isAvailable)(); }, std::move(act));
    }
    void AddOption(Ref<Button> button, std::function<bool()> isAvailable, std::function<void()> act);

    void OnCreated() override;

private:
    struct Option {
        Ref<Button> Control;
        std::function<bool()> IsAvailable;
    };

    std::vector<Option> options;
};
