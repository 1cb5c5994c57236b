/*
 * Builds the option list from its templates when a click opens it and destroys it on closing, so
 * that openList also tells whether the list is open. Each row's toggle leads through Close to
 * SetValue, the one path here that raises the change events. The value is clamped to the options
 * whenever it is set, and Open relies on this when it looks up the row to scroll to.
 */
#include "Platform/Widgets/Dropdown.h"

#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"

DESCRIBE(Dropdown) {
    schema.Fields(FIELD(Options), FIELD(Value), FIELD(Caption), REQUIRED(ListTemplate), REQUIRED(OptionTemplate),
                  FIELD(OnValueChanged));
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // An open list has rows for the old options, whose indices may not fit the new ones.
    Close();
    Options = std::move(options);
    SetValueWithoutNotify(Value);
}

void Dropdown::SetValue(int index) {
    const int previous = Value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and a value of 2, SetValue(7) ends at 2 again
    // and raises nothing.
    if (Value == previous) return;
    OnValueChanged.Invoke(*this, Value);
    ValueChanged(Value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // Without options the upper bound would be -1, so that case gets 0.
    Value = Options.empty() ? 0 : Clamp(index, 0, static_cast<int>(Options.size()) - 1);
    if (const Ref<Label> caption = Caption ? Caption : GetComponent<Label>())
        caption->SetText(Options.empty() ? "" : Options[Value]);
}

void Dropdown::Open() {
    if (IsOpen() || Options.empty()) return;
    openList = Instantiate(*ListTemplate, GetObject());
    openList->GetComponentInChildren<Button>()->Clicked.Subscribe(*this, &Dropdown::Close);

    ScrollView& view = *openList->GetComponentInChildren<ScrollView>();
    SceneObject& rows = view.Content->GetObject();
    for (int index = 0; index < static_cast<int>(Options.size()); ++index) AddOptionRow(rows, index);
    WidgetRect& panel = WidgetRect::Of(view);
    // The rows come first, since the height is taken from the content that holds them.
    panel.SetHeight(panel.LimitSize(1, view.Content->GetHeight()));
    view.ScrollIntoView(WidgetRect::Of(*rows.GetChild(Value)));
}

void Dropdown::AddOptionRow(SceneObject& parent, int index) {
    const Ref<SceneObject> row = Instantiate(*OptionTemplate, parent);
    row->GetComponentInChildren<Label>()->SetText(Options[index]);
    Toggle& toggle = *row->GetComponent<Toggle>();
    toggle.SetOnWithoutNotify(index == Value);
    // The toggle's new state is ignored: tapping the current option also closes the list, and
    // SetValue then finds no change.
    toggle.ValueChanged.Subscribe(*this, [this, index](bool) {
        Close();
        // What the list covered comes up under the finger: the next tap of a double tap on an option must not press it.
        if (const Ref<Canvas> canvas = WidgetRect::Of(*this).GetRootCanvas())
            EventSystem::CancelPressesWithin(canvas->GetObject());
        SetValue(index);
    });
}

void Dropdown::Close() {
    if (!openList) return;
    openList->SetActive(false);
    // The exchange empties openList before Destroy runs, so IsOpen is already false by then.
    Destroy(std::exchange(openList, {}));
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (IsOperatedBy(event)) Open();
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    Destroy(std::exchange(openList, {}));
}
