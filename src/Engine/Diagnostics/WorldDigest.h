#pragma once

#include <cstdint>

class EngineKVO;

// A digest of where every unit stands, sector by sector, who owns it, and what each faction holds in credits. The same
// seed and inputs give the same digest in every build; two builds that disagree have made different worlds.
std::uint64_t WorldDigest(EngineKVO& engine);
