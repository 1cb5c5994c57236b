#pragma once

#include "Platform/Widgets/EventSystem.h"
#include "UI/EngineScreen.h"

class Button;
class Faction;
class Image;
class Label;
class ScratchcardDrawer;
class ScratchcardGenerator;
class ScratchcardPrize;
class ScratchcardScreen;
class ScratchcardSetup;
class Sprite;
class Texture;

// The rub-off cover of a card. It keeps a working copy of its picture and clears the pixels under the pointer.
class ScratchcardOverlay : public Component, public PressHandler, public DragHandler {
    COMPONENT(ScratchcardOverlay, Component)

public:
    Ref<Image> RawImage;
    Ref<Sprite> originalTexture;  // the authored cover
    int ScratchRadius = 45;       // texels

    bool IsScratchingEnabled() const { return scratchingEnabled; }
    void SetScratchingEnabled(bool value);
    float GetProgress() const;  // the fraction of the cover rubbed off
    int GetErasedPixelsCount() const { return erasedPixelsCount; }
    Ref<Texture> GetTexture() const { return texture; }

    void Reset();
    void ResetColors();
    void ApplyTexture();
    void ScratchAt(Vector2 pixel);  // a screen position, from the bottom left

    bool TakesPointers() const override { return scratchingEnabled; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void Init();
    void EraseAround(int x, int y);

    bool isPointerDown = false;
    bool scratchingEnabled = false;
    bool hasInit = false;
    bool changed = false;
    int erasedPixelsCount = 0;
    Vector2 pointerPosition;
    std::optional<Vector2> lastScratchPosition;
    Ref<Texture> texture;
};

// One slot of a card: the prize's picture and value, with a pulsing highlight on a win.
class ScratchcardPrizeItem : public Component {
    COMPONENT(ScratchcardPrizeItem, Component)

public:
    Ref<::Label> Label;
    Ref<SceneObject> Highlight;
    Ref<::Image> Image;

    Ref<ScratchcardPrize> GetPrize() const { return prize; }
    void SetPrize(Ref<ScratchcardPrize> value) { prize = value; }
    void Refresh();
    void HighlightWin();

private:
    void ResetHighlight(bool on);

    Ref<ScratchcardPrize> prize;
};

// Buys a card; it can be used only while the paying faction can afford one.
class ScratchcardBuyButton : public Component {
    COMPONENT(ScratchcardBuyButton, Component)

public:
    Ref<Button> button;
    Ref<Label> buttonLabel;
    Ref<ScratchcardScreen> Screen;

protected:
    void OnCreated() override;
    void OnUpdate() override;
};

// Sways the idle card between games.
class ScratchcardIdleSway : public Component {
    COMPONENT(ScratchcardIdleSway, Component)

public:
    float Amplitude = 4;  // degrees
    float Period = 6;     // seconds of real time

    void ResetSway();

protected:
    void OnUpdate() override;
    void OnDisabled() override { ResetSway(); }
};

// The scratch-card game of a bar. A card is paid when bought and its prize decided then; rubbing off most of the
// cover shows three equal slots on a win, and pays it.
class ScratchcardScreen : public EngineScreen {
    COMPONENT(ScratchcardScreen, EngineScreen)

public:
    Ref<SceneObject> ScratchcardPanelRoot, ScratchcardRoot;
    Ref<Faction> faction;  // whose credits pay and receive
    Ref<::ScratchcardDrawer> ScratchcardDrawer;
    Ref<::ScratchcardGenerator> ScratchcardGenerator;
    Ref<::ScratchcardSetup> ScratchcardSetup;
    Ref<ScratchcardPrizeItem> PrizeItemPrefab;
    Ref<SceneObject> PrizeItemsRoot;
    int SlotCount = 9;
    int MatchingSlotsToWin = 3;
    Ref<Label> ResultLabel;
    Ref<ScratchcardOverlay> Overlay;
    float RequiredScratchAmount = 0.8f;
    Ref<Button> BuyTicketButton;
    Ref<SceneObject> ScratchcardRotator;
    float DelayBeforeRestartAfterGame = 4;  // seconds of real time

    bool CanBuy() const;
    void Play();
    void GenerateScratchcard();
    void PrepareOverlay();
    void Reset();
    static std::string GetResultText(const ScratchcardPrize* prize);
    void PopulateResultText(const ScratchcardPrize* prize);

    Ref<ScratchcardPrize> GetCurrentPrizeResult() const { return currentPrizeResult; }
    const std::vector<Ref<ScratchcardPrizeItem>>& GetPrizeItems() const { return prizeItems; }

protected:
    void awake() override;
    void update() override;

private:
    void FinishCard();
    void SetPrizeItemsVisible(bool visible);
    void SetIdleAnimationVisible(bool visible);
    void PayToFaction(int credits);

    Ref<ScratchcardPrize> currentPrizeResult;
    std::vector<Ref<ScratchcardPrizeItem>> prizeItems;
    float timeOfGameEnd = 0;
};
