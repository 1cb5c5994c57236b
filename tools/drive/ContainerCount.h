#pragma once

#include <string>

// The loose containers of the active sector as a player sees them about his own ships: how many lie there, whose
// they are, how many a tractor holds, how old they are and how near the nearest of his ships with room in its hold,
// with what his ships hold of ore and his credits. "containers at 600 s in Home: 50 loose, ..."
std::string DescribeLooseContainers();
// From now on, the same on the error stream every so many seconds of play, in a real window after the script too.
void LogLooseContainers(double interval);
