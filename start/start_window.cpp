#include "start/start_window.h"

#include "assets/manifest.h"
#include "platform/command_button.h"
#include "platform/fonts.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <future>
#include <utility>

namespace kvr {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) { return twips / kTwipsPerPixel; }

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
constexpr Font kButtonFont{nullptr, 9.75, true, false};

// One line of the list of the program's audience: white, in the default font,
// 195 twips high at the list's left edge.
constexpr Row audienceLine(const char* name, int top, int width, const char* text)
{
    return {.name = name, .kind = Kind::Label, .left = 11400, .top = top, .width = width, .height = 195,
            .text = text, .colour = kWhite};
}

const char* const kBlinkingLabel = "Label19";

// Back to front: labels are painted by the window in this order, picture boxes
// and buttons are child widgets in front of them.
const Row kLayout[] = {
    {.name = "Label1", .kind = Kind::Label, .left = 3240, .top = 360, .width = 9375, .height = 735,
     .text = "Fire Alarm System's Training Software", .colour = kLavender,
     .font = {"Tempus Sans ITC", 27.75, true, false}},
    {.name = "Picture2", .kind = Kind::Picture, .left = 2400, .top = 240, .width = 735, .height = 735},
    {.name = "Label2", .kind = Kind::Label, .left = 5640, .top = 2280, .width = 8850, .height = 360,
     .text = "This simulated  fire alarm system is beneficial for the followings:", .colour = kNavy,
     .font = {"Bradley Hand ITC", 14.25, true, true}},
    {.name = "Picture6", .kind = Kind::Picture, .left = 5160, .top = 2160, .width = 495, .height = 495},
    {.name = "Picture5", .kind = Kind::Picture, .left = 9960, .top = 3000, .width = 1335, .height = 1335},
    audienceLine("Label13", 3000, 1920, "-  New fire alarm engineers."),
    audienceLine("Label14", 3240, 2025, "-  Alarm company admin staff"),
    audienceLine("Label15", 3480, 990, "-  Fire officers."),
    audienceLine("Label16", 3720, 945, "-  Fire fighters"),
    audienceLine("Label17", 3960, 3180, "-  On site responsible persons or (care takers)"),
    audienceLine("Label18", 4200, 3315, "-  Whole sellers of fire alarm system's stuff... etc"),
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
};

QRect pixelRect(const Row& row)
{
    return QRect(px(row.left), px(row.top), px(row.width), px(row.height));
}

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QFont rowFont(const Row& row)
{
    return panelFont(row.font.family, row.font.points, row.font.bold, row.font.italic);
}

int labelFlags(const Row& row)
{
    return Qt::AlignLeft | Qt::AlignTop | (row.wraps ? Qt::TextWordWrap : (Qt::TextSingleLine | Qt::TextDontClip));
}

// The face of a button: its inside, within the bevel.
QSize faceSize(const Row& row)
{
    return pixelRect(row).adjusted(2, 2, -2, -2).size();
}

// Decodes a stored picture as `reader` is set up, on a worker thread.
std::future<QImage> decodeLater(const char* path, std::function<void(QImageReader&)> setUp = {})
{
    return std::async(std::launch::async, [path, setUp = std::move(setUp)] {
        QImageReader reader(QString::fromLatin1(path));
        if (setUp)
            setUp(reader);
        return reader.read();
    });
}

// The part of a picture that covers `size` when scaled to fill it, keeping
// its proportions (its middle), decoded at that size.
std::future<QImage> coverFaceLater(const char* path, QSize size)
{
    return decodeLater(path, [size](QImageReader& reader) {
        const QSize whole = reader.size();
        if (!whole.isValid() || size.isEmpty())
            return;
        const QSize scaled = whole.scaled(size, Qt::KeepAspectRatioByExpanding);
        reader.setScaledSize(scaled);
        reader.setScaledClipRect(QRect(QPoint((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2), size));
    });
}

const Row& rowNamed(const char* name)
{
    for (const Row& row : kLayout)
        if (qstrcmp(row.name, name) == 0)
            return row;
    qFatal("no row %s", name);
}

// Where a label may paint: its box and its text as laid out (a label draws
// past its box), with room for glyphs that reach past their advance.
QRect labelExtent(const Row& row)
{
    const QFontMetrics fm(rowFont(row));
    const QRect r = pixelRect(row);
    const int margin = fm.height() / 2 + 2;
    return (r | fm.boundingRect(r, labelFlags(row), QString::fromLatin1(row.text))).adjusted(-margin, -margin, margin, margin);
}

void paintLabel(QPainter& p, const Row& row)
{
    p.setPen(toQColor(row.colour));
    p.setFont(rowFont(row));
    p.drawText(pixelRect(row), labelFlags(row), QString::fromLatin1(row.text));
}

} // namespace

// What the window paints behind its widgets: the background picture from the
// corner, the face colour where it does not reach, and the labels.
struct StartBackdrop {
    // From the window's corner: the picture and every label but the blinking
    // one. Outside it the window shows the face colour alone.
    QImage still;
    // The blinking label's place, and that part of `still` with it.
    QRect blinkRect;
    QImage blinkShown;
};

// The window's pictures, and its backdrop with the labels drawn in. They are
// made on worker threads while the window is made and shown, the fonts
// loaded and the text drawn there too; whatever draws one first waits for it.
class StartPictures {
public:
    explicit StartPictures(QColor face)
        : backdrop_(backdropLater(face)),
          seaCorner_(decodeLater(asset::Sea, [](QImageReader& reader) { reader.setClipRect(QRect(QPoint(0, 0), largestBox())); })),
          face_(coverFaceLater(asset::Sea, faceSize(rowNamed("OpenKVR01")))),
          pressedFace_(coverFaceLater(asset::PressedFace, faceSize(rowNamed("OpenKVR01"))))
    {
    }

    // Everything made and ready to draw.
    void wait()
    {
        backdrop();
        seaCorner();
        face(false);
        face(true);
    }

    const StartBackdrop& backdrop()
    {
        if (backdrop_.valid())
            backdropReady_ = backdrop_.get();
        return backdropReady_;
    }
    // The sea picture's top-left corner, as large as the largest box.
    const QPixmap& seaCorner() { return seaCorner_.get(); }
    const QPixmap& face(bool pressed) { return pressed ? pressedFace_.get() : face_.get(); }

private:
    static QSize largestBox()
    {
        QSize size;
        for (const Row& row : kLayout)
            if (row.kind == Kind::Picture)
                size = size.expandedTo(pixelRect(row).size());
        return size;
    }

    static std::future<StartBackdrop> backdropLater(QColor face)
    {
        // The picture decodes on one thread while the fonts load on another.
        return std::async(std::launch::async, [face, picture = decodeLater(asset::StartBackground)]() mutable {
            StartBackdrop b;
            QRect covered;
            for (const Row& row : kLayout) {
                if (row.kind != Kind::Label)
                    continue;
                const QRect extent = labelExtent(row);
                covered |= extent;
                if (qstrcmp(row.name, kBlinkingLabel) == 0)
                    b.blinkRect = extent;
            }
            const QImage background = picture.get();
            covered |= background.rect();
            covered &= QRect(0, 0, covered.right() + 1, covered.bottom() + 1); // from the window's corner
            b.still = QImage(covered.size(), QImage::Format_RGB32);
            b.still.fill(face);
            QPainter p(&b.still);
            p.drawImage(0, 0, background);
            for (const Row& row : kLayout)
                if (row.kind == Kind::Label && qstrcmp(row.name, kBlinkingLabel) != 0)
                    paintLabel(p, row);
            p.end();
            b.blinkRect &= b.still.rect();
            b.blinkShown = b.still.copy(b.blinkRect);
            QPainter blink(&b.blinkShown);
            blink.translate(-b.blinkRect.topLeft());
            paintLabel(blink, rowNamed(kBlinkingLabel));
            return b;
        });
    }

    template <class Picture>
    class Later {
    public:
        explicit Later(std::future<QImage> job) : job_(std::move(job)) {}
        const Picture& get()
        {
            if (job_.valid())
                picture_ = Picture::fromImage(job_.get());
            return picture_;
        }

    private:
        std::future<QImage> job_;
        Picture picture_;
    };

    std::future<StartBackdrop> backdrop_;
    StartBackdrop backdropReady_;
    Later<QPixmap> seaCorner_;
    Later<QPixmap> face_;
    Later<QPixmap> pressedFace_;
};

namespace {

// A picture box: the sea picture's top-left corner, cut to its size.
class SeaCorner : public QWidget {
public:
    SeaCorner(const Row& row, StartPictures& pictures, QWidget* parent)
        : QWidget(parent), pictures_(pictures)
    {
        setObjectName(QString::fromLatin1(row.name));
        setGeometry(pixelRect(row));
        setCursor(Qt::ArrowCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(QPoint(0, 0), pictures_.seaCorner(), rect());
    }

private:
    StartPictures& pictures_;
};

// A command button with a coloured face, and optionally a picture face that
// changes while the mouse button holds it down.
class StartButton : public QAbstractButton {
public:
    StartButton(const Row& row, StartPictures* faces, QWidget* parent)
        : QAbstractButton(parent), back_(toQColor(row.colour)), faces_(faces)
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
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paintCommandButton(p, *this, back_, faces_ ? &faces_->face(isDown()) : nullptr);
    }

private:
    QColor back_;
    StartPictures* faces_; // nullptr: a plain face
};

} // namespace

StartWindow::StartWindow(std::function<void()> openPanel, QWidget* parent)
    : QWidget(parent), openPanel_(std::move(openPanel)),
      pictures_(std::make_unique<StartPictures>(palette().color(QPalette::Button)))
{
    setObjectName(QStringLiteral("StartKVR"));
    setWindowTitle(QStringLiteral("KVR"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The restored place and size; the program shows the window maximized.
    setGeometry(px(120), px(900), px(15240), px(10995));

    for (const Row& row : kLayout) {
        switch (row.kind) {
        case Kind::Label:
            break;
        case Kind::Picture:
            (new SeaCorner(row, *pictures_, this))->raise();
            break;
        case Kind::Button: {
            auto* button = new StartButton(row, row.seaFace ? pictures_.get() : nullptr, this);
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
    timer1_->setTimerType(Qt::PreciseTimer); // the blink's phase shows
    connect(timer1_, &QTimer::timeout, this, &StartWindow::timer1Tick);
    timer1_->start();
}

StartWindow::~StartWindow() = default;

void StartWindow::prepareFirstPaint()
{
    pictures_->wait();
    // The buttons draw their captions themselves.
    for (const Row& row : kLayout)
        if (row.kind == Kind::Button)
            (void)QFontMetrics(rowFont(row)).horizontalAdvance(QString::fromLatin1(row.text));
}

void StartWindow::setAfterFirstPaint(std::function<void()> afterFirstPaint)
{
    afterFirstPaint_ = std::move(afterFirstPaint);
}

void StartWindow::timer1Tick()
{
    Label19Hidden = !Label19Hidden;
    const bool visible = !Label19Hidden;
    if (visible != label19Visible_) {
        label19Visible_ = visible;
        update(pictures_->backdrop().blinkRect);
    }
}

void StartWindow::showAgain()
{
    showMaximized();
    raise();
    activateWindow();
}

QStringList StartWindow::paintedLabelNames() const
{
    QStringList names;
    for (const Row& row : kLayout)
        if (row.kind == Kind::Label)
            names << QString::fromLatin1(row.name);
    return names;
}

std::optional<StartWindow::PaintedLabel> StartWindow::paintedLabel(const QString& name) const
{
    for (const Row& row : kLayout) {
        if (row.kind == Kind::Label && name == QLatin1String(row.name))
            return PaintedLabel{QString::fromLatin1(row.text), pixelRect(row)};
    }
    return std::nullopt;
}

void StartWindow::paintEvent(QPaintEvent* event)
{
    const StartBackdrop& b = pictures_->backdrop();
    QPainter p(this);
    p.setClipRegion(event->region() - QRegion(b.still.rect()));
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.setClipping(false);
    p.drawImage(0, 0, b.still);
    if (label19Visible_)
        p.drawImage(b.blinkRect.topLeft(), b.blinkShown);

    if (!paintedOnce_) {
        paintedOnce_ = true;
        if (afterFirstPaint_)
            QTimer::singleShot(0, this, [this] { afterFirstPaint_(); });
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
