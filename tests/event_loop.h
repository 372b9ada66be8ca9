#pragma once

// The application's event loop run around an action, to see whether the
// action ends the program as the program ends: by leaving the loop.

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <functional>

namespace kvr::test {

// What exitCodeOf returns when the action left the program running.
inline constexpr int kStillRunning = -2;

// Runs `action` inside the application's event loop and returns the code the
// loop ended with: what the action passed to QCoreApplication::exit, or
// kStillRunning when the loop still ran a moment after the action.
inline int exitCodeOf(const std::function<void()>& action)
{
    QObject context; // the timers go with it
    QTimer::singleShot(0, &context, [&] {
        action();
        // An exit the action asked for ends the loop before this fires.
        QTimer::singleShot(200, &context, [] { QCoreApplication::exit(kStillRunning); });
    });
    return QCoreApplication::exec();
}

} // namespace kvr::test
