/*
 * Writes amounts, distances and places as display text. Plain numbers go through FormatNumber,
 * distances and speeds through FormatNumberThousands, and sector names gain their jump count
 * before RigRichTextHelper colours the whole.
 */
#include "Engine/Text/TextFormattingHelper.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/RigRichTextHelper.h"

namespace TextFormattingHelper {

std::string FormatNumber(int value) { return Format("{0:N0}", value); }

std::string FormatNumber(float value) { return Format("{0:N0}", value); }

std::string FormatCargoAmount(int amount) { return FormatNumber(amount); }

std::string FormatCargoVolume(float volume) { return Format("{0:N1}", volume); }

std::string FormatHullValue(float value) { return FormatNumber(value); }

std::string FormatCredits(std::int64_t money, bool includeSuffix) {
    return Format(includeSuffix ? "{0:N0} Cr" : "{0:N0}", money);
}

std::string FormatCreditsWithDashForZero(int money, bool includeSuffix) {
    return money == 0 ? "-" : FormatCredits(money, includeSuffix);
}

std::string FormatNumberThousands(float value) {
    // Values below 1000, negative ones included, are written whole without a suffix: 999.9 gives
    // "999", and 1999 goes on to give "1.9k".
    if (!(value >= 1000)) return std::to_string(ToInt(value));
    std::string text;
    AppendRounded1(text, value / 1000);
    return text + 'k';
}

std::string FormatDistance(float distance) { return FormatNumberThousands(distance); }

std::string FormatSpeed(float speed) { return FormatNumberThousands(speed); }

void AppendRounded1(std::string& text, float value) {
    const int whole = ToInt(value);
    // Cuts to one decimal: 1.25 gives "1.2". The absolute value keeps a second minus sign out of
    // the decimal, so -1.5 gives "-1.5".
    text += Format("{0}.{1}", whole, std::abs(ToInt((value - static_cast<float>(whole)) * 10)));
}

std::string FormatSectorPosition(Vector3 sectorPosition) {
    // The map is flat: world z is shown as Y, and height is left out. An x of 12500 reads
    // "12.50k".
    return Format("X: {0:N2}k Y: {1:N2}k", sectorPosition.x / 1000, sectorPosition.z / 1000);
}

std::string FormatSectorAndPosition(const Sector& sector, Vector3 sectorPosition) {
    // Joined by hand because these braces are part of the output, while Format reads braces as
    // argument marks.
    return sector.Name + ", {" + FormatSectorPosition(sectorPosition) + "}";
}

std::string GetSectorNameAndDistance(const Sector& sector, std::optional<int> jumps) {
    // An empty optional compares as less than 0, so the count is read only when present; zero
    // jumps also leave the bare name.
    return jumps > 0 ? Format("{0} ({1})", sector.Name, *jumps) : sector.Name;
}

std::string GetSectorNameAndDistance(Sector& sector, Ref<Sector> currentSector) {
    // Without a current sector there is nothing to measure from, so the name stands alone.
    return currentSector ? GetSectorNameAndDistance(sector, currentSector->GetJumpDistanceTo(sector)) : sector.Name;
}

std::string GetColouredSceneNameAndDistance(Sector& sector, Ref<Sector> currentSector) {
    return RigRichTextHelper::Color(GetSectorNameAndDistance(sector, currentSector),
                                    GameSettings::Current().TextSceneColor);
}

std::string GetColouredSceneName(Ref<Sector> sector) {
    return RigRichTextHelper::Color(sector ? sector->Name : "[Unknown sector]", GameSettings::Current().TextSceneColor);
}

std::string WarningColor(const std::string& text, const EngineKVO& engine) {
    return RigRichTextHelper::Color(text, engine.TextWarningColor);
}

}  // namespace TextFormattingHelper
