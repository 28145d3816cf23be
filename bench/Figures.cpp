/*
 * Takes the benchmarks' figures and prints them one to a line. Times come from a steady clock
 * around a wait, memory from /proc, and processor use from the other process's own clock, so that
 * process must be alive at both readings.
 */
#include "bench/Figures.h"

#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <algorithm>
#include <ctime>
#include <iostream>

namespace {

using Seconds = std::chrono::duration<double>;

Seconds processorTimeOf(qint64 pid) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(static_cast<pid_t>(pid), &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("the process is gone");
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

} // namespace

void report(const QString& what, double value, const char* unit, std::optional<double> limit) {
    // Values below 10 get three decimals and others one: 0.3 prints as 0.300 and 125 as 125.0.
    QString line = QString("%1 %2 %3").arg(what, -64).arg(value, 8, 'f', value < 10 ? 3 : 1).arg(unit, -4);
    if (limit)
        line += QString("at most %1%2").arg(*limit).arg(value > *limit ? "   MISSED" : "");
    std::cout << line.toStdString() << std::endl;
}

// An even count gives the upper of the two middle values: four values give index 2. An empty
// vector throws from at().
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double secondsUntil(const std::function<void()>& action, const std::function<bool()>& condition) {
    const auto start = std::chrono::steady_clock::now();
    action();
    waitFor("the end of a measurement", condition);
    return Seconds(std::chrono::steady_clock::now() - start).count();
}

void idleFor(std::chrono::milliseconds duration) {
    // The condition never holds, so the wait runs for its whole duration.
    static_cast<void>(waitUntil([] { return false; }, duration));
}

double mebibytesOf(qint64 pid) {
    const QString summary = sandbox::readFile(QString("/proc/%1/smaps_rollup").arg(pid));
    // The line break in front keeps SwapPss: from matching. The kB figure is divided by 1024, so
    // 2048 gives 2.
    return summary.section("\nPss:", 1).section("kB", 0, 0).toDouble() / 1024;
}

double processorPercentOf(qint64 pid, std::chrono::seconds duration) {
    const Seconds before = processorTimeOf(pid);
    idleFor(duration);
    // Processor seconds over elapsed seconds: 0.2 s within 10 s is 2 percent, and several busy
    // threads can exceed 100.
    return 100 * (processorTimeOf(pid) - before) / duration;
}
