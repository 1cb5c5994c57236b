#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>

#include "Platform/Text/Log.h"
#include "Support/ExpectedError.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELTRANE_ADDRESS_SANITIZER
#endif
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(VELTRANE_ADDRESS_SANITIZER)
#include <dlfcn.h>

// Mesa's software renderer keeps a few allocations for the life of the process. The leak checker runs after the video
// system has unloaded it, when those blocks can no longer be told apart from ours, so the driver is pinned in memory
// for the checker to name, and its blocks are passed over. So is the message bus library, which the video system asks
// for a window system and which keeps its buffer when none answers.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa.so\nleak:swrast_dri.so\nleak:libglapi.so\nleak:libGLX_mesa.so\nleak:libdbus-1.so\n";
}

// The runtime keeps its own record of each thread's blocks of dynamically loaded thread storage, and takes their
// bounds from a guess at the C library's block header whenever a block starts 16 bytes into a page. The driver's
// compiler has such a block; where the heap's layout puts it on that offset (it came and went with the folder the
// tests ran from), the leak checker scans garbage bounds and its tracer crashes at exit ("Tracer caught signal 11").
// Without that record the blocks are still scanned, as allocations reached from the thread's own table of them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

static void PinGraphicsDriver() {
    for (const char* library : {"libEGL_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
}
#else
static void PinGraphicsDriver() {}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    PinGraphicsDriver();
    const bool verbose = std::getenv("VELTRANE_TEST_LOG") != nullptr;
    Log::SetSink([verbose](Log::Level level, const std::string& message) {
        if (level == Log::Level::Error && !ExpectedError::Absorb(message))
            ADD_FAILURE() << "Logged error: " << message;
        else if (verbose)
            std::puts(message.c_str());
    });
    return RUN_ALL_TESTS();
}
