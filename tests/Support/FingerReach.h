#pragma once

// Whether a finger can press the controls of a screen: for tests that a screen's controls are a fingertip wide.

#include <string>
#include <vector>

class SceneObject;

// The least side of a control that a finger presses at will, in interface units: 44, half a finger's width on a
// display of the interface's reference height, at the largest interface size.
inline constexpr float FingertipUnits = 44;

// The controls within the object, shown and enabled (if greyed), that a finger cannot press at will: those narrower
// or lower than a fingertip, and those that stand partly off the screen where no scroll view can bring them in, each
// as its name with its size in units. A scroll bar does not count: a finger drags the list itself.
std::vector<std::string> ControlsAFingerCannotPress(const SceneObject& root);
