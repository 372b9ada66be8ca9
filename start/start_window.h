#pragma once

// The start window StartKVR: the simulator's title, whom it is for, its
// slogan, a blinking label, the button that opens the panel window and the
// button that ends the program.

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace kvr {

class StartPictures;

class StartWindow : public QWidget {
public:
    // openPanel: what the OpenKVR01 click does (create or show the panel window).
    explicit StartWindow(std::function<void()> openPanel, QWidget* parent = nullptr);
    ~StartWindow() override;

    // Gets what the first paint needs ready while the window system maps the
    // window: the pictures and the labels, which are made on worker threads
    // from the window's construction on, and the buttons' font. Call right
    // after showing the window; painting works without it too.
    void prepareFirstPaint();

    // Called once, from the event loop, after the window's first paint.
    void setAfterFirstPaint(std::function<void()> afterFirstPaint);

    // Timer1's tick: flips Label19Hidden and shows Label19 while it is false.
    void timer1Tick();
    bool label19Visible() const { return label19Visible_; }

    // Shows the window again, maximized, in front (the panel's Back button).
    void showAgain();

    // A label the window paints itself: its text and its rectangle in pixels.
    struct PaintedLabel {
        QString text;
        QRect rect;
    };
    // The painted label of that control name, if there is one.
    std::optional<PaintedLabel> paintedLabel(const QString& name) const;
    // The names of the labels the window paints, back to front.
    QStringList paintedLabelNames() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void openKVR01Click();
    void exitButtonClick();

    std::function<void()> openPanel_;
    std::function<void()> afterFirstPaint_;
    bool paintedOnce_ = false;
    std::unique_ptr<StartPictures> pictures_;
    QTimer* timer1_ = nullptr;
    bool Label19Hidden = false;
    bool label19Visible_ = true;
};

} // namespace kvr
