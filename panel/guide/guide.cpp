// The training guide: the exercise list, the three device selectors and their
// Get buttons. Apart from showing and hiding the test tools and setting the
// call points' drag mode, it changes nothing outside its own controls: no
// condition flag, LED, sound or timer, no reminder.

#include "panel/devices/members.h"
#include "panel/guide/guide_texts.h"
#include "panel/layout/layout.h"
#include "panel/state/panel.h"

#include <algorithm>
#include <span>

namespace kvr {

namespace {

using Texts = std::span<const std::string_view>;

QStringList toList(Texts texts)
{
    QStringList list;
    for (std::string_view t : texts)
        list << qs(t);
    return list;
}

// A device selector, its Get button, the tools the button hands out and the
// exercises that show the selector.
struct Selector {
    Ctl list;
    Ctl getButton;
    Texts items;
    Texts captions;
    std::array<Ctl, 3> tools; // by item 1, 2, 3 (Ctl::None where there is none)
    std::array<std::string_view, 2> exercises; // by title
};

namespace exercise = guide::exercise;

const std::array<Selector, 3>& selectors()
{
    static const std::array<Selector, 3> rows{{
        {Ctl::TestSD, Ctl::GetSpray, guide::SDTestItems, guide::SprayCaptions,
         {Ctl::Spray1, Ctl::Spray2, Ctl::Spray3}, {exercise::SmokeResetBeforeRepair, exercise::SmokeResetAfterRepair}},
        {Ctl::TestHD, Ctl::GetHDTester, guide::HDTestItems, guide::HDTesterCaptions,
         {Ctl::HDTester1, Ctl::HDTester2, Ctl::None}, {exercise::HeatResetBeforeRepair, exercise::HeatResetAfterRepair}},
        {Ctl::TestMCP, Ctl::GetTestKey, guide::MCPTestItems, guide::TestKeyCaptions,
         {Ctl::TestKey1, Ctl::TestKey2, Ctl::TestKey3}, {exercise::TestKey, exercise::TestKey}},
    }};
    return rows;
}

// The row of a selector, found by its list or its Get button.
const Selector& selectorOf(Ctl c)
{
    const auto& rows = selectors();
    return *std::find_if(rows.begin(), rows.end(), [c](const Selector& s) { return s.list == c || s.getButton == c; });
}

// A selector's click: its Get button, captioned for the chosen device (the
// prompt item gives the empty caption), is shown.
void selectorClick(Panel& panel, Ctl list)
{
    const Selector& s = selectorOf(list);
    const int k = panel.at(s.list).listIndex;
    panel.at(s.getButton).caption = k >= 0 && k < static_cast<int>(s.captions.size()) ? qs(s.captions[k]) : QString();
    panel.at(s.getButton).visible = true;
}

// A Get button's click: the tool of the device whose item text the selector
// shows now, typed or chosen, compared whole and case-sensitively; any other
// text changes nothing and the button stays.
void getButtonClick(Panel& panel, Ctl button)
{
    const Selector& s = selectorOf(button);
    for (std::size_t i = 1; i < s.items.size(); ++i) {
        if (panel.at(s.list).text == qs(s.items[i])) {
            panel.at(s.tools[i - 1]).visible = true;
            panel.at(s.getButton).visible = false;
        }
    }
}

} // namespace

void Panel::fillGuide()
{
    for (const Selector& s : selectors()) {
        QStringList items = toList(s.items);
        if (layoutRow(s.list).list == ListKind::FixedSorted)
            std::stable_sort(items.begin(), items.end(),
                             [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        at(s.list).items = items;
        chooseListItem(s.list, 0); // raises the selector's click: its Get button shows
        showControl(s.getButton, false);
    }
    at(Ctl::Tests).items = toList(guide::TestItems);
    chooseListItem(Ctl::Tests, 0); // the first item, "Select a test", raises the list's click
}

void Panel::chooseListItem(Ctl list, int position)
{
    ControlState& s = at(list);
    if (position < 0 || position >= s.items.size())
        return;
    s.listIndex = position;
    s.text = s.items[position];
    switch (list) {
    case Ctl::Tests: testsClick(); break;
    case Ctl::TestSD: testSDClick(); break;
    case Ctl::TestHD: testHDClick(); break;
    case Ctl::TestMCP: testMCPClick(); break;
    default: break;
    }
}

void Panel::typeListText(Ctl list, const QString& text)
{
    at(list).text = text;
}

void Panel::testSDClick() { selectorClick(*this, Ctl::TestSD); }
void Panel::testHDClick() { selectorClick(*this, Ctl::TestHD); }
void Panel::testMCPClick() { selectorClick(*this, Ctl::TestMCP); }

void Panel::getSprayClick() { getButtonClick(*this, Ctl::GetSpray); }
void Panel::getHDTesterClick() { getButtonClick(*this, Ctl::GetHDTester); }
void Panel::getTestKeyClick() { getButtonClick(*this, Ctl::GetTestKey); }

void Panel::testsClick()
{
    // Every comparison reads the list's current text anew.
    auto isText = [this](std::string_view title) { return at(Ctl::Tests).text == qs(title); };

    // 1, 2: the chosen exercise's instruction text.
    showControl(Ctl::Ins1, true);
    const int k = at(Ctl::Tests).listIndex;
    if (k >= 0 && k < static_cast<int>(guide::InstructionTexts.size()))
        at(Ctl::Ins1).caption = qs(guide::InstructionTexts[k]);

    // 3 to 5: the selector the exercise needs shows alone, keeping its chosen
    // item and leaving its Get button as it is; the others hide with their
    // Get buttons and tools.
    for (const Selector& s : selectors()) {
        if (isText(s.exercises[0]) || isText(s.exercises[1])) {
            showControl(s.list, true);
            continue;
        }
        showControl(s.list, false);
        showControl(s.getButton, false);
        for (Ctl tool : s.tools)
            if (tool != Ctl::None)
                showControl(tool, false);
    }

    // 6, 7: the two glass exercises set how the call points answer the mouse.
    if (isText(exercise::RemoveTheGlass))
        for (const CallPoint& row : kCallPoints)
            at(row.mcp).drag = DragMode::Draggable;
    if (isText(exercise::BreakTheGlass))
        for (const CallPoint& row : kCallPoints)
            at(row.mcp).drag = DragMode::Clickable;

    // 8: while powered, "Select a test" shows the choice prompt instead.
    if (isText(exercise::SelectATest) && flags.SystemOn)
        at(Ctl::Ins1).caption = qs(text::ChoicePrompt);
}

} // namespace kvr
