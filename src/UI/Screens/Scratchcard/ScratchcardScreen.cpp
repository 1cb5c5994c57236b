/*
 * Runs a scratch card game in which a ticket is bought, its cover rubbed away and the prize paid.
 * Play draws the outcome, fills the slots under the cover and charges the faction; the cover then
 * erases pixels along the pointer's path and counts them. The screen checks the erased share in
 * its update and settles the card once it exceeds RequiredScratchAmount. The result stays in view
 * for a delay, unless another ticket is bought first, and then the screen returns to its idle
 * state.
 */
#include "UI/Screens/Scratchcard/ScratchcardScreen.h"

#include <chrono>
#include <cmath>

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionStats.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Math/Random.h"
#include "Platform/Content/Content.h"
#include "Platform/Rendering/Sprite.h"
#include "Platform/Rendering/Texture.h"
#include "Platform/Text/Format.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Screens/Scratchcard/Scratchcards.h"

DESCRIBE(ScratchcardOverlay) { schema.Fields(FIELD(RawImage), FIELD(originalTexture), FIELD(ScratchRadius)); }
DESCRIBE(ScratchcardPrizeItem) { schema.Fields(FIELD(Label), FIELD(Highlight), FIELD(Image)); }
DESCRIBE(ScratchcardBuyButton) { schema.Fields(FIELD(button), FIELD(buttonLabel), FIELD(Screen)); }
DESCRIBE(ScratchcardIdleSway) { schema.Fields(FIELD(Amplitude), FIELD(Period)); }
DESCRIBE(ScratchcardScreen) {
    schema
        .Fields(FIELD(ScratchcardPanelRoot), FIELD(ScratchcardRoot), FIELD(ScratchcardDrawer),
                FIELD(ScratchcardGenerator), REQUIRED(ScratchcardSetup), REQUIRED(PrizeItemPrefab),
                REQUIRED(PrizeItemsRoot), FIELD(SlotCount), FIELD(MatchingSlotsToWin), FIELD(ResultLabel),
                REQUIRED(Overlay), FIELD(RequiredScratchAmount), FIELD(BuyTicketButton), FIELD(ScratchcardRotator),
                FIELD(DelayBeforeRestartAfterGame))
        .Actions(ACTION(Play));
}

// The cover

void ScratchcardOverlay::OnCreated() { Init(); }

// The authored picture is copied once; every card starts again from it.
void ScratchcardOverlay::Init() {
    if (hasInit) return;
    // Set before the picture is looked for, so a missing one is logged only once. The texture then
    // stays empty, and the progress stays at 0.
    hasInit = true;
    if (!originalTexture || !originalTexture->GetTexture()) return Log::Error("The scratch card cover has no picture");
    texture = Content::MakeAsset<Texture>(originalTexture->GetTexture()->GetBitmap());
    if (RawImage) {
        RawImage->SetSprite({});
        RawImage->SetTexture(texture);
    }
}

void ScratchcardOverlay::SetScratchingEnabled(bool value) {
    scratchingEnabled = value;
    if (!value) isPointerDown = false;
}

float ScratchcardOverlay::GetProgress() const {
    if (!texture) return 0;
    // A cover of 200 by 100 with 5000 pixels erased gives 0.25. Pixels that were transparent in
    // the picture from the start belong to the area but never count as erased, which lowers the
    // highest share that can be reached.
    const double area = double(texture->GetWidth()) * texture->GetHeight();
    return area > 0 ? static_cast<float>(erasedPixelsCount / area) : 0;
}

void ScratchcardOverlay::Reset() {
    // Makes the copy if OnCreated has not done so yet; later calls return at once.
    Init();
    ResetColors();
    ApplyTexture();
    // A press held over from the last card is dropped, so scratching the new one takes a new
    // press.
    isPointerDown = false;
    lastScratchPosition.reset();
}

void ScratchcardOverlay::ResetColors() {
    erasedPixelsCount = 0;
    if (!texture) return;
    texture->EditBitmap() = originalTexture->GetTexture()->GetBitmap();
    changed = true;
}

void ScratchcardOverlay::ApplyTexture() {
    if (!changed || !texture) return;
    texture->EditBitmap();  // marks the pixels for upload at the next draw
    changed = false;
}

void ScratchcardOverlay::OnPointerDown(const PointerEvent& event) {
    if (!scratchingEnabled) return;
    isPointerDown = true;
    pointerPosition = event.Position;
    // Forgets the previous stroke, so that no line is scratched from its end to the new press.
    lastScratchPosition.reset();
}

void ScratchcardOverlay::OnPointerUp(const PointerEvent&) {
    isPointerDown = false;
    lastScratchPosition.reset();
}

void ScratchcardOverlay::OnDrag(const PointerEvent& event) { pointerPosition = event.Position; }

// A fast stroke is filled in between the positions of two frames, so that it leaves no gaps.
void ScratchcardOverlay::OnUpdate() {
    if (isPointerDown && scratchingEnabled) {
        const Vector2 from = lastScratchPosition.value_or(pointerPosition);
        // Half the radius, converted from texture to screen pixels, is the distance between two
        // dabs. A radius of 20 on a texture 600 wide, shown 300 wide, gives 5, so a stroke of 22
        // takes 5 dabs. The lower limit of 1 also keeps the division below away from zero.
        const float step = std::max(1.f, ScratchRadius * 0.5f * WidgetRect::Of(*this).GetScreenRect().width /
                                             std::max(1, texture ? texture->GetWidth() : 1));
        const int steps = std::max(1, static_cast<int>(std::ceil(Distance(from, pointerPosition) / step)));
        for (int i = 1; i <= steps; ++i) ScratchAt(Lerp(from, pointerPosition, float(i) / steps));
        lastScratchPosition = pointerPosition;
    }
    ApplyTexture();
}

void ScratchcardOverlay::ScratchAt(Vector2 pixel) {
    if (!texture) return;
    const Rect rect = WidgetRect::Of(*this).GetScreenRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    const int width = texture->GetWidth();
    const int height = texture->GetHeight();
    const int x = static_cast<int>((pixel.x - rect.x) / rect.width * width);
    // Bitmap rows run against the pointer's y: a point 50 past rect.y, in a rect 200 high, lands
    // on row 75 of 100. Points outside the rect do no harm, since EraseAround skips what the
    // bitmap does not contain.
    const int y = height - static_cast<int>((pixel.y - rect.y) / rect.height * height);
    EraseAround(x, y);
}

void ScratchcardOverlay::EraseAround(int x, int y) {
    Bitmap& bitmap = texture->EditBitmap();
    const int radiusSquared = ScratchRadius * ScratchRadius;
    // With a radius of 3, an offset of 3 squares to 9 and is left alone, so ending each loop one
    // short of the plus side loses nothing. Pixels already at zero alpha are passed over, which
    // counts each one once however often it is rubbed.
    for (int i = x - ScratchRadius; i < x + ScratchRadius; ++i) {
        for (int j = y - ScratchRadius; j < y + ScratchRadius; ++j) {
            if (!bitmap.Contains(i, j)) continue;
            Pixel& pixel = bitmap.At(i, j);
            const int dx = i - x, dy = j - y;
            if (pixel.A == 0 || dx * dx + dy * dy >= radiusSquared) continue;
            pixel.A = 0;
            ++erasedPixelsCount;
        }
    }
    changed = true;
}

// A slot

void ScratchcardPrizeItem::Refresh() {
    if (Label) Label->SetText(prize ? TextFormattingHelper::FormatCredits(prize->PrizeValue) : "");
    if (Image) Image->SetSprite(prize ? prize->Sprite : Ref<Sprite>());
    ResetHighlight(false);
}

void ScratchcardPrizeItem::HighlightWin() { ResetHighlight(true); }

void ScratchcardPrizeItem::ResetHighlight(bool on) {
    if (!Highlight) return;
    Highlight->SetActive(false);  // starts its pulse from the beginning
    Highlight->SetActive(on);
}

// The buy button

void ScratchcardBuyButton::OnCreated() {
    if (!button || !Screen) return;
    button->Clicked.Subscribe(*this, [this] {
        if (Screen && Screen->CanBuy()) Screen->Play();
    });
    if (buttonLabel && Screen->ScratchcardSetup)
        buttonLabel->SetText(Format("Buy ({0:N0} Cr)", Screen->ScratchcardSetup->CostPerCard));
}

void ScratchcardBuyButton::OnUpdate() {
    // Asked anew in each update, because the faction's credits can change while the screen is
    // open.
    if (button && Screen) button->SetInteractable(Screen->CanBuy());
}

// The idle sway

void ScratchcardIdleSway::OnUpdate() {
    // One full swing takes Period real seconds: with a Period of 4, the angle reaches Amplitude
    // after 1 second. The lower limit of 0.1 keeps a zero Period from dividing.
    const float phase = Time::Real() / std::max(0.1f, Period) * 2 * 3.14159265f;
    WidgetRect::Of(*this).SetAngle(Amplitude * std::sin(phase));
}

void ScratchcardIdleSway::ResetSway() { WidgetRect::Of(*this).SetAngle(0); }

// The screen

void ScratchcardScreen::awake() {
    EngineScreen::awake();
    Reset();
}

bool ScratchcardScreen::CanBuy() const {
    return faction && ScratchcardSetup && faction->GetCredits() >= ScratchcardSetup->CostPerCard;
}

void ScratchcardScreen::Play() {
    GenerateScratchcard();
    // Reset hides the slots, disables the cover and shows the button, but leaves the drawn prize
    // alone. The steps that set the card in play therefore have to follow it, or it would undo
    // them.
    Reset();
    PayToFaction(-ScratchcardSetup->CostPerCard);
    PrepareOverlay();
    Overlay->SetScratchingEnabled(true);
    if (BuyTicketButton) BuyTicketButton->GetObject().SetActive(false);
    SetPrizeItemsVisible(true);
    SetIdleAnimationVisible(false);
}

// The outcome is decided here, before any of the cover comes off.
void ScratchcardScreen::GenerateScratchcard() {
    const auto clock = std::chrono::steady_clock::now().time_since_epoch().count();
    // The mask keeps the low 31 bits of the clock, so the seed is never negative.
    RandomGenerator random(static_cast<int>(clock & 0x7fffffff));
    currentPrizeResult = ScratchcardDrawer::Draw(*ScratchcardSetup, random);
    const ScratchcardGenerator::Slots slots = ScratchcardGenerator::Generate(
        random, currentPrizeResult, ScratchcardSetup->Prizes, SlotCount, MatchingSlotsToWin);

    prizeItems.clear();
    // The loop walks a copy of the children, so destroying them cannot disturb it.
    for (const Ref<SceneObject>& child : std::vector(PrizeItemsRoot->GetChildren())) DestroyImmediate(child);
    for (const Ref<ScratchcardPrize>& prize : slots) {
        const Ref<ScratchcardPrizeItem> item = Instantiate(*PrizeItemPrefab, PrizeItemsRoot);
        item->SetPrize(prize);
        item->Refresh();
        prizeItems.push_back(item);
    }
}

void ScratchcardScreen::PrepareOverlay() {
    Overlay->GetObject().SetActive(true);
    Overlay->Reset();
}

void ScratchcardScreen::Reset() {
    SetPrizeItemsVisible(false);
    PrepareOverlay();
    SetIdleAnimationVisible(true);
    if (ResultLabel) ResultLabel->GetObject().SetActive(false);
    Overlay->SetScratchingEnabled(false);
    if (BuyTicketButton) BuyTicketButton->GetObject().SetActive(true);
}

std::string ScratchcardScreen::GetResultText(const ScratchcardPrize* prize) {
    // A prize worth nothing reads the same as no prize at all.
    if (!prize || prize->PrizeValue <= 0) return "You did not win this time... better luck next time!";
    return Format("Congratulations, you won {0:N0} credits!", prize->PrizeValue);
}

void ScratchcardScreen::PopulateResultText(const ScratchcardPrize* prize) {
    if (!ResultLabel) return;
    ResultLabel->SetText(GetResultText(prize));
    ResultLabel->GetObject().SetActive(true);
}

void ScratchcardScreen::update() {
    EngineScreen::update();
    // A card without a prize leaves currentPrizeResult empty, so the enabled cover is what shows
    // that it is still in play.
    if (currentPrizeResult || (Overlay && Overlay->IsScratchingEnabled())) {
        if (Overlay->GetProgress() > RequiredScratchAmount) FinishCard();
    } else if (!prizeItems.empty() && prizeItems.front() && prizeItems.front()->GetObject().IsActiveSelf()) {
        // The slots of a settled card are still active, which is what leads here. Reset hides
        // them, so this runs once and then rests until the next card.
        if (Time::Real() - timeOfGameEnd > DelayBeforeRestartAfterGame) Reset();
    }
}

void ScratchcardScreen::FinishCard() {
    timeOfGameEnd = Time::Real();
    // Kept in a local because the member is cleared below. That, together with disabling the
    // cover, stops the next update from settling and paying the same card again.
    const Ref<ScratchcardPrize> prize = currentPrizeResult;
    const int value = prize ? prize->PrizeValue : 0;
    if (faction && faction->Stats) {
        faction->Stats->HighestScratchcardWin = std::max(faction->Stats->HighestScratchcardWin, value);
        ++faction->Stats->ScratchcardsScratched;
    }
    if (value > 0) PayToFaction(value);
    PopulateResultText(prize ? &*prize : nullptr);
    // Slots are matched by the prize object itself, not by its value, so another prize of equal
    // worth is not highlighted.
    if (value > 0)
        for (const Ref<ScratchcardPrizeItem>& item : prizeItems)
            if (item && item->GetPrize() == prize) item->HighlightWin();
    currentPrizeResult = {};
    Overlay->SetScratchingEnabled(false);
    if (BuyTicketButton) BuyTicketButton->GetObject().SetActive(true);
}

void ScratchcardScreen::SetPrizeItemsVisible(bool visible) {
    for (const Ref<ScratchcardPrizeItem>& item : prizeItems)
        if (item) item->GetObject().SetActive(visible);
}

void ScratchcardScreen::SetIdleAnimationVisible(bool visible) {
    if (!ScratchcardRotator) return;
    if (const Ref<ScratchcardIdleSway> sway = ScratchcardRotator->GetComponent<ScratchcardIdleSway>()) {
        // Set upright before the sway is switched off, or the card would stay tilted while it is
        // scratched.
        sway->ResetSway();
        sway->SetEnabled(visible);
    }
}

void ScratchcardScreen::PayToFaction(int credits) {
    const Ref<EngineKVO> engine = GetEng();
    // Negative credits charge for a ticket and positive ones pay a prize. The local faction goes
    // through the engine, with a message, while another faction gets the transaction directly.
    if (!engine || !faction || credits == 0) return;
    const Ref<Unit> location = engine->GetPlayerRootUnit();
    if (faction == engine->GetLocalFaction())
        engine->AddCreditsToPlayerFactionWithMsg(credits, FactionTransactionType::Scratchcard, {}, location);
    else
        faction->ApplyTransaction(credits, FactionTransactionType::Scratchcard, {}, location);
}
