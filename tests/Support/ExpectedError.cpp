/*
 * Live expectations register themselves in a shared list, which Absorb searches for each message.
 */
#include "Support/ExpectedError.h"

#include <vector>

#include <gtest/gtest.h>

#include "Platform/Text/Strings.h"

namespace {
std::vector<ExpectedError*> expectedErrors;
}

ExpectedError::ExpectedError(std::string text) : text(std::move(text)) { expectedErrors.push_back(this); }

ExpectedError::~ExpectedError() {
    std::erase(expectedErrors, this);
    EXPECT_TRUE(seen) << "No error was logged with: " << text;
}

bool ExpectedError::Absorb(const std::string& message) {
    bool absorbed = false;
    // The loop does not stop at the first match, so one message satisfies every expectation whose
    // text it contains.
    for (ExpectedError* expected : expectedErrors)
        if (Strings::Contains(message, expected->text)) absorbed = expected->seen = true;
    return absorbed;
}
