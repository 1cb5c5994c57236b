#pragma once

#include <string>

// Every test fails on an error that is logged while it runs. While one of these lives, errors that contain its text
// are allowed instead, and the test fails if none came.
class ExpectedError {
public:
    explicit ExpectedError(std::string text);
    ~ExpectedError();
    ExpectedError(const ExpectedError&) = delete;

    // Whether some ExpectedError was waiting for this message.
    static bool Absorb(const std::string& message);

private:
    std::string text;
    bool seen = false;
};
