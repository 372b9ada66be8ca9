// The panel's starting state, its preconditions and the loading of asset
// pictures, driven without a window.

#include "assets/manifest.h"
#include "doubles.h"
#include "panel_snapshot.h"
#include "panel/guide/guide_texts.h"
#include "panel/layout/layout.h"
#include "platform/folder_pictures.h"

#include <QTest>

using namespace kvr;
using kvr::test::kFlags;
using kvr::test::NamedFlag;
using kvr::test::PanelFixture;

// Checks the state that load() leaves in a Panel, the order of the tests in powerAndKeyCheck(),
// and what loadPicture() does to a box. A PanelFixture normally arrives loaded; passing false
// gives a panel before its load, for comparison. Expected flag values come from the table shared
// with the snapshots, and expected picture sizes from the layout table. The picture tests compare
// image cache keys to tell shared pixel data from a box's own copy.
Q_DECLARE_METATYPE(kvr::Ctl)

class PanelStateTest : public QObject {
    Q_OBJECT

private slots:
    void loadSetsEveryFlag_data();
    void loadSetsEveryFlag();
    void loadPaintsOnlyThePowerLed();
    void loadShowsAndHides_data();
    void loadShowsAndHides();
    void loadLeavesGuideAndMembers();
    void loadIsQuietAndRunsOnce();
    void everyBoxHoldsItsOwnStoredPicture();
    void checks_data();
    void checks();
    void assetPictureFitsOrKeepsSize();
    void boxesShowingOnePictureOwnTheirCopies_data();
    void boxesShowingOnePictureOwnTheirCopies();
    void unreadablePictureLeavesTheBoxAsItWas();
};

void PanelStateTest::loadSetsEveryFlag_data()
{
    // An index into kFlags is enough for the row and spares a metatype for the pointer to member.
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kFlags)); ++i)
        QTest::newRow(kFlags[i].name) << i;
}

void PanelStateTest::loadSetsEveryFlag()
{
    QFETCH(int, row);
    // Built without the load, so the two fixtures show the same flag before and after it.
    PanelFixture before(false);
    PanelFixture f;
    const NamedFlag& flag = kFlags[row];
    // SystemOn, for example, must be false in the first fixture and true in this one; AlarmOn must
    // be false in both.
    QCOMPARE(f.panel.flags.*flag.member, flag.atStart);
    // Before the load every flag is false, as in a window just created.
    QCOMPARE(before.panel.flags.*flag.member, false);
}

void PanelStateTest::loadPaintsOnlyThePowerLed()
{
    PanelFixture f;
    const auto& p = f.panel;
    QCOMPARE(p.at(Ctl::LEDpower).fill, colour::Green);
    for (Ctl led : kvr::test::kIndicatorLeds)
        QVERIFY2(p.at(led).fill == colour::White, controlName(led).data());
    QCOMPARE(p.at(Ctl::PowerButton).back, colour::Red);
    QCOMPARE(p.at(Ctl::Sound1).border, colour::White);
    QCOMPARE(p.at(Ctl::Sound3).border, colour::White);
    for (Ctl light : {Ctl::Light1, Ctl::Light2, Ctl::Light3, Ctl::Light4, Ctl::Light5}) {
        QCOMPARE(p.at(light).back, colour::Black);
        QVERIFY(p.at(light).visible);
    }
    // The picture names are in place although the load requests no picture, as
    // loadIsQuietAndRunsOnce() checks.
    QCOMPARE(p.at(Ctl::EnableControl).picture, QString::fromLatin1(asset::KeySwitchOff));
    QCOMPARE(p.at(Ctl::Beacon1).picture, QString::fromLatin1(asset::BeaconUnlit));
    // Of the three timers only the second runs after the load. The flashing and the lamp test
    // start theirs later.
    QCOMPARE(p.timers, (Timers{false, true, false}));
}

void PanelStateTest::loadShowsAndHides_data()
{
    QTest::addColumn<Ctl>("control");
    QTest::addColumn<bool>("shown");
    // Only the first and last of the six spray lines are listed; they stand for the whole run.
    const std::pair<Ctl, bool> rows[] = {
        {Ctl::SpareSD, true},    {Ctl::SpareHD, true},     {Ctl::SpareGlass, true},  {Ctl::SpareEOL, true},
        {Ctl::Material, true},   {Ctl::Tests, true},       {Ctl::Ins1, true},        {Ctl::Spray1, false},
        {Ctl::Spray2, false},    {Ctl::Spray3, false},     {Ctl::HDTester1, false},  {Ctl::HDTester2, false},
        {Ctl::TestSD, false},    {Ctl::TestHD, false},     {Ctl::TestMCP, false},    {Ctl::GetSpray, false},
        {Ctl::GetHDTester, false}, {Ctl::GetTestKey, false}, {Ctl::TestKey1, false}, {Ctl::TestKey2, false},
        {Ctl::TestKey3, false},  {Ctl::TestKey11, false},  {Ctl::TestKey22, false},  {Ctl::TestKey33, false},
        {Ctl::SprayLine1, false}, {Ctl::SprayLine6, false}, {Ctl::KVRICON, true},    {Ctl::OLE3, true},
    };
    for (auto [c, shown] : rows)
        QTest::newRow(controlName(c).data()) << c << shown;
}

void PanelStateTest::loadShowsAndHides()
{
    QFETCH(Ctl, control);
    QFETCH(bool, shown);
    PanelFixture f;
    QCOMPARE(f.panel.at(control).visible, shown);
}

void PanelStateTest::loadLeavesGuideAndMembers()
{
    PanelFixture f;
    const auto& p = f.panel;
    QCOMPARE(p.at(Ctl::Ins1).caption, qs(text::ChoicePrompt));
    QCOMPARE(p.at(Ctl::Tests).text, QStringLiteral("Select a test"));
    QCOMPARE(p.at(Ctl::Tests).items.size(), 16);
    // Index 0 means that the first entry is selected. The text checked below for TestSD is its
    // prompt, so no detector has been picked yet.
    for (Ctl list : {Ctl::Tests, Ctl::TestSD, Ctl::TestHD, Ctl::TestMCP})
        QCOMPARE(p.at(list).listIndex, 0);
    QCOMPARE(p.at(Ctl::TestSD).text, QStringLiteral(" Select a Smoke Detector to be tested "));
    for (Ctl get : {Ctl::GetSpray, Ctl::GetHDTester, Ctl::GetTestKey})
        QCOMPARE(p.at(get).caption, QString());
    for (Ctl mcp : {Ctl::MCP1, Ctl::MCP2, Ctl::MCP3})
        QCOMPARE(p.at(mcp).drag, DragMode::Clickable);
    // CountDown3 starts at the named constant, and not at plain zero like AlarmTime3 below, so the
    // two are checked apart.
    QCOMPARE(p.members.CountDown3, kFalse16);
    QCOMPARE(p.members.AlarmTime3, 0);
}

void PanelStateTest::loadIsQuietAndRunsOnce()
{
    PanelFixture f;
    QVERIFY(f.sound.requests.isEmpty());
    QVERIFY(f.bleep.requests.isEmpty());
    QVERIFY(f.reminders.shown.isEmpty());
    QVERIFY(f.pictures.loads.isEmpty()); // everything the window opens with is stored in the program

    // Both values differ from what the load sets, false and the choice prompt. If the second
    // load() did its work again, it would put them back and the checks below would fail.
    f.panel.flags.EnableKeyOn = true;
    f.panel.at(Ctl::Ins1).caption = QStringLiteral("changed");
    f.panel.load();
    QVERIFY(f.panel.flags.EnableKeyOn);
    QCOMPARE(f.panel.at(Ctl::Ins1).caption, QStringLiteral("changed"));
}

void PanelStateTest::everyBoxHoldsItsOwnStoredPicture()
{
    PanelFixture f;
    for (const LayoutRow& row : layoutTable()) {
        // Rows without a stored picture have nothing to compare.
        if (!row.picture)
            continue;
        // A box that does not take its picture's size is checked only for having an image; the
        // size comparison below applies to the fitting ones.
        const QImage& image = f.panel.at(row.id).image;
        QVERIFY2(!image.isNull(), controlName(row.id).data());
        // Each stored picture has exactly the size its box is laid out with,
        // less the border of a bordered box that keeps its size.
        if (row.fits)
            QCOMPARE(image.size(), QSize(px(row.width), px(row.height)));
    }
}

void PanelStateTest::checks_data()
{
    QTest::addColumn<bool>("powered");
    QTest::addColumn<bool>("keyOn");
    // Chooses which power text is passed in. It matters only when power is off: with power on and
    // key off, both variants expect the same key reminder.
    QTest::addColumn<bool>("comma");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("reminder");
    const QString off = qs(text::PowerOff), offComma = qs(text::PowerOffComma), key = qs(text::KeyOff);
    QTest::newRow("on, key on") << true << true << false << true << QString();
    QTest::newRow("on, key off") << true << false << false << false << key;
    QTest::newRow("on, key off, comma text") << true << false << true << false << key;
    // Both conditions fail here, yet only the power reminder may appear, so the check must stop at
    // the first failure.
    QTest::newRow("off, key off: power first") << false << false << false << false << off;
    QTest::newRow("off, key on") << false << true << false << false << off;
    QTest::newRow("off, comma text") << false << false << true << false << offComma;
}

void PanelStateTest::checks()
{
    QFETCH(bool, powered);
    QFETCH(bool, keyOn);
    QFETCH(bool, comma);
    QFETCH(bool, passes);
    QFETCH(QString, reminder);
    PanelFixture f;
    f.panel.flags.SystemOn = powered;
    f.panel.flags.EnableKeyOn = keyOn;
    // The check may show a reminder but must not alter any flag, whether it passes or not.
    const Flags before = f.panel.flags;
    QCOMPARE(f.panel.powerAndKeyCheck(comma ? text::PowerOffComma : text::PowerOff), passes);
    // An empty reminder stands for an empty list, not for a list holding one empty string.
    QCOMPARE(f.reminders.shown, reminder.isEmpty() ? QStringList() : QStringList{reminder});
    QVERIFY(f.panel.flags == before);
}

void PanelStateTest::assetPictureFitsOrKeepsSize()
{
    PanelFixture f;
    // Differs from the laid-out size of HD2, 68 by 59, so a box that took the picture's size can
    // be told from one that kept its own.
    f.pictures.size = QSize(40, 30);
    f.panel.loadPicture(Ctl::HD1, asset::Base652);
    f.panel.loadPicture(Ctl::HD2, asset::Base652);
    // The same file is asked for twice: the panel itself does not remember pictures, and any
    // sharing is up to the picture source.
    QCOMPARE(f.pictures.loads, (QStringList{asset::Base652, asset::Base652}));
    QCOMPARE(f.panel.at(Ctl::HD1).picture, QString::fromLatin1(asset::Base652));
    QCOMPARE(f.panel.at(Ctl::HD1).size, QSize(40, 30));   // fits: takes the picture's size
    QCOMPARE(f.panel.at(Ctl::HD2).size, QSize(68, 59));   // keeps its laid-out size
    // The image is stored as it was loaded, 40 by 30, and is not scaled to the box that keeps its
    // size.
    QCOMPARE(f.panel.at(Ctl::HD2).image.size(), QSize(40, 30));
}

void PanelStateTest::boxesShowingOnePictureOwnTheirCopies_data()
{
    QTest::addColumn<bool>("assetFolder"); // the build's asset folder, else the double
    QTest::newRow("a double giving one image per file") << false;
    QTest::newRow("the asset folder") << true;
}

// The asset layer hands every box that shows a file the one picture it
// decoded. Each box still owns its copy: painting over one changes neither
// another box's picture nor what the next load of the file gives, and the
// box's picture tells the window that it changed.
void PanelStateTest::boxesShowingOnePictureOwnTheirCopies()
{
    QFETCH(bool, assetFolder);
    // Declared before the fixture, which is given a pointer to it, so that it is destroyed after
    // the fixture.
    FolderPictures folder(defaultAssetFolder());
    PanelFixture f(assetFolder ? PanelFixture::Own{.pictures = &folder} : PanelFixture::Own{});
    // Makes the double hand out one image for each file, as the asset folder does. Without it the
    // equal cache keys expected below would not come about in the first row.
    f.pictures.keepsDecoded = true;
    Panel& p = f.panel;
    p.loadPicture(Ctl::HD1, asset::Base652);
    p.loadPicture(Ctl::HD2, asset::Base652);
    // On failure this prints the folder path, since a folder that cannot be found is the likely
    // reason for a null image.
    QVERIFY2(!p.at(Ctl::HD1).image.isNull(), qPrintable(defaultAssetFolder()));
    QCOMPARE(p.at(Ctl::HD1).image.cacheKey(), p.at(Ctl::HD2).image.cacheKey()); // one decoded picture
    // copy() makes a deep copy, so this reference picture cannot change along with the boxes.
    const QImage decoded = p.at(Ctl::HD2).image.copy();

    QImage& first = p.at(Ctl::HD1).image;
    // Read before the painting, while both boxes still share the pixels; HD2 must keep this key
    // afterwards.
    const qint64 shownKey = first.cacheKey();
    // QImage shares its data until it is written to. fill() detaches HD1 first, which gives it
    // pixels and a cache key of its own and leaves HD2 as it was.
    first.fill(Qt::red);
    QVERIFY(first.cacheKey() != shownKey);
    QCOMPARE(p.at(Ctl::HD2).image, decoded);
    QCOMPARE(p.at(Ctl::HD2).image.cacheKey(), shownKey);

    // A third box loads the file after the painting. Getting the unpainted picture shows that the
    // red did not reach the image the source keeps.
    p.loadPicture(Ctl::SD1, asset::Base652);
    QCOMPARE(p.at(Ctl::SD1).image, decoded);
    // Another picture in one box leaves the others as they were.
    p.loadPicture(Ctl::HD2, asset::HD3);
    QCOMPARE(p.at(Ctl::HD2).picture, QString::fromLatin1(asset::HD3));
    QCOMPARE(p.at(Ctl::SD1).picture, QString::fromLatin1(asset::Base652));
    QCOMPARE(p.at(Ctl::SD1).image, decoded);
    // HD1 is still red, so neither the load into SD1 nor the one into HD2 touched it.
    QCOMPARE(p.at(Ctl::HD1).image.pixelColor(0, 0), QColor(Qt::red));
}

void PanelStateTest::unreadablePictureLeavesTheBoxAsItWas()
{
    PanelFixture f;
    // Makes this one file fail to load.
    f.pictures.missing.insert(QString::fromLatin1(asset::BMCP1));
    // A copy, not a reference: a reference would follow the box, and the comparisons below would
    // then compare the box with itself.
    const ControlState before = f.panel.at(Ctl::MCP1);
    f.panel.loadPicture(Ctl::MCP1, asset::BMCP1);
    const ControlState& after = f.panel.at(Ctl::MCP1);
    QCOMPARE(after.picture, before.picture);
    // Equal cache keys mean the very same image data, so even a reload of an identical picture
    // would be noticed.
    QCOMPARE(after.image.cacheKey(), before.image.cacheKey());
    QCOMPARE(after.size, before.size);
}

// Needs no display: the pictures are QImage objects, which work without a GUI application, unlike
// QPixmap.
QTEST_GUILESS_MAIN(PanelStateTest)
#include "panel_state_test.moc"
