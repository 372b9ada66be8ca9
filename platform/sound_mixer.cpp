/*
 * Carries sound requests from other threads to the rendering thread and sums the playing voices
 * into its buffers. push queues a request under the lock; takeRequests empties the queue, and
 * carryOut sets the voice, getting converted samples from clipFor, which draws on the file cache
 * kept by decoded. render takes the requests first, so a buffer reflects what was queued before
 * it. The lock covers only the queue and the wake function, so render and takeRequests must run on
 * one thread.
 */
#include "platform/sound_mixer.h"

#include "platform/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace kvr {

void SoundMixer::start(Voice voice, Sound sound)
{
    push(Request{Request::Start, voice, std::move(sound)});
}

void SoundMixer::stop(Voice voice)
{
    push(Request{Request::Stop, voice, {}});
}

void SoundMixer::preload(Sound sound)
{
    push(Request{Request::Preload, Voice::Channel, std::move(sound)});
}

void SoundMixer::setWake(std::function<void()> wake)
{
    const std::lock_guard<std::mutex> hold(lock_);
    wake_ = std::move(wake);
}

void SoundMixer::push(Request request)
{
    // Copied under the lock but called after it is released: a wake function that makes a request
    // would otherwise lock the same mutex twice.
    std::function<void()> wake;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        requests_.push_back(std::move(request));
        wake = wake_;
    }
    if (wake)
        wake();
}

void SoundMixer::takeRequests(OutputFormat format)
{
    std::vector<Request> requests;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        requests.swap(requests_);
    }
    // Runs before the new requests, so that voices already sounding keep their place and a start
    // finds the preloaded sounds converted.
    if (!(format == format_)) {
        format_ = format;
        for (const Sound& sound : preloaded_)
            clipFor(sound, format);
        for (Playing& voice : voices_)
            follow(voice, format);
    }
    for (const Request& request : requests)
        carryOut(request, format);
}

void SoundMixer::carryOut(const Request& request, OutputFormat format)
{
    if (request.kind == Request::Preload) {
        preloaded_.push_back(request.sound);
        clipFor(request.sound, format);
        return;
    }
    Playing& voice = voices_[std::size_t(request.voice)];
    // Start and Stop both clear the voice, which sets frame back to 0; that is why the same sound
    // begins again.
    voice = Playing{};
    if (request.kind == Request::Start) {
        voice.on = true;
        voice.sound = request.sound;
        // The clip is null while there is no output format; the voice stays on, and follow fetches
        // its clip once a format arrives.
        voice.clip = clipFor(request.sound, format);
    }
}

// A voice that plays on when the output's format changes: its sound converted
// anew, at the same point in time.
void SoundMixer::follow(Playing& voice, OutputFormat format)
{
    if (!voice.on)
        return;
    const std::shared_ptr<const Pcm> before = voice.clip;
    voice.clip = clipFor(voice.sound, format);
    // Half a second in, frame 22050 at 44100 Hz becomes frame 24000 at 48000 Hz.
    if (before && voice.clip && before->rate > 0)
        voice.frame = std::size_t(double(voice.frame) * voice.clip->rate / before->rate);
    // A shorter replacement file can leave the position past the end: a loop wraps, a sound played
    // once is put at its end for render to switch off.
    if (voice.clip && voice.frame >= voice.clip->frames())
        voice.frame = voice.sound.loops ? voice.frame % voice.clip->frames() : voice.clip->frames();
}

std::shared_ptr<const Pcm> SoundMixer::clipFor(const Sound& sound, OutputFormat format)
{
    Decoded* file = decoded(sound.path);
    if (!file || !file->pcm) {
        reportOnce(sound.path, file ? file->why : QStringLiteral("the file does not exist"));
        file = sound.standIn.isEmpty() ? nullptr : decoded(sound.standIn);
        if (!file || !file->pcm)
            return nullptr;
    }
    // Until there is an output its format is not known: decoded, not converted.
    if (format.rate <= 0 || format.channels <= 0)
        return nullptr;
    std::shared_ptr<const Pcm>& clip = file->converted[{format.rate, format.channels, sound.loops}];
    if (!clip)
        clip = std::make_shared<const Pcm>(convertPcm(*file->pcm, format.rate, format.channels, sound.loops));
    return clip;
}

// The file at `path` decoded, read again when it has changed; nullptr when
// there is no such file.
SoundMixer::Decoded* SoundMixer::decoded(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        files_.remove(path);
        return nullptr;
    }
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    const auto known = files_.find(path);
    // Failed files match here too, so a broken one is not read again until its size or time
    // changes.
    if (known != files_.end() && known->size == size && known->modified == modified)
        return &*known;

    Decoded d;
    d.size = size;
    d.modified = modified;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        d.why = f.errorString();
    } else if (std::optional<Pcm> pcm = decodeWave(f.readAll(), &d.why)) {
        d.pcm = std::make_shared<const Pcm>(std::move(*pcm));
    }
    return &*files_.insert(path, std::move(d));
}

void SoundMixer::reportOnce(const QString& path, const QString& why)
{
    if (reported_.contains(path))
        return;
    reported_.insert(path);
    qCWarning(kvrLog).noquote() << QStringLiteral("The sound \"%1\" could not be played (%2); the panel's own "
                                                  "default sound plays in its place.")
                                       .arg(QDir::toNativeSeparators(path), why);
}

void SoundMixer::render(std::int16_t* out, std::size_t frames, OutputFormat format)
{
    takeRequests(format);
    const std::size_t channels = std::size_t(std::max(format.channels, 0));
    // Sums are 32 bits wide so that two full voices, 32767 + 32767 = 65534, fit until the clamp
    // below brings them to 32767.
    sum_.assign(frames * channels, 0);
    for (Playing& voice : voices_) {
        if (!voice.on || !voice.clip || voice.clip->channels != format.channels)
            continue;
        const Pcm& clip = *voice.clip;
        const std::size_t length = clip.frames();
        for (std::size_t done = 0; done < frames;) {
            if (voice.frame >= length) {
                if (!voice.sound.loops) {
                    voice.on = false; // played once, to its end
                    break;
                }
                voice.frame = 0; // the end runs straight into the start
            }
            // With 256 frames wanted at frame 900 of a 1000-frame loop, the first pass adds 100
            // and the second 156 from the start.
            const std::size_t n = std::min(frames - done, length - voice.frame);
            const std::int16_t* from = &clip.samples[voice.frame * channels];
            std::int32_t* to = &sum_[done * channels];
            for (std::size_t i = 0; i < n * channels; ++i)
                to[i] += from[i];
            voice.frame += n;
            done += n;
        }
    }
    for (std::size_t i = 0; i < frames * channels; ++i)
        out[i] = std::int16_t(std::clamp<std::int32_t>(sum_[i], -32768, 32767));
}

} // namespace kvr
