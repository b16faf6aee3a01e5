// How long the program has been running: from the moment the process began
// (its exec), not from when the engine started, so the first frame's time is
// what the player waited.
#pragma once

namespace eng::start_clock {

// Seconds since the process began. On Linux from the kernel's record of the
// process's start (to its 10 ms tick, rounded down: never less than the real
// time); elsewhere from the first time the program asked the clock.
double sinceExec();

}  // namespace eng::start_clock
