// Long random sequences of trainee events on the panel's rules, from fixed
// seeds, with the panel's invariants checked after every event.
//
// The events are what the mouse and the window can deliver: clicks on visible
// clickable controls, drags of visible draggable controls that enter, move
// over and leave controls and end in a drop, list choices and typed list
// texts, ticks of the running timers, power off and on, and the clock moving.
// As on the screen, a drag ends when a message box opens.

#include "doubles.h"
#include "guide_helpers.h"
#include "panel_snapshot.h"
#include "panel/guide/guide_texts.h"
#include "panel/layout/layout.h"

#include <QTest>

#include <cstdio>
#include <random>
#include <vector>

using namespace kvr;
using kvr::test::PanelFixture;

namespace {

constexpr int kSequences = 10000;
constexpr int kEvents = 200;

struct Detector {
    Ctl light;
    bool Flags::*removed;
};
const Detector kDetectors[] = {
    {Ctl::Light1, &Flags::SD1Removed}, {Ctl::Light2, &Flags::SD2Removed}, {Ctl::Light3, &Flags::SD3Removed},
    {Ctl::Light4, &Flags::HD1Removed}, {Ctl::Light5, &Flags::HD2Removed},
};
const Ctl kSpares[] = {Ctl::SpareSD, Ctl::SpareHD, Ctl::SpareGlass, Ctl::SpareEOL};
const Ctl kLists[] = {Ctl::Tests, Ctl::TestSD, Ctl::TestHD, Ctl::TestMCP};

bool isWidget(Kind k) { return k == Kind::PictureBox || k == Kind::Button || k == Kind::List; }

// Controls a trainee can reach: every widget control but Back and Exit,
// which belong to the program rather than the panel.
std::vector<Ctl> reachable()
{
    std::vector<Ctl> all;
    for (const LayoutRow& row : layoutTable())
        if (isWidget(row.kind) && row.id != Ctl::Back && row.id != Ctl::Exit)
            all.push_back(row.id);
    return all;
}

// A control is shown on the screen when it and every container holding it are visible.
bool shown(const Panel& p, Ctl c)
{
    for (; c != Ctl::None; c = layoutRow(c).container)
        if (!p.at(c).visible)
            return false;
    return true;
}

class Run {
public:
    Run(unsigned seed) : rng_(seed), controls_(reachable())
    {
        f_.reminders.onShow = [this] { dragEnded_ = true; };
    }

    // Plays one event; returns a description for the failure message.
    QString step()
    {
        Panel& p = f_.panel;
        const int kind = pick(100);
        if (kind < 30)
            return click();
        if (kind < 55)
            return drag();
        if (kind < 63) {
            // A choice in a visible list.
            const Ctl list = kLists[pick(4)];
            if (!shown(p, list))
                return tick();
            const int n = static_cast<int>(p.at(list).items.size());
            const int i = pick(n);
            p.chooseListItem(list, i);
            return QStringLiteral("choose %1 #%2").arg(name(list)).arg(i);
        }
        if (kind < 67) {
            const Ctl list = kLists[pick(4)];
            if (!shown(p, list) || list == Ctl::TestSD)
                return tick();
            const QStringList& items = p.at(list).items;
            const QString text = pick(3) == 0 ? QStringLiteral("typed text") : items[pick(int(items.size()))];
            p.typeListText(list, text);
            return QStringLiteral("type %1 '%2'").arg(name(list), text);
        }
        if (kind < 75) {
            // What the guide's exercises lead to: a device chosen in the
            // selector of an exercise, and its tool fetched.
            static const char* const exercises[] = {
                "MCP test by the Test Key", "Smoke detector test with reset after repair",
                "Smoke detector test with reset before repair", "Heat detector test with reset after repair",
                "Heat detector test with reset before repair"};
            test::chooseExercise(p, exercises[pick(5)]);
            for (Ctl list : {Ctl::TestSD, Ctl::TestHD, Ctl::TestMCP}) {
                if (!shown(p, list))
                    continue;
                p.chooseListItem(list, pick(int(p.at(list).items.size())));
                for (Ctl get : {Ctl::GetSpray, Ctl::GetHDTester, Ctl::GetTestKey})
                    if (shown(p, get))
                        p.click(get);
            }
            return QStringLiteral("exercise with its tool");
        }
        if (kind < 96)
            return tick();
        if (kind < 98) {
            p.click(Ctl::PowerButton);
            return QStringLiteral("power button");
        }
        // The clock moves: a little, or anywhere in the day.
        f_.clock.now = pick(4) == 0 ? pick(86400) : (f_.clock.now + 1 + pick(3)) % 86400;
        return QStringLiteral("clock %1").arg(f_.clock.now);
    }

    // Every invariant the panel keeps; empty when all hold.
    QString broken(bool poweredBefore, qsizetype remindersBefore) const
    {
        const Panel& p = f_.panel;
        const QString playing = f_.sound.playing();
        if (playing == QLatin1String("alarm") && !p.flags.AlarmOn)
            return QStringLiteral("the alarm sound plays while AlarmOn is false");
        for (const Detector& d : kDetectors) {
            if (p.at(d.light).visible == p.flags.*d.removed)
                return QStringLiteral("%1 shown/hidden against its removed flag").arg(name(d.light));
            const Rgb c = p.at(d.light).back;
            if (!(c == colour::Black) && !(c == colour::Red))
                return QStringLiteral("%1 neither black nor red").arg(name(d.light));
        }
        if (!p.flags.SystemOn) {
            if (!playing.isEmpty())
                return QStringLiteral("a sound plays with the panel off");
            for (Ctl led : test::kLeds)
                if (!(p.at(led).fill == colour::White))
                    return QStringLiteral("%1 lit with the panel off").arg(name(led));
            if (p.timers.Timer1 || p.timers.Timer3)
                return QStringLiteral("the flash or lamp-test timer runs with the panel off");
        } else {
            if (!(p.at(Ctl::LEDpower).fill == colour::Green))
                return QStringLiteral("the power LED is not green on a powered panel");
            for (Ctl spare : kSpares) {
                if (!shown(p, spare))
                    return QStringLiteral("%1 missing from the tray").arg(name(spare));
                if (p.at(spare).size != QSize(px(layoutRow(spare).width), px(layoutRow(spare).height)))
                    return QStringLiteral("%1 changed size").arg(name(spare));
            }
        }
        if (!p.timers.Timer2)
            return QStringLiteral("the logo stopped blinking");
        if (poweredBefore) {
            for (qsizetype i = remindersBefore; i < f_.reminders.shown.size(); ++i) {
                const QString& r = f_.reminders.shown[i];
                if (r != qs(text::KeyOff) && r != qs(text::Contact))
                    return QStringLiteral("reminder '%1' on a powered panel").arg(r);
            }
        }
        return {};
    }

    PanelFixture& fixture() { return f_; }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    static QString name(Ctl c) { return QString::fromLatin1(controlName(c).data()); }

    // One of the shown controls that `wanted` accepts, or Ctl::None.
    Ctl anyShown(bool (*wanted)(const Panel&, Ctl))
    {
        std::vector<Ctl> candidates;
        for (Ctl c : controls_)
            if (shown(f_.panel, c) && wanted(f_.panel, c))
                candidates.push_back(c);
        return candidates.empty() ? Ctl::None : candidates[pick(int(candidates.size()))];
    }

    QString click()
    {
        const Ctl c = anyShown([](const Panel& p, Ctl x) {
            return layoutRow(x).kind != Kind::List && p.at(x).drag == DragMode::Clickable;
        });
        if (c == Ctl::None)
            return tick();
        f_.panel.click(c);
        return QStringLiteral("click %1").arg(name(c));
    }

    // A drag of a shown draggable control: it enters, moves over and leaves
    // itself, then crosses up to two other controls and is dropped on the
    // last control it reached, or on nothing.
    QString drag()
    {
        Panel& p = f_.panel;
        const Ctl dragged = anyShown([](const Panel& q, Ctl x) {
            return layoutRow(x).kind == Kind::PictureBox && q.at(x).drag == DragMode::Draggable;
        });
        if (dragged == Ctl::None)
            return tick();
        QString what = QStringLiteral("drag %1:").arg(name(dragged));
        dragEnded_ = false;
        std::vector<Ctl> path{dragged};
        for (int i = pick(3); i > 0; --i)
            path.push_back(anyShown([](const Panel&, Ctl) { return true; }));
        // Half the time a spare part or test key heads for a device it may fit.
        if (const std::vector<Ctl>& fits = fitting(dragged); !fits.empty() && pick(2) == 0)
            path.push_back(fits[pick(int(fits.size()))]);
        for (std::size_t i = 0; i < path.size() && !dragEnded_; ++i) {
            const Ctl at = path[i];
            if (at == Ctl::None)
                continue;
            for (DragState s : {DragState::Enter, DragState::Over}) {
                if (dragEnded_ || !shown(p, dragged))
                    break;
                p.dragOver(at, dragged, s);
            }
            const bool last = i + 1 == path.size();
            if (dragEnded_ || !shown(p, dragged))
                break;
            if (last && pick(4) != 0) {
                p.dragDrop(at, dragged);
                what += QStringLiteral(" drop on %1").arg(name(at));
            } else {
                p.dragOver(at, dragged, DragState::Leave);
                what += QStringLiteral(" %1").arg(name(at));
            }
        }
        return what;
    }

    static const std::vector<Ctl>& fitting(Ctl part)
    {
        static const std::vector<Ctl> none, callPoints{Ctl::MCP1, Ctl::MCP2, Ctl::MCP3},
            detectors{Ctl::SD1, Ctl::SD2, Ctl::SD3, Ctl::HD1, Ctl::HD2}, units{Ctl::EOL1, Ctl::EOL2, Ctl::EOL3};
        switch (part) {
        case Ctl::SpareGlass:
        case Ctl::TestKey1:
        case Ctl::TestKey2:
        case Ctl::TestKey3: return callPoints;
        case Ctl::SpareSD:
        case Ctl::SpareHD: return detectors;
        case Ctl::SpareEOL: return units;
        default: return none;
        }
    }

    QString tick()
    {
        Panel& p = f_.panel;
        const bool running[] = {p.timers.Timer1, p.timers.Timer2, p.timers.Timer3};
        const int t = pick(3);
        if (!running[t])
            return QStringLiteral("idle");
        p.tick(static_cast<TimerId>(t));
        return QStringLiteral("tick Timer%1").arg(t + 1);
    }

    PanelFixture f_;
    std::mt19937 rng_;
    std::vector<Ctl> controls_;
    bool dragEnded_ = false;
};

} // namespace

class RandomSequencesTest : public QObject {
    Q_OBJECT

private slots:
    void invariantsHoldAfterEveryEvent();
};

void RandomSequencesTest::invariantsHoldAfterEveryEvent()
{
    const int sequences = qEnvironmentVariableIntValue("KVR_RANDOM_SEQUENCES") > 0
                              ? qEnvironmentVariableIntValue("KVR_RANDOM_SEQUENCES")
                              : kSequences;
    for (int seed = 1; seed <= sequences; ++seed) {
        Run run(static_cast<unsigned>(seed));
        PanelFixture& f = run.fixture();
        QStringList trail;
        for (int step = 0; step < kEvents; ++step) {
            const bool powered = f.panel.flags.SystemOn;
            const qsizetype reminders = f.reminders.shown.size();
            trail << run.step();
            if (qEnvironmentVariableIsSet("KVR_RANDOM_TRACE")) std::printf("%s\n", qPrintable(trail.last()));
            if (trail.size() > 12)
                trail.removeFirst();
            const QString fault = run.broken(powered, reminders);
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3\nlast events: %4")
                                     .arg(seed)
                                     .arg(step)
                                     .arg(fault, trail.join(QStringLiteral(" | ")))));
        }
    }
}

QTEST_GUILESS_MAIN(RandomSequencesTest)
#include "random_sequences_test.moc"
