/*
 * Copies the charge of the current capacitor into the slider as a fraction and into the label as
 * "charge / capacity". With no capacitor set, Refresh leaves both widgets as they were.
 */
#include "UI/Controls/Units/CapacitorSlider.h"

#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/UnitComponents/Systems/CapacitorClass.h"
#include "Engine/UnitComponents/Systems/CapacitorComponent.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"

DESCRIBE(CapacitorSlider) { schema.Fields(REQUIRED(label), REQUIRED(slider)); }

void CapacitorSlider::Refresh() {
    if (!Capacitor) return;
    slider->SetValue(Capacitor->GetChargeNormalized());
    label->SetText(Format("{0} / {1}", TextFormattingHelper::FormatNumber(Capacitor->GetCharge()),
                          TextFormattingHelper::FormatNumber(Capacitor->GetCapacitorClass()->Capacity)));
}
