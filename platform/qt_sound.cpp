#include "platform/qt_sound.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>

#include <cstdio>

namespace kvr {

const QUrl kDefaultSoundUrl(QStringLiteral("qrc:/stored/default_sound.wav"));
const QUrl kLampTestBleepUrl(QStringLiteral("qrc:/stored/ole3_lamp_test_bleep.wav"));

SilenceNotice::SilenceNotice(OutputCheck hasAudioOutput, Writer write)
    : hasAudioOutput_(std::move(hasAudioOutput)), write_(std::move(write))
{
}

SilenceNotice& SilenceNotice::program()
{
    static SilenceNotice notice([] { return !QMediaDevices::audioOutputs().isEmpty(); },
                                [](const char* line) { std::fprintf(stderr, "%s\n", line); });
    return notice;
}

void SilenceNotice::beforeSound()
{
    if (said_ || hasAudioOutput_())
        return;
    said_ = true;
    write_("kvr01: no audio output device was found; the panel runs without sound.");
}

void QtSoundChannel::reportOnStandardError(const QString& message)
{
    std::fprintf(stderr, "kvr01: %s\n", qPrintable(message));
}

void QtSoundChannel::reportOnce(const QString& path, const char* why)
{
    if (reported_.contains(path) || !report_)
        return;
    reported_.insert(path);
    report_(QStringLiteral("The sound \"%1\" could not be played (%2); the panel's own default sound plays "
                           "in its place.")
                .arg(QDir::toNativeSeparators(path), QString::fromLatin1(why)));
}

QtSoundChannel::QtSoundChannel(QString assetFolder, SilenceNotice& notice, Reporter report)
    : folder_(std::move(assetFolder)), notice_(notice), report_(std::move(report))
{
    const std::pair<QSoundEffect*, QString> effects[] = {{&alarm_, QStringLiteral("Alarm2.wav")},
                                                         {&bleep_, QStringLiteral("EOLBleeping.wav")}};
    for (const auto& [effect, fileName] : effects) {
        effect->setLoopCount(QSoundEffect::Infinite);
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [this, effect = effect] {
            if (effect->status() != QSoundEffect::Error)
                return;
            // Replaced after the effect has finished reporting its error.
            QMetaObject::invokeMethod(effect, [this, effect] { fallBackIfUnplayable(*effect); }, Qt::QueuedConnection);
        });
        // Loaded now, so that the first alarm sounds at once.
        effect->setSource(sourceFor(fileName));
    }
}

namespace {
// Whether a file begins as a RIFF WAVE sound does. Qt finds out about other
// files only when it has tried to read them, and about some (an empty file)
// never.
bool looksLikeWave(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    return file.size() > 44 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}
} // namespace

QUrl QtSoundChannel::sourceFor(const QString& fileName) const
{
    const QString path = QDir(folder_).filePath(fileName);
    const QUrl file = QUrl::fromLocalFile(path);
    if (!QFileInfo(path).isFile() || unplayable_.contains(file) || !looksLikeWave(path))
        return kDefaultSoundUrl;
    return file;
}

void QtSoundChannel::fallBackIfUnplayable(QSoundEffect& effect)
{
    if (effect.status() == QSoundEffect::Ready || effect.source() == kDefaultSoundUrl)
        return;
    unplayable_.insert(effect.source());
    reportOnce(effect.source().toLocalFile(), "it is not a sound this program can play");
    effect.setSource(kDefaultSoundUrl);
    if (wanted_ == &effect)
        effect.play();
}

void QtSoundChannel::start(QSoundEffect& effect, const QString& fileName)
{
    notice_.beforeSound();
    QSoundEffect& other = &effect == &alarm_ ? bleep_ : alarm_;
    other.stop();
    wanted_ = &effect;
    const QString path = QDir(folder_).filePath(fileName);
    if (!QFileInfo(path).isFile())
        reportOnce(path, "the file does not exist");
    else if (!looksLikeWave(path))
        reportOnce(path, "it is not a sound this program can play");
    effect.setSource(sourceFor(fileName)); // does nothing when it is the same
    // A sound started again begins from its start.
    effect.stop();
    effect.play();
}

void QtSoundChannel::startAlarm()
{
    start(alarm_, QStringLiteral("Alarm2.wav"));
}

void QtSoundChannel::startFaultBleep()
{
    start(bleep_, QStringLiteral("EOLBleeping.wav"));
}

void QtSoundChannel::stop()
{
    wanted_ = nullptr;
    alarm_.stop();
    bleep_.stop();
}

QtBleep::QtBleep(SilenceNotice& notice)
    : notice_(notice)
{
    effect_.setSource(kLampTestBleepUrl);
    effect_.setLoopCount(1);
}

void QtBleep::play()
{
    notice_.beforeSound();
    effect_.stop();
    effect_.play();
}

void QtBleep::release()
{
    effect_.stop();
}

} // namespace kvr
