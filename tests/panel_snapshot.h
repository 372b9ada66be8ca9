#pragma once

// The tests' own lists of the panel's LEDs and condition flags, and a
// snapshot of everything the panel holds, to compare before and after an
// event (or one panel with another).

#include "panel/state/panel.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace kvr::test {

// The panel's eight LEDs: the power LED, then the seven indicators in the
// order of the zone evaluation's and the lamp test's tables.
inline constexpr Ctl kLeds[] = {Ctl::LEDpower,       Ctl::LEDfault1, Ctl::LEDfault2, Ctl::LEDSounder,
                                Ctl::LEDcommonfault, Ctl::LEDfire1,  Ctl::LEDfire2,  Ctl::LEDEvacuation};
// The seven indicators: every LED but the power LED.
inline constexpr auto kIndicatorLeds = std::span(kLeds).subspan<1>();

// Every condition flag by name, with the value the load leaves.
struct NamedFlag {
    const char* name;
    bool Flags::*member;
    bool atStart;
};
inline constexpr NamedFlag kFlags[] = {
    {"SystemOn", &Flags::SystemOn, true},
    {"EnableKeyOn", &Flags::EnableKeyOn, false},
    {"AlarmOn", &Flags::AlarmOn, false},
    {"FaultOn", &Flags::FaultOn, false},
    {"LampTestOn", &Flags::LampTestOn, false},
    {"SD1Healthy", &Flags::SD1Healthy, true},
    {"SD2Healthy", &Flags::SD2Healthy, true},
    {"SD3Healthy", &Flags::SD3Healthy, true},
    {"HD1Healthy", &Flags::HD1Healthy, true},
    {"HD2Healthy", &Flags::HD2Healthy, true},
    {"MCP1Healthy", &Flags::MCP1Healthy, true},
    {"MCP2Healthy", &Flags::MCP2Healthy, true},
    {"MCP3Healthy", &Flags::MCP3Healthy, true},
    {"SD1Removed", &Flags::SD1Removed, false},
    {"SD2Removed", &Flags::SD2Removed, false},
    {"SD3Removed", &Flags::SD3Removed, false},
    {"HD1Removed", &Flags::HD1Removed, false},
    {"HD2Removed", &Flags::HD2Removed, false},
    {"MCP1GlassRemoved", &Flags::MCP1GlassRemoved, false},
    {"MCP2GlassRemoved", &Flags::MCP2GlassRemoved, false},
    {"MCP3GlassRemoved", &Flags::MCP3GlassRemoved, false},
    {"EOL1Fitted", &Flags::EOL1Fitted, true},
    {"EOL2Fitted", &Flags::EOL2Fitted, true},
    {"EOL3Fitted", &Flags::EOL3Fitted, true},
    {"Zone1NoFire", &Flags::Zone1NoFire, true},
    {"Zone2NoFire", &Flags::Zone2NoFire, true},
    {"Zone1NoFault", &Flags::Zone1NoFault, true},
    {"Zone2NoFault", &Flags::Zone2NoFault, true},
    {"SounderNoFault", &Flags::SounderNoFault, false},
};
// A flag the panel gains must be named here too.
static_assert(std::size(kFlags) * sizeof(bool) == sizeof(Flags));

// The seven indicators as letters, in their order above: W white, Y yellow,
// R red, ? any other colour.
inline QString ledLetters(const Panel& p)
{
    QString s;
    for (Ctl led : kIndicatorLeds) {
        const Rgb c = p.at(led).fill;
        s += c == colour::White ? u'W' : c == colour::Yellow ? u'Y' : c == colour::Red ? u'R' : u'?';
    }
    return s;
}

inline QString describe(Rgb c) { return QStringLiteral("(%1,%2,%3)").arg(c.r).arg(c.g).arg(c.b); }

// Whether a snapshot's lines tell the pictures the boxes show (their names,
// images and the sizes the boxes take from them), or leave them aside.
enum class Pictures { Told, LeftAside };

// Everything the panel holds at one moment.
struct PanelSnapshot {
    Flags flags;
    Timers timers;
    PublicMembers members;
    std::int64_t flashTicks = 0;
    bool logoShown = false;
    std::array<ControlState, kControlCount> controls;

    explicit PanelSnapshot(const Panel& p)
        : flags(p.flags), timers(p.timers), members(p.members), flashTicks(p.FlashTicks), logoShown(p.LogoShown)
    {
        for (int i = 0; i < kControlCount; ++i)
            controls[i] = p.at(static_cast<Ctl>(i));
    }

    const ControlState& at(Ctl c) const { return controls[index(c)]; }

    // Every condition flag by name, the timers, the public members and the
    // flash and logo counters, a line each.
    QStringList conditions() const
    {
        QStringList lines;
        for (const NamedFlag& f : kFlags)
            lines << QStringLiteral("%1=%2").arg(QLatin1String(f.name)).arg(flags.*f.member);
        lines << QStringLiteral("timers=%1%2%3").arg(timers.Timer1).arg(timers.Timer2).arg(timers.Timer3)
              << QStringLiteral("CountDown=%1 AlarmTime=%2").arg(members.CountDown).arg(members.AlarmTime.toString(Qt::ISODateWithMs))
              << QStringLiteral("CountDown2=%1 AlarmTime2=%2").arg(members.CountDown2).arg(members.AlarmTime2.toString(Qt::ISODateWithMs))
              << QStringLiteral("CountDown3=%1 AlarmTime3=%2").arg(members.CountDown3).arg(members.AlarmTime3)
              << QStringLiteral("FlashTicks=%1 LogoShown=%2").arg(flashTicks).arg(logoShown);
        return lines;
    }

    // What every control shows, a line each, but for the controls in `except`.
    QStringList looks(std::span<const Ctl> except = {}, Pictures pictures = Pictures::Told) const
    {
        QStringList lines;
        for (int i = 1; i < kControlCount; ++i) {
            const Ctl c = static_cast<Ctl>(i);
            if (std::find(except.begin(), except.end(), c) != except.end())
                continue;
            const ControlState& s = controls[i];
            QString line = QStringLiteral("%1 shown=%2 fill=%3 border=%4 back=%5 drag=%6 caption=\"%7\" list=%8/%9 \"%10\"")
                               .arg(QLatin1String(controlName(c).data()))
                               .arg(s.visible)
                               .arg(describe(s.fill), describe(s.border), describe(s.back))
                               .arg(int(s.drag))
                               .arg(s.caption)
                               .arg(s.listIndex)
                               .arg(s.items.size())
                               .arg(s.text);
            if (pictures == Pictures::Told)
                line += QStringLiteral(" picture=%1 image=%2 size=%3x%4")
                            .arg(s.picture)
                            .arg(s.image.cacheKey())
                            .arg(s.size.width())
                            .arg(s.size.height());
            lines << line;
        }
        return lines;
    }

    // The conditions and the looks.
    QStringList lines(Pictures pictures = Pictures::Told) const { return conditions() + looks({}, pictures); }
};

} // namespace kvr::test
