#pragma once

#include "Common/Enum.h"
#include "Platform/Scene/Component.h"

class Camera;
class CanvasScaler;

class Canvas;

// The nearest canvas on an object or above it, kept with the objects that the search passed: it stands while each of
// those keeps its parent and the layout stands, which every canvas added, destroyed or switched discards. For what
// asks every frame, as the search walks every component of every object that it passes.
class NearestCanvas {
public:
    Ref<Canvas> Find(const SceneObject& from) const;

private:
    mutable Ref<Canvas> found;
    mutable std::vector<Ref<SceneObject>> passed;  // from the object up to the canvas's, or to the top
    mutable unsigned version = 0;
};

// Whether a canvas covers the screen or stands in the world.
enum class CanvasSpace { Screen, World };
ENUM_NAMES(CanvasSpace, Screen, World)

// A layer of the interface; disabling it hides everything under it. A root canvas covers the screen, or lies in the xy
// plane of its object in the world, where it takes no input. A canvas inside another keeps its place in the layout but
// is a layer of its own, which lifts a popup out of scroll views and over its neighbours.
class Canvas : public Component {
    COMPONENT(Canvas, Component)

public:
    CanvasSpace Space = CanvasSpace::Screen;
    // Higher is in front, and among equals the one enabled last. An inner canvas adds to the order of the outer one.
    int SortOrder = 0;
    Ref<Camera> WorldCamera;  // the main camera when none

    static std::vector<Ref<Canvas>> GetVisible();      // back to front
    static bool IsShowing(const SceneObject& object);  // active, and under enabled canvases only
    // The same, given the nearest canvas on the object or above it.
    static bool IsShowing(const SceneObject& object, Ref<Canvas> nearest);

    Ref<Canvas> GetOuterCanvas() const;
    float GetScaleFactor() const;  // pixels per unit
    // The same of a root canvas, which lies within no other, without looking above it for one.
    float GetRootScaleFactor() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    NearestCanvas outer;  // from the parent up: a root canvas is asked every frame, and looks through all above it
    // The scaler beside it, kept the same way: a scaler added or taken away discards the layout too.
    mutable Ref<CanvasScaler> scaler;
    mutable unsigned scalerVersion = 0;
};

enum class CanvasScaleMode { FitReference, Constant };
ENUM_NAMES(CanvasScaleMode, FitReference, Constant)

// Sets the size of a root canvas's unit. Fitting makes the canvas as high as the reference, or higher on a screen too
// narrow for the reference's width.
class CanvasScaler : public Component {
    COMPONENT(CanvasScaler, Component)

public:
    CanvasScaleMode Mode = CanvasScaleMode::FitReference;
    Vector2 ReferenceResolution{960, 720};
    float ScaleFactor = 1;  // in the constant mode

    float GetPixelsPerUnit() const;
};

// Fades or locks everything under its object.
class CanvasGroup : public Component {
    COMPONENT(CanvasGroup, Component)

public:
    float GetAlpha() const { return Alpha; }
    void SetAlpha(float value);  // clamped to 0..1
    bool IsInteractable() const { return Interactable; }
    void SetInteractable(bool value) { Interactable = value; }
    bool DoesBlockRaycasts() const { return BlocksRaycasts; }
    void SetBlocksRaycasts(bool value) { BlocksRaycasts = value; }

    static bool AllowInteraction(const SceneObject& object);  // asks the groups on and above it

private:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;  // false lets pointers pass through
};

// Cuts off whatever its children draw outside its rectangle.
class ClipRect : public Component {
    COMPONENT(ClipRect, Component)
};
