#pragma once

#include <QString>

namespace kvr {

// Modal message boxes titled "KVR01" with one OK button. show() returns once
// the box has been closed.
class Reminders {
public:
    virtual ~Reminders() = default;
    virtual void show(const QString& text) = 0;
};

} // namespace kvr
