#include "persistence/FirstRun.h"

#include <array>
#include <utility>

bool applyFirstRunPreferences(engine::PreferenceStore& prefs) {
    // Each value goes only where the store has none: when a damaged file lost the
    // marker, the player's own sound, vibration and speed still stand.
    constexpr std::array<std::pair<const char*, int>, 4> FirstRunValues{{
        {"ISSET", 1},
        {"Sound", 1},
        {"Vib", 1},
        {"Gamespeed", 2},
    }};
    engine::PreferenceBatch batch(prefs);
    bool wrote = false;
    for (const auto& [key, value] : FirstRunValues) {
        if (!prefs.hasKey(key)) {
            prefs.setInt(key, value);
            wrote = true;
        }
    }
    return wrote;
}
