/*
 * Draws a hold's load as a bar and a text, in a plain form and in one with a second bar for an
 * expected load. The plain one remembers the last figures it drew; the other reads its hold anew
 * on each Refresh.
 */
#include "UI/Screens/Cargo/CargoUsageSlider.h"

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"

DESCRIBE(CargoUsageSlider) { schema.Fields(REQUIRED(Slider), FIELD(Label)); }
DESCRIBE(AdvancedCargoUsageSlider) { schema.Fields(REQUIRED(Slider), REQUIRED(ExpectedUsageSlider), REQUIRED(Label)); }

namespace {

// A share of the capacity for a bar; an empty hold without capacity shows empty, an overfull one full.
float Share(float volume, float capacity) {
    // A load of 30 in 120 gives 0.25, and 150 in 120 is held to 1.
    return capacity > 0 ? Clamp01(volume / capacity) : (volume > 0 ? 1.f : 0.f);
}

std::string LoadText(float load, float capacity) {
    return Format("{0} / {1}", TextFormattingHelper::FormatCargoVolume(load),
                  TextFormattingHelper::FormatCargoVolume(capacity));
}

}  // namespace

void CargoUsageSlider::RefreshFromCargoBayComponent(Ref<CargoBayComponent> cargoBay) {
    if (cargoBay) Refresh(cargoBay->GetLoad(), cargoBay->GetCapacity());
}

void CargoUsageSlider::Refresh(float usage, float capacity) {
    // Both remembered figures start at -1, so the first real pair is drawn, even 0 of 0.
    if (usage == oldUsage && capacity == oldCapacity) return;
    oldUsage = usage;
    oldCapacity = capacity;
    Slider->SetValueWithoutNotify(Share(usage, capacity));
    if (Label) Label->SetText(LoadText(usage, capacity));
}

void AdvancedCargoUsageSlider::SetUnit(Ref<Unit> unit) {
    CargoBay = unit ? unit->GetCargoBayComponent() : nullptr;
    // Starts the expected load at the present one, so both bars agree until a trade is proposed.
    if (CargoBay) ExpectedCargoUsage = CargoBay->GetLoad();
}

void AdvancedCargoUsageSlider::Refresh() {
    if (!CargoBay) return;
    const float capacity = CargoBay->GetCapacity();
    Slider->SetValueWithoutNotify(Share(CargoBay->GetLoad(), capacity));
    Label->SetText(LoadText(CargoBay->GetLoad(), capacity));
    // Measured against the same capacity as the first bar, which keeps the two comparable.
    ExpectedUsageSlider->SetValueWithoutNotify(Share(ExpectedCargoUsage, capacity));
}
