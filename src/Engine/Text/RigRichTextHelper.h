#pragma once

#include "Platform/Scene/Component.h"

class Faction;
class Unit;

// Wraps text in the tags that labels understand.
namespace RigRichTextHelper {

std::string Color(const std::string& text, Colour colour);
std::string ColorToHex(Colour colour);  // "RRGGBB"
std::string Bold(const std::string& text);

// Coloured by what the other faction thinks of ours.
std::string ColorFromOpinion(const std::string& text, Ref<Faction> ourFaction, Ref<Faction> otherFaction);
std::string ColorFromOpinionOfLocal(const std::string& text, Ref<Faction> otherFaction);
std::string ColorFromOpinionOfLocal(const std::string& text, Ref<Unit> unit);
std::string GetColoredFriendlyNameForLocalFaction(Unit& unit, bool shortName);

}  // namespace RigRichTextHelper
