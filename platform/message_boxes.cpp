/*
 * Opens a modal box on the text and returns only once it is dismissed.
 */
#include "platform/message_boxes.h"

#include <QMessageBox>

namespace kvr {

void MessageBoxes::show(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("KVR01"), text, QMessageBox::Ok, parent_);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace kvr
