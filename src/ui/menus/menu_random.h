#pragma once
/// The menus' own random draws (a bubble's wobble, a ring's start delays, the first track of the
/// music): uniform in [0, 1), from a generator of their own, so that how long a player looks at
/// a menu never shifts the game's seeded draws. Main thread only.

namespace vantrel::menus {

float MenuRandom();

}  // namespace vantrel::menus
