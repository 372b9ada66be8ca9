// Every picture of the program, each drawn at its final pixel size.
#pragma once

#include <QImage>

namespace assetgen {

enum class CallPointLook { Intact, GlassBroken, GlassRemoved, TestKeyIn };
enum class KeyPosition { Off, On };
enum class BeaconLight { Unlit, Lit };

// Panel devices (devices.cpp and detectors.cpp), colour, on the white window.
QImage callPoint(CallPointLook look);           // 58 x 56
QImage spareGlass();                            // 50 x 25
QImage fireBell();                              // 70 x 71
QImage beacon(BeaconLight light);               // 73 x 50
QImage smokeDetector();                         // 71 x 64
QImage detectorBase();                          // 71 x 64, head removed
QImage heatDetector();                          // 68 x 59
QImage spareHeatHead();                         // 65 x 57
QImage endOfLineUnit();                         // 57 x 30
QImage endOfLineMissing();                      // 57 x 30
QImage testKey();                               // 15 x 64
QImage sprayCan();                              // 35 x 84
QImage heatTester();                            // 90 x 111
QImage logo();                                  // 82 x 56
QImage keySwitch(KeyPosition position);         // 41 x 41

// Icons (icons.cpp).
QImage windowIcon(int size);                    // 32 or 16, sixteen colours
QImage loudspeaker();                           // 32 x 32, transparent

// The start window (scenery.cpp).
QImage startBackground();                       // 1100 x 825
QImage pressedFace();                           // 960 x 720
QImage seaPicture();                            // 960 x 720

} // namespace assetgen
