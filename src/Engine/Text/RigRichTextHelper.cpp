/*
 * Wraps text in colour and bold tags. The opinion variants narrow down step by step, from unit to
 * its faction to the pair with the local faction, until Color writes the tag.
 */
#include "Engine/Text/RigRichTextHelper.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"

namespace RigRichTextHelper {

std::string Color(const std::string& text, Colour colour) {
    return Format("<color=#{0}>{1}</color>", ColorToHex(colour), text);
}

std::string ColorToHex(Colour colour) {
    // Clamping keeps each channel within two hex digits; 0.5 becomes 127, "7F". Alpha is dropped.
    const auto byte = [](float channel) { return ToInt(Clamp01(channel) * 255); };
    return Format("{0:X2}{1:X2}{2:X2}", byte(colour.r), byte(colour.g), byte(colour.b));
}

std::string Bold(const std::string& text) { return Format("<b>{0}</b>", text); }

std::string ColorFromOpinion(const std::string& text, Ref<Faction> ourFaction, Ref<Faction> otherFaction) {
    // The other faction goes first, since its view of ours picks the colour; swapping them would
    // ask the reverse.
    return Color(text, EngineKVO::Instance()->GetFactionHostilityColor(otherFaction, ourFaction));
}

std::string ColorFromOpinionOfLocal(const std::string& text, Ref<Faction> otherFaction) {
    return ColorFromOpinion(text, EngineKVO::Instance()->GetLocalFaction(), otherFaction);
}

std::string ColorFromOpinionOfLocal(const std::string& text, Ref<Unit> unit) {
    // Without a unit, an empty faction is passed on.
    return ColorFromOpinionOfLocal(text, unit ? unit->GetFaction() : Ref<Faction>());
}

std::string GetColoredFriendlyNameForLocalFaction(Unit& unit, bool shortName) {
    return ColorFromOpinionOfLocal(UnitExtensions::GetFriendlyName(unit, shortName), unit.GetFaction());
}

}  // namespace RigRichTextHelper
