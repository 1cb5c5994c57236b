#pragma once

#include "Platform/Scene/Component.h"

class Graphic;

// The blinking that marks a loss of hull, shield or component health.
class DamageFlash {
public:
    void Start(float now) { startTime = now; }
    void Stop() { startTime.reset(); }
    bool IsRunning() const { return startTime.has_value(); }
    bool IsOver(float now) const;
    bool IsLit(float now) const;

private:
    std::optional<float> startTime;
};

// Flashes one graphic, on game time.
class DamageFlashControllerBase : public Component {
    COMPONENT(DamageFlashControllerBase, Component)

public:
    Ref<Graphic> TargetGraphic;

    virtual void StartFlash() { flash.Start(Time::Now()); }
    virtual void StopFlash() { flash.Stop(); }
    bool HasStarted() const { return flash.IsRunning(); }

protected:
    virtual void Show(bool /*isLit*/) {}
    void OnLateUpdate() override;

private:
    DamageFlash flash;
};

// Flashes by recolouring the graphic.
class DamageFlashController : public DamageFlashControllerBase {
    COMPONENT(DamageFlashController, DamageFlashControllerBase)

public:
    bool RememberOriginalColor = false;

    void StartFlash() override;
    void StopFlash() override;

protected:
    void Show(bool isLit) override;

private:
    std::optional<Colour> originalColor;
};

// Flashes by switching on a graphic that is otherwise off.
class DamageFlashOnOffController : public DamageFlashControllerBase {
    COMPONENT(DamageFlashOnOffController, DamageFlashControllerBase)

public:
    void StartFlash() override;
    void StopFlash() override;

protected:
    void Show(bool isLit) override;
    void OnCreated() override { Show(false); }
};
