/*
 * Finds the sound module's functions by name and keeps them in one table of pointers for the audio
 * code. The first call of Loaded() does the loading, and its result stays for the whole run, a
 * failure included. A failure log must therefore be set before that call, or the message goes to
 * qWarning.
 */
#include "platform/audio/SoundModule.h"

#include "platform/os/ProgramModule.h"

#include <QDebug>

namespace {

std::function<void(const QString &)> failureLog;

template <typename TEntry>
TEntry Entry(const QString &sPath, const char *sName, QString &sError)
{
    // The cast checks nothing: TEntry must match the function's real signature in the module.
    return reinterpret_cast<TEntry>(ProgramModule::Entry(sPath, sName, sError));
}

SoundModule::Entries Load()
{
    const QString sPath = ProgramModule::Path(KYT_SOUND_NAME, KYT_SOUND_BUILT);
    QString sError;
    SoundModule::Entries entries;
    entries.outputCount = Entry<TSoundDeviceCount>(sPath, "KytSoundOutputCount", sError);
    entries.inputCount = Entry<TSoundDeviceCount>(sPath, "KytSoundInputCount", sError);
    entries.outputNames = Entry<TSoundOutputNames>(sPath, "KytSoundOutputNames", sError);
    entries.defaultOutputName = Entry<TSoundDefaultName>(sPath, "KytSoundDefaultOutputName", sError);
    entries.defaultInputName = Entry<TSoundDefaultName>(sPath, "KytSoundDefaultInputName", sError);
    entries.make = Entry<TMakeSound>(sPath, "KytMakeSound", sError);
    entries.play = Entry<TPlaySound>(sPath, "KytPlaySound", sError);
    entries.setVolume = Entry<TSetSoundVolume>(sPath, "KytSetSoundVolume", sError);
    entries.discard = Entry<TDiscardSound>(sPath, "KytDiscardSound", sError);
    // All or nothing: one missing entry empties the whole table, so callers need to test only the
    // entry they use.
    if (entries.outputCount && entries.inputCount && entries.outputNames && entries.defaultOutputName &&
        entries.defaultInputName && entries.make && entries.play &&
        entries.setVolume && entries.discard)
        return entries;
    const QString sText = QStringLiteral("The sound module could not be loaded, no sound will play: ") + sError;
    if (failureLog)
        failureLog(sText);
    else
        qWarning().noquote() << sText;
    return {};
}

} // namespace

namespace SoundModule {

const Entries &Loaded()
{
    // Initialised once, even when several threads ask at the same time.
    static const Entries entries = Load();
    return entries;
}

void SetFailureLog(std::function<void(const QString &sText)> log)
{
    failureLog = std::move(log);
}

} // namespace SoundModule
