/*
 * Holds what the order buttons share: the order target, the units that the player currently points
 * at, and the label that names them. Refresh sets the interactable state and then rewrites the
 * label. The lookups start anew at each call and give null when the HUD, the engine or the player
 * is missing.
 */
#include "UI/Screens/Orders/OrderButton.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Command/NewOrderTarget.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "UI/Controls/WidgetExtensions.h"
#include "UI/Screens/Hud/HudScreen.h"

DESCRIBE(OrderButton) { schema.Fields(FIELD(Stackable), FIELD(TargetType), FIELD(Order), FIELD(Target)); }

void OrderButton::OnCreated() {
    button = GetComponent<::Button>();
    if (button) button->Clicked.Subscribe(*this, &OrderButton::ButtonClick);
}

void OrderButton::SetOrderTarget(std::shared_ptr<NewOrderTarget> value) {
    // Does not refresh the button; the screen does that once all its buttons have the target.
    if (value != orderTarget) orderTarget = std::move(value);
}

void OrderButton::Refresh() {
    if (button) button->SetInteractable(ShouldBeInteractable());
    RewriteLabel();
}

void OrderButton::RewriteLabel() {
    Ref<Unit> unit;
    std::string_view words;
    switch (TargetType) {
        case OrderButtonTargetType::CurrentWaypoint: unit = WaypointTargetUnit(), words = "my waypoint"; break;
        case OrderButtonTargetType::CurrentTarget: unit = HudTarget(), words = "my target"; break;
        case OrderButtonTargetType::None: return;
    }
    // Without a unit the label keeps its general words.
    if (!unit || !button) return;
    const std::string name =
        "[" + UnitExtensions::GetFriendlyNameForFaction(*unit, EngineKVO::Instance()->GetLocalFaction()) + "]";
    // Only the matching words change: with a target shown as Alpha, "Attack my target" becomes
    // "Attack [Alpha]".
    ButtonExtensions::SetText(*button, Strings::Replace(ButtonExtensions::GetText(*button), words, name));
}

Ref<Unit> OrderButton::HudTarget() {
    const Ref<HudScreen> hud = HudScreen::Instance();
    return hud ? hud->GetCurrentTarget() : nullptr;
}

Ref<Unit> OrderButton::WaypointTargetUnit() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    return player ? player->GetCustomUnitWaypoint() : nullptr;
}

bool OrderButton::OrderedFleetIsMobile() const { return orderTarget && orderTarget->AllUnitsMobile(); }

Ref<Faction> OrderButton::OrderedUnitFaction() const { return orderTarget ? orderTarget->GetFaction() : nullptr; }

bool OrderButton::OnOrderIssuing() {
    // The order stacks unless a listener of Ordering says otherwise.
    bool stack = true;
    Ordering(*this, stack);
    return stack;
}
