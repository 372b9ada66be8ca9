#pragma once

// Recording doubles of the platform layers, and a panel wired to them.

#include "panel/state/panel.h"
#include "platform/clock.h"
#include "platform/pictures.h"
#include "platform/reminders.h"
#include "platform/sound.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

namespace kvr {
// How QtTest prints a colour that differs.
inline char* toString(const Rgb& c)
{
    return qstrdup(QByteArray::number(c.r) + ", " + QByteArray::number(c.g) + ", " + QByteArray::number(c.b));
}
} // namespace kvr

namespace kvr::test {

// Every request in the order it came: "alarm", "bleep", "stop".
struct RecordingSound final : SoundChannel {
    QStringList requests;
    void startAlarm() override { requests << QStringLiteral("alarm"); }
    void startFaultBleep() override { requests << QStringLiteral("bleep"); }
    void stop() override { requests << QStringLiteral("stop"); }
    // What the channel plays now: "" (silent), "alarm" or "bleep".
    QString playing() const
    {
        for (qsizetype i = requests.size() - 1; i >= 0; --i)
            return requests[i] == QLatin1String("stop") ? QString() : requests[i];
        return {};
    }
};

struct RecordingBleep final : Bleep {
    QStringList requests; // "play", "release"
    void play() override { requests << QStringLiteral("play"); }
    void release() override { requests << QStringLiteral("release"); }
};

struct RecordingReminders final : Reminders {
    QStringList shown;
    std::function<void()> onShow;
    void show(const QString& text) override
    {
        shown << text;
        if (onShow)
            onShow();
    }
};

// Pictures by file name: a plain image of `size` (or of a size given per
// file), or nothing for a file named in `missing`. Records every load.
// With `keepsDecoded`, every load of a file gives the very same image, one
// picture shared by every box that shows it, as the asset folder does.
struct FakePictures final : AssetPictures {
    QStringList loads;
    QSet<QString> missing;
    QHash<QString, QSize> sizes;
    QSize size{10, 10};
    bool keepsDecoded = false;
    QHash<QString, QImage> decoded;
    std::optional<QImage> load(const QString& fileName) override
    {
        loads << fileName;
        if (missing.contains(fileName))
            return std::nullopt;
        if (const auto kept = decoded.constFind(fileName); kept != decoded.cend())
            return *kept;
        QImage image(sizes.value(fileName, size), QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        image.setText(QStringLiteral("file"), fileName);
        if (keepsDecoded)
            decoded.insert(fileName, image);
        return image;
    }
};

struct FakeClock final : Clock {
    int now = 12 * 3600;
    int secondsOfDay() const override { return now; }
};

struct PanelFixture {
    // The program's own reminders or asset pictures, where a test runs the
    // panel on them in place of the recording doubles.
    struct Own {
        Reminders* reminders = nullptr;
        AssetPictures* pictures = nullptr;
    };

    RecordingSound sound;
    RecordingBleep bleep;
    RecordingReminders reminders;
    FakePictures pictures;
    FakeClock clock;
    Panel panel;

    explicit PanelFixture(bool load = true) : PanelFixture(Own{}, load) {}
    explicit PanelFixture(Own own, bool load = true)
        : panel{Panel::Services{sound, bleep, own.reminders ? *own.reminders : reminders,
                                own.pictures ? *own.pictures : pictures, clock}}
    {
        if (load)
            panel.load();
    }
};

// A just-opened panel with the enable key turned ON.
struct KeyOnFixture : PanelFixture {
    KeyOnFixture() { panel.flags.EnableKeyOn = true; }
};

} // namespace kvr::test
