// What the main menu writes to the preference store each time it starts: one more count
// of menu starts, which stops at seven, and the first-run settings of a fresh
// installation (sound and vibration on, the fast table).
#pragma once

#include "engine/Services.h"

/// The most main-menu starts "COUNT_OPEN" counts; the first-run help is offered while
/// fewer than that were counted before a start.
inline constexpr int MenuStartsCounted = 7;

/// Counts this start in "COUNT_OPEN" unless seven are counted already, and writes the
/// first-run settings when the store has none, all in one write. Returns the count read before this
/// start (the menu's `iCountIntro`).
int applyMenuStartPreferences(engine::PreferenceStore& prefs);

/// Whether a menu start that read `countRead` from "COUNT_OPEN" offers the first-run help.
[[nodiscard]] constexpr bool offersFirstRunHelp(int countRead) {
    return countRead < MenuStartsCounted;
}
