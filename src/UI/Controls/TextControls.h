#pragma once

#include <algorithm>

#include "Platform/Scene/Component.h"

// Small components around labels and input fields.

class Button;
class Label;

// Writes the value of the slider on its object into a label.
class SliderLabelValue : public Component {
    COMPONENT(SliderLabelValue, Component)

public:
    Ref<::Label> Label;
    std::string CustomFormat;  // a number style such as "P0", or a whole pattern such as "{0:N0} Cr"

protected:
    void OnLateUpdate() override;

private:
    std::optional<float> shownValue;
};

// Gives the input field on its object a button that empties it, shown while there is text.
class ClearableInputFIeld : public Component {
    COMPONENT(ClearableInputFIeld, Component)

public:
    Ref<Button> ClearButton;

protected:
    void OnCreated() override;
    void OnLateUpdate() override;
};

// Shows one label of several, such as the pages of a story.
class SimpleLabelCycler : public Component {
    COMPONENT(SimpleLabelCycler, Component)

public:
    std::vector<Ref<Label>> Labels;
    int CurIndex = 0;

    Ref<Label> GetCurrentLabel() const;
    void CycleLabel(int step);

protected:
    void OnCreated() override;
};

// Keeps a screen's title between the shared back button and the dock header, which lie over the title bar.
class ScreenTitle : public Component {
    COMPONENT(ScreenTitle, Component)

public:
    float MeasureWholeWidth() const;  // of the title on one line at its own size, in canvas units
    // The least room, in canvas units, in which the title stands whole beside notices: on two lines at the smallest
    // size it takes there.
    float MeasureWholeBesideNotices() const;
    // The least room, in canvas units, in which the title keeps one line beside notices, at the smallest size of one.
    float MeasureOneLineBesideNotices() const;
    // The room that the back button and the dock header leave it, in canvas units, whatever notices take of it.
    float GetOwnRoom() const { return ownRoom; }
    // Notices standing in the title bar take the right-hand end of that room, in canvas units, for the moment that they
    // show; 0 gives it back. With less room the title fits itself as it always does, and where even two lines of a
    // readable size would not hold it, its second line ends in an ellipsis.
    void SetRoomForNotices(float units) { noticesRoom = std::max(0.f, units); }
    float GetRoomForNotices() const { return noticesRoom; }

    // The title that the screen's object or its children hold, as GetComponentInChildren finds it, without walking
    // every widget of a screen that has none, such as the flight view's.
    static Ref<ScreenTitle> FindIn(const SceneObject& screen);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnLateUpdate() override;

private:
    void FitText(float room);

    float fullSize = 0;  // the title's own font size
    std::string fittedText;
    float fittedRoom = 0;
    bool fittedBesideNotices = false;
    float ownRoom = 0;
    float noticesRoom = 0;
};
