#pragma once

#include <cstdio>
#include <string_view>

// The program's standard output and standard error, which a player's log or a terminal often joins into one: a line
// written here reaches its stream whole and at once, after every line written before it to either stream, from any
// thread, so that no two lines run together and none waits in a buffer while later ones go out.
namespace ConsoleLines {

void Write(std::FILE* stream, std::string_view line);  // the line's end is added

}  // namespace ConsoleLines
