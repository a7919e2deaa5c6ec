// Today's level for 30 days in a row from 2027-01-01: for each date the time to make it on one
// core, the candidates tried, and what the bot made of the one offered. Figures, no asserts.
#include <chrono>
#include <cstdio>

#include "bench_user_dir.h"
#include "core/ini.h"
#include "core/trig.h"
#include "game/daily_level.h"

int main() {
    using namespace nacre;
    useShippedDataWithFreshUser("nacre-daily-bench");
    buildTrigTables();
    std::printf("date,ms,attempts,won,level_ms,closest_px,shots,fits\n");
    double total = 0, slowest = 0;
    for (int day = 1; day <= 30; ++day) {
        const DailyDate date{2027, 1, day};
        const auto start = std::chrono::steady_clock::now();
        DailyMaker maker(date);
        while (!maker.advance(1000)) {
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        total += ms;
        slowest = ms > slowest ? ms : slowest;
        const DailyTrial& t = maker.trial();
        std::printf("%s,%.0f,%d,%d,%d,%d,%d,%d\n", date.text().c_str(), ms, maker.attempts(), t.won ? 1 : 0, t.timeMs,
                    t.closest, t.shots, dailyTrialFits(t) ? 1 : 0);
        std::fflush(stdout);
    }
    std::printf("mean %.0f ms, slowest %.0f ms\n", total / 30, slowest);
    iniFreeCache();
    return 0;
}
