#pragma once

#include <string>

// How long the frames take as the player sees them: from the start of one frame's update to the next's, by the wall
// clock, and the main thread's own processor time between the two (the interval less the wait for the next frame, for
// the other programs of a busy machine and for the drawing threads), and the processor time of all the process's
// threads between the two, which adds the drawing threads' work on a renderer that draws on the processor. Each minute of wall clock it writes a line on the
// error stream with the minute's frames, the time scale and the game's age, and the process's memory, so that what
// grows with a long session shows as it grows.
//
// A play script's `frames` starts the watch; with --window it goes on in the window, and the whole run's figures are
// printed when it closes. In a script's own frames the interval is what the frame cost, there being no wait.
void WatchFrames();
// "frames: 3600 over 60.0 s, interval ms mean 16.7 p50 16.7 p99 18.0 max 40.1, over 50 ms 0, main thread ms mean
// 3.1 p99 9.0, all threads ms mean 11.2 p99 30.4, memory MB 340 to 342 (peak 350)", or nothing before the watch is
// started.
std::string DescribeFrames();
// The same figures of the frames since the last call, "frames since asked: ...", or nothing when there are none.
std::string DescribeFramesSinceAsked();
