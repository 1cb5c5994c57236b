#pragma once

#include <functional>
#include <string>

// The reader's diagnostics. They go to the standard output, apart from the game's log, a line at a time.
namespace Logging {

void Warning(const std::string& message);
void UnknownUnitMessage(int id, const std::string& context);
void UnknownSectorMessage(int id, const std::string& context);
void UnknownFactionMessage(int id, const std::string& context);
void UnknownPersonMessage(int id, const std::string& context);
void MissingSectorMessage(const std::string& context);

// Sends the lines elsewhere, and returns the previous destination. Empty restores the standard output.
using Output = std::function<void(const std::string&)>;
Output SetOutput(Output output);

}  // namespace Logging
