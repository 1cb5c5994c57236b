#pragma once

#include <string>

struct SavedGame;

// A saved game written out again without what differs between two saves of one world that has not moved: the time
// of writing, the play time, the count of saves, the next random event's time (drawn anew at each start) and the
// last digits of angles, which go through a rotation and back.
std::string ComparableSave(SavedGame game);
