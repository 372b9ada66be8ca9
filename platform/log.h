#pragma once

// The program's log: what it reports while it runs (a picture or a sound of
// the asset folder that cannot be used, a machine without sound). Reports are
// Qt warnings in the category "kvr01", from any thread; Qt's default handler
// writes each to standard error as "kvr01: <report>".
// QT_LOGGING_RULES="kvr01.warning=false" silences them.

#include <QLoggingCategory>

namespace kvr {

Q_DECLARE_LOGGING_CATEGORY(kvrLog)

} // namespace kvr
