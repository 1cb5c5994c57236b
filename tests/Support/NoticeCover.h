#pragma once

// What the quick notices in sight stand over on a screen: for tests that the notices keep clear of what a screen shows.

#include <string>
#include <vector>

class ScreenBase;

// The names of the screen's visible widgets (texts, pictures, panels, bars) that a notice in sight overlaps. The title
// bar and what it holds do not count, nor do the backdrops and frames that enclose it: a notice may stand there.
std::vector<std::string> WhatNoticesCover(const ScreenBase& screen);
