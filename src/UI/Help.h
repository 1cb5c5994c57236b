#pragma once

#include "Platform/Scene/Component.h"

// A piece of help text.
class HelpResource : public Component {
    COMPONENT(HelpResource, Component)

public:
    std::string Title;
    std::string Description;
};

// Attaches help to a part of a screen. On the screen's own object it is the screen's primary help.
class HelpResourceItem : public Component {
    COMPONENT(HelpResourceItem, Component)

public:
    Ref<::HelpResource> HelpResource;
};

// A button that shows the help for one part of the current screen.
class TargettedHelpButton : public Component {
    COMPONENT(TargettedHelpButton, Component)

public:
    Ref<SceneObject> TargetTransform;
    bool IncludeScreenPrimaryHelp = false;

protected:
    void OnCreated() override;

private:
    void ShowHelp() const;
};

// The primary help, then that of the items under each of the roots, as rich text.
std::string ComposeHelp(Ref<HelpResourceItem> primary, const std::vector<Ref<SceneObject>>& roots);
