/*
 * Declares the list of formation styles, its rows and the screen around them; DefaultItem and
 * Callback are the opener's inputs.
 */
#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class FleetFormationStyle;
class Image;

// The formation styles to choose from.
class FleetFormationStyleList : public ScrollList<Ref<FleetFormationStyle>> {
    COMPONENT(FleetFormationStyleList, ScrollList)
};

class FleetFormationStyleItem : public ScrollListItem<Ref<FleetFormationStyle>> {
    COMPONENT(FleetFormationStyleItem, ScrollListItem)

public:
    // The leading :: is needed because the field has the same name as the widget class and hides
    // it in here.
    Ref<::Label> Label;
    Ref<Image> FormationImage;

    void Refresh() override;
};

// Chooses one of the game's formation styles. The callback closes it.
class FleetFormationStylePickerScreen : public EngineScreen {
    COMPONENT(FleetFormationStylePickerScreen, EngineScreen)

public:
    Ref<FleetFormationStyleList> fleetFormationStyleList;
    Ref<Button> OkButton;
    // May be none, and then this screen preselects nothing.
    Ref<FleetFormationStyle> DefaultItem;
    // Gets the screen too, so that it can close it.
    std::function<void(FleetFormationStylePickerScreen&, Ref<FleetFormationStyle>)> Callback;

    void OkButtonClick();

protected:
    void awake() override;
    void refresh() override;
};
