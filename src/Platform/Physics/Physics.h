#pragma once

// The frame loop's side of physics.
namespace Physics {

void Step();  // one Time::PhysicsStep, with its collision and trigger hooks
// Puts each body's object between its last two steps; 0 is the earlier one.
void ShowBodiesBetweenSteps(float fraction);
void Reset();

}  // namespace Physics
