/*
 * Lets the game's time scale be picked from buttons and shows the one in force. Generate adds one
 * button for each listed scale, and a click goes straight to Time. The label reads Time again on
 * update, so it also follows changes made elsewhere.
 */
#include "UI/Screens/Test/Timescale/TimescaleOptionsGenerator.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Format.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/WidgetExtensions.h"

DESCRIBE(TimescaleOptionsGenerator) { schema.Fields(REQUIRED(ButtonPrefab), REQUIRED(TargetTransform)); }
DESCRIBE(TimescaleOptions) { schema.Fields(REQUIRED(CurrentTimeMultiplierLabel)); }

void TimescaleOptionsGenerator::Generate() {
    for (const float timescale : timescales) {
        const Ref<Button> button = Instantiate(*ButtonPrefab, TargetTransform);
        button->GetObject().SetName(Format("ButtonTimescale_{0:N2}", timescale));
        // The scale is captured by value, because a click comes after the loop variable is gone.
        button->Clicked.Subscribe(*this, [timescale] { OnButtonClick(timescale); });
        ButtonExtensions::SetText(*button, Format("Time x{0:N2}", timescale));
    }
}

void TimescaleOptionsGenerator::OnButtonClick(float timescale) { Time::SetScale(timescale); }

void TimescaleOptions::OnUpdate() { CurrentTimeMultiplierLabel->SetText(Format("{0:N2}", Time::GetScale())); }
