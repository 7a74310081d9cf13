#pragma once
// Random: the game's random source. Deterministic for a given seed on every platform (its own
// generator and range mapping, not the standard library's distributions), so tests and replays
// can inject the seed.

#include <cstdint>

#include "engine/core/Vector3.h"

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed);
    // A seed from the operating system, for runs nobody needs to repeat.
    static uint64_t SeedFromDevice();

    void Reseed(uint64_t seed);

    // A float in [a, b], both ends included (either order of a and b).
    float Float(float a, float b);
    // An int in [a, b); a when a == b; in (b, a] when b < a.
    int Int(int a, int b);
    // A float in [0, 1], both ends included.
    float Unit();
    // A point inside the unit sphere or on it, evenly spread.
    Vector3 InsideUnitSphere();
    // A point on the unit sphere (a direction), evenly spread.
    Vector3 OnUnitSphere();
    uint32_t NextBits();

private:
    // Uniform in [0, bound), without modulo bias.
    uint32_t Below(uint32_t bound);

    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};

}  // namespace engine
