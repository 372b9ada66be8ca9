// kvr_assetgen STORED_DIR ASSET_DIR
//
// Draws every picture and synthesizes every sound of the program. STORED_DIR
// receives the files compiled into the program (the panel's and the start
// window's starting pictures, the icons and the three stored sounds, plus the
// default sound); ASSET_DIR receives the pictures and sounds that the program
// reads at run time by file name. The output is the same on every run.
#include "pictures.h"
#include "sounds.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>
#include <functional>

namespace {

using namespace assetgen;

// Selects the pixel format and the encoder in writePicture; a new value needs a case there, or its
// pictures count as failed.
enum class Kind { ColourJpeg, GreyJpeg, Png };

// One output file: its name within the target directory and the function that draws it. Nothing is
// drawn until writePicture calls that function, so building the tables costs little.
struct Picture {
    const char* name;
    Kind kind;
    // Holds plain functions as well as the lambdas that fix an argument, such as the position of
    // the key switch.
    std::function<QImage()> draw;
};

struct Audio {
    const char* name;
    std::function<Sound()> make;
};

// Draws, converts and saves one picture. A failure is reported with its path and returned, so the
// caller can carry on with the next one.
bool writePicture(const QDir& dir, const Picture& picture)
{
    const QString path = dir.filePath(QString::fromLatin1(picture.name));
    QImage image = picture.draw();
    bool ok = false;
    switch (picture.kind) {
    case Kind::ColourJpeg:
        // JPEG has no alpha channel, so the image is brought to an opaque format first. 92 is the
        // quality on Qt's scale of 0 to 100.
        ok = image.convertToFormat(QImage::Format_RGB32).save(path, "JPG", 92);
        break;
    case Kind::GreyJpeg:
        // One grey channel is stored instead of three colour channels.
        ok = image.convertToFormat(QImage::Format_Grayscale8).save(path, "JPG", 92);
        break;
    case Kind::Png:
        // No conversion here: the icons keep their colour table with its transparent entry, and
        // the loudspeaker keeps its alpha.
        ok = image.save(path, "PNG");
        break;
    }
    if (!ok)
        std::fprintf(stderr, "kvr_assetgen: cannot write %s\n", qPrintable(path));
    return ok;
}

bool writeSound(const QDir& dir, const Audio& audio)
{
    const QString path = dir.filePath(QString::fromLatin1(audio.name));
    QFile file(path);
    // The whole file is built in memory first, so its size is known for the check below.
    const QByteArray bytes = wavFile(audio.make());
    // The open must come first, as the write relies on it. A short write and the -1 of a failed
    // one both differ from the size, so either counts as a failure. The file closes when it goes
    // out of scope.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "kvr_assetgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool makeDir(const QString& path, QDir& dir)
{
    dir = QDir(path);
    // The path "." stands for the directory itself. Missing parents are created too, and a
    // directory that already exists counts as success, so the generator can run again over its
    // earlier output.
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "kvr_assetgen: cannot create %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

// Returns 0 when every file was written, 1 when a directory or file failed, and 2 for a wrong
// command line.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kvr_assetgen STORED_DIR ASSET_DIR\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QDir stored;
    QDir assets;
    // Both directories must exist before anything is drawn; if the first fails, the second is not
    // tried.
    if (!makeDir(QString::fromLocal8Bit(argv[1]), stored) || !makeDir(QString::fromLocal8Bit(argv[2]), assets))
        return 1;

    const Picture storedPictures[] = {
        {"heat_tester.jpg", Kind::ColourJpeg, heatTester},
        {"spray_can.jpg", Kind::ColourJpeg, sprayCan},
        {"logo.jpg", Kind::ColourJpeg, logo},
        {"beacon_unlit.jpg", Kind::ColourJpeg, [] { return beacon(BeaconLight::Unlit); }},
        {"heat_detector.jpg", Kind::ColourJpeg, heatDetector},
        {"call_point.jpg", Kind::ColourJpeg, [] { return callPoint(CallPointLook::Intact); }},
        {"test_key.jpg", Kind::ColourJpeg, testKey},
        {"key_switch_off.jpg", Kind::GreyJpeg, [] { return keySwitch(KeyPosition::Off); }},
        {"eol_unit.jpg", Kind::ColourJpeg, endOfLineUnit},
        {"glass.jpg", Kind::GreyJpeg, spareGlass},
        {"smoke_detector.jpg", Kind::ColourJpeg, smokeDetector},
        {"fire_bell.jpg", Kind::ColourJpeg, fireBell},
        {"spare_heat_head.jpg", Kind::ColourJpeg, spareHeatHead},
        {"window_icon_32.png", Kind::Png, [] { return windowIcon(32); }},
        {"window_icon_16.png", Kind::Png, [] { return windowIcon(16); }},
        {"loudspeaker.png", Kind::Png, loudspeaker},
        {"start_background.jpg", Kind::ColourJpeg, startBackground},
        {"sea.jpg", Kind::ColourJpeg, seaPicture},
        {"pressed_face.jpg", Kind::ColourJpeg, pressedFace},
    };
    const Audio storedSounds[] = {
        {"ole1_ring.wav", shortRing},
        {"ole2_bleeping.wav", longBleeping},
        {"ole3_lamp_test_bleep.wav", lampTestBleep},
        {"default_sound.wav", defaultDing},
    };
    // Several entries share a drawing function with the stored table under another file name:
    // smokeDetector makes both smoke_detector.jpg and SD2.jpg. It runs once for each entry.
    const Picture assetPictures[] = {
        {"EnableControlOFF.jpg", Kind::GreyJpeg, [] { return keySwitch(KeyPosition::Off); }},
        {"EnableControlON.jpg", Kind::GreyJpeg, [] { return keySwitch(KeyPosition::On); }},
        {"Beacon1.jpg", Kind::ColourJpeg, [] { return beacon(BeaconLight::Unlit); }},
        {"Beacon3.jpg", Kind::ColourJpeg, [] { return beacon(BeaconLight::Lit); }},
        {"Base652.jpg", Kind::ColourJpeg, detectorBase},
        {"SD2.jpg", Kind::ColourJpeg, smokeDetector},
        {"HD3.jpg", Kind::ColourJpeg, heatDetector},
        {"MCP1.jpg", Kind::ColourJpeg, [] { return callPoint(CallPointLook::Intact); }},
        {"BMCP1.jpg", Kind::ColourJpeg, [] { return callPoint(CallPointLook::GlassBroken); }},
        {"MCP2.jpg", Kind::ColourJpeg, [] { return callPoint(CallPointLook::GlassRemoved); }},
        {"TCP1.jpg", Kind::ColourJpeg, [] { return callPoint(CallPointLook::TestKeyIn); }},
        {"EOLmiss.jpg", Kind::ColourJpeg, endOfLineMissing},
        {"EOL4.jpg", Kind::ColourJpeg, endOfLineUnit},
    };
    const Audio assetSounds[] = {
        {"Alarm2.wav", alarmRing},
        {"EOLBleeping.wav", faultBleep},
    };

    // Remembers whether everything so far has succeeded; one failure keeps it false to the end.
    bool ok = true;
    for (const Picture& p : storedPictures)
        ok = writePicture(stored, p) && ok;
    for (const Audio& a : storedSounds)
        ok = writeSound(stored, a) && ok;
    for (const Picture& p : assetPictures)
        ok = writePicture(assets, p) && ok;
    for (const Audio& a : assetSounds)
        ok = writeSound(assets, a) && ok;
    return ok ? 0 : 1;
}
