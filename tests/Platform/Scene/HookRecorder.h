#pragma once

#include "Platform/Scene/Component.h"

// A flag enum, for the reading and writing of such a field.
enum class RecorderMood { Calm = 1, Angry = 2 };
ENUM_NAMES(RecorderMood, Calm, Angry)
ENUM_FLAGS(RecorderMood)

// Writes down every hook that it gets, and has a field of each kind.
class HookRecorder : public Component {
    COMPONENT(HookRecorder, Component)

public:
    struct Stop {
        RECORD(Stop);
        Ref<SceneObject> Place;
        int Minutes = 5;
    };

    static inline std::vector<std::string> Lines;

    float Charge = 1;
    RecorderMood Mood = RecorderMood::Calm;
    Ref<HookRecorder> Partner;
    std::vector<Stop> Route;
    BoundActions OnPress;
    std::function<void()> Updated, Destroyed;

    void SetCharge(float value) { Charge = value; }

protected:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnUpdate() override;
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override;
    void OnCollision(const Collision&) override { Note("collided"); }
    void OnTriggerEnter(Collider&) override { Note("entered"); }
    void OnTriggerExit(Collider&) override { Note("left"); }

private:
    void Note(const std::string& hook) const { Lines.push_back(GetObject().GetName() + " " + hook); }
};
