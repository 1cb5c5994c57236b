#include "UI/Controls/Units/CapacitorSlider.h"


DESCRIBE(CapacitorSlider) { schema.Fields(REQUIRED(label), REQUIRED(slider)); }

void CapacitorSlider::Refresh() {
    if (!Capacitor) return;
    slider->SetValue(Capacitor->GetChargeNormalized());
    label->SetText(Format("{0} / {1}", TextFormattingHelper::FormatNumber(Capacitor->GetCharge()), TextFormattingHelper::FormatNumber(Capacitor->GetCapacitorClass()->Capacity)));
}
