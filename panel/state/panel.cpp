#include "panel/state/panel.h"

#include "panel/devices/members.h"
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
QImage storedImage(const QString& path)
{
    static QHash<QString, QImage> cache;
    auto it = cache.find(path);
    if (it == cache.end())
        it = cache.insert(path, QImage(path));
    return *it;
}

ControlState initialState(const LayoutRow& row)
{
    ControlState s;
    s.visible = row.visible;
    s.caption = QString::fromUtf8(row.caption);
    s.drag = row.draggable ? DragMode::Draggable : DragMode::Clickable;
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
    if (row.kind != Kind::Line)
        s.size = QSize(px(row.width), px(row.kind == Kind::List ? kListHeightTwips : row.height));
    if (row.picture) {
        s.picture = QString::fromLatin1(row.picture);
        s.image = storedImage(s.picture);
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

void Panel::showPoweredGuide()
{
    showControl(Ctl::Ins1, true);
    at(Ctl::Ins1).caption = qs(text::ChoicePrompt);
    for (Ctl c : {Ctl::SpareSD, Ctl::SpareHD, Ctl::SpareGlass, Ctl::SpareEOL, Ctl::Material, Ctl::Tests})
        showControl(c, true);
}

void Panel::load()
{
    if (loaded_)
        return;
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
    f.SystemOn = true;
    f.LampTestOn = false;
    f.SD1Healthy = f.HD1Healthy = f.MCP1Healthy = true;
    f.SD2Healthy = f.HD2Healthy = f.MCP2Healthy = true;
    f.SD3Healthy = f.MCP3Healthy = true;
    f.EOL1Fitted = f.EOL2Fitted = f.EOL3Fitted = true;
    f.MCP1GlassRemoved = f.MCP2GlassRemoved = f.MCP3GlassRemoved = false;
    f.SD1Removed = f.SD2Removed = f.SD3Removed = f.HD1Removed = f.HD2Removed = false;
    f.Zone1NoFire = f.Zone2NoFire = f.Zone1NoFault = f.Zone2NoFault = true;
    f.AlarmOn = false;
    f.FaultOn = false;

    // 5, 6. The choice prompt replaces the instruction text the exercise list
    //       set; the spare parts, their tray and the exercise list show.
    showPoweredGuide();

    // 7. The counters; no lamp test runs.
    members.CountDown = 0;
    members.CountDown2 = 0;
    members.CountDown3 = kFalse16;
}

namespace {

// What a control does with each event; a null handler ignores it. The
// front-plate and guide controls have handlers of their own; the devices'
// handlers are told which member they serve, and each member of a members
// table is routed from its row.
struct Route {
    void (Panel::*click)() = nullptr;
    void (Panel::*memberClick)(Ctl) = nullptr;
    void (Panel::*dragOver)(Ctl target, Ctl dragged, DragState) = nullptr;
    void (Panel::*dragDrop)(Ctl target, Ctl dropped) = nullptr;
};

using Routes = std::array<Route, kControlCount>;

constexpr Routes buildRoutes()
{
    Routes routes{};
    auto of = [&routes](Ctl c) -> Route& { return routes[static_cast<std::size_t>(index(c))]; };

    of(Ctl::PowerButton).click = &Panel::powerButtonClick;
    of(Ctl::Reset).click = &Panel::resetClick;
    of(Ctl::KVRICON).click = &Panel::kvrIconClick;
    of(Ctl::EnableControl).click = &Panel::enableControlClick;
    of(Ctl::Silence).click = &Panel::silenceClick;
    of(Ctl::Mute).click = &Panel::muteClick;
    of(Ctl::Evacuate).click = &Panel::evacuateClick;
    of(Ctl::LampTest).click = &Panel::lampTestClick;
    of(Ctl::GetSpray).click = &Panel::getSprayClick;
    of(Ctl::GetHDTester).click = &Panel::getHDTesterClick;
    of(Ctl::GetTestKey).click = &Panel::getTestKeyClick;

    for (const CallPoint& row : kCallPoints) {
        of(row.mcp).memberClick = &Panel::mcpClick;
        of(row.mcp).dragOver = &Panel::mcpDragOver;
        of(row.mcp).dragDrop = &Panel::mcpDragDrop;
        of(row.insertedKey).dragOver = &Panel::testKeyDragOver;
    }
    for (const Detector& row : kDetectors) {
        of(row.tool).memberClick = &Panel::detectorTest;
        of(row.detector).dragOver = &Panel::detectorDragOver;
        of(row.detector).dragDrop = &Panel::detectorDragDrop;
    }
    for (const EolUnit& row : kEolUnits) {
        of(circuit(row.circuit).eol).dragOver = &Panel::eolDragOver;
        of(circuit(row.circuit).eol).dragDrop = &Panel::eolDragDrop;
    }
    return routes;
}

constexpr Routes kRoutes = buildRoutes();

const Route& routeOf(Ctl c) { return kRoutes[static_cast<std::size_t>(index(c))]; }

} // namespace

void Panel::click(Ctl control)
{
    // A draggable box starts a drag when pressed and delivers no click.
    if (at(control).drag == DragMode::Draggable)
        return;
    const Route& route = routeOf(control);
    if (route.click)
        (this->*route.click)();
    else if (route.memberClick)
        (this->*route.memberClick)(control);
}

void Panel::dragOver(Ctl target, Ctl dragged, DragState state)
{
    if (const auto handler = routeOf(target).dragOver)
        (this->*handler)(target, dragged, state);
}

void Panel::dragDrop(Ctl target, Ctl dropped)
{
    if (const auto handler = routeOf(target).dragDrop)
        (this->*handler)(target, dropped);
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
