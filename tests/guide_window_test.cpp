// The training guide's lists on the panel window, worked with the mouse and
// the keyboard: choosing raises the list's click, typing never does, and the
// lists show the panel's state without raising one.

#include "doubles.h"
#include "guide_helpers.h"
#include "window_fixture.h"
#include "panel/window/panel_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using namespace kvr;
using kvr::test::chooseExercise;
using kvr::test::exercisePosition;

namespace {

// The panel window with a spy on every list's activated.
struct ListsWindow : test::WindowFixture {
    std::vector<std::unique_ptr<QSignalSpy>> spies;

    ListsWindow()
    {
        for (Ctl c : {Ctl::Tests, Ctl::TestSD, Ctl::TestHD, Ctl::TestMCP})
            spies.push_back(std::make_unique<QSignalSpy>(list(c), &QComboBox::activated));
    }
    QComboBox* list(Ctl c) const { return static_cast<QComboBox*>(w.widgetOf(c)); }
    QAbstractButton* button(Ctl c) const { return static_cast<QAbstractButton*>(w.widgetOf(c)); }
    // How many choices the lists reported to the window in all.
    qsizetype activations() const
    {
        qsizetype n = 0;
        for (const auto& spy : spies)
            n += spy->count();
        return n;
    }
};

// Opens the list's drop-down with a click on its arrow and clicks the item.
void chooseWithMouse(QComboBox* box, int item)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
    QAbstractItemView* view = box->view();
    QTRY_VERIFY(view->isVisible());
    // The drop-down ignores a release that follows its opening too closely.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // An item below the drop-down's end is scrolled into sight first.
    const QModelIndex index = view->model()->index(item, 0);
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(!view->isVisible());
}

// Picks the exercise titled `title` from the exercise list with the mouse.
void chooseExerciseWithMouse(ListsWindow& t, const QString& title)
{
    chooseWithMouse(t.list(Ctl::Tests), exercisePosition(t.panel, title));
}

} // namespace

class GuideWindowTest : public QObject {
    Q_OBJECT

private slots:
    void listsAsTheyOpen();
    void choosingWithTheMouseRaisesTheClick();
    void typingRaisesNoClick();
    void listsFollowTheStateWithoutAClick();
    void longTextShownFromItsStart_data();
    void longTextShownFromItsStart();
};

void GuideWindowTest::listsAsTheyOpen()
{
    ListsWindow t;
    QComboBox* tests = t.list(Ctl::Tests);
    QVERIFY(tests->isVisible());
    QCOMPARE(tests->currentIndex(), 0);
    QCOMPARE(tests->currentText(), QStringLiteral("Select a test"));
    QCOMPARE(tests->count(), 16);
    for (Ctl c : {Ctl::TestSD, Ctl::TestHD, Ctl::TestMCP}) {
        QVERIFY(!t.list(c)->isVisible());
        QCOMPARE(t.list(c)->currentIndex(), 0);
    }
    for (Ctl c : {Ctl::GetSpray, Ctl::GetHDTester, Ctl::GetTestKey}) {
        QVERIFY(!t.button(c)->isVisible());
        QCOMPARE(t.button(c)->text(), QString());
    }
    // The smoke-detector list is chosen from only; the others take typing.
    QVERIFY(!t.list(Ctl::TestSD)->isEditable());
    for (Ctl c : {Ctl::Tests, Ctl::TestHD, Ctl::TestMCP})
        QVERIFY(t.list(c)->isEditable());
    QCOMPARE(t.activations(), 0);
}

void GuideWindowTest::choosingWithTheMouseRaisesTheClick()
{
    ListsWindow t;
    Panel& p = t.panel;
    const QString smoke = QStringLiteral("Smoke detector test with reset after repair");
    chooseExerciseWithMouse(t, smoke);
    QCOMPARE(p.at(Ctl::Tests).listIndex, exercisePosition(p, smoke));
    QCOMPARE(p.at(Ctl::Tests).text, smoke);
    QVERIFY(t.list(Ctl::TestSD)->isVisible());
    QVERIFY(!t.button(Ctl::GetSpray)->isVisible());

    chooseWithMouse(t.list(Ctl::TestSD), 2);
    QAbstractButton* get = t.button(Ctl::GetSpray);
    QVERIFY(get->isVisible());
    QCOMPARE(get->text(), QStringLiteral("Get Spray Close to Smoke Detector 2"));
    QTest::mouseClick(get, Qt::LeftButton);
    QVERIFY(t.w.widgetOf(Ctl::Spray2)->isVisible());
    QVERIFY(!get->isVisible());

    // Choosing the item already shown raises the click again: the Get button
    // comes back.
    chooseWithMouse(t.list(Ctl::TestSD), 2);
    QVERIFY(get->isVisible());
    QCOMPARE(t.activations(), 3);

    // So does the exercise already shown: "MCP test by beaking its glass"
    // chosen again makes a call point clickable that its break made draggable.
    const QString breakTheGlass = QStringLiteral("MCP test by beaking its glass");
    chooseExerciseWithMouse(t, breakTheGlass);
    QVERIFY(!t.w.widgetOf(Ctl::Spray2)->isVisible());
    QTest::mouseClick(t.w.widgetOf(Ctl::MCP2), Qt::LeftButton);
    QVERIFY(!p.flags.MCP2Healthy);
    QCOMPARE(p.at(Ctl::MCP2).drag, DragMode::Draggable);
    chooseExerciseWithMouse(t, breakTheGlass);
    QCOMPARE(p.at(Ctl::MCP2).drag, DragMode::Clickable);
    QCOMPARE(t.activations(), 5);
}

void GuideWindowTest::typingRaisesNoClick()
{
    ListsWindow t;
    Panel& p = t.panel;
    t.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.w));
    const QString testKey = QStringLiteral("MCP test by the Test Key");
    t.w.run([&] {
        chooseExercise(p, testKey);
        p.chooseListItem(Ctl::TestMCP, 1);
    });
    QComboBox* box = t.list(Ctl::TestMCP);
    QLineEdit* edit = box->lineEdit();
    QAbstractButton* get = t.button(Ctl::GetTestKey);
    QCOMPARE(get->text(), QStringLiteral("Get TestKey underneath of MCP 1"));

    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, "Test MCP");
    QCOMPARE(edit->text(), QStringLiteral("Test MCP")); // nothing completes it
    QCOMPARE(p.at(Ctl::TestMCP).text, QStringLiteral("Test MCP"));
    QTest::keyClicks(edit, " 2");
    QCOMPARE(p.at(Ctl::TestMCP).text, QStringLiteral("Test MCP 2"));

    // Neither leaving the field nor Enter chooses the item the text names.
    t.list(Ctl::Tests)->setFocus();
    QTRY_VERIFY(!edit->hasFocus());
    QCOMPARE(t.activations(), 0);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
    QCOMPARE(t.activations(), 0);
    QCOMPARE(box->count(), 4); // no item inserted
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(p.at(Ctl::TestMCP).listIndex, 1);
    QCOMPARE(edit->text(), QStringLiteral("Test MCP 2"));
    QCOMPARE(get->text(), QStringLiteral("Get TestKey underneath of MCP 1"));

    // The Get button goes by the typed text.
    QTest::mouseClick(get, Qt::LeftButton);
    QVERIFY(t.w.widgetOf(Ctl::TestKey2)->isVisible());
    QVERIFY(!t.w.widgetOf(Ctl::TestKey1)->isVisible());

    // A typed exercise name changes nothing either.
    QLineEdit* exercises = t.list(Ctl::Tests)->lineEdit();
    exercises->selectAll();
    QTest::keyClicks(exercises, "MCP test by removing the glass");
    QTest::keyClick(exercises, Qt::Key_Return);
    QCOMPARE(t.activations(), 0);
    QCOMPARE(p.at(Ctl::Tests).listIndex, exercisePosition(p, testKey));
    QCOMPARE(p.at(Ctl::MCP1).drag, DragMode::Clickable);
    QVERIFY(box->isVisible());
}

void GuideWindowTest::listsFollowTheStateWithoutAClick()
{
    ListsWindow t;
    Panel& p = t.panel;
    const QString smoke = QStringLiteral("Smoke detector test with reset before repair");
    t.w.run([&] {
        chooseExercise(p, QStringLiteral("Heat detector test with reset before repair"));
        p.chooseListItem(Ctl::TestHD, 2);
        p.click(Ctl::GetHDTester);
        chooseExercise(p, smoke);
        p.chooseListItem(Ctl::TestSD, 3);
    });
    const int smokePosition = exercisePosition(p, smoke);
    QCOMPARE(t.list(Ctl::Tests)->currentIndex(), smokePosition);
    QCOMPARE(t.list(Ctl::Tests)->currentText(), smoke);
    QCOMPARE(t.list(Ctl::TestSD)->currentText(), QStringLiteral("Test Smoke Detector 3"));
    QCOMPARE(t.list(Ctl::TestHD)->currentIndex(), 2);
    QVERIFY(!t.list(Ctl::TestHD)->isVisible());

    // Power off and on with the mouse: the lists go and come back with their
    // items, and showing them raises no click (which would show Get buttons).
    QAbstractButton* power = t.button(Ctl::PowerButton);
    QTest::mouseClick(power, Qt::LeftButton);
    for (Ctl c : {Ctl::Tests, Ctl::TestSD, Ctl::TestHD, Ctl::TestMCP})
        QVERIFY(!t.list(c)->isVisible());
    QTest::mouseClick(power, Qt::LeftButton);
    QVERIFY(t.list(Ctl::Tests)->isVisible());
    QCOMPARE(t.list(Ctl::Tests)->currentIndex(), smokePosition);
    QCOMPARE(t.list(Ctl::TestSD)->currentIndex(), 3);
    QVERIFY(!t.list(Ctl::TestSD)->isVisible());
    QVERIFY(!t.button(Ctl::GetSpray)->isVisible());
    QVERIFY(!t.button(Ctl::GetHDTester)->isVisible());
    QCOMPARE(t.activations(), 0);

    // A typed text stays in the field through a sync.
    t.w.run([&] { p.typeListText(Ctl::TestHD, QStringLiteral("Test Heat")); });
    QCOMPARE(t.list(Ctl::TestHD)->currentText(), QStringLiteral("Test Heat"));
    QCOMPARE(t.list(Ctl::TestHD)->currentIndex(), 2);
    QCOMPARE(t.activations(), 0);
}

void GuideWindowTest::longTextShownFromItsStart_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("chosen with the mouse") << 0;
    QTest::newRow("chosen by the panel") << 1;
    QTest::newRow("typed, then the field loses the focus") << 2;
}

// A text longer than its field shows its first letters, not its last.
void GuideWindowTest::longTextShownFromItsStart()
{
    QFETCH(int, how);
    ListsWindow t;
    t.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.w));
    QComboBox* box = t.list(Ctl::Tests);
    QLineEdit* edit = box->lineEdit();
    const QString longest = QStringLiteral("Lamp test when the system is in fire or fault conditions");
    QVERIFY(edit->fontMetrics().horizontalAdvance(longest) > edit->width()); // it cannot show whole
    switch (how) {
    case 0:
        chooseExerciseWithMouse(t, longest);
        break;
    case 1:
        t.w.run([&] { chooseExercise(t.panel, longest); });
        break;
    case 2:
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, longest);
        QCOMPARE(edit->cursorPosition(), longest.size());
        t.list(Ctl::TestMCP)->show();
        t.list(Ctl::TestMCP)->setFocus();
        QTRY_VERIFY(!box->hasFocus());
        break;
    }
    QCOMPARE(edit->text(), longest);
    edit->grab(); // a paint lays the text out in the field
    QCOMPARE(edit->cursorPosition(), 0);
    QVERIFY(!edit->hasSelectedText());
    // The cursor before the first letter sits at the field's left edge.
    const int cursorX = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    QVERIFY2(cursorX < edit->contentsRect().left() + 8, qPrintable(QString::number(cursorX)));
}

QTEST_MAIN(GuideWindowTest)
#include "guide_window_test.moc"
