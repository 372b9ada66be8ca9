// Window tests of the start window: its layout, the blinking label, and the
// buttons that open the panel window and end the program.

#include "assets/manifest.h"
#include "event_loop.h"
#include "platform/fonts.h"
#include "start/start_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using kvr::test::exitCodeOf;
using kvr::test::kStillRunning;

namespace {

// Fifteen twips make one pixel, as at 96 dpi (1440 / 96). The integer division drops a remainder,
// but the twips values given in these tests are multiples of 15, so no edge is rounded: 9375
// becomes 625 and 195 becomes 13.
constexpr int px(int twips) { return twips / 15; }

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace

// QtTest runs each private slot as a test, except initTestCase(), init(), cleanup() and the
// _data() slots, which it calls around them. One object serves the whole run, so whatever a test
// must not inherit from the one before has to be renewed in init().
class StartWindowTest : public QObject {
    Q_OBJECT

private:
    // Owned here, built in init() and destroyed in cleanup(), so it is null outside a running
    // test.
    std::unique_ptr<kvr::StartWindow> window_;
    // Counts calls of the callback handed to the window. That callback captures this, which holds
    // because the window is destroyed in cleanup(), before the test object goes.
    int panelOpened_ = 0;

    // Looks the button up by object name and never returns null, so callers use the result
    // unchecked. A missing button ends the whole test program through qFatal, since QVERIFY
    // returns without a value and cannot be used in a function that returns one.
    QAbstractButton* button(const char* name) const
    {
        auto* b = window_->findChild<QAbstractButton*>(QString::fromLatin1(name));
        if (!b)
            qFatal("no button %s", name);
        return b;
    }

private slots:
    void initTestCase()
    {
        // Some tests compare colours at fixed pixels. A fixed style keeps the desktop's own style
        // from deciding them. This slot runs once before the first init(), so style and fonts are
        // set before any window exists.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        kvr::installFontSubstitutions();
    }

    // Runs before every test and again before every data row, so each row gets its own window with
    // its blink at the start.
    void init()
    {
        panelOpened_ = 0;
        window_ = std::make_unique<kvr::StartWindow>([this] { ++panelOpened_; });
    }

    // Runs after a failed test too, so a window left shown does not reach the next one.
    void cleanup() { window_.reset(); }

    void captionAndPlacement()
    {
        QCOMPARE(window_->windowTitle(), QStringLiteral("KVR"));
        // normalGeometry() is the place the window takes when it is not maximized, so it can be
        // compared both before the first showing and while maximized.
        const QRect restored(8, 60, 1016, 733);
        QCOMPARE(window_->normalGeometry(), restored);

        // Back from the panel: shown again maximized, with the same restored place.
        window_->hide();
        window_->showAgain();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QVERIFY(window_->isVisible());
        QVERIFY(window_->isMaximized());
        QCOMPARE(window_->normalGeometry(), restored);
    }

    // The row tag doubles as the name that layout() looks up, so it must match the object or label
    // name exactly. Label19 has no row here; the blink tests cover it.
    void layout_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("text"); // label text or button caption; empty for picture boxes

        // Places and sizes in twips.
        QTest::newRow("Label1") << twipsRect(3240, 360, 9375, 735) << "Fire Alarm System's Training Software";
        QTest::newRow("Picture2") << twipsRect(2400, 240, 735, 735) << "";
        // Texts are compared exactly, so the double space after "simulated" counts, as does the
        // trailing space in OpenKVR01's caption.
        QTest::newRow("Label2") << twipsRect(5640, 2280, 8850, 360)
                                << "This simulated  fire alarm system is beneficial for the followings:";
        QTest::newRow("Picture6") << twipsRect(5160, 2160, 495, 495) << "";
        QTest::newRow("Picture5") << twipsRect(9960, 3000, 1335, 1335) << "";
        QTest::newRow("Label13") << twipsRect(11400, 3000, 1920, 195) << "-  New fire alarm engineers.";
        QTest::newRow("Label14") << twipsRect(11400, 3240, 2025, 195) << "-  Alarm company admin staff";
        QTest::newRow("Label15") << twipsRect(11400, 3480, 990, 195) << "-  Fire officers.";
        QTest::newRow("Label16") << twipsRect(11400, 3720, 945, 195) << "-  Fire fighters";
        QTest::newRow("Label17") << twipsRect(11400, 3960, 3180, 195) << "-  On site responsible persons or (care takers)";
        QTest::newRow("Label18") << twipsRect(11400, 4200, 3315, 195)
                                 << "-  Whole sellers of fire alarm system's stuff... etc";
        QTest::newRow("Picture4") << twipsRect(5400, 4680, 615, 615) << "";
        QTest::newRow("Label8") << twipsRect(5640, 4800, 5040, 2655) << "KVR";
        QTest::newRow("Picture3") << twipsRect(14040, 6720, 735, 735) << "";
        QTest::newRow("OpenKVR01") << twipsRect(11400, 7680, 1695, 375) << "Open KVR01 ";
        QTest::newRow("Label3") << twipsRect(3120, 8160, 4575, 2175)
                                << "Learning the basics of fire alarm systems just by the click of mouse";
        QTest::newRow("ExitButton") << twipsRect(11400, 10080, 1695, 375) << "Exit";
    }

    void layout()
    {
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        const QString name = QString::fromLatin1(QTest::currentDataTag());

        // The name's prefix chooses the check: labels are asked of the window itself, while
        // everything else must be a child widget. A new row named "Label..." for a real widget
        // would fail here.
        if (name.startsWith(QLatin1String("Label"))) {
            const auto label = window_->paintedLabel(name);
            QVERIFY(label);
            QCOMPARE(label->rect, rect);
            QCOMPARE(label->text, text);
            QVERIFY(!window_->findChild<QWidget*>(name)); // painted by the window, behind every widget
            return;
        }
        auto* w = window_->findChild<QWidget*>(name);
        QVERIFY(w);
        // geometry() is relative to the parent, so the rectangle means a place in the window only
        // if the window is the direct parent. ExitButton, for example, must lie at 760,672 with
        // size 113x25.
        QCOMPARE(w->parentWidget(), window_.get());
        QCOMPARE(w->geometry(), rect);
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
        // The cast gives null for a picture box, whose row must then carry an empty text.
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            QCOMPARE(b->text(), text);
        else
            QVERIFY(text.isEmpty());
    }

    void paintsOnlyItsLaidOutLabels()
    {
        // Back to front, and nothing beside them: no nameless label.
        const QStringList labels{"Label1",  "Label2",  "Label13", "Label14", "Label15", "Label16",
                                 "Label17", "Label18", "Label8",  "Label19", "Label3"};
        // The list comparison includes the order, so a label painted earlier or later than listed
        // fails as well as a missing or extra one.
        QCOMPARE(window_->paintedLabelNames(), labels);
        QVERIFY(!window_->paintedLabel(QString()));
    }

    void label19Blinks()
    {
        auto* timer = window_->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 1000);
        QCOMPARE(timer->timerType(), Qt::PreciseTimer); // its phase is seen: Qt must not move it
        QVERIFY(timer->isActive());

        QVERIFY(window_->label19Visible());
        // The slot is called directly, without waiting for the timer. The label starts visible, so
        // odd ticks leave it hidden and even ticks show it again.
        for (int tick = 1; tick <= 6; ++tick) {
            window_->timer1Tick();
            QCOMPARE(window_->label19Visible(), tick % 2 == 0);
        }
    }

    void timer1TickHidesLabel19()
    {
        // The running timer itself drives the blink: its first tick hides the label.
        auto* timer = window_->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QSignalSpy ticks(timer, &QTimer::timeout);
        // The limit lies between one interval and two: 1500 ms is enough for the first tick at
        // 1000 ms and too short for the second at 2000 ms. wait() returns once the signal has
        // come, hence the count of exactly one.
        QVERIFY(ticks.wait(1500));
        QCOMPARE(ticks.count(), 1);
        QVERIFY(!window_->label19Visible());
    }

    void label19IsPaintedOnlyWhileVisible()
    {
        window_->resize(1016, 733);
        const QImage shown = window_->grab().toImage();
        window_->timer1Tick();
        const QImage hidden = window_->grab().toImage();
        QCOMPARE(shown.size(), hidden.size());

        // Every pixel that differs lies in the label's own line, from its left
        // edge on, and some of them are its yellow.
        const QRect label = twipsRect(120, 7320, 900, 435);
        QRect changed;
        bool yellow = false;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y);
                if (a == hidden.pixel(x, y))
                    continue;
                // United with a null rectangle, the first differing pixel becomes the whole area;
                // later ones stretch it to the bounding box.
                changed |= QRect(x, y, 1, 1);
                yellow = yellow || (qRed(a) == 255 && qGreen(a) == 255 && qBlue(a) == 0);
            }
        }
        QVERIFY(!changed.isEmpty());
        QVERIFY(yellow);
        // The right edge is left unchecked, so the text may run past the label's width. Below,
        // four more rows are allowed, down to 520.
        QVERIFY2(changed.left() >= label.left() && changed.top() >= label.top()
                     && changed.bottom() <= label.bottom() + 4 && changed.intersects(label),
                 qPrintable(QStringLiteral("changed area %1,%2 %3x%4")
                                .arg(changed.x()).arg(changed.y()).arg(changed.width()).arg(changed.height())));

        window_->timer1Tick();
        // A second tick must bring back the very same image, so a tick may change nothing lasting
        // besides the label.
        QCOMPARE(window_->grab().toImage(), shown);
    }

    void backgroundPictureFromTheCorner()
    {
        const QImage picture(QString::fromLatin1(kvr::asset::StartBackground));
        QVERIFY2(!picture.isNull(), qPrintable(QStringLiteral("the stored picture %1 is not compiled in").arg(kvr::asset::StartBackground)));
        QCOMPARE(picture.size(), QSize(1100, 825));
        // Larger than the 1100x825 picture both ways, so that the samples reach past its right and
        // bottom edges.
        window_->resize(1280, 1005);
        const QImage shown = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor face = window_->palette().color(QPalette::Button);
        // Right of the layout nothing lies on the picture; beyond the
        // picture the window shows its face colour.
        for (int y = 0; y < shown.height(); y += 3) {
            // Every third pixel is sampled. At y = 0, x = 1020 must match the picture, while x =
            // 1101 is past its width and must be the face colour.
            for (int x = 1020; x < shown.width(); x += 3) {
                const QColor expected = x < picture.width() && y < picture.height() ? picture.pixelColor(x, y) : face;
                QVERIFY2(shown.pixelColor(x, y) == expected, qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
            }
        }
        // Covers the columns the loop above leaves out. Row 900 is below both the picture and the
        // lowest laid-out item, ExitButton, which ends at 697.
        for (int x = 0; x < 1020; x += 3)
            QCOMPARE(shown.pixelColor(x, 900), face);
    }

    // The blink repaints the label's place only; what the window then shows
    // is what painting it whole shows.
    void blinkRepaintShowsWhatAFullPaintShows()
    {
        window_->resize(1016, 733);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        for (int tick = 0; tick < 3; ++tick) {
            window_->timer1Tick();
            // The repaint asked for by the tick is delivered here; without it the screen could
            // still show the state before the tick.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            // grabWindow() reads the pixels on screen, the result of the partial repaint, whereas
            // grab() renders the whole widget afresh. Both go to one format so that the images can
            // be compared.
            const QImage onScreen = window_->screen()->grabWindow(window_->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage whole = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(onScreen.size(), whole.size());
            QVERIFY2(onScreen == whole, window_->label19Visible() ? "Label19 shown" : "Label19 hidden");
        }
    }

    void openKVR01ClickOpensPanel()
    {
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QAbstractButton* open = button("OpenKVR01");
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(panelOpened_, 1);
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(panelOpened_, 2);
    }

    // Only the left button clicks a command button: the others neither hold
    // it down nor click it.
    void otherButtonsDoNotClickOpenKVR01_data()
    {
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void otherButtonsDoNotClickOpenKVR01()
    {
        QFETCH(Qt::MouseButton, mouseButton);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QAbstractButton* open = button("OpenKVR01");
        // Press and release are sent apart because isDown() can only tell something between them.
        QTest::mousePress(open, mouseButton);
        QVERIFY(!open->isDown());
        QTest::mouseRelease(open, mouseButton);
        QCOMPARE(panelOpened_, 0);
        // The button still takes the next left click.
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(panelOpened_, 1);
    }

    void openKVR01FaceChangesWhileHeld()
    {
        // Checked first because a picture that fails to load gives a null image, and the face
        // comparison below would then not explain the failure.
        for (const char* stored : {kvr::asset::Sea, kvr::asset::PressedFace})
            QVERIFY2(!QImage(QString::fromLatin1(stored)).isNull(),
                     qPrintable(QStringLiteral("the stored picture %1 is not compiled in").arg(QLatin1String(stored))));
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QAbstractButton* open = button("OpenKVR01");
        const QImage before = open->grab().toImage();
        QTest::mousePress(open, Qt::LeftButton);
        QVERIFY(open->isDown());
        // Must be grabbed between press and release, while the button is down.
        const QImage held = open->grab().toImage();
        QTest::mouseRelease(open, Qt::LeftButton);
        const QImage after = open->grab().toImage();
        QCOMPARE(after, before);

        // Another picture, not just a sunk bevel: most of the face inside the
        // border changes.
        const QRect inner = open->rect().adjusted(3, 3, -3, -3);
        int differing = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x)
                differing += held.pixel(x, y) != after.pixel(x, y);
        // For the 113x25 button the inner area is 107x19, or 2033 pixels, so at least 1017 must
        // differ.
        QVERIFY2(differing * 2 > inner.width() * inner.height(), qPrintable(QString::number(differing)));
    }

    void exitButtonFaceIsDarkRed()
    {
        QAbstractButton* exitButton = button("ExitButton");
        const QImage face = exitButton->grab().toImage();
        // Left of the centred caption, inside the bevel.
        QCOMPARE(QColor(face.pixel(6, face.height() / 2)), QColor(192, 0, 0));
    }

    // These run the application's event loop and end it the way the program
    // ends, or find it still running.
    void endsProgram_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("code");
        QTest::newRow("ExitButton click") << "left click" << 0;
        QTest::newRow("closed from its title bar") << "close" << 0;
        // The expected value here stands for a loop that did not end, so this row fails if a right
        // click quits the program.
        QTest::newRow("ExitButton right-clicked: runs on") << "right click" << kStillRunning;
    }

    void endsProgram()
    {
        QFETCH(QString, how);
        QFETCH(int, code);
        // Another window stays open, as the panel window would be: closing
        // the last window is not what ends the program here.
        QWidget panelWindow;
        panelWindow.show();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // The action captures the locals by reference, and its result is collected before they go
        // out of scope.
        const int ended = exitCodeOf([&] {
            if (how == "left click")
                QTest::mouseClick(button("ExitButton"), Qt::LeftButton);
            else if (how == "right click")
                QTest::mouseClick(button("ExitButton"), Qt::RightButton);
            else
                window_->close();
        });
        QCOMPARE(ended, code);
        QCOMPARE(panelOpened_, 0);
    }
};

// Creates the QApplication that widgets need before it runs the tests. The .moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(StartWindowTest)
#include "start_window_test.moc"
