#include "platform/qt_sound.h"

#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>

#include <cstdio>

namespace kvr {

namespace {
const QUrl kDefaultSound(QStringLiteral("qrc:/stored/default_sound.wav"));
const QUrl kLampTestBleep(QStringLiteral("qrc:/stored/ole3_lamp_test_bleep.wav"));
} // namespace

void warnIfSilent()
{
    static bool warned = false;
    if (warned)
        return;
    if (QMediaDevices::audioOutputs().isEmpty()) {
        warned = true;
        std::fprintf(stderr, "kvr01: no audio output device was found; the panel runs without sound.\n");
    }
}

QtSoundChannel::QtSoundChannel(QString assetFolder)
    : folder_(std::move(assetFolder))
{
    for (QSoundEffect* e : {&alarm_, &bleep_}) {
        e->setLoopCount(QSoundEffect::Infinite);
        e->setVolume(1.0);
    }
}

void QtSoundChannel::start(QSoundEffect& effect, const QString& fileName, QSoundEffect& other)
{
    warnIfSilent();
    other.stop();
    const QString path = QDir(folder_).filePath(fileName);
    const QUrl source = QFileInfo(path).isFile() ? QUrl::fromLocalFile(path) : kDefaultSound;
    if (effect.source() != source)
        effect.setSource(source);
    effect.stop();
    effect.play();
}

void QtSoundChannel::startAlarm()
{
    start(alarm_, QStringLiteral("Alarm2.wav"), bleep_);
}

void QtSoundChannel::startFaultBleep()
{
    start(bleep_, QStringLiteral("EOLBleeping.wav"), alarm_);
}

void QtSoundChannel::stop()
{
    alarm_.stop();
    bleep_.stop();
}

QtBleep::QtBleep()
{
    effect_.setSource(kLampTestBleep);
    effect_.setLoopCount(1);
}

void QtBleep::play()
{
    warnIfSilent();
    effect_.stop();
    effect_.play();
}

void QtBleep::release()
{
    effect_.stop();
}

} // namespace kvr
