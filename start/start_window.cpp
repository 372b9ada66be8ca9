#include "start/start_window.h"

#include "platform/command_button.h"
#include "platform/fonts.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <array>
#include <utility>

namespace kvr {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) { return twips / kTwipsPerPixel; }

const char* const kBackgroundPicture = ":/stored/start_background.jpg";
const char* const kSeaPicture = ":/stored/sea.jpg";
const char* const kPressedFacePicture = ":/stored/pressed_face.jpg";

enum class Kind { Label, Picture, Button };

struct Rgb {
    int r, g, b;
};

struct Font {
    const char* family = nullptr; // nullptr: the default MS Sans Serif
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

// One control of the window. Labels use `colour` for their text, buttons for
// their face.
struct Row {
    const char* name;
    Kind kind;
    int left, top, width, height; // twips
    const char* text = "";
    Rgb colour{0, 0, 0};
    Font font{};
    bool wraps = false;     // a label that wraps in its rectangle; the others fit their text
    bool seaFace = false;   // a button whose face shows the sea picture (pressed face while held)
};

constexpr Rgb kLavender{192, 192, 255};
constexpr Rgb kNavy{0, 0, 128};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kDarkRed{192, 0, 0};
constexpr Font kAudienceFont{};
constexpr Font kButtonFont{nullptr, 9.75, true, false};

const char* const kBlinkingLabel = "Label19";

// Back to front: labels are painted by the window in this order, picture boxes
// and buttons are child widgets in front of them.
const std::array<Row, 19> kLayout{{
    {.name = "Label1", .kind = Kind::Label, .left = 3240, .top = 360, .width = 9375, .height = 735,
     .text = "Fire Alarm System's Training Software", .colour = kLavender,
     .font = {"Tempus Sans ITC", 27.75, true, false}},
    {.name = "Picture2", .kind = Kind::Picture, .left = 2400, .top = 240, .width = 735, .height = 735},
    {.name = "Label2", .kind = Kind::Label, .left = 5640, .top = 2280, .width = 8850, .height = 360,
     .text = "This simulated  fire alarm system is beneficial for the followings:", .colour = kNavy,
     .font = {"Bradley Hand ITC", 14.25, true, true}},
    {.name = "Picture6", .kind = Kind::Picture, .left = 5160, .top = 2160, .width = 495, .height = 495},
    {.name = "Picture5", .kind = Kind::Picture, .left = 9960, .top = 3000, .width = 1335, .height = 1335},
    {.name = "Label13", .kind = Kind::Label, .left = 11400, .top = 3000, .width = 1920, .height = 195,
     .text = "-  New fire alarm engineers.", .colour = kWhite, .font = kAudienceFont},
    {.name = "Label14", .kind = Kind::Label, .left = 11400, .top = 3240, .width = 2025, .height = 195,
     .text = "-  Alarm company admin staff", .colour = kWhite, .font = kAudienceFont},
    {.name = "Label15", .kind = Kind::Label, .left = 11400, .top = 3480, .width = 990, .height = 195,
     .text = "-  Fire officers.", .colour = kWhite, .font = kAudienceFont},
    {.name = "Label16", .kind = Kind::Label, .left = 11400, .top = 3720, .width = 945, .height = 195,
     .text = "-  Fire fighters", .colour = kWhite, .font = kAudienceFont},
    {.name = "Label17", .kind = Kind::Label, .left = 11400, .top = 3960, .width = 3180, .height = 195,
     .text = "-  On site responsible persons or (care takers)", .colour = kWhite, .font = kAudienceFont},
    {.name = "Label18", .kind = Kind::Label, .left = 11400, .top = 4200, .width = 3315, .height = 195,
     .text = "-  Whole sellers of fire alarm system's stuff... etc", .colour = kWhite, .font = kAudienceFont},
    {.name = "Picture4", .kind = Kind::Picture, .left = 5400, .top = 4680, .width = 615, .height = 615},
    {.name = "Label8", .kind = Kind::Label, .left = 5640, .top = 4800, .width = 5040, .height = 2655,
     .text = "KVR", .colour = kWhite, .font = {"Tempus Sans ITC", 102, false, true}},
    {.name = "Picture3", .kind = Kind::Picture, .left = 14040, .top = 6720, .width = 735, .height = 735},
    {.name = kBlinkingLabel, .kind = Kind::Label, .left = 120, .top = 7320, .width = 900, .height = 435,
     .text = "Hello", .colour = kYellow, .font = {"Trebuchet MS", 18, false, false}},
    {.name = "OpenKVR01", .kind = Kind::Button, .left = 11400, .top = 7680, .width = 1695, .height = 375,
     .text = "Open KVR01 ", .colour = kLavender, .font = kButtonFont, .seaFace = true},
    {.name = "Label3", .kind = Kind::Label, .left = 3120, .top = 8160, .width = 4575, .height = 2175,
     .text = "Learning the basics of fire alarm systems just by the click of mouse", .colour = kWhite,
     .font = {"Tempus Sans ITC", 24, false, false}, .wraps = true},
    {.name = "ExitButton", .kind = Kind::Button, .left = 11400, .top = 10080, .width = 1695, .height = 375,
     .text = "Exit", .colour = kDarkRed, .font = kButtonFont},
}};

QRect pixelRect(const Row& row)
{
    return QRect(px(row.left), px(row.top), px(row.width), px(row.height));
}

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QFont rowFont(const Row& row)
{
    return panelFont(row.font.family, row.font.points, row.font.bold, row.font.italic);
}

// The part of `picture` that covers `size` when scaled to fill it, keeping its
// proportions: its middle.
QPixmap coverFace(const QPixmap& picture, QSize size)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    const QPixmap scaled = picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2,
                       size.width(), size.height());
}

// A command button with a coloured face, and optionally a picture face that
// changes while the mouse button holds it down.
class StartButton : public QAbstractButton {
public:
    StartButton(const Row& row, QPixmap face, QPixmap pressedFace, QWidget* parent)
        : QAbstractButton(parent), back_(toQColor(row.colour)), face_(std::move(face)),
          pressedFace_(std::move(pressedFace))
    {
        setObjectName(QString::fromLatin1(row.name));
        setText(QString::fromLatin1(row.text));
        setFont(rowFont(row));
        setCursor(Qt::ArrowCursor);
        setFocusPolicy(Qt::TabFocus);
        setGeometry(pixelRect(row));
        QPalette pal = palette();
        pal.setColor(QPalette::Button, back_);
        setPalette(pal);
    }

    QSize sizeHint() const override { return size(); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QAbstractButton::resizeEvent(event);
        const QSize inner = rect().adjusted(2, 2, -2, -2).size();
        scaledFace_ = coverFace(face_, inner);
        scaledPressedFace_ = coverFace(pressedFace_, inner);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paintCommandButton(p, *this, back_, isDown() ? &scaledPressedFace_ : &scaledFace_);
    }

private:
    QColor back_;
    QPixmap face_;
    QPixmap pressedFace_;
    QPixmap scaledFace_;
    QPixmap scaledPressedFace_;
};

} // namespace

StartWindow::StartWindow(std::function<void()> openPanel, QWidget* parent)
    : QWidget(parent), openPanel_(std::move(openPanel)), background_(QString::fromLatin1(kBackgroundPicture))
{
    setObjectName(QStringLiteral("StartKVR"));
    setWindowTitle(QStringLiteral("KVR"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The restored place and size; the program shows the window maximized.
    setGeometry(px(120), px(900), px(15240), px(10995));

    const QPixmap sea(QString::fromLatin1(kSeaPicture));
    const QPixmap pressedFace(QString::fromLatin1(kPressedFacePicture));
    for (const Row& row : kLayout) {
        switch (row.kind) {
        case Kind::Label:
            break;
        case Kind::Picture: {
            // Each box shows the sea picture's top-left corner, cut to its size.
            auto* box = new QLabel(this);
            box->setObjectName(QString::fromLatin1(row.name));
            box->setGeometry(pixelRect(row));
            box->setFrameShape(QFrame::NoFrame);
            box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            box->setCursor(Qt::ArrowCursor);
            if (!sea.isNull())
                box->setPixmap(sea.copy(0, 0, px(row.width), px(row.height)));
            box->raise();
            break;
        }
        case Kind::Button: {
            auto* button = new StartButton(row, row.seaFace ? sea : QPixmap(), row.seaFace ? pressedFace : QPixmap(), this);
            if (qstrcmp(row.name, "OpenKVR01") == 0)
                connect(button, &QAbstractButton::clicked, this, &StartWindow::openKVR01Click);
            else if (qstrcmp(row.name, "ExitButton") == 0)
                connect(button, &QAbstractButton::clicked, this, &StartWindow::exitButtonClick);
            button->raise();
            break;
        }
        }
    }

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &StartWindow::timer1Tick);
    timer1_->start();
}

StartWindow::~StartWindow() = default;

void StartWindow::timer1Tick()
{
    Label19Hidden = !Label19Hidden;
    const bool visible = !Label19Hidden;
    if (visible != label19Visible_) {
        label19Visible_ = visible;
        update();
    }
}

void StartWindow::showAgain()
{
    showMaximized();
    raise();
    activateWindow();
}

std::optional<StartWindow::PaintedLabel> StartWindow::paintedLabel(const QString& name) const
{
    for (const Row& row : kLayout) {
        if (row.kind == Kind::Label && name == QLatin1String(row.name))
            return PaintedLabel{QString::fromLatin1(row.text), pixelRect(row)};
    }
    return std::nullopt;
}

void StartWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    if (!background_.isNull())
        p.drawPixmap(0, 0, background_);

    for (const Row& row : kLayout) {
        if (row.kind != Kind::Label)
            continue;
        if (!label19Visible_ && qstrcmp(row.name, kBlinkingLabel) == 0)
            continue;
        p.setPen(toQColor(row.colour));
        p.setFont(rowFont(row));
        const int flags = Qt::AlignLeft | Qt::AlignTop
                          | (row.wraps ? Qt::TextWordWrap : (Qt::TextSingleLine | Qt::TextDontClip));
        p.drawText(pixelRect(row), flags, QString::fromLatin1(row.text));
    }
}

void StartWindow::closeEvent(QCloseEvent* event)
{
    // Closing the start window from its title bar ends the program.
    QCoreApplication::exit(0);
    event->accept();
}

void StartWindow::openKVR01Click()
{
    if (openPanel_)
        openPanel_();
}

void StartWindow::exitButtonClick()
{
    QCoreApplication::exit(0);
}

} // namespace kvr
