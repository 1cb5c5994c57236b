#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>

#include "Platform/Text/Log.h"
#include "Support/ExpectedError.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const bool verbose = std::getenv("VELTRANE_TEST_LOG") != nullptr;
    Log::SetSink([verbose](Log::Level level, const std::string& message) {
        if (level == Log::Level::Error && !ExpectedError::Absorb(message))
            ADD_FAILURE() << "Logged error: " << message;
        else if (verbose)
            std::puts(message.c_str());
    });
    return RUN_ALL_TESTS();
}
