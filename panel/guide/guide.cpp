// The training guide: the exercise list, the three device selectors and their
// Get buttons. Apart from showing and hiding the test tools and setting the
// call points' drag mode, it changes nothing outside its own controls.

#include "panel/guide/guide_texts.h"
#include "panel/state/panel.h"

#include <algorithm>
#include <span>

namespace kvr {

namespace {

template <std::size_t N>
QStringList toList(const std::array<std::string_view, N>& texts)
{
    QStringList list;
    for (std::string_view t : texts)
        list << qs(t);
    return list;
}

// A device selector, its Get button and the tools the button hands out.
struct Selector {
    Ctl list;
    Ctl getButton;
    std::span<const std::string_view> items;
    std::span<const std::string_view> captions;
    std::array<Ctl, 3> tools; // by item 1, 2, 3 (Ctl::None where there is none)
};

const std::array<Selector, 3>& selectors()
{
    static const std::array<Selector, 3> rows{{
        {Ctl::TestSD, Ctl::GetSpray, guide::SDTestItems, guide::SprayCaptions,
         {Ctl::Spray1, Ctl::Spray2, Ctl::Spray3}},
        {Ctl::TestHD, Ctl::GetHDTester, guide::HDTestItems, guide::HDTesterCaptions,
         {Ctl::HDTester1, Ctl::HDTester2, Ctl::None}},
        {Ctl::TestMCP, Ctl::GetTestKey, guide::MCPTestItems, guide::TestKeyCaptions,
         {Ctl::TestKey1, Ctl::TestKey2, Ctl::TestKey3}},
    }};
    return rows;
}

const Selector& selectorOf(Ctl list)
{
    const auto& rows = selectors();
    return *std::find_if(rows.begin(), rows.end(), [list](const Selector& s) { return s.list == list || s.getButton == list; });
}

} // namespace

void Panel::fillGuide()
{
    for (const Selector& s : selectors()) {
        QStringList items;
        for (std::string_view t : s.items)
            items << qs(t);
        if (s.list == Ctl::TestSD) // the smoke-detector list keeps its items sorted
            std::stable_sort(items.begin(), items.end(),
                             [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        at(s.list).items = items;
        chooseListItem(s.list, 0);
        showControl(s.getButton, false);
    }
    at(Ctl::Tests).items = toList(guide::TestItems);
    chooseListItem(Ctl::Tests, 0);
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

// A selector's click: its Get button, captioned for the chosen device.
static void selectorClick(Panel& panel, const Selector& s)
{
    const int k = panel.at(s.list).listIndex;
    panel.at(s.getButton).caption = (k >= 0 && k < static_cast<int>(s.captions.size())) ? qs(s.captions[k]) : QString();
    panel.at(s.getButton).visible = true;
}

void Panel::testSDClick() { selectorClick(*this, selectorOf(Ctl::TestSD)); }
void Panel::testHDClick() { selectorClick(*this, selectorOf(Ctl::TestHD)); }
void Panel::testMCPClick() { selectorClick(*this, selectorOf(Ctl::TestMCP)); }

// A Get button's click: the tool of the device whose item text the selector
// shows now, typed or chosen; any other text changes nothing.
static void getButtonClick(Panel& panel, const Selector& s)
{
    const QString current = panel.at(s.list).text;
    for (std::size_t i = 1; i < s.items.size(); ++i) {
        if (current == qs(s.items[i])) {
            panel.at(s.tools[i - 1]).visible = true;
            panel.at(s.getButton).visible = false;
        }
    }
}

void Panel::getSprayClick() { getButtonClick(*this, selectorOf(Ctl::GetSpray)); }
void Panel::getHDTesterClick() { getButtonClick(*this, selectorOf(Ctl::GetHDTester)); }
void Panel::getTestKeyClick() { getButtonClick(*this, selectorOf(Ctl::GetTestKey)); }

void Panel::testsClick()
{
    auto isText = [this](std::string_view t) { return at(Ctl::Tests).text == qs(t); };
    const auto& names = guide::TestItems;

    // 1, 2
    showControl(Ctl::Ins1, true);
    const int k = at(Ctl::Tests).listIndex;
    if (k >= 0 && k < static_cast<int>(guide::InstructionTexts.size()))
        at(Ctl::Ins1).caption = qs(guide::InstructionTexts[k]);

    // 3 to 5: the selector an exercise needs; the others hide with their Get
    // buttons and tools.
    struct Need {
        std::string_view a, b;
    };
    const std::array<Need, 3> needs{{
        {names[7], names[6]}, // smoke-detector exercises
        {names[9], names[8]}, // heat-detector exercises
        {names[4], names[4]}, // the test-key exercise
    }};
    for (std::size_t i = 0; i < selectors().size(); ++i) {
        const Selector& s = selectors()[i];
        if (isText(needs[i].a) || isText(needs[i].b)) {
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
    if (isText(names[5]))
        for (Ctl mcp : {Ctl::MCP1, Ctl::MCP2, Ctl::MCP3})
            at(mcp).drag = DragMode::Draggable;
    if (isText(names[3]))
        for (Ctl mcp : {Ctl::MCP1, Ctl::MCP2, Ctl::MCP3})
            at(mcp).drag = DragMode::Clickable;

    // 8
    if (isText(names[0]) && flags.SystemOn)
        at(Ctl::Ins1).caption = qs(text::ChoicePrompt);
}

} // namespace kvr
