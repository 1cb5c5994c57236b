#pragma once

#include "Common/Enum.h"
#include "Platform/Scene/Component.h"

class Camera;
class CanvasScaler;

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

    Ref<Canvas> GetOuterCanvas() const;
    float GetScaleFactor() const;  // pixels per unit
    // The same of a root canvas, which lies within no other, without looking above it for one.
    float GetRootScaleFactor() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // The canvas round this one is kept with the objects above this one that the search for it passed, up to the
    // one that holds it or to the top: it stands while those objects keep their parents and the layout stands, which
    // every canvas added, destroyed or switched discards. A root canvas is asked every frame, and the search walks
    // every component above it.
    mutable Ref<Canvas> outer;
    mutable std::vector<Ref<SceneObject>> above;
    mutable unsigned outerVersion = 0;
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
