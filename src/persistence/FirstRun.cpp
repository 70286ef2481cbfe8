#include "persistence/FirstRun.h"

bool applyFirstRunPreferences(engine::PreferenceStore& prefs) {
    if (prefs.getInt("ISSET") != 0)
        return false;
    prefs.setInt("ISSET", 1);
    prefs.setInt("Sound", 1);
    prefs.setInt("Vib", 1);
    prefs.setInt("Gamespeed", 2);
    return true;
}
