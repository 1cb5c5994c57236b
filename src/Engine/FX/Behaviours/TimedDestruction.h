/*
 * Declares small components that are complete once attached; the timed ones store an absolute
 * deadline, so an update needs just one comparison.
 */
#pragma once

#include "Platform/Scene/Component.h"

// Components that remove their object: after a time, at once, or when something happens.

class TimedDestruction : public Component {
    COMPONENT(TimedDestruction, Component)

public:
    float Timeout = 1;  // from its creation
    bool DetachChildren = false;

    void DestroyNow();

protected:
    // Timeout is read here and not again, so changing it later does not move the deadline.
    void OnCreated() override { destroyTime = Time::Now() + Timeout; }
    void OnUpdate() override;

private:
    float destroyTime = 0;
};

class TimedDeactivator : public Component {
    COMPONENT(TimedDeactivator, Component)

public:
    // The delay is drawn between these two: 3 and 5 put the deadline 3 to 5 seconds after
    // enabling.
    float MinTime = 3;
    float MaxTime = 5;

protected:
    void OnEnabled() override;
    void OnUpdate() override;

private:
    float deactivateTime = 0;
};

class DestroyObject : public Component {
    COMPONENT(DestroyObject, Component)

protected:
    // Acts during creation, so the object never reaches an update.
    void OnCreated() override { DestroyImmediate(GetObject()); }
};

class DestroyOnEngineLoad : public Component {
    COMPONENT(DestroyOnEngineLoad, Component)

protected:
    void OnUpdate() override;

private:
    bool isSubscribed = false;
};

class DestroyOnScreenTouch : public Component {
    COMPONENT(DestroyOnScreenTouch, Component)

protected:
    void OnUpdate() override;
};
