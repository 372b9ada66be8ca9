// The fifteen exercises of the training guide, walked through as a trainee
// does them: each test chooses its exercise and follows the lesson with the
// mouse, the key and the passing of time, and after every step compares what
// the trainee sees and hears with what the panel should show at that moment.
// Where a lesson's words and the panel part ways, the step follows the panel
// and a comment says what the lesson says.

#include "assets/manifest.h"
#include "device_events.h"
#include "doubles.h"
#include "guide_helpers.h"
#include "panel/layout/layout.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <source_location>
#include <vector>

using namespace kvr;
using kvr::test::PanelFixture;

Q_DECLARE_METATYPE(kvr::Ctl)

namespace {

// Every exercise by its title, with a phrase of its lesson that no other
// lesson has, to tell which lesson the instructions show.
struct Lesson {
    const char* name;
    const char* phrase;
};

const Lesson kLessons[] = {
    {"Select a test", "Choose from the dropdown list below any test"}, // the choice prompt while powered
    {"Lamp Test", "all LEDs will light up for a second with a short bleep"},
    {"Evacuation test", "Left click on 'Evacuation' button"},
    {"MCP test by beaking its glass", "drag the broken glass over"},
    {"MCP test by the Test Key", "pull out the TestKey, otherwise alarm will go off after reset"},
    {"MCP test by removing the glass", "drag over the glass"},
    {"Smoke detector test with reset after repair", "drag the activated smoke detector over"},
    {"Smoke detector test with reset before repair", "drag the triggered smoke head over"},
    {"Heat detector test with reset after repair", "drag the activated heat detector over"},
    {"Heat detector test with reset before repair", "drag the triggered heat head over"},
    {"Head removal monitoring test", "Drag any smoke or heat detector head"},
    {"EOL removal test", "the EOL will show missing"},
    {"Multi faults test, with reset once at the time", "the system will go back to bleeping"},
    {"Multi alarms test, with reset once at the time", "the system will trriger again"},
    {"Multi alarms and faults tests with reset once at the time", "remaing alarms and  faults"},
    {"Lamp test when the system is in fire or fault conditions", "push the 'Lamp Test' button ON/OFF"},
};

const Lesson& lessonOf(const QString& exercise)
{
    for (const Lesson& lesson : kLessons)
        if (exercise == QLatin1String(lesson.name))
            return lesson;
    qFatal("no lesson for \"%s\"", qPrintable(exercise));
}

// What the instructions show while powered with "Select a test" chosen.
QString choicePrompt() { return QString::fromLatin1(lessonOf(QStringLiteral("Select a test")).phrase); }

const char* const kPoweredOffPhrase = "Push 'Power ON' button";

QString nameOf(Ctl c) { return qs(controlName(c)); }

QString colourName(Rgb c)
{
    if (c == colour::White) return QStringLiteral("white");
    if (c == colour::Red) return QStringLiteral("red");
    if (c == colour::Yellow) return QStringLiteral("yellow");
    if (c == colour::Green) return QStringLiteral("green");
    if (c == colour::Black) return QStringLiteral("black");
    return test::describe(c);
}

bool isStored(const QString& picture, const char* image) { return picture == QLatin1String(image); }

// The field devices and how the trainee reads their pictures.
enum class DeviceKind { Smoke, Heat, CallPoint, EolUnit };

struct Device {
    Ctl device;
    DeviceKind kind;
    Ctl led; // the detector's own LED; Ctl::None for call points and units
};

const Device kDevices[] = {
    {Ctl::SD1, DeviceKind::Smoke, Ctl::Light1},      {Ctl::SD2, DeviceKind::Smoke, Ctl::Light2},
    {Ctl::SD3, DeviceKind::Smoke, Ctl::Light3},      {Ctl::HD1, DeviceKind::Heat, Ctl::Light4},
    {Ctl::HD2, DeviceKind::Heat, Ctl::Light5},       {Ctl::MCP1, DeviceKind::CallPoint, Ctl::None},
    {Ctl::MCP2, DeviceKind::CallPoint, Ctl::None},   {Ctl::MCP3, DeviceKind::CallPoint, Ctl::None},
    {Ctl::EOL1, DeviceKind::EolUnit, Ctl::None},     {Ctl::EOL2, DeviceKind::EolUnit, Ctl::None},
    {Ctl::EOL3, DeviceKind::EolUnit, Ctl::None},
};

// Each kind has its own pictures: a smoke base refitted with the heat head's
// picture would not read as a head.
QString lookWord(DeviceKind kind, const QString& picture)
{
    switch (kind) {
    case DeviceKind::Smoke:
        if (isStored(picture, asset::SmokeDetector) || picture == QLatin1String(asset::SD2))
            return QStringLiteral("head");
        if (picture == QLatin1String(asset::Base652))
            return QStringLiteral("base");
        break;
    case DeviceKind::Heat:
        if (isStored(picture, asset::HeatDetector) || picture == QLatin1String(asset::HD3))
            return QStringLiteral("head");
        if (picture == QLatin1String(asset::Base652))
            return QStringLiteral("base");
        break;
    case DeviceKind::CallPoint:
        if (isStored(picture, asset::CallPoint) || picture == QLatin1String(asset::MCP1))
            return QStringLiteral("intact");
        if (picture == QLatin1String(asset::BMCP1))
            return QStringLiteral("broken glass");
        if (picture == QLatin1String(asset::MCP2))
            return QStringLiteral("glass removed");
        if (picture == QLatin1String(asset::TCP1))
            return QStringLiteral("key inserted");
        break;
    case DeviceKind::EolUnit:
        if (isStored(picture, asset::EolUnit) || picture == QLatin1String(asset::EOL4))
            return QStringLiteral("fitted");
        if (picture == QLatin1String(asset::EOLmiss))
            return QStringLiteral("missing");
        break;
    }
    return QStringLiteral("picture ") + picture;
}

// A device as the trainee sees it: "head", "head, LED red", "base",
// "broken glass, draggable", "missing". A head shows its LED black and a
// bare base hides it; anything else is said.
QString deviceLook(const Panel& p, const Device& d)
{
    const ControlState& box = p.at(d.device);
    QString look = lookWord(d.kind, box.picture);
    if (d.led != Ctl::None) {
        const ControlState& led = p.at(d.led);
        const bool base = look == QLatin1String("base");
        if (led.visible && (base || led.back != colour::Black))
            look += QStringLiteral(", LED ") + colourName(led.back);
        else if (!led.visible && !base)
            look += QStringLiteral(", LED hidden");
    }
    if (d.kind == DeviceKind::CallPoint && box.drag == DragMode::Draggable)
        look += QStringLiteral(", draggable");
    return look;
}

QString restingLook(DeviceKind kind)
{
    switch (kind) {
    case DeviceKind::Smoke:
    case DeviceKind::Heat: return QStringLiteral("head");
    case DeviceKind::CallPoint: return QStringLiteral("intact");
    case DeviceKind::EolUnit: return QStringLiteral("fitted");
    }
    return {};
}

QString beaconWord(const QString& picture)
{
    if (isStored(picture, asset::BeaconUnlit) || picture == QLatin1String(asset::Beacon1))
        return QStringLiteral("unlit");
    if (picture == QLatin1String(asset::Beacon3))
        return QStringLiteral("lit");
    return QStringLiteral("picture ") + picture;
}

QString keyWord(const QString& picture)
{
    if (isStored(picture, asset::KeySwitchOff) || picture == QLatin1String(asset::EnableControlOFF))
        return QStringLiteral("OFF");
    if (picture == QLatin1String(asset::EnableControlON))
        return QStringLiteral("ON");
    return QStringLiteral("picture ") + picture;
}

// One word for two controls that normally agree, or both when they do not.
QString pair(Ctl a, const QString& wordA, Ctl b, const QString& wordB)
{
    return wordA == wordB ? wordA : QStringLiteral("%1 %2, %3 %4").arg(nameOf(a), wordA, nameOf(b), wordB);
}

const Ctl kTools[] = {Ctl::Spray1,     Ctl::Spray2,     Ctl::Spray3,     Ctl::SprayLine1, Ctl::SprayLine2,
                      Ctl::SprayLine3, Ctl::SprayLine4, Ctl::SprayLine5, Ctl::SprayLine6, Ctl::HDTester1,
                      Ctl::HDTester2,  Ctl::TestKey1,   Ctl::TestKey2,   Ctl::TestKey3,   Ctl::TestKey11,
                      Ctl::TestKey22,  Ctl::TestKey33};
const Ctl kLists[] = {Ctl::Tests, Ctl::TestSD, Ctl::TestHD, Ctl::TestMCP};
const Ctl kGetButtons[] = {Ctl::GetSpray, Ctl::GetHDTester, Ctl::GetTestKey};
const Ctl kTray[] = {Ctl::Material, Ctl::SpareSD, Ctl::SpareHD, Ctl::SpareGlass, Ctl::SpareEOL};

QString joined(QStringList items, const char* none)
{
    items.sort();
    return items.isEmpty() ? QString::fromLatin1(none) : items.join(QStringLiteral(", "));
}

// What the trainee sees and hears after a step. `heard`, `lampBleep` and
// `reminders` are what that step alone brought; the rest is what shows.
struct Sees {
    QStringList guide{QStringLiteral("Tests [Select a test]")}; // lists as "Name [text]", Get buttons as "Name [caption]"
    QString instructions = choicePrompt();
    QString tray = QStringLiteral("shown");
    QStringList tools;
    std::map<Ctl, Rgb> leds;
    QString key = QStringLiteral("OFF");
    QString sound = QStringLiteral("silent");
    QStringList heard;
    QStringList lampBleep;
    QString beacons = QStringLiteral("unlit");
    QString rings = QStringLiteral("white");
    bool flashing = false;
    std::map<Ctl, QString> devices;
    QStringList reminders;

    Sees()
    {
        for (Ctl led : test::kIndicatorLeds)
            leds[led] = colour::White;
        leds[Ctl::LEDpower] = colour::Green;
        for (const Device& d : kDevices)
            devices[d.device] = restingLook(d.kind);
    }

    // --- the lessons' words ------------------------------------------------
    // The exercise chosen: its name in the list, its lesson in the
    // instructions, and the selector it shows with the item it holds.
    void chosen(const QString& exercise, const QStringList& selectors = {})
    {
        guide = QStringList{QStringLiteral("Tests [%1]").arg(exercise)} + selectors;
        instructions = QString::fromLatin1(lessonOf(exercise).phrase);
    }
    // The channel's requests of this step; the last one decides what plays.
    void hear(const QStringList& requests)
    {
        heard = requests;
        if (!requests.isEmpty())
            sound = requests.last() == QLatin1String("stop") ? QStringLiteral("silent") : requests.last();
    }
    // "alarm will go off and the beacons will flash, the concerned fire's zone
    // red LED with the general evacuation red LED will light up"
    void alarmGoesOff(Ctl fireLed)
    {
        leds[fireLed] = colour::Red;
        leds[Ctl::LEDEvacuation] = colour::Red;
        hear({QStringLiteral("alarm")});
        rings = QStringLiteral("red");
        flashing = true;
    }
    // The flashing at rest; the spray jets go with it.
    void silenced(bool soundStops = true)
    {
        hear(soundStops ? QStringList{QStringLiteral("stop")} : QStringList{});
        rings = QStringLiteral("white");
        beacons = QStringLiteral("unlit");
        flashing = false;
        tools.removeIf([](const QString& t) { return t.startsWith(QLatin1String("SprayLine")); });
    }
    // One phase of the flashing.
    void flash(bool lit)
    {
        beacons = lit ? QStringLiteral("lit") : QStringLiteral("unlit");
        rings = lit ? QStringLiteral("red") : QStringLiteral("white");
    }
    // "the faulty zone's yellow LED with the common Fault yellow LED will
    // light up, and an internal bazzer will go off"
    void faultShows(Ctl faultLed, const QString& request = QStringLiteral("bleep"))
    {
        leds[faultLed] = colour::Yellow;
        leds[Ctl::LEDcommonfault] = colour::Yellow;
        hear({request});
    }
    // Every indicator but the power LED: these red, those yellow, the rest off.
    void indicators(const std::vector<Ctl>& red, const std::vector<Ctl>& yellow)
    {
        for (Ctl led : test::kIndicatorLeds)
            leds[led] = colour::White;
        for (Ctl led : red)
            leds[led] = colour::Red;
        for (Ctl led : yellow)
            leds[led] = colour::Yellow;
    }
    // A lamp test lighting up, with its short bleep.
    void lampLit()
    {
        indicators({Ctl::LEDfire1, Ctl::LEDfire2, Ctl::LEDEvacuation},
                   {Ctl::LEDfault1, Ctl::LEDfault2, Ctl::LEDcommonfault, Ctl::LEDSounder});
        lampBleep = {QStringLiteral("play")};
    }

    QStringList lines() const
    {
        QStringList out;
        out << QStringLiteral("guide: ") + joined(guide, "none")
            << QStringLiteral("instructions: ") + instructions
            << QStringLiteral("tray: ") + tray
            << QStringLiteral("tools: ") + joined(tools, "none");
        for (const auto& [led, fill] : leds)
            out << nameOf(led) + QStringLiteral(": ") + colourName(fill);
        out << QStringLiteral("key: ") + key
            << QStringLiteral("sound: ") + sound
            << QStringLiteral("heard: ") + (heard.isEmpty() ? QStringLiteral("nothing") : heard.join(QStringLiteral(", ")))
            << QStringLiteral("lamp bleep: ") + (lampBleep.isEmpty() ? QStringLiteral("nothing") : lampBleep.join(QStringLiteral(", ")))
            << QStringLiteral("beacons: ") + beacons
            << QStringLiteral("rings: ") + rings
            << QStringLiteral("flashing: ") + (flashing ? QStringLiteral("yes") : QStringLiteral("no"));
        for (const auto& [device, look] : devices)
            out << nameOf(device) + QStringLiteral(": ") + look;
        out << QStringLiteral("reminders: ") + (reminders.isEmpty() ? QStringLiteral("none") : reminders.join(QStringLiteral(" | ")));
        return out;
    }
};

// Where the records stood when a step began.
struct Marks {
    qsizetype sound = 0, bleep = 0, reminders = 0;
};

// What the panel shows now. `phrase` is the lesson phrase the instructions
// should hold: shown as itself when they hold it, else their opening.
Sees observe(const PanelFixture& f, const QString& phrase, const Marks& m)
{
    const Panel& p = f.panel;
    Sees s;
    s.guide.clear();
    for (Ctl list : kLists)
        if (p.at(list).visible)
            s.guide << QStringLiteral("%1 [%2]").arg(nameOf(list), p.at(list).text);
    for (Ctl button : kGetButtons)
        if (p.at(button).visible)
            s.guide << QStringLiteral("%1 [%2]").arg(nameOf(button), p.at(button).caption);
    const QString& caption = p.at(Ctl::Ins1).caption;
    s.instructions = !p.at(Ctl::Ins1).visible ? QStringLiteral("hidden")
                     : caption.contains(phrase) ? phrase
                                                 : caption.left(70) + QStringLiteral("...");
    QStringList tray;
    for (Ctl c : kTray)
        if (p.at(c).visible)
            tray << nameOf(c);
    s.tray = tray.size() == std::ssize(kTray) ? QStringLiteral("shown")
             : tray.isEmpty()                 ? QStringLiteral("hidden")
                                              : tray.join(QStringLiteral(", "));
    for (Ctl tool : kTools)
        if (p.at(tool).visible)
            s.tools << nameOf(tool);
    for (auto& [led, fill] : s.leds)
        fill = p.at(led).fill;
    s.key = keyWord(p.at(Ctl::EnableControl).picture);
    const QString playing = f.sound.playing();
    s.sound = playing.isEmpty() ? QStringLiteral("silent") : playing;
    s.heard = f.sound.requests.mid(m.sound);
    s.lampBleep = f.bleep.requests.mid(m.bleep);
    s.beacons = pair(Ctl::Beacon1, beaconWord(p.at(Ctl::Beacon1).picture), Ctl::Beacon2,
                     beaconWord(p.at(Ctl::Beacon2).picture));
    s.rings = pair(Ctl::Sound1, colourName(p.at(Ctl::Sound1).border), Ctl::Sound3, colourName(p.at(Ctl::Sound3).border));
    s.flashing = p.timers.Timer1;
    for (const Device& d : kDevices)
        s.devices[d.device] = deviceLook(p, d);
    s.reminders = f.reminders.shown.mid(m.reminders);
    return s;
}

using Change = std::function<void(Sees&)>;

// One trainee at the panel. Each step is an action followed by sees(): the
// change it brings to what the trainee saw before. The first step that shows
// something else ends the walk and is reported with every line that differs.
class Walk {
public:
    Walk& exercise(const QString& title)
    {
        return act(QStringLiteral("choose the exercise \"%1\"").arg(title),
                   [this, title] { test::chooseExercise(f_.panel, title); });
    }
    Walk& choose(Ctl list, int item)
    {
        return act(QStringLiteral("choose \"%1\" in %2").arg(f_.panel.at(list).items.value(item), nameOf(list)),
                   [this, list, item] { f_.panel.chooseListItem(list, item); });
    }
    Walk& click(Ctl c)
    {
        return act(QStringLiteral("click %1").arg(nameOf(c)), [this, c] { f_.panel.click(c); });
    }
    // A drag as the drag layer delivers it: the dragged box hears the drag
    // enter, move over and leave it; each control crossed hears it pass; the
    // target hears it arrive and gets the drop. Ctl::None drops it on the
    // window's background.
    Walk& drag(Ctl dragged, const std::vector<Ctl>& crossed, Ctl target)
    {
        QStringList across;
        for (Ctl c : crossed)
            across << nameOf(c);
        const QString label = QStringLiteral("drag %1%2 %3")
                                  .arg(nameOf(dragged),
                                       across.isEmpty() ? QString() : QStringLiteral(" across ") + across.join(QStringLiteral(", ")),
                                       target == Ctl::None ? QStringLiteral("and drop it over")
                                                           : QStringLiteral("onto ") + nameOf(target));
        return act(label, [this, dragged, crossed, target] {
            Panel& p = f_.panel;
            for (DragState s : {DragState::Enter, DragState::Over, DragState::Leave})
                p.dragOver(dragged, dragged, s);
            for (Ctl c : crossed)
                for (DragState s : {DragState::Enter, DragState::Over, DragState::Leave})
                    p.dragOver(c, dragged, s);
            if (target != Ctl::None) {
                p.dragOver(target, dragged, DragState::Enter);
                p.dragOver(target, dragged, DragState::Over);
            }
            p.dragDrop(target, dragged);
        });
    }
    // A device or a part pulled away and dropped on empty space.
    Walk& pull(Ctl device) { return drag(device, {}, Ctl::None); }
    // One tick of the alarm flashing, if it runs.
    Walk& tenthOfASecond()
    {
        return act(QStringLiteral("a tenth of a second later"), [this] { flashTick(); });
    }
    // The clock moves on a second: ten flashes if the flashing runs, then the
    // lamp-test timer's tick if it runs.
    Walk& secondLater()
    {
        return act(QStringLiteral("a second later"), [this] {
            ++f_.clock.now;
            for (int i = 0; i < 10; ++i)
                flashTick();
            if (f_.panel.timers.Timer3)
                f_.panel.tick(TimerId::Timer3);
        });
    }

    void sees(const Change& change = {}, std::source_location where = std::source_location::current())
    {
        if (!failure_.isEmpty())
            return;
        expected_.heard.clear();
        expected_.lampBleep.clear();
        expected_.reminders.clear();
        if (change)
            change(expected_);
        const QStringList want = expected_.lines();
        const QStringList got = observe(f_, expected_.instructions, marks_).lines();
        QStringList diff;
        for (qsizetype i = 0; i < want.size(); ++i)
            if (want[i] != got[i])
                diff << QStringLiteral("    expected %1\n    but saw  %2").arg(want[i], got[i]);
        if (!diff.isEmpty())
            failure_ = QStringLiteral("step %1 (line %2), %3:\n%4")
                           .arg(step_)
                           .arg(where.line())
                           .arg(label_, diff.join(QLatin1Char('\n')))
                           .toUtf8();
    }

    bool passed() const { return failure_.isEmpty(); }
    const char* report() const { return failure_.constData(); }

private:
    Walk& act(const QString& label, const std::function<void()>& action)
    {
        if (!failure_.isEmpty())
            return *this;
        ++step_;
        label_ = label;
        marks_ = {f_.sound.requests.size(), f_.bleep.requests.size(), f_.reminders.shown.size()};
        action();
        return *this;
    }
    void flashTick()
    {
        if (f_.panel.timers.Timer1)
            f_.panel.tick(TimerId::Timer1);
    }

    PanelFixture f_;
    Sees expected_;
    Marks marks_;
    int step_ = 0;
    QString label_;
    QByteArray failure_;
};

const QString kKeyReminder = qs(text::KeyOff);

void keyTurnsOn(Sees& s) { s.key = QStringLiteral("ON"); }
void keyReminder(Sees& s) { s.reminders = {kKeyReminder}; }
void soundStops(Sees& s) { s.hear({QStringLiteral("stop")}); }
void bleepsAgain(Sees& s) { s.hear({QStringLiteral("bleep")}); }
void lampReleased(Sees& s) { s.lampBleep = {QStringLiteral("release")}; }
void flashLit(Sees& s) { s.flash(true); }
void allClear(Sees& s) { s.indicators({}, {}); }
// Reset finding nothing left: "the system will show healthy", every
// indicator off and nothing sounding.
void healthy(Sees& s)
{
    allClear(s);
    soundStops(s);
}

// --- steps the lessons share ---------------------------------------------------

// A detector with the selector item, Get button and tool that reach it.
struct DetectorRow {
    Ctl detector;
    Ctl selector;
    int item;
    Ctl getButton;
    const char* itemText;
    const char* caption;
    Ctl tool;
    QStringList jet; // the spray jet's lines; none for a heat tester
    Ctl spare;
    Ctl fireLed, faultLed;
};

const DetectorRow kDetectorRows[] = {
    {Ctl::SD1, Ctl::TestSD, 1, Ctl::GetSpray, "Test Smoke Detector 1", "Get Spray Close to Smoke Detector 1",
     Ctl::Spray1, {QStringLiteral("SprayLine1"), QStringLiteral("SprayLine2")}, Ctl::SpareSD, Ctl::LEDfire1,
     Ctl::LEDfault1},
    {Ctl::SD2, Ctl::TestSD, 2, Ctl::GetSpray, "Test Smoke Detector 2", "Get Spray Close to Smoke Detector 2",
     Ctl::Spray2, {QStringLiteral("SprayLine3"), QStringLiteral("SprayLine4")}, Ctl::SpareSD, Ctl::LEDfire2,
     Ctl::LEDfault2},
    {Ctl::SD3, Ctl::TestSD, 3, Ctl::GetSpray, "Test Smoke Detector 3", "Get Spray Close to Smoke Detector 3",
     Ctl::Spray3, {QStringLiteral("SprayLine5"), QStringLiteral("SprayLine6")}, Ctl::SpareSD, Ctl::LEDfire2,
     Ctl::LEDfault2},
    {Ctl::HD1, Ctl::TestHD, 1, Ctl::GetHDTester, "Test Heat Detector 1", "Get HD Tester Close to Heat Detector 1",
     Ctl::HDTester1, {}, Ctl::SpareHD, Ctl::LEDfire1, Ctl::LEDfault1},
    {Ctl::HD2, Ctl::TestHD, 2, Ctl::GetHDTester, "Test Heat Detector 2", "Get HD Tester Close to Heat Detector 2",
     Ctl::HDTester2, {}, Ctl::SpareHD, Ctl::LEDfire2, Ctl::LEDfault2},
};

const DetectorRow& detector(Ctl c)
{
    return *std::find_if(std::begin(kDetectorRows), std::end(kDetectorRows),
                         [c](const DetectorRow& d) { return d.detector == c; });
}

QString listed(Ctl c, const char* text) { return QStringLiteral("%1 [%2]").arg(nameOf(c), QLatin1String(text)); }

// "Choose any ... detector to test from the lower drop down list below"
void exerciseWithSelector(Walk& w, const QString& exercise, Ctl selector)
{
    const char* prompt = selector == Ctl::TestSD ? " Select a Smoke Detector to be tested "
                                                 : " Select a Heat Detector to be tested ";
    w.exercise(exercise).sees([=](Sees& s) { s.chosen(exercise, {listed(selector, prompt)}); });
}

// "another button will appear below it, left click on it, a spray will
// appear close to the target smoke detector"
void fetchTool(Walk& w, const QString& exercise, const DetectorRow& d)
{
    w.choose(d.selector, d.item).sees([&d, exercise](Sees& s) {
        s.chosen(exercise, {listed(d.selector, d.itemText), listed(d.getButton, d.caption)});
    });
    w.click(d.getButton).sees([&d, exercise](Sees& s) {
        s.chosen(exercise, {listed(d.selector, d.itemText)});
        s.tools << nameOf(d.tool);
    });
}

// "left click on the spray to drop smoke, alarm will go off": the tool goes,
// a spray leaves its jet, the detector's LED turns red.
void useTool(Walk& w, const DetectorRow& d)
{
    w.click(d.tool).sees([&d](Sees& s) {
        s.tools.removeOne(nameOf(d.tool));
        s.tools << d.jet;
        s.devices[d.detector] = QStringLiteral("head, LED red");
        s.alarmGoesOff(d.fireLed);
    });
}

// "To stop alarm, first make sure enable control key is in ON position, then
// left click on the 'Silence' button"
void keyOnAndSilence(Walk& w)
{
    w.click(Ctl::EnableControl).sees(keyTurnsOn);
    w.click(Ctl::Silence).sees([](Sees& s) { s.silenced(); });
}

// The opening that the four detector lessons share: "Choose any ... detector
// to test ..., left click on the spray ..., alarm will go off and the beacons
// will flash ... To stop alarm, first make sure enable control key is in ON
// position, then left click on the 'Silence' button"
void alarmOfChosenDetectorSilenced(Walk& w, const QString& exercise, const DetectorRow& d)
{
    exerciseWithSelector(w, exercise, d.selector);
    fetchTool(w, exercise, d);
    useTool(w, d);
    w.tenthOfASecond().sees(flashLit);
    keyOnAndSilence(w);
}

// The head dragged off its base: a fault of the zone, with the fault bleep,
// or the alarm sound again while an alarm is raised.
void pullHead(Walk& w, const DetectorRow& d, const char* sound = "bleep")
{
    w.pull(d.detector).sees([&d, sound](Sees& s) {
        s.devices[d.detector] = QStringLiteral("base");
        s.faultShows(d.faultLed, QLatin1String(sound));
    });
}

// The spare head dropped on the base, passing `crossed` on its way: the
// head is back and the zone's fault LED goes off.
void fitSpareHead(Walk& w, const DetectorRow& d, const std::vector<Ctl>& crossed)
{
    w.drag(d.spare, crossed, d.detector).sees([&d](Sees& s) {
        s.devices[d.detector] = QStringLiteral("head");
        s.leds[d.faultLed] = colour::White;
    });
}

// "Left click on any MCP to break its glass"
void breakGlass(Walk& w, Ctl mcp, Ctl fireLed)
{
    w.click(mcp).sees([=](Sees& s) {
        s.devices[mcp] = QStringLiteral("broken glass, draggable");
        s.alarmGoesOff(fireLed);
    });
}

// "drag the broken glass over, then drag a spare glass from the material
// window and drop it on the triggered MCP": the call point stays draggable.
void refitGlass(Walk& w, Ctl mcp, const std::vector<Ctl>& crossed)
{
    w.pull(mcp).sees([=](Sees& s) { s.devices[mcp] = QStringLiteral("glass removed, draggable"); });
    w.drag(Ctl::SpareGlass, crossed, mcp).sees([=](Sees& s) { s.devices[mcp] = QStringLiteral("intact, draggable"); });
}

// "Drag any EOL from the system and drop it over, the EOL will show missing"
void pullUnit(Walk& w, Ctl eol, Ctl faultLed)
{
    w.pull(eol).sees([=](Sees& s) {
        s.devices[eol] = QStringLiteral("missing");
        s.faultShows(faultLed);
    });
}

// The spare unit dropped on the missing one; its circuit's fault LED goes
// off unless a smoke head of the zone is still off.
void fitSpareUnit(Walk& w, Ctl eol, Ctl faultLed, bool faultLedClears = true)
{
    w.drag(Ctl::SpareEOL, {Ctl::Material, Ctl::Instructions}, eol).sees([=](Sees& s) {
        s.devices[eol] = QStringLiteral("fitted");
        if (faultLedClears)
            s.leds[faultLed] = colour::White;
    });
}

} // namespace

class WalkthroughTest : public QObject {
    Q_OBJECT

private slots:
    void aStepThatShowsSomethingElseIsReported();
    void lampTest();
    void evacuationTest();
    void mcpTestByBreakingItsGlass();
    void mcpTestByTheTestKey();
    void mcpTestByRemovingTheGlass();
    void detectorResetAfterRepair_data();
    void detectorResetAfterRepair();
    void detectorResetBeforeRepair_data();
    void detectorResetBeforeRepair();
    void headRemovalMonitoring();
    void eolRemoval();
    void multiFaults();
    void multiAlarms();
    void multiAlarmsAndFaults();
    void lampTestInFireAndFault();
};

// The walk itself: a wrong expectation ends it with the step and the line.
void WalkthroughTest::aStepThatShowsSomethingElseIsReported()
{
    Walk w;
    const int line = __LINE__ + 1;
    w.click(Ctl::Evacuate).sees(); // the key is OFF: a reminder nobody expected
    QVERIFY(!w.passed());
    const QString report = QString::fromUtf8(w.report());
    QVERIFY2(report.startsWith(QStringLiteral("step 1 (line %1), click Evacuate:\n").arg(line)), w.report());
    QVERIFY2(report.contains(QStringLiteral("expected reminders: none\n    but saw  reminders: ") + kKeyReminder),
             w.report());
    QVERIFY2(!report.contains(QLatin1String("LEDpower")), w.report());

    // Later steps of a failed walk do nothing and keep the first report.
    w.click(Ctl::EnableControl).sees(keyTurnsOn);
    QCOMPARE(QString::fromUtf8(w.report()), report);
}

void WalkthroughTest::lampTest()
{
    const QString exercise = QStringLiteral("Lamp Test");
    Walk w;
    w.exercise(exercise).sees([&](Sees& s) { s.chosen(exercise); });
    // "if you forget to enable the controls, a message will come up"
    w.click(Ctl::LampTest).sees(keyReminder);
    w.click(Ctl::EnableControl).sees(keyTurnsOn);
    // "all LEDs will light up": the indicators do; the power LED takes no part
    // and simply stays green.
    w.click(Ctl::LampTest).sees([](Sees& s) { s.lampLit(); });
    w.secondLater().sees(allClear);
    // The button is a toggle: the next press only turns it OFF, the one after
    // that starts a new test.
    w.click(Ctl::LampTest).sees(lampReleased);
    w.click(Ctl::LampTest).sees([](Sees& s) { s.lampLit(); });
    w.secondLater().sees(allClear);
    QVERIFY2(w.passed(), w.report());
}

void WalkthroughTest::evacuationTest()
{
    const QString exercise = QStringLiteral("Evacuation test");
    Walk w;
    w.exercise(exercise).sees([&](Sees& s) { s.chosen(exercise); });
    // The lesson's 'Evacuation' button is the one captioned "Evacuate"; it
    // needs the key already, which the lesson names only at its end.
    w.click(Ctl::Evacuate).sees(keyReminder);
    w.click(Ctl::EnableControl).sees(keyTurnsOn);
    // The rings wait for the first flash.
    w.click(Ctl::Evacuate).sees([](Sees& s) {
        s.leds[Ctl::LEDEvacuation] = colour::Red;
        s.hear({QStringLiteral("alarm")});
        s.flashing = true;
    });
    w.tenthOfASecond().sees(flashLit);
    w.tenthOfASecond().sees([](Sees& s) { s.flash(false); });
    w.click(Ctl::Silence).sees([](Sees& s) { s.silenced(); });
    w.click(Ctl::Reset).sees(healthy);
    QVERIFY2(w.passed(), w.report());
}

void WalkthroughTest::mcpTestByBreakingItsGlass()
{
    const QString exercise = QStringLiteral("MCP test by beaking its glass");
    Walk w;
    w.exercise(exercise).sees([&](Sees& s) { s.chosen(exercise); });
    breakGlass(w, Ctl::MCP3, Ctl::LEDfire2);
    w.tenthOfASecond().sees(flashLit);
    keyOnAndSilence(w);
    refitGlass(w, Ctl::MCP3, {Ctl::Beacon1});
    w.click(Ctl::Reset).sees(healthy);
    // The repaired call point stays draggable until this exercise is chosen
    // again.
    w.exercise(exercise).sees([](Sees& s) { s.devices[Ctl::MCP3] = QStringLiteral("intact"); });
    QVERIFY2(w.passed(), w.report());
}

void WalkthroughTest::mcpTestByTheTestKey()
{
    const QString exercise = QStringLiteral("MCP test by the Test Key");
    Walk w;
    w.exercise(exercise).sees(
        [&](Sees& s) { s.chosen(exercise, {QStringLiteral("TestMCP [ Select MCP to be tested ]")}); });
    w.choose(Ctl::TestMCP, 1).sees([&](Sees& s) {
        s.chosen(exercise, {QStringLiteral("TestMCP [Test MCP 1]"), QStringLiteral("GetTestKey [Get TestKey underneath of MCP 1]")});
    });
    w.click(Ctl::GetTestKey).sees([&](Sees& s) {
        s.chosen(exercise, {QStringLiteral("TestMCP [Test MCP 1]")});
        s.tools = {QStringLiteral("TestKey1")};
    });
    w.drag(Ctl::TestKey1, {}, Ctl::MCP1).sees([](Sees& s) {
        s.devices[Ctl::MCP1] = QStringLiteral("key inserted");
        s.tools = {QStringLiteral("TestKey11")};
        s.alarmGoesOff(Ctl::LEDfire1);
    });
    w.tenthOfASecond().sees(flashLit);
    w.click(Ctl::EnableControl).sees(keyTurnsOn);
    // The key comes out as soon as its drag begins; the alarm sounds on.
    w.pull(Ctl::TestKey11).sees([](Sees& s) {
        s.devices[Ctl::MCP1] = QStringLiteral("intact");
        s.tools.clear();
    });
    w.click(Ctl::Silence).sees([](Sees& s) { s.silenced(); });
    w.click(Ctl::Reset).sees(healthy);
    QVERIFY2(w.passed(), w.report());
}

void WalkthroughTest::mcpTestByRemovingTheGlass()
{
    const QString exercise = QStringLiteral("MCP test by removing the glass");
    Walk w;
    // "Choose any MCP to test from the lower drop down list below, another
    // button will appear below it": no list and no button appear; every call
    // point becomes draggable instead.
    w.exercise(exercise).sees([&](Sees& s) {
        s.chosen(exercise);
        for (Ctl mcp : {Ctl::MCP1, Ctl::MCP2, Ctl::MCP3})
            s.devices[mcp] = QStringLiteral("intact, draggable");
    });
    // A draggable call point takes no click.
    w.click(Ctl::MCP2).sees();
    w.pull(Ctl::MCP2).sees([](Sees& s) {
        s.devices[Ctl::MCP2] = QStringLiteral("glass removed, draggable");
        s.alarmGoesOff(Ctl::LEDfire1);
    });
    w.tenthOfASecond().sees(flashLit);
    keyOnAndSilence(w);
    // On its way the spare glass passes another call point, which keeps its glass.
    w.drag(Ctl::SpareGlass, {Ctl::Bell1, Ctl::MCP3}, Ctl::MCP2).sees([](Sees& s) {
        s.devices[Ctl::MCP2] = QStringLiteral("intact, draggable");
    });
    w.click(Ctl::Reset).sees(healthy);
    QVERIFY2(w.passed(), w.report());
}

// The smoke and heat lessons tell the same story with another tool: a row for each.
static void detectorRows()
{
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<Ctl>("device");
    QTest::addColumn<QList<Ctl>>("crossed"); // what the spare head passes on its way
}

static void detectorRow(const QString& exercise, Ctl device, const QList<Ctl>& crossed)
{
    QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(exercise, nameOf(device)))) << exercise << device << crossed;
}

void WalkthroughTest::detectorResetAfterRepair_data()
{
    detectorRows();
    detectorRow(QStringLiteral("Smoke detector test with reset after repair"), Ctl::SD1, {Ctl::SD2});
    // "left click on the spray to drop heat": the tool is the heat tester.
    detectorRow(QStringLiteral("Heat detector test with reset after repair"), Ctl::HD2, {Ctl::Bell1});
}

void WalkthroughTest::detectorResetAfterRepair()
{
    QFETCH(QString, exercise);
    QFETCH(Ctl, device);
    QFETCH(QList<Ctl>, crossed);
    const DetectorRow& d = detector(device);
    Walk w;
    alarmOfChosenDetectorSilenced(w, exercise, d);
    // The lesson says only "the base will show": the pulled head is a fault
    // of its zone too, and the panel bleeps.
    pullHead(w, d);
    // The spare head leaves alone what it passes on its way.
    fitSpareHead(w, d, {crossed.begin(), crossed.end()});
    // "the system will show healthy": every LED is off, and the head
    // removal's bleep, never muted, stops with the Reset. Mute then has
    // nothing left to stop.
    w.click(Ctl::Reset).sees(healthy);
    w.click(Ctl::Mute).sees();
    // A power cycle brings nothing back.
    w.click(Ctl::PowerButton).sees([](Sees& s) {
        soundStops(s);
        s.leds[Ctl::LEDpower] = colour::White;
        s.guide.clear();
        s.tray = QStringLiteral("hidden");
        s.instructions = QString::fromLatin1(kPoweredOffPhrase);
    });
    w.click(Ctl::PowerButton).sees([exercise](Sees& s) {
        s.chosen(exercise);
        s.instructions = choicePrompt(); // and no selector
        s.leds[Ctl::LEDpower] = colour::Green;
        s.tray = QStringLiteral("shown");
    });
    QVERIFY2(w.passed(), w.report());
}

void WalkthroughTest::detectorResetBeforeRepair_data()
{
    detectorRows();
    detectorRow(QStringLiteral("Smoke detector test with reset before repair"), Ctl::SD2, {});
    // "left click on the spray to drop heat": the tool is the heat tester.
    detectorRow(QStringLiteral("Heat detector test with reset before repair"), Ctl::HD1, {Ctl::Bell1, Ctl::HD2});
}

void WalkthroughTest::detectorResetBeforeRepair()
{
    QFETCH(QString, exercise);
    QFETCH(Ctl, device);
    QFETCH(QList<Ctl>, crossed);
    const DetectorRow& d = detector(device);
    Walk w;
    alarmOfChosenDetectorSilenced(w, exercise, d);
    pullHead(w, d);
    // "the fire conditon will clear out and head removal fault will come up
    // instead with bleeping"
    w.click(Ctl::Reset).sees([&d](Sees& s) {
        s.indicators({}, {d.faultLed, Ctl::LEDcommonfault});
        bleepsAgain(s);
    });
    w.click(Ctl::Mute).sees(soundStops);
    fitSpareHead(w, d, {crossed.begin(), crossed.end()});
    // "reset the system to clear common fault LED"
    w.click(Ctl::Reset).sees(healthy);
    QVERIFY2(w.passed(), w.report());
}

void WalkthroughTest::headRemovalMonitoring()
{
    const QString exercise = QStringLiteral("Head removal monitoring test");
    Walk w;
    const DetectorRow& hd1 = detector(Ctl::HD1);
    w.exercise(exercise).sees([&](Sees& s) { s.chosen(exercise); });
    pullHead(w, hd1);
    w.click(Ctl::EnableControl).sees(keyTurnsOn);
    w.click(Ctl::Mute).sees(soundStops);
    // "drag a spare clean smoke detector ... and drop it on the base": a heat
    // detector's base takes only the spare heat head.
    w.drag(Ctl::SpareSD, {Ctl::Bell1}, Ctl::HD1).sees();
    // "the fault condition will desappear and the system will show healthy":
    // the zone's fault LED goes off, the common fault LED stays lit until Reset.
    fitSpareHead(w, hd1, {Ctl::Bell1, Ctl::HD2});
    w.click(Ctl::Reset).sees(healthy);
    QVERIFY2(w.passed(), w.report());
}

void WalkthroughTest::eolRemoval()
{
    const QString exercise = QStringLiteral("EOL removal test");
    Walk w;
    w.exercise(exercise).sees([&](Sees& s) { s.chosen(exercise); });
    // The sounder circuit's unit: "the concerned zone's yellow LED" is the
    // sounder fault LED.
    pullUnit(w, Ctl::EOL3, Ctl::LEDSounder);
    w.click(Ctl::EnableControl).sees(keyTurnsOn);
    w.click(Ctl::Mute).sees(soundStops);
    fitSpareUnit(w, Ctl::EOL3, Ctl::LEDSounder);
    // "then reset the system to clear out the common fault LED"
    w.click(Ctl::Reset).sees(healthy);
    QVERIFY2(w.passed(), w.report());
}

void WalkthroughTest::multiFaults()
{
    const QString exercise = QStringLiteral("Multi faults test, with reset once at the time");
    Walk w;
    const DetectorRow& sd1 = detector(Ctl::SD1);
    const DetectorRow& sd3 = detector(Ctl::SD3);
    w.exercise(exercise).sees([&](Sees& s) { s.chosen(exercise); });
    pullHead(w, sd1);
    pullUnit(w, Ctl::EOL2, Ctl::LEDfault2);
    pullHead(w, sd3);
    // The lesson does not mention the key; Reset and Mute need it.
    w.click(Ctl::Reset).sees(keyReminder);
    w.click(Ctl::EnableControl).sees(keyTurnsOn);
    w.click(Ctl::Mute).sees(soundStops);

    // One repair at a time, each followed by Reset: the bleep comes back
    // while any fault is left.
    fitSpareHead(w, sd1, {Ctl::SD2});
    w.click(Ctl::Reset).sees(bleepsAgain);
    w.click(Ctl::Mute).sees(soundStops);
    // Zone 2 keeps its fault LED: SD3's head is still off.
    fitSpareUnit(w, Ctl::EOL2, Ctl::LEDfault2, false);
    w.click(Ctl::Reset).sees(bleepsAgain);
    w.click(Ctl::Mute).sees(soundStops);
    fitSpareHead(w, sd3, {Ctl::Bell1, Ctl::Beacon2});
    w.click(Ctl::Reset).sees(healthy);
    QVERIFY2(w.passed(), w.report());
}

void WalkthroughTest::multiAlarms()
{
    const QString exercise = QStringLiteral("Multi alarms test, with reset once at the time");
    Walk w;
    const DetectorRow& sd1 = detector(Ctl::SD1);
    const DetectorRow& sd3 = detector(Ctl::SD3);
    w.exercise(exercise).sees([&](Sees& s) { s.chosen(exercise); });
    // "Trigger more than one smoke detector": this exercise hands out no
    // spray; the cans come with a smoke-detector exercise.
    const QString smokeExercise = QStringLiteral("Smoke detector test with reset before repair");
    exerciseWithSelector(w, smokeExercise, Ctl::TestSD);
    fetchTool(w, smokeExercise, sd1);
    fetchTool(w, smokeExercise, sd3);
    useTool(w, sd1);
    useTool(w, sd3);
    breakGlass(w, Ctl::MCP3, Ctl::LEDfire2);
    w.tenthOfASecond().sees(flashLit);
    keyOnAndSilence(w);

    // The call point first: Reset raises the alarm again for both detectors.
    refitGlass(w, Ctl::MCP3, {Ctl::Beacon1});
    w.click(Ctl::Reset).sees([](Sees& s) { s.alarmGoesOff(Ctl::LEDfire2); });
    w.click(Ctl::Silence).sees([](Sees& s) { s.silenced(); });

    // A detector is repaired by pulling its head, which the lesson does not
    // say raises a fault with its bleep. Unmuted, the bleep gives way to the
    // alarm that Reset raises again for SD1.
    pullHead(w, sd3);
    fitSpareHead(w, sd3, {Ctl::Bell1, Ctl::Beacon2});
    w.click(Ctl::Reset).sees([](Sees& s) {
        s.leds[Ctl::LEDcommonfault] = colour::White;
        s.leds[Ctl::LEDfire2] = colour::White;
        s.alarmGoesOff(Ctl::LEDfire1);
    });
    w.click(Ctl::Silence).sees([](Sees& s) { s.silenced(); });

    // The last detector, muted this time, so that the final Reset leaves the
    // panel silent.
    pullHead(w, sd1);
    w.click(Ctl::Mute).sees(soundStops);
    fitSpareHead(w, sd1, {Ctl::SD2});
    w.click(Ctl::Reset).sees(healthy);
    QVERIFY2(w.passed(), w.report());
}

void WalkthroughTest::multiAlarmsAndFaults()
{
    const QString exercise = QStringLiteral("Multi alarms and faults tests with reset once at the time");
    Walk w;
    const DetectorRow& hd2 = detector(Ctl::HD2);
    w.exercise(exercise).sees([&](Sees& s) { s.chosen(exercise); });
    breakGlass(w, Ctl::MCP1, Ctl::LEDfire1);
    // The unit's bleep takes the alarm sound's place; the flashing goes on.
    pullUnit(w, Ctl::EOL3, Ctl::LEDSounder);
    // A fitted head pulled while the alarm is raised brings the alarm sound back.
    pullHead(w, hd2, "alarm");
    w.tenthOfASecond().sees(flashLit);
    keyOnAndSilence(w);

    // The alarm first: Reset shows the faults that remain, with their bleep.
    refitGlass(w, Ctl::MCP1, {});
    w.click(Ctl::Reset).sees([](Sees& s) {
        s.indicators({}, {Ctl::LEDfault2, Ctl::LEDSounder, Ctl::LEDcommonfault});
        bleepsAgain(s);
    });
    w.click(Ctl::Mute).sees(soundStops);
    fitSpareHead(w, hd2, {Ctl::Bell1});
    w.click(Ctl::Reset).sees(bleepsAgain);
    w.click(Ctl::Mute).sees(soundStops);
    fitSpareUnit(w, Ctl::EOL3, Ctl::LEDSounder);
    w.click(Ctl::Reset).sees(healthy);
    QVERIFY2(w.passed(), w.report());
}

void WalkthroughTest::lampTestInFireAndFault()
{
    const QString exercise = QStringLiteral("Lamp test when the system is in fire or fault conditions");
    Walk w;
    const DetectorRow& hd2 = detector(Ctl::HD2);
    const DetectorRow& sd3 = detector(Ctl::SD3);
    // Lamp Test ON, its end a second later showing `red` and `yellow`, and
    // Lamp Test OFF, as the lesson asks after each repair.
    const auto lampTestShows = [&w](const std::vector<Ctl>& red, const std::vector<Ctl>& yellow,
                                    const Change& meanwhile = {}) {
        w.click(Ctl::LampTest).sees([](Sees& s) { s.lampLit(); });
        w.secondLater().sees([red, yellow, meanwhile](Sees& s) {
            s.indicators(red, yellow);
            if (meanwhile)
                meanwhile(s);
        });
        w.click(Ctl::LampTest).sees(lampReleased);
    };
    // Ten flashes leave the beacons and rings between two flashes.
    const Change tenFlashes = [](Sees& s) { s.flash(false); };

    w.exercise(exercise).sees([&](Sees& s) { s.chosen(exercise); });
    // "Trigger many faults and alarms": this exercise hands out no tool; the
    // heat tester comes with a heat-detector exercise.
    const QString heatExercise = QStringLiteral("Heat detector test with reset after repair");
    exerciseWithSelector(w, heatExercise, Ctl::TestHD);
    fetchTool(w, heatExercise, hd2);
    useTool(w, hd2);
    w.exercise(exercise).sees([&](Sees& s) { s.chosen(exercise); });
    breakGlass(w, Ctl::MCP1, Ctl::LEDfire1);
    pullHead(w, sd3, "alarm");
    pullUnit(w, Ctl::EOL3, Ctl::LEDSounder);
    // The lesson does not mention the key; Lamp Test needs it.
    w.click(Ctl::EnableControl).sees(keyTurnsOn);

    // Nothing repaired yet: "the LEDs of the remaining faults and alarms
    // will still light up", HD2's heat alarm with them.
    lampTestShows({Ctl::LEDfire1, Ctl::LEDfire2, Ctl::LEDEvacuation},
                  {Ctl::LEDfault2, Ctl::LEDSounder, Ctl::LEDcommonfault}, tenFlashes);

    // The call point repaired while the alarm still sounds: HD2 keeps zone 2
    // in fire and the general evacuation LED lit.
    refitGlass(w, Ctl::MCP1, {});
    lampTestShows({Ctl::LEDfire2, Ctl::LEDEvacuation}, {Ctl::LEDfault2, Ctl::LEDSounder, Ctl::LEDcommonfault},
                  tenFlashes);
    // With the general evacuation LED lit, Silence stops the bleep that took
    // the alarm sound's place.
    w.click(Ctl::Silence).sees([](Sees& s) { s.silenced(); });
    // Reset raises HD2's alarm again, after the bleep of the faults that remain.
    w.click(Ctl::Reset).sees([](Sees& s) {
        s.alarmGoesOff(Ctl::LEDfire2);
        s.hear({QStringLiteral("bleep"), QStringLiteral("alarm")});
    });
    w.click(Ctl::Silence).sees([](Sees& s) { s.silenced(); });

    // The smoke head back: HD2's alarm still shows.
    fitSpareHead(w, sd3, {Ctl::Bell1, Ctl::Beacon2});
    lampTestShows({Ctl::LEDfire2, Ctl::LEDEvacuation}, {Ctl::LEDSounder, Ctl::LEDcommonfault});
    // HD2's head pulled: its alarm gives way to a fault of zone 2.
    pullHead(w, hd2);
    w.click(Ctl::Mute).sees(soundStops);
    lampTestShows({}, {Ctl::LEDfault2, Ctl::LEDSounder, Ctl::LEDcommonfault});
    // Reset finds the faults and bleeps again.
    w.click(Ctl::Reset).sees(bleepsAgain);
    w.click(Ctl::Mute).sees(soundStops);
    fitSpareHead(w, hd2, {Ctl::Bell1});
    lampTestShows({}, {Ctl::LEDSounder, Ctl::LEDcommonfault});

    fitSpareUnit(w, Ctl::EOL3, Ctl::LEDSounder);
    lampTestShows({}, {});
    w.click(Ctl::Reset).sees(healthy);
    QVERIFY2(w.passed(), w.report());
}

QTEST_GUILESS_MAIN(WalkthroughTest)
#include "walkthrough_test.moc"
