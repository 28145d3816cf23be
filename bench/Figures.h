#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

/// Prints a figure beside the most that it may be.
void report(const QString& what, double value, const char* unit, std::optional<double> limit = {});

double median(std::vector<double> values);

/// From the start of `action` until `condition` holds.
double secondsUntil(const std::function<void()>& action, const std::function<bool()>& condition);

void idleFor(std::chrono::milliseconds duration);

/// The proportional set size.
double mebibytesOf(qint64 pid);

/// What a process uses of one core while the event loop runs for `duration`.
double processorPercentOf(qint64 pid, std::chrono::seconds duration);
