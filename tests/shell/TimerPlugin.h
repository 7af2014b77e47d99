// A behaviour plug-in for what the standard one never does. It has no name and no file, offers its one message
// to buttons only, and has retired two of its actions.
#pragma once

#include <cstdint>

namespace shell::timer_plugin {

constexpr std::uint16_t kType = 0x2A;
constexpr std::uint16_t kTick = 1;            // The message "Tick" of the category "Timers".
constexpr std::uint16_t kRestart = 1;         // The action "Restart".
constexpr std::uint16_t kRenamedAction = 2;   // Loads as kRestart.
constexpr std::uint16_t kReplacedAction = 3;  // Loads as kRestart, without its parameters.
constexpr std::uint16_t kDeletedAction = 4;

// It stays for the rest of the process.
void Register();

}  // namespace shell::timer_plugin
