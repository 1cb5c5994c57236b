/*
 * Puts the save reader's warnings into words and passes each one to a single output shared by the
 * whole program, or to the standard output while none is set.
 */
#include "SavedGames/V2/BinarySerialization/Logging.h"

#include <cstdio>
#include <utility>

#include <fmt/format.h>

#include "Common/ConsoleLines.h"

namespace Logging {
namespace {

Output currentOutput;

// The context must read on after "when": "unit", 42 and "loading fleets" give "SaveGameReader:
// Unknown unit ID: 42 when loading fleets".
void UnknownIdMessage(std::string_view kind, int id, const std::string& context) {
    Warning(fmt::format("SaveGameReader: Unknown {0} ID: {1} when {2}", kind, id, context));
}

}  // namespace

void Warning(const std::string& message) {
    if (currentOutput)
        currentOutput(message);
    else
        ConsoleLines::Write(stdout, message);
}

void UnknownUnitMessage(int id, const std::string& context) { UnknownIdMessage("unit", id, context); }
void UnknownSectorMessage(int id, const std::string& context) { UnknownIdMessage("sector", id, context); }
void UnknownFactionMessage(int id, const std::string& context) { UnknownIdMessage("faction", id, context); }
void UnknownPersonMessage(int id, const std::string& context) { UnknownIdMessage("person", id, context); }
void MissingSectorMessage(const std::string& context) { Warning("SaveGameReader: Missing sector when " + context); }

// A caller that keeps the returned output can put it back later with a second call.
Output SetOutput(Output output) { return std::exchange(currentOutput, std::move(output)); }

}  // namespace Logging
