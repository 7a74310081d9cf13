#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {

// PCG32 (XSH-RR): small state, good statistics, same sequence everywhere.
Random::Random(uint64_t seed) { Reseed(seed); }

uint64_t Random::SeedFromDevice() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) | device();
}

void Random::Reseed(uint64_t seed) {
    state_ = 0;
    increment_ = (seed << 1u) | 1u;
    NextBits();
    state_ += seed;
    NextBits();
}

uint32_t Random::NextBits() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    return (shifted >> rotation) | (shifted << ((32 - rotation) & 31));
}

uint32_t Random::Below(uint32_t bound) {
    // Lemire's multiply-and-reject.
    uint64_t product = static_cast<uint64_t>(NextBits()) * bound;
    auto low = static_cast<uint32_t>(product);
    if (low < bound) {
        const uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextBits()) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

float Random::Unit() {
    // 2^24 + 1 evenly spaced floats from 0 to 1, each exact, both ends reachable.
    constexpr uint32_t steps = 1u << 24;
    return static_cast<float>(Below(steps + 1)) / static_cast<float>(steps);
}

Vector3 Random::InsideUnitSphere() {
    // Points of the cube until one lies in the ball: about two draws in three do.
    for (;;) {
        const Vector3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1) return point;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        const Vector3 point = InsideUnitSphere();
        const float length = std::sqrt(point.x * point.x + point.y * point.y + point.z * point.z);
        // Too near the centre to give a direction precisely.
        if (length > 1e-4f) return point * (1 / length);
    }
}

float Random::Float(float a, float b) {
    const float value = a + (b - a) * Unit();
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

int Random::Int(int a, int b) {
    if (a == b) return a;
    if (a < b) {
        const auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
        return static_cast<int>(a + static_cast<int64_t>(Below(span)));
    }
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(a) - b);
    return static_cast<int>(a - static_cast<int64_t>(Below(span)));
}

}  // namespace engine
