/*
 * Holds the panel's control states, sets their starting values and routes window events to the
 * handlers. The constructor fills the state table from the layout rows, and load() then sets the
 * timers, flags and captions for a powered panel with no alarm or fault. After that click,
 * dragOver, dragDrop and tick choose a handler by control or timer and ignore controls that have
 * none. The power and key checks and loadPicture are shared helpers for those handlers.
 */
#include "panel/state/panel.h"

#include "panel/layout/layout.h"
#include "platform/clock.h"
#include "platform/pictures.h"
#include "platform/reminders.h"
#include "platform/sound.h"

#include <QHash>

namespace kvr {

QString qs(std::string_view text)
{
    // The length is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

// Stored pictures, read from the program's resources once; every box gets its
// own copy.
QImage storedImage(StoredImage which)
{
    static QHash<int, QImage> cache;
    const int key = static_cast<int>(which);
    auto it = cache.find(key);
    // The file is read on the first request for a picture only. A failed read is stored as well,
    // as a null image, so it is not tried again.
    if (it == cache.end())
        it = cache.insert(key, QImage(QString::fromLatin1(storedImagePath(which))));
    return *it;
}

ControlState initialState(const LayoutRow& row)
{
    ControlState s;
    s.visible = row.visible;
    s.caption = QString::fromUtf8(row.caption);
    s.drag = row.draggable ? DragMode::Draggable : DragMode::Clickable;
    // The colour fields depend on the kind: shapes use fill and border, lines carry their fore
    // colour in border, and the rest use back. Colours the row leaves out become white, except for
    // lines, whose fore colour is taken as it is.
    switch (row.kind) {
    case Kind::Shape:
        s.fill = row.back.value_or(colour::White);
        s.border = row.border.value_or(colour::White);
        break;
    case Kind::Line:
        s.border = row.fore;
        break;
    default:
        s.back = row.back.value_or(colour::White);
        break;
    }
    // Lines get no size here. Lists take the fixed list height instead of the height in their row.
    if (row.kind != Kind::Line)
        s.size = QSize(px(row.width), px(row.kind == Kind::List ? kListHeightTwips : row.height));
    if (row.picture != StoredImage::None) {
        s.picture = QString::fromLatin1(storedImagePath(row.picture));
        s.image = storedImage(row.picture);
    }
    return s;
}

} // namespace

Panel::Panel(const Services& services, QObject* parent)
    : QObject(parent), services_(services)
{
    // States are stored by control number, so the order of the layout rows does not matter. A
    // control without a row, such as None, keeps the default state.
    for (const LayoutRow& row : layoutTable())
        controls_[index(row.id)] = initialState(row);
}

void Panel::reminder(std::string_view text)
{
    services_.reminders.show(qs(text));
}

bool Panel::powerCheck(std::string_view powerText)
{
    if (flags.SystemOn)
        return true;
    reminder(powerText);
    return false;
}

bool Panel::keyCheck()
{
    if (flags.EnableKeyOn)
        return true;
    reminder(text::KeyOff);
    return false;
}

bool Panel::powerAndKeyCheck(std::string_view powerText)
{
    // The key is looked at only after the power check passes, so a panel that is off with its key
    // off shows one reminder, not two.
    return powerCheck(powerText) && keyCheck();
}

void Panel::loadPicture(Ctl box, std::string_view fileName)
{
    const QString name = qs(fileName);
    // The load comes before any change to the box, so name, picture and size change together or
    // not at all.
    std::optional<QImage> image = services_.pictures.load(name);
    if (!image)
        return;
    ControlState& s = at(box);
    s.picture = name;
    s.image = *image;
    // Only boxes marked as fitting take the size of the new picture; the others keep the size they
    // have.
    if (layoutRow(box).fits)
        s.size = image->size();
}

void Panel::load()
{
    if (loaded_)
        return;
    // Set before the work begins, so a nested call made during loading returns at once.
    loaded_ = true;

    // 1. The training guide: its texts and lists, each list's click raised as
    //    its first item is chosen (the panel is not yet marked powered).
    fillGuide();

    // 2. Timers: the alarm flash and the lamp test stop, the logo blinks.
    timers.Timer1 = false;
    timers.Timer2 = true;
    timers.Timer3 = false;

    // 3.
    at(Ctl::LEDpower).fill = colour::Green;

    // 4. Condition flags, in their order.
    Flags& f = flags;
    // Has to stay after fillGuide(), whose list clicks are meant to run while the panel does not
    // yet count as powered.
    f.SystemOn = true;
    f.LampTestOn = false;
    f.SD1Healthy = f.HD1Healthy = f.MCP1Healthy = true;
    f.SD2Healthy = f.HD2Healthy = f.MCP2Healthy = true;
    f.SD3Healthy = f.MCP3Healthy = true;
    f.EOL1Fitted = f.EOL2Fitted = f.EOL3Fitted = true;
    f.MCP1GlassRemoved = f.MCP2GlassRemoved = f.MCP3GlassRemoved = false;
    f.SD1Removed = f.SD2Removed = f.SD3Removed = f.HD1Removed = f.HD2Removed = false;
    // Written directly, without running zoneEvaluation. The values agree with the device flags
    // above, where every device is healthy and fitted; a change to those defaults must be carried
    // over here.
    f.Zone1NoFire = f.Zone2NoFire = f.Zone1NoFault = f.Zone2NoFault = true;
    f.AlarmOn = false;
    f.FaultOn = false;

    // 5. The choice prompt replaces the instruction text the exercise list set.
    showControl(Ctl::Ins1, true);
    at(Ctl::Ins1).caption = qs(text::ChoicePrompt);

    // 6. Spare parts, their tray, the exercise list.
    for (Ctl c : {Ctl::SpareSD, Ctl::SpareHD, Ctl::SpareGlass, Ctl::SpareEOL, Ctl::Material, Ctl::Tests})
        showControl(c, true);

    // 7.
    members.CountDown = 0;
    members.CountDown2 = 0;
    members.CountDown3 = kFalse16;
}

void Panel::click(Ctl control)
{
    // A draggable box starts a drag when pressed and delivers no click.
    if (at(control).drag == DragMode::Draggable)
        return;
    // Controls that share a handler pass themselves along, so mcpClick and detectorTest can tell
    // which one was pressed. The guide's lists are absent because chooseListItem raises their
    // clicks.
    switch (control) {
    case Ctl::PowerButton: powerButtonClick(); break;
    case Ctl::Reset: resetClick(); break;
    case Ctl::KVRICON: kvrIconClick(); break;
    case Ctl::EnableControl: enableControlClick(); break;
    case Ctl::Silence: silenceClick(); break;
    case Ctl::Mute: muteClick(); break;
    case Ctl::Evacuate: evacuateClick(); break;
    case Ctl::LampTest: lampTestClick(); break;
    case Ctl::MCP1:
    case Ctl::MCP2:
    case Ctl::MCP3: mcpClick(control); break;
    case Ctl::Spray1:
    case Ctl::Spray2:
    case Ctl::Spray3:
    case Ctl::HDTester1:
    case Ctl::HDTester2: detectorTest(control); break;
    case Ctl::GetSpray: getSprayClick(); break;
    case Ctl::GetHDTester: getHDTesterClick(); break;
    case Ctl::GetTestKey: getTestKeyClick(); break;
    default: break;
    }
}

void Panel::dragOver(Ctl target, Ctl dragged, DragState state)
{
    // The enter, leave or over state is passed on unchanged, since the handlers take parts off
    // during the drag and not at a drop.
    switch (target) {
    case Ctl::MCP1:
    case Ctl::MCP2:
    case Ctl::MCP3: mcpDragOver(target, dragged, state); break;
    case Ctl::TestKey11:
    case Ctl::TestKey22:
    case Ctl::TestKey33: testKeyDragOver(target, dragged, state); break;
    case Ctl::SD1:
    case Ctl::SD2:
    case Ctl::SD3:
    case Ctl::HD1:
    case Ctl::HD2: detectorDragOver(target, dragged, state); break;
    case Ctl::EOL1:
    case Ctl::EOL2:
    case Ctl::EOL3: eolDragOver(target, dragged, state); break;
    default: break;
    }
}

void Panel::dragDrop(Ctl target, Ctl dropped)
{
    // The test keys accept drags over them but have no case here, so a drop on TestKey11 does
    // nothing; a key takes effect when dropped on a call point.
    switch (target) {
    case Ctl::MCP1:
    case Ctl::MCP2:
    case Ctl::MCP3: mcpDragDrop(target, dropped); break;
    case Ctl::SD1:
    case Ctl::SD2:
    case Ctl::SD3:
    case Ctl::HD1:
    case Ctl::HD2: detectorDragDrop(target, dropped); break;
    case Ctl::EOL1:
    case Ctl::EOL2:
    case Ctl::EOL3: eolDragDrop(target, dropped); break;
    default: break;
    }
}

void Panel::tick(TimerId timer)
{
    // The running switches in timers are not consulted here, so a call reaches the handler even
    // when its timer is switched off.
    switch (timer) {
    case TimerId::Timer1: timer1Tick(); break;
    case TimerId::Timer2: timer2Tick(); break;
    case TimerId::Timer3: timer3Tick(); break;
    }
}

} // namespace kvr
