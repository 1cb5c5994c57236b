/*
 * Declares the shared wording for amounts and places, so that screens agree on separators,
 * suffixes and colours. Functions return new strings, except AppendRounded1, which extends the
 * caller's.
 */
#pragma once

#include <cstdint>

#include "Platform/Scene/Component.h"

class EngineKVO;
class Sector;

// How the game writes numbers, credits, distances and places.
namespace TextFormattingHelper {

inline constexpr const char* UnlimitedCargoText = "999";

std::string FormatNumber(int value);  // "1,234"
std::string FormatNumber(float value);
std::string FormatCargoAmount(int amount);
std::string FormatCargoVolume(float volume);  // "1,234.5"
std::string FormatHullValue(float value);
std::string FormatCredits(std::int64_t money, bool includeSuffix = false);  // "1,234 Cr"
// Zero gives "-" with or without the suffix.
std::string FormatCreditsWithDashForZero(int money, bool includeSuffix = false);

// "999", then "1.0k"; always cut short, never rounded up.
std::string FormatNumberThousands(float value);
// Shortened from 1000 upwards, as speeds are.
std::string FormatDistance(float distance);
std::string FormatSpeed(float speed);
// Adds to what the text already holds, with one decimal and no suffix.
void AppendRounded1(std::string& text, float value);

std::string FormatSectorPosition(Vector3 sectorPosition);
std::string FormatSectorAndPosition(const Sector& sector, Vector3 sectorPosition);
// The count is shown in brackets only above zero.
std::string GetSectorNameAndDistance(const Sector& sector, std::optional<int> jumps);
std::string GetSectorNameAndDistance(Sector& sector, Ref<Sector> currentSector);
std::string GetColouredSceneNameAndDistance(Sector& sector, Ref<Sector> currentSector);
// An empty sector gets a placeholder name in the same colour.
std::string GetColouredSceneName(Ref<Sector> sector);
std::string WarningColor(const std::string& text, const EngineKVO& engine);

}  // namespace TextFormattingHelper
