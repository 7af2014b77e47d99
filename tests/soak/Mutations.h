// Seeded damage to good files, for readers that must refuse what they cannot load and never crash or hang on it.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "platform/win/Bytes.h"

namespace soak {

// VARO_SOAK_SEED, or a fixed seed, so that a short run is the same each time. Printed once.
uint64_t Seed();
// VARO_SOAK_ROUNDS, or `quick` when it is not set.
int Rounds(int quick);

// One generator for each kind of file and round, so that a round can be repeated alone.
std::mt19937_64 Generator(std::string_view kind, int round);

// One to four changes: flipped bits, odd numbers written over the bytes, cuts, and blocks inserted, removed or
// copied. Never the bytes unchanged.
win::Bytes Mutate(win::ByteView good, std::mt19937_64& random);

// Numbers that readers tend to trip over, as text.
std::string OddNumber(std::mt19937_64& random);

// Tells which round of which kind runs, when VARO_SOAK_TRACE is set, so that a crash can be repeated.
void Trace(std::string_view kind, int round);

}  // namespace soak
