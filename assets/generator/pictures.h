// Every picture of the program, each drawn at the pixel size that
// assets/manifest.txt gives it (the generator checks).
#pragma once

#include <QImage>

namespace assetgen {

enum class CallPointLook { Intact, GlassBroken, GlassRemoved, TestKeyIn };
enum class KeyPosition { Off, On };
enum class BeaconLight { Unlit, Lit };

// Panel devices (devices.cpp and detectors.cpp), colour, on the white window.
QImage callPoint(CallPointLook look);
QImage spareGlass();
QImage fireBell();
QImage beacon(BeaconLight light);
QImage smokeDetector();
QImage detectorBase();                          // head removed
QImage heatDetector();
QImage spareHeatHead();
QImage endOfLineUnit();
QImage endOfLineMissing();
QImage testKey();
QImage sprayCan();
QImage heatTester();
QImage logo();
QImage keySwitch(KeyPosition position);

// Icons (icons.cpp).
QImage windowIcon(int size);                    // size 32 or 16, sixteen colours
QImage loudspeaker();                           // transparent

// The start window (scenery.cpp).
QImage startBackground();
QImage pressedFace();
QImage seaPicture();

} // namespace assetgen
