/*
 * Gives a run a clock on virtual time and a preference store that can be listed. RunClock adds the
 * elapsed seconds from its callback to the start of the run and derives both date and time from
 * that one sum, so they pass midnight together. ListedPreferences reads through to the store
 * underneath and changes its own list only in setInt(), so the list is complete only if the
 * constructor received what the store already held; readPreferenceFile() provides that.
 */
#include "tools/AppServices.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <utility>

namespace tools {

RunClock::RunClock(std::string date, int secondOfDay, std::function<double()> elapsedSec)
    : date_(std::move(date)), secondOfDay_(secondOfDay), elapsed_(std::move(elapsedSec)) {}

long long RunClock::millisecondsNow() const {
    return static_cast<long long>(secondOfDay_) * 1000 +
           static_cast<long long>(elapsed_() * 1000.0);
}

std::string RunClock::dateText() const {
    using namespace std::chrono;
    // The date has to be eight digits, year, month and day without separators.
    const int y = std::stoi(date_.substr(0, 4));
    const auto m = static_cast<unsigned>(std::stoi(date_.substr(4, 2)));
    const auto d = static_cast<unsigned>(std::stoi(date_.substr(6, 2)));
    const sys_days start{year{y} / month{m} / day{d}};
    // The division drops the part day. A start at second 86000 with 1000 s elapsed makes 87000000
    // ms: one day on, and timeText() shows the rest as 001000_000.
    const year_month_day today{start + days{millisecondsNow() / (24LL * 3600 * 1000)}};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02u%02u", static_cast<int>(today.year()),
                  static_cast<unsigned>(today.month()), static_cast<unsigned>(today.day()));
    return buf;
}

std::string RunClock::timeText() const {
    const long long inDay = millisecondsNow() % (24LL * 3600 * 1000);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld%02lld%02lld_%03lld", inDay / 3600000, inDay / 60000 % 60,
                  inDay / 1000 % 60, inDay % 1000);
    return buf;
}

ListedPreferences::ListedPreferences(engine::PreferenceStore& store,
                                     std::map<std::string, int> known)
    : store_(store), values_(std::move(known)) {}

int ListedPreferences::getInt(const std::string& key) const {
    return store_.getInt(key);
}

bool ListedPreferences::hasKey(const std::string& key) const {
    return store_.hasKey(key);
}

void ListedPreferences::setInt(const std::string& key, int value) {
    store_.setInt(key, value);
    values_[key] = value;
    if (onWrite)
        onWrite(key, value);
}

std::map<std::string, int> readPreferenceFile(const std::string& path) {
    std::map<std::string, int> values;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0)
            continue;
        try {
            std::size_t used = 0;
            const int value = std::stoi(line.substr(eq + 1), &used);
            // The whole rest of the line must be a number: for "a=12x" stoi uses 2 of 3 characters
            // and the line is dropped.
            if (used == line.size() - eq - 1)
                values[line.substr(0, eq)] = value;
        } catch (const std::exception&) {
            // a damaged line: the store skips it too
        }
    }
    return values;
}

}  // namespace tools
