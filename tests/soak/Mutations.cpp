/*
 * Turns one seed into repeatable damage: the seed, a hash of the kind of file and the round number
 * make a generator, and Mutate draws from it to change a copy of the good bytes. Nothing carries
 * over between rounds, so a round gives the same damage whether or not others ran before it. The
 * seed and the trace switch are read from the environment once per process.
 */
#include "tests/soak/Mutations.h"

#include <algorithm>
#include <cstdio>

#include "tests/support/Sandbox.h"

namespace soak {
namespace {

constexpr uint64_t kQuickSeed = 20261229;
constexpr uint32_t kOddWords[] = {0,      1,       2,          0x7F,       0x80,       0xFF,
                                  0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};

// The same in every build, unlike std::hash.
uint64_t Fnv(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

// A bound of 0 gives 0, where bound - 1 would wrap round to the largest size_t; MutateOnce relies
// on this when the bytes are empty.
size_t Below(std::mt19937_64& random, size_t bound) {
    return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(random);
}

// Writes the low byte first and stops at the end of the bytes. With a width of 2, 0x10000 is
// written as two zeros.
void WriteWord(win::Bytes& bytes, size_t at, uint32_t word, size_t width) {
    for (size_t i = 0; i < width && at + i < bytes.size(); ++i) bytes[at + i] = static_cast<BYTE>(word >> (8 * i));
}

void MutateOnce(win::Bytes& bytes, std::mt19937_64& random) {
    const size_t at = Below(random, bytes.size());
    // Never reaches past the end: at offset 7 of 10 bytes the span is 1 to 3. For empty bytes it
    // is still 1, so the cases that use it check for that.
    const size_t span = 1 + Below(random, std::min<size_t>(64, bytes.size() - at));
    switch (Below(random, 7)) {
        case 0:
            if (!bytes.empty()) bytes[at] ^= static_cast<BYTE>(1u << Below(random, 8));
            break;
        case 1:
            if (!bytes.empty()) bytes[at] = static_cast<BYTE>(random());
            break;
        case 2:
            WriteWord(bytes, at, kOddWords[Below(random, std::size(kOddWords))], 2 << Below(random, 2));
            break;
        case 3:
            bytes.resize(at);
            break;
        case 4: {
            win::Bytes block(1 + Below(random, 64));
            for (BYTE& byte : block) byte = static_cast<BYTE>(random());
            bytes.insert(bytes.begin() + static_cast<ptrdiff_t>(at), block.begin(), block.end());
            break;
        }
        case 5:
            if (!bytes.empty()) bytes.erase(bytes.begin() + at, bytes.begin() + at + span);
            break;
        default: {
            if (bytes.empty()) break;
            // Copied out first, as a vector cannot insert a range of its own elements.
            const win::Bytes block(bytes.begin() + at, bytes.begin() + at + span);
            const auto to = bytes.begin() + static_cast<ptrdiff_t>(Below(random, bytes.size()));
            bytes.insert(to, block.begin(), block.end());
        }
    }
}

}  // namespace

uint64_t Seed() {
    static const uint64_t seed = [] {
        const std::string given = test::Environment("VARO_SOAK_SEED");
        const uint64_t chosen = given.empty() ? kQuickSeed : std::stoull(given);
        std::printf("Soak seed %llu (VARO_SOAK_SEED repeats it)\n", static_cast<unsigned long long>(chosen));
        return chosen;
    }();
    return seed;
}

int Rounds(int quick) {
    const std::string given = test::Environment("VARO_SOAK_ROUNDS");
    return given.empty() ? quick : std::stoi(given);
}

std::mt19937_64 Generator(std::string_view kind, int round) {
    std::seed_seq sequence{Seed(), Fnv(kind), static_cast<uint64_t>(round)};
    return std::mt19937_64(sequence);
}

win::Bytes Mutate(win::ByteView good, std::mt19937_64& random) {
    win::Bytes bytes(good.begin(), good.end());
    const size_t changes = 1 + Below(random, 4);
    // Goes on past the drawn number while the bytes equal the original, for instance after two
    // flips of the same bit.
    for (size_t i = 0; i < changes || std::ranges::equal(bytes, good); ++i) MutateOnce(bytes, random);
    return bytes;
}

std::string OddNumber(std::mt19937_64& random) {
    constexpr const char* kTexts[] = {"0",        "-1",     "1", "-2147483648", "2147483647", "4294967296",
                                      "99999999", "-99999", "",  "x",           "1e9",        "65536"};
    return kTexts[Below(random, std::size(kTexts))];
}

void Trace(std::string_view kind, int round) {
    static const bool tracing = !test::Environment("VARO_SOAK_TRACE").empty();
    if (tracing) std::printf("%.*s %d\n", static_cast<int>(kind.size()), kind.data(), round);
}

}  // namespace soak
