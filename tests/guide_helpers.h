#pragma once

// Exercises chosen by their titles, as a trainee reads them in the exercise
// list, so that no test counts on an exercise's place in that list.

#include "panel/state/panel.h"

#include <QtGlobal>

namespace kvr::test {

// The place of the exercise titled `title` in the panel's exercise list. A
// title the list does not hold ends the test program, naming it.
inline int exercisePosition(const Panel& p, const QString& title)
{
    const qsizetype position = p.at(Ctl::Tests).items.indexOf(title);
    if (position < 0)
        qFatal("no exercise is titled \"%s\"", qPrintable(title));
    return static_cast<int>(position);
}

// Chooses the exercise titled `title`: the exercise list's click follows.
inline void chooseExercise(Panel& p, const QString& title)
{
    p.chooseListItem(Ctl::Tests, exercisePosition(p, title));
}

} // namespace kvr::test
