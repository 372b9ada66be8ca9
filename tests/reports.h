#pragma once

// The program's reports (platform/log.h) as the tests see them: QtTest's
// message handler receives what the program writes to its log.
//
// watchReports(), from a test's init(), lets through only the warnings of
// the program's own category and fails the test on each of them that
// expectReport() did not announce; one announced report that does not come
// fails it too. So a file reported twice, or reported at all when it should
// not be, fails the test, and so does a report written past the program's
// category.

#include "platform/log.h"

#include <QDir>
#include <QRegularExpression>
#include <QString>
#include <QTest>

namespace kvr::test {

inline void watchReports()
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.warning=false\n%1.warning=true")
                                         .arg(QLatin1String(kvrLog().categoryName())));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

// One report, word for word.
inline void expectReport(const QString& text)
{
    QTest::ignoreMessage(QtWarningMsg, qPrintable(text));
}

// One report of the picture at `path`, named by its full path.
inline void expectPictureReport(const QString& path)
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The picture \"%1\" could not be loaded ")
                                                              .arg(QRegularExpression::escape(QDir::toNativeSeparators(path)))));
}

} // namespace kvr::test
