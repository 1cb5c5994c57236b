#pragma once

#include <stdexcept>

// A file is not a sound saved game, or a model cannot be written as one.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EndOfStreamError : public SaveFormatError {
public:
    EndOfStreamError() : SaveFormatError("Unable to read beyond the end of the stream") {}
};
