#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The entries of the sound module beside the program (kyt_sound.so), which
// holds everything that touches the sound server.

// How many outputs or inputs the machine offers.
using TSoundDeviceCount = int (*)();
// The names of the machine's outputs, in device-number order.
using TSoundOutputNames = void (*)(QStringList &vNames);
// The name of the output or input the sound server gives a sound that names
// none (the desktop's choice of the moment); empty when there is none.
using TSoundDefaultName = void (*)(QString &sName);
// A sound on output nDevice (any number outside the outputs means the default
// output) at nVolume percent, as a child of owner; null when the machine has no
// output. Once played, onEnd runs on owner's thread when the sound has ended or
// failed, possibly more than once.
using TMakeSound = QObject *(*)(QObject *owner, int nDevice, int nVolume, const std::function<void()> &onEnd);
using TPlaySound = void (*)(QObject *sound, const QString &sFileName);
using TSetSoundVolume = void (*)(QObject *sound, int nVolume);
// Silences the sound and frees it once its own signals have returned; its
// onEnd no longer runs.
using TDiscardSound = void (*)(QObject *sound);
