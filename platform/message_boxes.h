#pragma once

#include "platform/reminders.h"

#include <QPointer>
#include <QWidget>

namespace kvr {

// Reminders as modal message boxes titled "KVR01" with one OK button. The
// box blocks every other window while it is open, and takes the mouse.
class MessageBoxes final : public Reminders {
public:
    void setParent(QWidget* parent) { parent_ = parent; }

    void show(const QString& text) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace kvr
