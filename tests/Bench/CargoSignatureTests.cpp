#include <gtest/gtest.h>

#include "bench/CargoSignature.h"

// A hold of a few dozen kinds of cargo already takes the signature past 64 bits: it wraps round, well defined, and
// still tells two holds apart that differ in one quantity.
TEST(CargoSignature, ALongHoldWrapsRoundAndStillTellsHoldsApart) {
    const auto signatureOf = [](int changedQuantity) {
        CargoSignature signature;
        for (int kind = 0; kind < 40; ++kind) signature.Add(kind == 20 ? changedQuantity : 2'000'000'000);
        return signature.Get();
    };
    EXPECT_EQ(signatureOf(5), signatureOf(5));
    EXPECT_NE(signatureOf(5), signatureOf(6));
    EXPECT_EQ(CargoSignature().Get(), 0u);
}
