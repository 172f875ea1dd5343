/*
 * Turns draws of one shared `MyRandom` into numbers, vectors, colours and names. Each draw goes
 * through `Draw` and advances the sequence the next caller sees, so the number and order of draws
 * are part of every result. Adding, dropping or reordering one changes whatever is generated later
 * from the same seed.
 */
#include "framework/core/random_generate.h"

#include "framework/core/checked_conversion.h"

namespace MyFramework {
namespace {

constexpr std::int32_t kFirstSeed = 123456;

std::shared_ptr<MyRandom>& Current() {
    static std::shared_ptr<MyRandom> rand = std::make_shared<MyRandom>(kFirstSeed);
    return rand;
}

float Draw() { return Current()->NextDouble(); }

// Subtracts as unsigned, where overflow wraps instead of being undefined: 2147483647 minus
// -2147483648 gives -1.
std::int32_t WrappingSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

float PlanetChannel() {
    const float r = Draw();
    const float scaled = r * 0.6f;
    return scaled + 0.4f;
}

// 65 is 'A': a draw of 0.5 gives 13 + 65 = 78, 'N'.
char Letter(float r) {
    const float scaled = r * 26.0f;
    return static_cast<char>(TruncateToInt32(scaled + 65.0f));
}

char Digit(float r) {
    const float scaled = r * 10.0f;
    return static_cast<char>('0' + TruncateToInt32(scaled));
}

}  // namespace

// Installs a new generator instead of reseeding the old one, so a pointer kept from `GetRandom`
// holds its position and can be put back.
void RandomGenerate::SetSeed(std::int32_t seed0) { Current() = std::make_shared<MyRandom>(seed0); }

std::shared_ptr<MyRandom> RandomGenerate::GetRandom() { return Current(); }

void RandomGenerate::SetRandom(std::shared_ptr<MyRandom> rand0) {
    // A null pointer is ignored, which keeps `Current` non-empty for `Draw` to dereference.
    if (rand0) Current() = std::move(rand0);
}

float RandomGenerate::Value() { return Draw(); }

float RandomGenerate::Range(float a, float b) {
    const float r = Draw();
    const float span = b - a;
    const float scaled = span * r;
    return scaled + a;
}

std::int32_t RandomGenerate::Range(std::int32_t a, std::int32_t b) {
    const float r = Draw();
    const float span = static_cast<float>(WrappingSub(b, a));
    const float scaled = r * span;
    // Truncation comes after `a` is added, so negative results move up toward zero: a = -3, b = 4
    // and a draw of 0.2 give -1.6, returned as -1.
    return TruncateToInt32(scaled + static_cast<float>(a));
}

std::int32_t RandomGenerate::Range(std::int32_t b) {
    const float r = Draw();
    return TruncateToInt32(r * static_cast<float>(b));
}

std::int32_t RandomGenerate::RangeInverse(std::int32_t b) {
    const float r = Draw();
    // Doubled as unsigned so that a large `b` wraps. With b = 5, a draw of 0.9 gives 9 - 5 = 4.
    const auto twice = static_cast<std::int32_t>(static_cast<std::uint32_t>(b) * 2u);
    const float scaled = r * static_cast<float>(twice);
    return TruncateToInt32(scaled - static_cast<float>(b));
}

glm::vec3 RandomGenerate::Vector3(float a) {
    const float x = Draw() * a;
    const float y = Draw() * a;
    const float z = Draw() * a;
    return {x, y, z};
}

glm::vec3 RandomGenerate::Vector3Inverse(float b) {
    auto axis = [b] {
        const float r = Draw();
        const float twice = r + r;
        const float scaled = twice * b;
        return scaled - b;
    };
    const float x = axis();
    const float y = axis();
    const float z = axis();
    return {x, y, z};
}

glm::vec4 RandomGenerate::Color(float c1, float c2) {
    auto channel = [c1, c2] { return Range(c1, c2); };
    const float red = channel();
    const float green = channel();
    const float blue = channel();
    return {red, green, blue, 1.0f};
}

glm::vec4 RandomGenerate::GenColorToPlanet() {
    const float red = PlanetChannel();
    const float green = PlanetChannel();
    const float blue = PlanetChannel();
    return {red, green, blue, 1.0f};
}

glm::vec4 RandomGenerate::GenPastelColor() {
    const glm::vec4 color = GenColorToPlanet();
    // These draws only move the sequence on, five steps in all; without them every later value
    // from the same seed would shift.
    Draw();
    Draw();
    return color;
}

std::string RandomGenerate::StarName() {
    const float r1 = Draw();
    const float r2 = Draw();
    const float r3 = Draw();
    // Each draw serves as both a letter and a digit: 0.5, 0.25 and 0.75 give "NG52T7".
    return {Letter(r1), Letter(r2), Digit(r1), Digit(r2), Letter(r3), Digit(r3)};
}

}  // namespace MyFramework
