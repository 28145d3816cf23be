#pragma once

#include <QCoroTask>
#include <QString>

#include <gmock/gmock.h>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

/// Runs the event loop until the condition holds. The limit only ends a test that has failed.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 30s);

/// Runs the event loop until the condition holds, and throws when it never does.
void waitFor(const QString& what, const std::function<bool()>& condition);

/// Lets the events that are due now run.
void processEvents();

/// The task's result, or what it throws.
template <class T>
T resultOf(QCoro::Task<T> task) {
    waitFor("a task to end", [&task] { return task.isReady(); });
    return task.operator co_await().await_resume();
}

#define ASSERT_EVENTUALLY(condition) ASSERT_TRUE(waitUntil([&] { return static_cast<bool>(condition); })) << #condition

/// Matches a text that contains `part`.
MATCHER_P(Mentions, part, "mentions " + QString(part).toStdString()) {
    return QString(arg).contains(part);
}

void PrintTo(const QString& text, std::ostream* stream);
void PrintTo(const QByteArray& bytes, std::ostream* stream);
