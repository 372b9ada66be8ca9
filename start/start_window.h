#pragma once

// The start window StartKVR: the simulator's title, whom it is for, its
// slogan, a blinking label, the button that opens the panel window and the
// button that ends the program.

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QTimer;

namespace kvr {

class StartWindow : public QWidget {
    Q_OBJECT

public:
    // openPanel: what the OpenKVR01 click does (create or show the panel window).
    explicit StartWindow(std::function<void()> openPanel, QWidget* parent = nullptr);
    ~StartWindow() override;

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void openKVR01Click();
    void exitButtonClick();

    std::function<void()> openPanel_;
    QPixmap background_;
    QTimer* timer1_ = nullptr;
    bool Label19Hidden = false;
    bool label19Visible_ = true;
};

} // namespace kvr
