#include "app/application.h"

#include "panel/state/panel.h"
#include "panel/window/panel_window.h"
#include "platform/folder_pictures.h"
#include "platform/fonts.h"
#include "platform/message_boxes.h"
#include "platform/panel_sounds.h"
#include "platform/system_clock.h"
#include "start/start_window.h"

#include <QCoreApplication>

#include <optional>

namespace kvr {

struct Application::Services {
    explicit Services(const QString& folder)
        : folder(folder), pictures(folder, [this](const QString& message) { messages.show(message); })
    {
    }
    QString folder;
    MessageBoxes messages;
    // Made with the panel, whose sounds are the program's only ones.
    std::optional<PanelSounds> sounds;
    FolderPictures pictures;
    SystemClock clock;
};

Application::Application(const QString& assetFolder)
    : services_(std::make_unique<Services>(assetFolder))
{
    start_ = std::make_unique<StartWindow>([this] { openPanel(); });
    // While the start window waits for its first click, the panel window's
    // fonts load, so that opening it does not wait for them.
    start_->setAfterFirstPaint([] { loadFonts(PanelWindow::fontUses()); });
}

Application::~Application()
{
    // The panel window goes first: its widgets read the panel's state.
    panelWindow_.reset();
    panel_.reset();
}

void Application::start()
{
    start_->showMaximized();
    start_->prepareFirstPaint();
}

void Application::openPanel()
{
    if (!panelWindow_) {
        Services& s = *services_;
        s.sounds.emplace(s.folder);
        panel_ = std::make_unique<Panel>(Panel::Services{s.sounds->channel(), s.sounds->bleep(), s.messages, s.pictures, s.clock});
        panel_->load();
        panelWindow_ = std::make_unique<PanelWindow>(*panel_, PanelWindow::Navigation{[this] { back(); }, [this] { exit(); }});
        // A box that opens blocks the panel window, which ends a press or
        // drag in progress there.
        s.messages.setParent(panelWindow_.get());
    }
    panelWindow_->showMaximized();
    panelWindow_->raise();
    panelWindow_->activateWindow();
}

void Application::back()
{
    start_->showAgain();
}

void Application::exit()
{
    QCoreApplication::exit(0);
}

StartWindow& Application::startWindow()
{
    return *start_;
}

PanelWindow* Application::panelWindow()
{
    return panelWindow_.get();
}

Panel* Application::panel()
{
    return panel_.get();
}

} // namespace kvr
