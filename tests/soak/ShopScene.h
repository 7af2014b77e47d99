// The small application that the soak tests damage, kill or wear out: "Shop", whose scene "Hall" holds a button.
#pragma once

#include <windows.h>

#include "tests/journeys/VaroDriver.h"

namespace soak {

constexpr char kShop[] = "Shop";
constexpr char kHall[] = "Hall";

// Makes and saves it in the running Varo.
void MakeShop(test::VaroDriver& varo, POINT button = {40, 40});

}  // namespace soak
