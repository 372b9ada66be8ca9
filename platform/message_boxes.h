#pragma once

#include "platform/reminders.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace kvr {

// Reminders as modal message boxes titled "KVR01" with one OK button.
// `beforeShow` runs first (the drag layer ends a drag in progress there).
class MessageBoxes final : public Reminders {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    void setBeforeShow(std::function<void()> hook) { beforeShow_ = std::move(hook); }

    void show(const QString& text) override;

private:
    QPointer<QWidget> parent_;
    std::function<void()> beforeShow_;
};

} // namespace kvr
