#pragma once

// The panel simulator without its window: the state table and one handler per
// event. The window turns mouse, list and timer events into calls of these
// handlers and then shows the state; tests call them directly.

#include "panel/state/controls.h"
#include "panel/state/panel_state.h"
#include "panel/state/texts.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <string_view>

namespace kvr {

class SoundChannel;
class Bleep;
class Reminders;
class AssetPictures;
class Clock;

// Notification kinds of a drag over a control.
enum class DragState : std::uint8_t { Enter = 0, Leave = 1, Over = 2 };

enum class TimerId : std::uint8_t { Timer1, Timer2, Timer3 };

class Panel : public QObject {
    Q_OBJECT

public:
    struct Services {
        SoundChannel& sound;
        Bleep& bleep;
        Reminders& reminders;
        AssetPictures& pictures;
        Clock& clock;
    };

    explicit Panel(const Services& services, QObject* parent = nullptr);

    // --- state -----------------------------------------------------------
    Flags flags;
    Timers timers;
    PublicMembers members;

    ControlState& at(Ctl c) { return controls_[index(c)]; }
    const ControlState& at(Ctl c) const { return controls_[index(c)]; }

    // --- events of the window --------------------------------------------
    // The window's load event: builds the starting state. Runs once.
    void load();

    // Routes a control's event to its handler; controls without a handler
    // for the event ignore it.
    void click(Ctl control);
    void dragOver(Ctl target, Ctl dragged, DragState state);
    void dragDrop(Ctl target, Ctl dropped);
    void tick(TimerId timer);

    // A choice in a drop-down list (by the user or by code): sets the chosen
    // position and the text, then raises the list's click.
    void chooseListItem(Ctl list, int position);
    // Text typed into an editable list: changes the text only, raises no click.
    void typeListText(Ctl list, const QString& text);

    // --- power switch, Reset and the zone evaluation ----------------------
    void powerButtonClick();
    void resetClick();
    // The panel's central rule: recomputes the zones' fire and fault results
    // from the device flags, paints the LEDs from them and raises the fault
    // bleep and the alarm again wherever a cause remains. Power on paints the
    // zone-fault and sounder-fault LEDs, Reset does not.
    void zoneEvaluation(bool paintFaultLeds);

    // --- alarm and fault indication -------------------------------------
    void startAlarmSound();
    void startFaultBleep();
    void stopSound();
    void timer1Tick(); // alarm flash
    void timer2Tick(); // logo blink
    void kvrIconClick();

    // Alarm-flash ticks counted over the whole run; the flashing stops by
    // itself once, at the 100th.
    std::int64_t FlashTicks = 0;
    bool LogoShown = false;

    // --- manual call points, spare glass and test keys -------------------
    // `mcp` is MCP1, MCP2 or MCP3; `key` is TestKey11, TestKey22 or TestKey33.
    void mcpClick(Ctl mcp);                                 // the break
    void mcpDragOver(Ctl mcp, Ctl dragged, DragState state); // the glass drag-off
    void mcpDragDrop(Ctl mcp, Ctl dropped);                  // spare glass, test key
    void testKeyDragOver(Ctl key, Ctl dragged, DragState state);

    // --- operator controls and the lamp test -------------------------------
    void enableControlClick();
    void silenceClick();
    void muteClick();
    void evacuateClick();
    void lampTestClick();
    void timer3Tick();

    // --- detectors and end-of-line units ----------------------------------
    // `tool` is a spray can or a heat tester; `detector` SD1-SD3, HD1, HD2;
    // `eol` EOL1-EOL3.
    void detectorTest(Ctl tool);
    void detectorDragOver(Ctl detector, Ctl dragged, DragState state); // head removal
    void detectorDragDrop(Ctl detector, Ctl dropped);                  // head refit
    void eolDragOver(Ctl eol, Ctl dragged, DragState state);           // unit removal
    void eolDragDrop(Ctl eol, Ctl dropped);                            // unit refit

    // --- the training guide's handlers -----------------------------------
    void testsClick();
    void testSDClick();
    void testHDClick();
    void testMCPClick();
    void getSprayClick();
    void getHDTesterClick();
    void getTestKeyClick();

    // --- preconditions ---------------------------------------------------
    // The power check: true while the panel is powered; otherwise shows the
    // reminder with the handler's text and returns false.
    bool powerCheck(std::string_view powerText = text::PowerOff);
    // The key check, run right after a power check that passed.
    bool keyCheck();
    // Both, as the five key-checked handlers begin.
    bool powerAndKeyCheck(std::string_view powerText);

    // Loads a picture of the asset folder into a box. A picture that cannot be
    // read leaves the box as it was (the asset layer reports it); the
    // handler goes on with its other steps.
    void loadPicture(Ctl box, std::string_view fileName);

signals:
    // Raised when a lamp test ends. Nothing in the program handles it.
    void TimeOut();

private:
    // The zone evaluation's two halves that raise nothing: the five results
    // from the device flags, and the indicators painted from them (the
    // zone-fault and sounder-fault LEDs only when asked; the general
    // evacuation also while an alarm stands). The end of a lamp test shows
    // the panel with these alone.
    void deriveZoneResults();
    void paintZoneLeds(bool paintFaultLeds);
    bool anyZoneFault() const;
    bool anyZoneFire() const;
    void powerOn();
    void powerOff();
    void paintRings(Rgb colour);
    // Rings white, spray jets hidden, Timer1 off, both beacons unlit.
    void stopFlashing();
    void fillGuide();
    // The choice prompt, the spare parts, their tray and the exercise list,
    // as a powered panel shows them.
    void showPoweredGuide();
    void showControl(Ctl c, bool shown) { at(c).visible = shown; }
    void reminder(std::string_view text);

    Services services_;
    std::array<ControlState, kControlCount> controls_{};
    bool loaded_ = false;
};

QString qs(std::string_view text);

} // namespace kvr
