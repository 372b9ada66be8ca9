#pragma once

// The panel's state table: condition flags, timers, counters, and the
// observable state of every control that a handler writes or reads back.

#include "panel/state/controls.h"
#include "panel/state/rgb.h"

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace kvr {

enum class DragMode : std::uint8_t { Clickable, Draggable };

// What the window shows of one control. Each field is used by the kinds it
// makes sense for; the others keep their start values.
struct ControlState {
    bool visible = true;
    Rgb fill{};         // fill of an LED or a filled shape
    Rgb border{};       // outline colour of a shape (the bells' rings)
    Rgb back{};         // face of a button, back colour of a box
    QString caption;    // text of a label, caption of a button
    DragMode drag = DragMode::Clickable;

    // Picture boxes: what the box shows. `picture` names it (a stored
    // picture's resource path or an asset file name); `image` is the box's own
    // copy; `size` is the box's size in pixels (a box that fits follows its
    // picture, the others keep their laid-out size).
    QString picture;
    QImage image;
    QSize size;

    // Drop-down lists: the items, the chosen position and the current text.
    QStringList items;
    int listIndex = -1;
    QString text;
};

// The panel's condition flags. Every value starts false, as when the window
// is created; the load sequence gives them their starting values.
struct Flags {
    bool SystemOn = false;
    bool EnableKeyOn = false;
    bool AlarmOn = false;
    bool FaultOn = false;
    bool LampTestOn = false;

    bool SD1Healthy = false, SD2Healthy = false, SD3Healthy = false;
    bool HD1Healthy = false, HD2Healthy = false;
    bool MCP1Healthy = false, MCP2Healthy = false, MCP3Healthy = false;
    bool SD1Removed = false, SD2Removed = false, SD3Removed = false;
    bool HD1Removed = false, HD2Removed = false;
    bool MCP1GlassRemoved = false, MCP2GlassRemoved = false, MCP3GlassRemoved = false;
    bool EOL1Fitted = false, EOL2Fitted = false, EOL3Fitted = false;

    // Results of the zone evaluation, read only right after it computes them.
    bool Zone1NoFire = false, Zone2NoFire = false;
    bool Zone1NoFault = false, Zone2NoFault = false;
    bool SounderNoFault = false;

    friend bool operator==(const Flags&, const Flags&) = default;
};

// Whether each of the window's three timers is enabled. All three are
// enabled as laid out; the load stops the alarm-flash and lamp-test timers.
struct Timers {
    bool Timer1 = true; // alarm flash, 100 ms
    bool Timer2 = true; // logo, 1000 ms
    bool Timer3 = true; // lamp test, 1000 ms

    friend bool operator==(const Timers&, const Timers&) = default;
};

inline constexpr int kTimer1IntervalMs = 100;
inline constexpr int kTimer2IntervalMs = 1000;
inline constexpr int kTimer3IntervalMs = 1000;

// The window's public members. CountDown3 is the lamp test's running flag,
// held as true (-1) or false (0); AlarmTime3 its due time as a time of day in
// whole seconds. The other four belong to the window's interface for its
// holders; the panel itself reads none of them.
struct PublicMembers {
    std::int16_t CountDown = 0;
    QDateTime AlarmTime;
    std::int16_t CountDown2 = 0;
    QDateTime AlarmTime2;
    std::int16_t CountDown3 = 0;
    int AlarmTime3 = 0;
};

inline constexpr std::int16_t kTrue16 = -1;
inline constexpr std::int16_t kFalse16 = 0;

} // namespace kvr
