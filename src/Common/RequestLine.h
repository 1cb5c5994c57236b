#pragma once

// Asks the processor for the cache line that holds `address`, ahead of reading it, and changes nothing.
//
// The empty volatile statement after the prefetch is what keeps the request: GCC counts a prefetch as no effect at
// all, so a function that does nothing but ask ahead is judged free of effects, and a call to it, its result unused,
// is dropped wherever its body is in sight. Going through here, a request made in a function of its own stays made.
[[gnu::always_inline]] inline void RequestLine(const void* address) {
    __builtin_prefetch(address);
    asm volatile("" : : "r"(address));
}
