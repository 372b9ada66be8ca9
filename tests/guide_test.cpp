// The training guide driven without a window: the exercise list, the three
// device selectors and their Get buttons, with the panel around them.

#include "doubles.h"
#include "guide_helpers.h"
#include "panel_snapshot.h"
#include "panel/guide/guide_texts.h"
#include "panel/layout/layout.h"

#include <QTest>

#include <vector>

using namespace kvr;
using kvr::test::chooseExercise;
using kvr::test::exercisePosition;
using kvr::test::PanelFixture;
using kvr::test::PanelSnapshot;

// Lets Ctl travel through the QVariant that Qt Test keeps a data value in; addColumn<Ctl> and
// QFETCH(Ctl, ...) do not compile without it. The macro belongs at global scope, which is why it
// stands before the unnamed namespace and spells the type out in full.
Q_DECLARE_METATYPE(kvr::Ctl)

namespace {

// A selector with its items (the prompt item first), its Get button, its
// tools by item 1, 2, 3 and the Get button's caption for each of them.
struct SelectorRow {
    Ctl list, get;
    QStringList items;
    // tools and captions hold no entry for the prompt, so they lie one place behind items. Item 2
    // of the smoke selector is items[2], but its can is tools[1] and its caption captions[1].
    std::vector<Ctl> tools;
    QStringList captions;
    // first() needs a list that is not empty, so a new row must name its prompt item even if it
    // had no device.
    QString prompt() const { return items.first(); }
};

// These texts are compared character for character with the panel's, so the blanks around the
// prompts count. The heat selector has two devices where the others have three: a test that runs
// over all rows can use item 2 at most.
const SelectorRow kSelectors[] = {
    {Ctl::TestSD, Ctl::GetSpray,
     {" Select a Smoke Detector to be tested ", "Test Smoke Detector 1", "Test Smoke Detector 2", "Test Smoke Detector 3"},
     {Ctl::Spray1, Ctl::Spray2, Ctl::Spray3},
     {"Get Spray Close to Smoke Detector 1", "Get Spray Close to Smoke Detector 2", "Get Spray Close to Smoke Detector 3"}},
    {Ctl::TestHD, Ctl::GetHDTester,
     {" Select a Heat Detector to be tested ", "Test Heat Detector 1", "Test Heat Detector 2"},
     {Ctl::HDTester1, Ctl::HDTester2},
     {"Get HD Tester Close to Heat Detector 1", "Get HD Tester Close to Heat Detector 2"}},
    {Ctl::TestMCP, Ctl::GetTestKey,
     {" Select MCP to be tested ", "Test MCP 1", "Test MCP 2", "Test MCP 3"},
     {Ctl::TestKey1, Ctl::TestKey2, Ctl::TestKey3},
     {"Get TestKey underneath of MCP 1", "Get TestKey underneath of MCP 2", "Get TestKey underneath of MCP 3"}},
};

// The reference points into the static table and stays good for the whole run. Ctl::None, which
// selectorOfExercise gives for an exercise without a selector, ends the program here; qFatal does
// not return, so no value is needed after it.
const SelectorRow& selectorRow(Ctl list)
{
    for (const SelectorRow& s : kSelectors)
        if (s.list == list)
            return s;
    qFatal("not a selector");
}

// The exercises these tests name, by their titles.
const QString kSelectATest = QStringLiteral("Select a test");
// The titles must equal the list's items letter for letter, spelling included: exercisePosition
// looks them up by exact text and ends the program when one is not found.
const QString kBreakTheGlass = QStringLiteral("MCP test by beaking its glass");
const QString kTestKeyExercise = QStringLiteral("MCP test by the Test Key");
const QString kRemoveTheGlass = QStringLiteral("MCP test by removing the glass");
const QString kSmokeAfterRepair = QStringLiteral("Smoke detector test with reset after repair");
const QString kSmokeBeforeRepair = QStringLiteral("Smoke detector test with reset before repair");
const QString kHeatAfterRepair = QStringLiteral("Heat detector test with reset after repair");
const QString kHeatBeforeRepair = QStringLiteral("Heat detector test with reset before repair");

// Every exercise's title, in the list's order.
QStringList allExercises()
{
    // Taken from the guide's table and not from a panel, so that the data functions can make their
    // rows before any panel exists.
    QStringList titles;
    for (std::string_view title : guide::TestItems)
        titles << qs(title);
    return titles;
}

// The exercises that show each selector.
Ctl selectorOfExercise(const QString& exercise)
{
    // The smoke and heat selectors each serve two exercises, so changing between such twins is no
    // change of selector. Any other title, "Select a test" among them, falls through to None,
    // which callers must not hand to selectorRow.
    if (exercise == kTestKeyExercise)
        return Ctl::TestMCP;
    if (exercise == kSmokeAfterRepair || exercise == kSmokeBeforeRepair)
        return Ctl::TestSD;
    if (exercise == kHeatAfterRepair || exercise == kHeatBeforeRepair)
        return Ctl::TestHD;
    return Ctl::None;
}

// dragModes reports in this order, so "clickable", "draggable", "clickable" means that MCP2 alone
// can be dragged.
const Ctl kCallPoints[] = {Ctl::MCP1, Ctl::MCP2, Ctl::MCP3};
// The order here is the order of the names shown() returns, and QCOMPARE on string lists is
// sensitive to it: the expected lists have to name Ins1 and Tests first, then selectors, then Get
// buttons.
const Ctl kGuideControls[] = {Ctl::Ins1, Ctl::Tests, Ctl::TestSD, Ctl::TestHD, Ctl::TestMCP,
                              Ctl::GetSpray, Ctl::GetHDTester, Ctl::GetTestKey};
// Loose tools only. TestKey11, the key inserted in MCP1, is left out on purpose of the count and
// is checked by itself in insertedTestKeysStay.
const Ctl kTools[] = {Ctl::Spray1, Ctl::Spray2, Ctl::Spray3, Ctl::HDTester1, Ctl::HDTester2,
                      Ctl::TestKey1, Ctl::TestKey2, Ctl::TestKey3};

bool contains(std::span<const Ctl> set, Ctl c)
{
    return std::find(set.begin(), set.end(), c) != set.end();
}

// Chooses an exercise and, if it has one, a device in its selector, then
// presses the Get button: the tool of `item` lies out.
void handOut(Panel& p, const QString& exercise, int item)
{
    // The order is that of a trainee. The exercise brings out the selector, the item's click shows
    // and captions the Get button, and the press hands out the tool and hides the button again.
    // item counts from 1; with 0, the prompt, the press hands out nothing.
    chooseExercise(p, exercise);
    const SelectorRow& s = selectorRow(selectorOfExercise(exercise));
    p.chooseListItem(s.list, item);
    p.click(s.get);
}

// Which controls show, as a list of names, for readable failures.
QStringList shown(const Panel& p, std::span<const Ctl> controls)
{
    // Reads each control's own visible flag, in the order of the set passed in. An empty result
    // means that none of them shows.
    QStringList names;
    for (Ctl c : controls)
        if (p.at(c).visible)
            names << QString::fromLatin1(controlName(c).data());
    return names;
}

QStringList dragModes(const Panel& p)
{
    // Words in place of the enum, so that a failed comparison prints something readable. Every
    // mode other than Draggable is reported as clickable.
    QStringList modes;
    for (Ctl mcp : kCallPoints)
        modes << (p.at(mcp).drag == DragMode::Draggable ? "draggable" : "clickable");
    return modes;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to get its rows, so a new test must be declared here to run at all. Each test builds its
// own PanelFixture, and no panel state passes from one test or row to the next.
class GuideTest : public QObject {
    Q_OBJECT

private slots:
    void firstShowing();
    void exerciseNamesAndTexts_data();
    void exerciseNamesAndTexts();
    void exerciseShowsOnlyItsSelector_data();
    void exerciseShowsOnlyItsSelector();
    void getButtonHandsOutTheChosenTool_data();
    void getButtonHandsOutTheChosenTool();
    void toolsShownBeforeStayShown();
    void switchingExercises_data();
    void switchingExercises();
    void insertedTestKeysStay_data();
    void insertedTestKeysStay();
    void glassExercisesSetDragModes_data();
    void glassExercisesSetDragModes();
    void typedTextDecidesTheTool_data();
    void typedTextDecidesTheTool();
    void typedTextRaisesNoClick_data();
    void typedTextRaisesNoClick();
    void choosingOnlyAnOutOfRangePositionRaisesNothing();
    void exerciseChangesNoPanelCondition_data();
    void exerciseChangesNoPanelCondition();
    void powerOffAndOn_data();
    void powerOffAndOn();
};

void GuideTest::firstShowing()
{
    // Building the fixture is all the setup there is: what follows is the state the panel's load
    // leaves behind, before any click of the test's own.
    PanelFixture f;
    const Panel& p = f.panel;
    QCOMPARE(p.at(Ctl::Tests).listIndex, 0);
    QCOMPARE(p.at(Ctl::Tests).text, QStringLiteral("Select a test"));
    QCOMPARE(p.at(Ctl::Tests).items.size(), 16);
    QCOMPARE(p.at(Ctl::Ins1).caption, qs(text::ChoicePrompt));
    QCOMPARE(shown(p, kGuideControls), (QStringList{"Ins1", "Tests"}));
    // The window's design shows the spray cans and heat testers: the load's
    // "Select a test" click hides them.
    QVERIFY(layoutRow(Ctl::Spray1).visible && layoutRow(Ctl::HDTester2).visible);
    QCOMPARE(shown(p, kTools), QStringList());
    for (const SelectorRow& s : kSelectors) {
        // Each list holds its prompt item and its devices, in this order (the
        // sorted smoke-detector list too), with the prompt item chosen.
        QCOMPARE(p.at(s.list).items, s.items);
        QCOMPARE(p.at(s.list).listIndex, 0);
        QCOMPARE(p.at(s.list).text, s.prompt());
        // The load's selector click replaced the design caption.
        QVERIFY(!QString::fromUtf8(layoutRow(s.get).caption).isEmpty());
        // A null QString equals an empty one, so this holds for either. The check before it
        // matters: were the design caption empty too, this one would prove nothing about the load.
        QCOMPARE(p.at(s.get).caption, QString());
    }
    QCOMPARE(dragModes(p), (QStringList{"clickable", "clickable", "clickable"}));
}

void GuideTest::exerciseNamesAndTexts_data()
{
    // position is written out by hand, so this test, unlike those that go by title, does fail when
    // the exercise list is reordered. The same number picks the exercise's entry in
    // guide::InstructionTexts.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("ending");
    struct Row {
        int position;
        const char *name, *opening, *ending;
    };
    // Each row pins both ends of its instruction text, so that a text cut short or swapped with
    // another is noticed. Blanks count: row 5 ends in "healthy " where row 4 ends in "healthy".
    const Row rows[] = {
        {0, "Select a test", "The system is already po", "lost to re-instate it back to normal"},
        {1, "Lamp Test", "Turn enable Key control ", " will come up to remind you to do so"},
        {2, "Evacuation test", "Left click on 'Evacuatio", "a message will come up to remind you"},
        {3, "MCP test by beaking its glass", "Left click on any MCP to", "ion and the system will show healthy"},
        {4, "MCP test by the Test Key", "Choose any MCP to test f", "button, the system will show healthy"},
        {5, "MCP test by removing the glass", "Choose any MCP to test f", "utton, the system will show healthy "},
        {6, "Smoke detector test with reset after repair", "Choose any smoke detecto", "button, the system will show healthy"},
        {7, "Smoke detector test with reset before repair", "Choose any smoke detecto", "the system to clear common fault LED"},
        {8, "Heat detector test with reset after repair", "Choose any Heat detector", "button, the system will show healthy"},
        {9, "Heat detector test with reset before repair", "Choose any Heat detector", "eset again to clear common fault LED"},
        {10, "Head removal monitoring test", "Drag any smoke or heat d", "ear and the system will show healthy"},
        {11, "EOL removal test", "Drag any EOL from the sy", "em to clear out the common fault LED"},
        {12, "Multi faults test, with reset once at the time", "Remove more than one smo", "ill you clear out all sources faults"},
        {13, "Multi alarms test, with reset once at the time", "Trigger more than one sm", "l triggered MCPs and smoke detectors"},
        {14, "Multi alarms and faults tests with reset once at the time", "Trigger many faults and ",
         "show back the remaing alarms and  faults till you clear them out all "},
        {15, "Lamp test when the system is in fire or fault conditions", "Trigger many faults and ", "l faults and alarms are cleared out "},
    };
    for (const Row& r : rows)
        QTest::newRow(r.name) << r.position << QString::fromLatin1(r.name) << QString::fromLatin1(r.opening)
                              << QString::fromLatin1(r.ending);
}

void GuideTest::exerciseNamesAndTexts()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, opening);
    QFETCH(QString, ending);
    // Each title is tried on two fresh panels, since the exercise click has to work with the power
    // off as well.
    for (bool powered : {true, false}) {
        PanelFixture f;
        Panel& p = f.panel;
        if (!powered)
            p.powerButtonClick(); // hides the list; the handler is called directly
        chooseExercise(p, name);
        QCOMPARE(p.at(Ctl::Tests).listIndex, position);
        QCOMPARE(p.at(Ctl::Tests).text, name);
        QVERIFY(p.at(Ctl::Ins1).visible);
        const QString& shownText = p.at(Ctl::Ins1).caption;
        // With the power on, "Select a test" shows the general prompt instead of its own
        // instruction text. Row 0's opening and ending are therefore checked only in the second
        // pass, with the power off; continue leads there.
        if (name == kSelectATest && powered) {
            QCOMPARE(shownText, qs(text::ChoicePrompt));
            continue;
        }
        // Compares with the table first, then with the row's literals: the first catches a wrong
        // index, the other two a change in the table itself.
        QCOMPARE(shownText, qs(guide::InstructionTexts[position]));
        QVERIFY2(shownText.startsWith(opening), qPrintable(shownText));
        QVERIFY2(shownText.endsWith(ending), qPrintable(shownText));
    }
}

void GuideTest::exerciseShowsOnlyItsSelector_data()
{
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<bool>("getButtonsShown");
    // Two rows for each exercise, because the Get button must keep the state it had when its
    // selector stays and be hidden in both cases when its selector goes.
    for (const QString& exercise : allExercises())
        for (bool getShown : {true, false})
            QTest::newRow(qPrintable(QStringLiteral("%1, Get buttons %2").arg(exercise, getShown ? "shown" : "hidden")))
                << exercise << getShown;
}

void GuideTest::exerciseShowsOnlyItsSelector()
{
    QFETCH(QString, exercise);
    QFETCH(bool, getButtonsShown);
    PanelFixture f;
    Panel& p = f.panel;
    // Every selector out with device 2 chosen, its tools lying out and its
    // Get button shown or hidden.
    for (const SelectorRow& s : kSelectors) {
        // The item is chosen before the flags are set, because the selector's click shows the Get
        // button and would undo a visible = false written earlier. The flags are written directly,
        // as clicks alone never leave all three selectors out together.
        p.chooseListItem(s.list, 2);
        p.at(s.list).visible = true;
        p.at(s.get).visible = getButtonsShown;
        for (Ctl tool : s.tools)
            p.at(tool).visible = true;
    }
    chooseExercise(p, exercise);
    const Ctl needed = selectorOfExercise(exercise);
    for (const SelectorRow& s : kSelectors) {
        // For an exercise without a selector, needed is None, no row matches, and all three groups
        // are expected to be hidden.
        const bool out = s.list == needed;
        QStringList expected;
        if (out) {
            expected << QString::fromLatin1(controlName(s.list).data());
            if (getButtonsShown)
                expected << QString::fromLatin1(controlName(s.get).data());
            for (Ctl tool : s.tools)
                expected << QString::fromLatin1(controlName(tool).data());
        }
        // Built in the order of expected: selector, Get button, tools. For a smoke exercise with
        // the Get button shown, both lists read TestSD, GetSpray, Spray1, Spray2, Spray3.
        std::vector<Ctl> group{s.list, s.get};
        group.insert(group.end(), s.tools.begin(), s.tools.end());
        QCOMPARE(shown(p, group), expected);
        QCOMPARE(p.at(s.list).listIndex, 2); // the chosen item stays
        // The caption of device 2, at index 1. Hiding a group must not clear it.
        QCOMPARE(p.at(s.get).caption, s.captions[1]);
    }
}

void GuideTest::getButtonHandsOutTheChosenTool_data()
{
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<Ctl>("list");
    QTest::addColumn<int>("item");
    // One exercise for each selector is enough here. Items start at 0 so that the prompt is
    // pressed too, which gives 4 + 3 + 4 = 11 rows.
    for (const QString& exercise : {kSmokeBeforeRepair, kHeatAfterRepair, kTestKeyExercise}) {
        const SelectorRow& s = selectorRow(selectorOfExercise(exercise));
        for (int item = 0; item < s.items.size(); ++item)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(controlName(s.list).data()).arg(item)))
                << exercise << s.list << item;
    }
}

void GuideTest::getButtonHandsOutTheChosenTool()
{
    QFETCH(QString, exercise);
    QFETCH(Ctl, list);
    QFETCH(int, item);
    const SelectorRow& s = selectorRow(list);
    PanelFixture f;
    Panel& p = f.panel;

    // The first time, the selector shows with its prompt item and no Get button.
    chooseExercise(p, exercise);
    QVERIFY(p.at(list).visible);
    QCOMPARE(p.at(list).text, s.prompt());
    QVERIFY(!p.at(s.get).visible);

    // Choosing shows the Get button, captioned for the device; the prompt
    // item gives the empty caption.
    p.chooseListItem(list, item);
    QVERIFY(p.at(s.get).visible);
    // Item 0 is split off because captions has no prompt entry; item - 1 would be -1 there.
    QCOMPARE(p.at(s.get).caption, item == 0 ? QString() : s.captions[item - 1]);
    QCOMPARE(shown(p, kTools), QStringList());

    // Pressing it shows the device's tool and hides the button; for the
    // prompt item it changes nothing and the button stays.
    const PanelSnapshot before(p);
    // The snapshot is taken after the choice, so that only what the press itself changes is
    // counted.
    p.click(s.get);
    QStringList changed;
    // Goes through every control of the panel and not only the guide's, so that a press which
    // shows or hides something elsewhere fails too.
    for (int i = 0; i < kControlCount; ++i)
        if (before.controls[i].visible != p.at(static_cast<Ctl>(i)).visible)
            changed << QString::fromLatin1(controlName(static_cast<Ctl>(i)).data());
    QStringList expected;
    if (item > 0)
        expected << QString::fromLatin1(controlName(s.get).data())
                 << QString::fromLatin1(controlName(s.tools[item - 1]).data());
    // changed comes in the order of the Ctl values and expected with the button before the tool.
    // Sorting both leaves only the contents to compare.
    std::sort(changed.begin(), changed.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(changed, expected);
    QCOMPARE(p.at(s.get).visible, item == 0);
    QCOMPARE(p.at(list).listIndex, item);
    // The press hides the button but must leave its caption alone.
    QCOMPARE(p.at(s.get).caption, before.controls[index(s.get)].caption);
}

void GuideTest::toolsShownBeforeStayShown()
{
    PanelFixture f;
    Panel& p = f.panel;
    // This leaves the Get button hidden. Choosing another item brings it back without putting away
    // the cans already out, which is what lets them gather.
    handOut(p, kSmokeAfterRepair, 1);
    p.chooseListItem(Ctl::TestSD, 3);
    p.click(Ctl::GetSpray);
    QCOMPARE(shown(p, kTools), (QStringList{"Spray1", "Spray3"}));
    // The next device's Get button hands out one more.
    p.chooseListItem(Ctl::TestSD, 2);
    p.click(Ctl::GetSpray);
    // The names come in the order of kTools, not in the order of handing out, which was 1, 3, 2.
    QCOMPARE(shown(p, kTools), (QStringList{"Spray1", "Spray2", "Spray3"}));
}

void GuideTest::switchingExercises_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Five starting exercises, each paired with every exercise, itself included: choosing the same
    // one again must behave like changing to its twin.
    for (const QString& from :
         {kSmokeAfterRepair, kSmokeBeforeRepair, kHeatAfterRepair, kHeatBeforeRepair, kTestKeyExercise})
        for (const QString& to : allExercises())
            QTest::newRow(qPrintable(QStringLiteral("%1 to %2").arg(from, to))) << from << to;
}

void GuideTest::switchingExercises()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    const SelectorRow& s = selectorRow(selectorOfExercise(from));
    const QString list = QString::fromLatin1(controlName(s.list).data());
    const QString get = QString::fromLatin1(controlName(s.get).data());
    PanelFixture f;
    Panel& p = f.panel;
    handOut(p, from, 1);
    // The tool of device 1 is now out while device 2 is chosen, so a selector, a Get button and a
    // tool all show and each can be seen to stay or go.
    p.chooseListItem(s.list, 2); // the Get button shows again, for device 2

    chooseExercise(p, to);
    // Whatever the exercise, the selector keeps its item and the Get button
    // its caption.
    QCOMPARE(p.at(s.list).listIndex, 2);
    QCOMPARE(p.at(s.list).text, s.items[2]);
    QCOMPARE(p.at(s.get).caption, s.captions[1]);
    if (selectorOfExercise(to) == s.list) {
        // The twin exercise (or the same one): selector, Get button and tool stay.
        QCOMPARE(shown(p, kTools) + shown(p, kGuideControls),
                 (QStringList{QString::fromLatin1(controlName(s.tools[0]).data()), "Ins1", "Tests", list, get}));
        // Nothing was hidden, so the way back tested below does not apply to this row.
        return;
    }
    // Any other exercise hides them, showing its own selector if it has one.
    QStringList others{"Ins1", "Tests"};
    // Only the new selector is expected, without its Get button, since no item of it has been
    // clicked on this panel.
    if (selectorOfExercise(to) != Ctl::None)
        others << QString::fromLatin1(controlName(selectorOfExercise(to)).data());
    QCOMPARE(shown(p, kTools) + shown(p, kGuideControls), others);

    // Back to the exercise: the selector with its item, but no Get button
    // until the selector's next click.
    chooseExercise(p, from);
    // The tool handed out before does not come back either: no tool name stands in front of
    // "Ins1".
    QCOMPARE(shown(p, kTools) + shown(p, kGuideControls), (QStringList{"Ins1", "Tests", list}));
    QCOMPARE(p.at(s.list).listIndex, 2);
    p.chooseListItem(s.list, 2);
    QCOMPARE(shown(p, kGuideControls), (QStringList{"Ins1", "Tests", list, get}));
}

void GuideTest::insertedTestKeysStay_data()
{
    QTest::addColumn<QString>("exercise");
    // The test key exercise is left out because it keeps loose keys lying out, while the test
    // expects them gone.
    for (const QString& exercise : allExercises())
        if (exercise != kTestKeyExercise)
            QTest::newRow(qPrintable(exercise)) << exercise;
}

void GuideTest::insertedTestKeysStay()
{
    QFETCH(QString, exercise);
    PanelFixture f;
    Panel& p = f.panel;
    handOut(p, kTestKeyExercise, 1);
    p.dragDrop(Ctl::MCP1, Ctl::TestKey1); // inserted: TestKey11 shows in MCP1
    QVERIFY(p.at(Ctl::TestKey11).visible);
    p.chooseListItem(Ctl::TestMCP, 3);
    p.click(Ctl::GetTestKey); // a loose key under MCP3
    // TestKey1 is no longer listed: once inserted it does not count as a loose key, and TestKey11
    // stands for it.
    QCOMPARE(shown(p, kTools), QStringList{"TestKey3"});

    chooseExercise(p, exercise);
    QCOMPARE(shown(p, kTools), QStringList());
    QVERIFY(p.at(Ctl::TestKey11).visible);
    // The key still sits in the call point, so putting the loose key away must not make MCP1
    // healthy.
    QVERIFY(!p.flags.MCP1Healthy);
}

// modes is what is expected after the exercise. Breaking the glass makes all three clickable,
// removing it makes all three draggable, and the others leave the start's modes. From "MCP2
// broken", "Lamp Test" keeps clickable, draggable, clickable.
void GuideTest::glassExercisesSetDragModes_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QStringList>("modes");
    const QStringList clickable{"clickable", "clickable", "clickable"};
    const QStringList draggable{"draggable", "draggable", "draggable"};
    const QStringList mcp2Broken{"clickable", "draggable", "clickable"};
    const std::pair<const char*, QStringList> starts[] = {
        {"fresh", clickable}, {"removing the glass chosen", draggable}, {"MCP2 broken", mcp2Broken}};
    for (const auto& [start, modes] : starts)
        for (const QString& exercise : allExercises())
            QTest::newRow(qPrintable(QStringLiteral("%1, then %2").arg(start, exercise)))
                << QString::fromLatin1(start) << exercise
                << (exercise == kBreakTheGlass ? clickable : exercise == kRemoveTheGlass ? draggable : modes);
}

void GuideTest::glassExercisesSetDragModes()
{
    QFETCH(QString, start);
    QFETCH(QString, exercise);
    QFETCH(QStringList, modes);
    PanelFixture f;
    Panel& p = f.panel;
    // "fresh" matches neither test and needs no setup. The names must equal those in the data
    // function, or a row would run as fresh.
    if (start == "removing the glass chosen")
        chooseExercise(p, kRemoveTheGlass);
    if (start == "MCP2 broken")
        p.click(Ctl::MCP2); // the break makes its call point draggable
    chooseExercise(p, exercise);
    QCOMPARE(dragModes(p), modes);
    // The removal exercise's call points answer with drags only.
    if (exercise == kRemoveTheGlass)
        QCOMPARE(shown(p, kGuideControls), (QStringList{"Ins1", "Tests"}));
}

void GuideTest::typedTextDecidesTheTool_data()
{
    // The tool goes by the exact text in the selector, not by the item last chosen. With item 1
    // chosen and "Test MCP 2" typed, TestKey2 is handed out; a change of case, an extra blank or a
    // part of an item gives nothing.
    QTest::addColumn<Ctl>("list");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("tools");
    // Qt Test turns a plain literal into a QString, so it fits the typed column.
    QTest::newRow("MCP 2 typed over MCP 1") << Ctl::TestMCP << 1 << "Test MCP 2" << QStringList{"TestKey2"};
    QTest::newRow("MCP 3 typed over the prompt") << Ctl::TestMCP << 0 << "Test MCP 3" << QStringList{"TestKey3"};
    QTest::newRow("heat detector 1 typed over 2") << Ctl::TestHD << 2 << "Test Heat Detector 1" << QStringList{"HDTester1"};
    QTest::newRow("other case") << Ctl::TestMCP << 1 << "test mcp 2" << QStringList{};
    QTest::newRow("trailing blank") << Ctl::TestMCP << 1 << "Test MCP 2 " << QStringList{};
    QTest::newRow("leading blank") << Ctl::TestHD << 1 << " Test Heat Detector 2" << QStringList{};
    QTest::newRow("part of an item") << Ctl::TestMCP << 1 << "Test MCP" << QStringList{};
    QTest::newRow("prompt item typed") << Ctl::TestMCP << 1 << " Select MCP to be tested " << QStringList{};
    QTest::newRow("empty") << Ctl::TestHD << 1 << "" << QStringList{};
}

void GuideTest::typedTextDecidesTheTool()
{
    QFETCH(Ctl, list);
    QFETCH(int, chosen);
    QFETCH(QString, typed);
    QFETCH(QStringList, tools);
    const SelectorRow& s = selectorRow(list);
    PanelFixture f;
    Panel& p = f.panel;
    // Knows only the two selectors the rows use. A row for TestSD would need its own exercise
    // here.
    chooseExercise(p, list == Ctl::TestMCP ? kTestKeyExercise : kHeatAfterRepair);
    p.chooseListItem(list, chosen);
    p.typeListText(list, typed);
    p.click(s.get);
    QCOMPARE(shown(p, kTools), tools);
    // A text that names no device acts like the prompt item: no tool, and the button stays.
    QCOMPARE(p.at(s.get).visible, tools.isEmpty());
    // Neither typing nor the press moves the chosen position, so listIndex and text may disagree:
    // in the first row they end as 1 and "Test MCP 2".
    QCOMPARE(p.at(list).listIndex, chosen);
    QCOMPARE(p.at(list).text, typed);
}

void GuideTest::typedTextRaisesNoClick_data()
{
    QTest::addColumn<Ctl>("list");
    QTest::addColumn<QString>("typed");
    // Each typed text is a real item of its list, whose click would show or recaption something.
    // That makes a click raised by mistake visible.
    QTest::newRow("Tests, another exercise") << Ctl::Tests << "MCP test by removing the glass";
    QTest::newRow("Tests, the smoke exercise") << Ctl::Tests << "Smoke detector test with reset after repair";
    QTest::newRow("TestHD, a device") << Ctl::TestHD << "Test Heat Detector 2";
    QTest::newRow("TestMCP, a device") << Ctl::TestMCP << "Test MCP 3";
    QTest::newRow("TestMCP, the prompt") << Ctl::TestMCP << " Select MCP to be tested ";
}

void GuideTest::typedTextRaisesNoClick()
{
    QFETCH(Ctl, list);
    QFETCH(QString, typed);
    PanelFixture f;
    Panel& p = f.panel;
    // Both device selectors get item 1, and the test key exercise is chosen last, so the TestHD
    // row types into a selector that is hidden.
    chooseExercise(p, kHeatBeforeRepair);
    p.chooseListItem(Ctl::TestHD, 1);
    chooseExercise(p, kTestKeyExercise);
    p.chooseListItem(Ctl::TestMCP, 1);
    PanelSnapshot before(p);
    p.typeListText(list, typed);
    PanelSnapshot after(p);
    for (int i = 0; i < kControlCount; ++i) {
        const Ctl c = static_cast<Ctl>(i);
        const ControlState &a = before.controls[i], &b = after.controls[i];
        QVERIFY2(a.visible == b.visible && a.caption == b.caption && a.drag == b.drag && a.listIndex == b.listIndex,
                 controlName(c).data());
        // The text of the list typed into is the one difference allowed.
        QVERIFY2(c == list || a.text == b.text, controlName(c).data());
    }
    QCOMPARE(p.at(list).text, typed);
}

void GuideTest::choosingOnlyAnOutOfRangePositionRaisesNothing()
{
    PanelFixture f;
    Panel& p = f.panel;
    chooseExercise(p, kSmokeAfterRepair);
    // The smoke list holds four items, 0 to 3, so these are the positions just outside either end.
    // A click raised by mistake would show the Get button even for the prompt item.
    for (int position : {-1, 4}) {
        p.chooseListItem(Ctl::TestSD, position);
        QVERIFY(!p.at(Ctl::GetSpray).visible);
        QCOMPARE(p.at(Ctl::TestSD).listIndex, 0);
    }
    // The same two edges for the exercise list: -1 and its item count, which is one past the last
    // position.
    for (int position : {-1, int(p.at(Ctl::Tests).items.size())}) {
        p.chooseListItem(Ctl::Tests, position);
        QCOMPARE(p.at(Ctl::Tests).listIndex, exercisePosition(p, kSmokeAfterRepair));
        QCOMPARE(p.at(Ctl::Tests).text, kSmokeAfterRepair);
    }
    QVERIFY(p.at(Ctl::TestSD).visible);
}

void GuideTest::exerciseChangesNoPanelCondition_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("exercise");
    const char* states[] = {"fresh", "alarm", "fault", "evacuation", "lamp test lit", "tools out", "powered off"};
    // Each of the seven states is crossed with every exercise.
    for (const char* state : states)
        for (const QString& exercise : allExercises())
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(state, exercise))) << QString::fromLatin1(state)
                                                                                     << exercise;
}

void GuideTest::exerciseChangesNoPanelCondition()
{
    QFETCH(QString, state);
    QFETCH(QString, exercise);
    PanelFixture f;
    Panel& p = f.panel;
    // "fresh" has no branch and leaves the panel as loaded. A state name that matches nothing here
    // would run as fresh without a failure, so keep these in step with the data function.
    if (state == "alarm") {
        p.click(Ctl::MCP1);
        p.tick(TimerId::Timer1);
    } else if (state == "fault") {
        p.dragOver(Ctl::SD1, Ctl::SD1, DragState::Leave);
    } else if (state == "evacuation") {
        p.enableControlClick();
        p.evacuateClick();
    } else if (state == "lamp test lit") {
        p.enableControlClick();
        p.lampTestClick();
    } else if (state == "tools out") {
        // The smoke exercise chosen second puts the heat tester away again, so only Spray3 is
        // still out when the snapshot is taken.
        handOut(p, kHeatBeforeRepair, 2);
        handOut(p, kSmokeAfterRepair, 3);
    } else if (state == "powered off") {
        p.click(Ctl::MCP3);
        p.powerButtonClick();
    }
    const PanelSnapshot before(p);
    // The counts are taken after the setup, whose own sounds, bleeps, reminders and picture loads
    // are thereby left out. One more of any of them during the choice fails the test.
    const qsizetype sounds = f.sound.requests.size(), bleeps = f.bleep.requests.size(),
                    reminders = f.reminders.shown.size(), loads = f.pictures.loads.size();

    chooseExercise(p, exercise);

    const PanelSnapshot after(p);
    QCOMPARE(after.conditions(), before.conditions());
    QCOMPARE(f.sound.requests.size(), sounds);
    QCOMPARE(f.bleep.requests.size(), bleeps);
    QCOMPARE(f.reminders.shown.size(), reminders);
    QCOMPARE(f.pictures.loads.size(), loads);
    for (int i = 0; i < kControlCount; ++i) {
        const Ctl c = static_cast<Ctl>(i);
        const ControlState &a = before.controls[i], &b = after.controls[i];
        // Colours (LEDs, rings, detector LEDs, faces) and pictures of every control.
        QVERIFY2(a.fill == b.fill && a.border == b.border && a.back == b.back, controlName(c).data());
        // cacheKey changes when an image is altered or replaced, so this also catches a reload
        // that would look the same.
        QVERIFY2(a.picture == b.picture && a.image.cacheKey() == b.image.cacheKey(), controlName(c).data());
        // Outside the guide only the tools' visibility and the call points'
        // drag modes may change.
        if (!contains(kGuideControls, c) && !contains(kTools, c))
            QVERIFY2(a.visible == b.visible, controlName(c).data());
        if (!contains(kCallPoints, c))
            QVERIFY2(a.drag == b.drag, controlName(c).data());
    }
}

void GuideTest::powerOffAndOn_data()
{
    // item is the tool handed out before the power goes; toolsWhileOff is what is left of it.
    // Spray cans and heat testers are put away with the power, loose test keys are not.
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("toolsWhileOff");
    QTest::newRow("smoke") << kSmokeBeforeRepair << 2 << QStringList{};
    QTest::newRow("heat") << kHeatAfterRepair << 1 << QStringList{};
    QTest::newRow("test key") << kTestKeyExercise << 3 << QStringList{"TestKey3"};
}

void GuideTest::powerOffAndOn()
{
    QFETCH(QString, exercise);
    QFETCH(int, item);
    QFETCH(QStringList, toolsWhileOff);
    const SelectorRow& s = selectorRow(selectorOfExercise(exercise));
    PanelFixture f;
    Panel& p = f.panel;
    handOut(p, exercise, item);
    const int position = exercisePosition(p, exercise);
    // Choosing an item again brings back the button that handOut's press hid. Without it, the
    // check that it goes with the power would prove nothing.
    p.chooseListItem(s.list, 1); // Get button shown, for device 1

    p.powerButtonClick();
    QCOMPARE(shown(p, kGuideControls), QStringList{"Ins1"});
    QCOMPARE(p.at(Ctl::Ins1).caption, qs(text::PoweredOffInstruction));
    QCOMPARE(shown(p, kTools), toolsWhileOff); // loose test keys stay as they were
    // The lists are hidden, not reset: position, item and caption must outlast the power.
    QCOMPARE(p.at(Ctl::Tests).listIndex, position);
    QCOMPARE(p.at(s.list).listIndex, 1);
    QCOMPARE(p.at(s.get).caption, s.captions[0]);

    p.powerButtonClick();
    QCOMPARE(shown(p, kGuideControls), (QStringList{"Ins1", "Tests"}));
    // The list still holds the exercise, yet the panel shows the general prompt and no selector,
    // because switching on does not repeat the exercise's click.
    QCOMPARE(p.at(Ctl::Ins1).caption, qs(text::ChoicePrompt));
    QCOMPARE(shown(p, kTools), toolsWhileOff);
    QCOMPARE(p.at(Ctl::Tests).listIndex, position);
    QCOMPARE(p.at(Ctl::Tests).text, exercise);
    QCOMPARE(p.at(s.list).listIndex, 1);
    QCOMPARE(p.at(s.get).caption, s.captions[0]);

    // The next click of the exercise list brings the selector back.
    chooseExercise(p, exercise);
    QCOMPARE(shown(p, kGuideControls),
             (QStringList{"Ins1", "Tests", QString::fromLatin1(controlName(s.list).data())}));
    QCOMPARE(p.at(Ctl::Ins1).caption, qs(guide::InstructionTexts[position]));
}

// Runs the tests under a QCoreApplication, so they need no display. The moc file is included
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(GuideTest)
#include "guide_test.moc"
