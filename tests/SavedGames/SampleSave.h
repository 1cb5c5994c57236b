#pragma once

#include <map>
#include <string>

#include "Common/Version.h"

// One small world with every kind of record in it, spelled out value by value. It shares no code with the reader.
//
// Values are words:  5 int32   5l int64   5y byte   1.5 float   1.5d double   T F bool   'Text string
// and "since 2.0.3 { ... }" or "before 1.7.26 { ... }" around those that only some versions have.
namespace SampleSave {

// `changes` replaces the bodies of some sections, by marker. The end marker is left off.
std::string Encode(Version version, const std::map<std::string, std::string>& changes = {});

}  // namespace SampleSave
