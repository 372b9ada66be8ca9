/*
 * Defines the constant texts that the training guide shows: the items of its four lists, the
 * captions of its Get buttons and the long instruction texts. The arrays work in pairs joined only
 * by position, so that the position chosen in a list also picks the caption or instruction in the
 * partner array. The device items and the exercise titles are also compared as text by the click
 * handlers in guide.cpp, so their wording steers behaviour and not just display. The exercise list
 * is constexpr, unlike the other arrays, because the assertions below it search it while
 * compiling.
 */
#include "panel/guide/guide_texts.h"

#include <algorithm>

namespace kvr::guide {

// Position 0 is the prompt and positions 1 to 3 are devices, in step with SprayCaptions and, one
// lower, with the tools of the selector's row. Choosing position 2 captions the button with
// SprayCaptions[2]; the button's click then matches this text at i = 2 and shows tools[1], which
// is Spray2. The TestSD list is sorted when filled, so the order here must already be the sorted
// one, as it is: the leading space comes before T, and the digits rise. Otherwise items and
// captions would part.
const std::array<std::string_view, 4> SDTestItems{
    " Select a Smoke Detector to be tested ",
    "Test Smoke Detector 1",
    "Test Smoke Detector 2",
    "Test Smoke Detector 3",
};

// One device fewer than the other selectors. The search in getButtonClick runs to the size of this
// array, so it ends at i = 2 and the Ctl::None in the third tool slot is not reached. A third
// detector here would need a real tool in that slot, and a fourth would run past the three slots a
// selector has.
const std::array<std::string_view, 3> HDTestItems{
    " Select a Heat Detector to be tested ",
    "Test Heat Detector 1",
    "Test Heat Detector 2",
};

// This list is editable and is filled in the order written, without sorting. The Get button goes
// by the text shown, so typing "Test MCP 2" exactly gives TestKey2 just as choosing it does, while
// "test mcp 2" matches nothing. Each item must stay distinct, since the search does not stop at
// its first match.
const std::array<std::string_view, 4> MCPTestItems{
    " Select MCP to be tested ",
    "Test MCP 1",
    "Test MCP 2",
    "Test MCP 3",
};

// Indexed by the list position of the chosen smoke detector, with slot 0 kept for the prompt.
// Dropping slot 0 would move every caption to the device before it. A position outside the array
// is caught in selectorClick, which then uses an empty caption.
const std::array<std::string_view, 4> SprayCaptions{
    "",
    "Get Spray Close to Smoke Detector 1",
    "Get Spray Close to Smoke Detector 2",
    "Get Spray Close to Smoke Detector 3",
};

// Must keep the length and order of HDTestItems: position 1 there takes "Get HD Tester Close to
// Heat Detector 1" from here.
const std::array<std::string_view, 3> HDTesterCaptions{
    "",
    "Get HD Tester Close to Heat Detector 1",
    "Get HD Tester Close to Heat Detector 2",
};

// Runs parallel to MCPTestItems. These captions are only displayed, never compared, so their
// wording can change without touching the click logic, unlike that of the items.
const std::array<std::string_view, 4> TestKeyCaptions{
    "",
    "Get TestKey underneath of MCP 1",
    "Get TestKey underneath of MCP 2",
    "Get TestKey underneath of MCP 3",
};

// The exercises the guide's rules tell apart stand here by their names
// (guide_texts.h), so each title is written once.
constexpr std::array<std::string_view, 16> TestItems{
    exercise::SelectATest,
    "Lamp Test",
    "Evacuation test",
    exercise::BreakTheGlass,
    exercise::TestKey,
    exercise::RemoveTheGlass,
    exercise::SmokeResetAfterRepair,
    exercise::SmokeResetBeforeRepair,
    exercise::HeatResetAfterRepair,
    exercise::HeatResetBeforeRepair,
    "Head removal monitoring test",
    "EOL removal test",
    "Multi faults test, with reset once at the time",
    "Multi alarms test, with reset once at the time",
    "Multi alarms and faults tests with reset once at the time",
    "Lamp test when the system is in fire or fault conditions",
};

// A named exercise taken out of the list stops the build.
namespace {
// Compares the characters of the titles, not their addresses, and is evaluated by the compiler,
// which is why TestItems must be constexpr and defined above. It proves that a title is present,
// but says nothing about its position or about a second copy.
constexpr bool isExercise(std::string_view title) { return std::ranges::find(TestItems, title) != TestItems.end(); }
} // namespace

// fillGuide chooses position 0 at the start and counts on this title being there; the assertion
// does not check the position, so keep it first.
static_assert(isExercise(exercise::SelectATest));
// testsClick makes the call points clickable for this title.
static_assert(isExercise(exercise::BreakTheGlass));
// Fills both exercise slots of the TestMCP selector's row, so this is the one exercise that shows
// that selector.
static_assert(isExercise(exercise::TestKey));
// testsClick makes the call points draggable for this title; other titles than the two glass ones
// leave the drag mode as it was.
static_assert(isExercise(exercise::RemoveTheGlass));
// This title and the next are the two that show the TestSD selector; any other exercise hides it
// with its button and sprays.
static_assert(isExercise(exercise::SmokeResetAfterRepair));
static_assert(isExercise(exercise::SmokeResetBeforeRepair));
// The heat pair does the same for the TestHD selector.
static_assert(isExercise(exercise::HeatResetAfterRepair));
static_assert(isExercise(exercise::HeatResetBeforeRepair));

// Indexed by the position chosen in TestItems: position 3, the broken-glass exercise, shows the
// fourth text. Nothing checks that the two orders agree, so an exercise must be moved or inserted
// in both arrays. Adjacent literals join with nothing between them and only a comma ends an entry;
// a lost comma would merge two texts, shift the later ones up and leave the last entry empty, and
// still compile. Keep the spaces at the breaks, many of which fall inside a word. While the system
// is powered, testsClick replaces the first text with the choice prompt.
const std::array<std::string_view, 16> InstructionTexts{
    "The system is already powered ON and the green 'Power' LED is light up. you may need to po"
    "wer down the system when you need to but if you forget to do so a message box will come up"
    " to remind you to do so. You normally find the fire alarm system on site already powered u"
    "p, but this is just for training purposes. you may use it to power down the system and bac"
    "k on in case a lot of faults and fire conditions occur and you feel lost to re-instate it "
    "back to normal",
    "Turn enable Key control to ON position by left clicking on it, then left click on the 'Lam"
    "p Test' button, all LEDs will light up for a second with a short bleep, each with its part"
    "icular color, if you forget to enable the controls, a message will come up to remind you t"
    "o do so",
    "Left click on 'Evacuation' button, alarm will go off and the beacons will flash, and the g"
    "eneral evacuation red LED will light up. To stop alarm left click on 'Silence' button, the"
    "n left click on 'Reset' button the 'General Evacuation' LED will turn off and the system w"
    "ill show healthy, make sure enable key control is ON, if you forget to do so, a message wi"
    "ll come up to remind you",
    "Left click on any MCP to break its glass, which is simillar when using the MCP's test Key,"
    " alarm will go off and the beacons will flash, and the concerned fire's zone red LED with "
    "the general evacuation red LED will light up. To stop alarm make sure Enable Control key i"
    "s in ON position, then left click on 'Silence' button, then to repair the MCP drag the bro"
    "ken glass over, then drag a spare glass from the material window and drop it on the trigge"
    "red MCP to repair it, after that left click on 'Reset' button to clear fire condition and "
    "the system will show healthy",
    "Choose any MCP to test from the lower drop down list below, another button will appear bel"
    "ow it, left click on it, a TestKey will appear underneath of the MCP then drag the test ke"
    "y and fit it into the MCP, alarm will go off and the beacons will flash, the concerned fir"
    "e's zone red LED with the general evacuation red LED will light up. To stop alarm, first m"
    "ake sure enable control key is in ON position, pull out the TestKey, otherwise alarm will "
    "go off after reset. left click on the 'Silence' button, then 'Reset' button, the system wi"
    "ll show healthy",
    "Choose any MCP to test from the lower drop down list below, another button will appear bel"
    "ow it, drag over the glass, alarm will go off and the beacons will flash, the concerned fi"
    "re's zone red LED with the general evacuation red LED will light up. To stop alarm make su"
    "re Enable Control key is in ON position, then left click on the 'Silence' button, drag a s"
    "pare glass and drop it on the call point to repair it, and then left click on the 'Reset' "
    "button, the system will show healthy ",
    "Choose any smoke detector to test from the lower drop down list below, another button will"
    " appear below it, left click on it, a spray will appear close to the target smoke detector"
    ", left click on the spray to drop smoke, alarm will go off and the beacons will flash, the"
    " concerned fire's zone red LED with the general evacuation red LED will light up. To stop "
    "alarm, first make sure enable control key is in ON position, then left click on the 'Silen"
    "ce' button, then drag the activated smoke detector over, the base will show instead, after"
    " that drag a spare clean smoke detector from 'Material' window and drop it on the base to "
    "show healthy, to clear fire condition, left click on the 'Reset' button, the system will s"
    "how healthy",
    "Choose any smoke detector to test from the lower drop down list below, another button will"
    " appear below it, left click on it, a spray will appear close to the target smoke detector"
    ", left click on the spray to drop smoke, alarm will go off and the beacons will flash, the"
    " concerned fire's zone red LED with the general evacuation red LED will light up. To stop "
    "alarm, first make sure enable control key is in ON position, then left click on the 'Silen"
    "ce' button, then drag the triggered smoke head over, the base will show instead, after tha"
    "t reset the system, the fire conditon will clear out and head removal fault will come up i"
    "nstead with bleeping, then press 'Mute' to stop it and drag a spare smoke head from the ma"
    "terial window and drop it on the base to reinstate it, reset the system to clear common fa"
    "ult LED",
    "Choose any Heat detector to test from the lower drop down list below, another button will "
    "appear below it, left click on it, a HD Tester will appear close to the target heat detect"
    "or, left click on the spray to drop heat, alarm will go off and the beacons will flash, th"
    "e concerned fire's zone red LED with the general evacuation red LED will light up. To stop"
    " alarm, first make sure enable control key is in ON position, then left click on the 'Sile"
    "nce' button, then drag the activated heat detector over, its base will show, after that dr"
    "ag a spare clean heat detector from 'Material' window and drop it on the base to show heal"
    "thy, to clear fire condition, left click on the 'Reset' button, the system will show healt"
    "hy",
    "Choose any Heat detector to test from the lower drop down list below, another button will "
    "appear below it, left click on it, a Tester will appear close to the target heat detector,"
    " left click on the spray to drop heat, alarm will go off and the beacons will flash, the c"
    "oncerned fire's zone red LED with the general evacuation red LED will light up. To stop al"
    "arm, first make sure enable control key is in ON position, then left click on the 'Silence"
    "' button, then drag the triggered heat head over, the base will show instead, after that r"
    "eset the system, the fire conditon will clear out and head removal fault will come up inst"
    "ead with a bleeping, then press 'Mute' to stop it and drag a spare heat head from the mate"
    "rial window and drop it on the base to reinstate it, reset again to clear common fault LED",
    "Drag any smoke or heat detector head from the system and drop it over, its base will appea"
    "r instead, the faulty zone's yellow LED with the common Fault yellow LED will light up, an"
    "d an internal bazzer will go off. To repair it, first make sure enable control key is in O"
    "N position, then left click on 'Mute' button to stop the bleeping, then drag a spare clean"
    " smoke detector from the 'Material' window and drop it on the base, a normal state of the "
    "smoke detector will show, the fault condition will desappear and the system will show heal"
    "thy",
    "Drag any EOL from the system and drop it over, the EOL will show missing, the concerned zo"
    "ne's yellow LED with the common fault yellow LED will light up, an internal bazzer will go"
    " off. To stop the bleeping, first make sure enable control key is in ON position, then lef"
    "t click on the 'Mute' button, then drag a spare EOL from the 'Material' window and drop it"
    " on the missing EOL to reinstate it back, the fault condition will desappear then reset th"
    "e system to clear out the common fault LED",
    "Remove more than one smoke detector heads and EOL in different circuit, then repair it onc"
    "e at the time and try to reset the system in each time, the system will go back to bleepin"
    "g till you clear out all sources faults",
    "Trigger more than one smoke detector and MCP in different circuits, then repair them once "
    "at the time and try to reset the system in each time, the system will trriger again till y"
    "ou repair all triggered MCPs and smoke detectors",
    "Trigger many faults and alarms in different circuits, then try to repair them once at the "
    "time and reset the system in each time, the system will show back the remaing alarms and  "
    "faults till you clear them out all ",
    "Trigger many faults and alarms in different circuits, then each time you clear out one fau"
    "lty device, try to push the 'Lamp Test' button ON/OFF, you will see the LEDs of the remain"
    "ing faults and alarms will still light up till all faults and alarms are cleared out ",
};

} // namespace kvr::guide
