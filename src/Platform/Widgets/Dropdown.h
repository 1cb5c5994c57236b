#pragma once

#include "Platform/Widgets/Selectable.h"

class Label;

// Chooses one of several captions from a list that opens over the screen.
class Dropdown : public Selectable {
    COMPONENT(Dropdown, Selectable)

public:
    Event<int> ValueChanged;
    BoundActions OnValueChanged;

    const std::vector<std::string>& GetOptions() const { return Options; }
    void SetOptions(std::vector<std::string> options);  // keeps the value when it can, and raises nothing
    void ClearOptions() { SetOptions({}); }
    int GetValue() const { return Value; }
    void SetValue(int index);  // clamped to the options; raises ValueChanged on a change
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return static_cast<bool>(openList); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnabled() override { SetValueWithoutNotify(Value); }
    void OnDisabled() override;

private:
    void AddOptionRow(SceneObject& parent, int index);

    std::vector<std::string> Options;
    int Value = 0;
    Ref<Label> Caption;               // the object's own label when none
    Ref<SceneObject> ListTemplate;    // holds a scroll view for the options and a backdrop button that closes it
    Ref<SceneObject> OptionTemplate;  // a toggle with a label
    Ref<SceneObject> openList;
};
