// The preferences of a fresh installation: until the first start has written them every
// key reads 0; from then on sound and vibration are on and the table is fast.
#pragma once

#include "engine/Services.h"

/// Writes the first-run values ("ISSET" 1, "Sound" 1, "Vib" 1, "Gamespeed" 2), each only
/// when the store holds no value under its key, in one write; true when it wrote any.
bool applyFirstRunPreferences(engine::PreferenceStore& prefs);
