/*
 * Writes one menu start's preferences as a single batch; a count read as 6 becomes 7 and stays
 * there.
 */
#include "screens/MenuStartPreferences.h"

#include "persistence/FirstRun.h"

int applyMenuStartPreferences(engine::PreferenceStore& prefs) {
    engine::PreferenceBatch batch(prefs);
    const int countRead = prefs.getInt("COUNT_OPEN");
    if (offersFirstRunHelp(countRead))
        prefs.setInt("COUNT_OPEN", countRead + 1);
    applyFirstRunPreferences(prefs);
    return countRead;
}
