#pragma once

// The program: its two windows and the services the panel runs on.
// The start window shows first; the panel window is created by the first
// "Open KVR01" click and lives until the program ends.

#include <QString>

#include <memory>

namespace kvr {

class Panel;
class PanelWindow;
class StartWindow;

class Application {
public:
    // assetFolder: where the panel reads its run-time pictures and sounds.
    explicit Application(const QString& assetFolder);
    ~Application();

    void start();     // shows the start window, maximized
    void openPanel(); // OpenKVR01: creates the panel window once, then shows it in front
    void back();      // the panel's Back: shows the start window in front
    void exit();      // either Exit: ends the program at once

    StartWindow& startWindow();
    PanelWindow* panelWindow();
    Panel* panel();

private:
    struct Services;
    std::unique_ptr<Services> services_;
    std::unique_ptr<StartWindow> start_;
    std::unique_ptr<Panel> panel_;
    std::unique_ptr<PanelWindow> panelWindow_;
};

} // namespace kvr
