// Damage to a database as a disk or another program may leave it, with the file itself sound.
#pragma once

#include <random>
#include <string>

namespace soak {

// Changes a value of one row of one table to one of another type or size, or deletes the row.
void DamageRow(const std::string& database, std::mt19937_64& random);

}  // namespace soak
