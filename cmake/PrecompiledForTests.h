#include <gmock/gmock.h>
#undef ACTION  // the game has a macro of this name, and the tests use only the matchers
