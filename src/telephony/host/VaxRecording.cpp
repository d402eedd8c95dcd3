// Recording of the call on line 0 to a WAV file in the agent's Recordings folder.

#include "telephony/host/Vax.h"

#include "core/records/Variables.h"
#include "telephony/host/VaxGuard.h"
#include "telephony/calls/ValidateTelephony.h"
#include "platform/os/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// No telephone number is longer; a longer one would make a file name the
// file system refuses, and the call would go unrecorded.
constexpr qsizetype nLongestNumber = 64;

// The other party's number comes from the network: only what a number can
// hold reaches the file name, so it cannot name another folder.
QString DialCharacters(const QString &sNumber)
{
    QString sKept;
    for (const QChar c : sNumber)
        if ((c >= u'0' && c <= u'9') || c == u'*' || c == u'#' || c == u'+')
            sKept += c;
    return sKept.left(nLongestNumber);
}

QString Party(const QString &sNumber)
{
    if (sNumber.contains(QStringLiteral("*240")))
        return QStringLiteral("VoiceMail");
    if (sNumber.contains(QStringLiteral("*230")))
        return QStringLiteral("Conference");
    return DialCharacters(sNumber);
}

QString RecordingsFolder()
{
    return MyAppInfo.sUserHomePath + QStringLiteral("Recordings");
}

} // namespace

QString TVax::RecordingFileName(const QString &sFolder, TCallDirection_OPT tDirection, const QString &sExten,
                                const QString &sNumber, const QDateTime &tStart)
{
    const QString sExtenKept = DialCharacters(sExten);
    const QString sName = tDirection == CALL_OUTGOING
                              ? QStringLiteral("OUT-") + sExtenKept + QStringLiteral("to") + Party(sNumber)
                              : QStringLiteral("IN-") + Party(sNumber) + QStringLiteral("to") + sExtenKept;
    const QString sStem = QDir(sFolder).filePath(sName + QStringLiteral("-") + tStart.toString(QStringLiteral("ddMMyy-HHmmss")));
    QString sPath = sStem + QStringLiteral(".wav");
    // A second recording in the same second must not overwrite the first.
    for (int nCopy = 2; QFileInfo::exists(sPath); ++nCopy)
        sPath = sStem + QStringLiteral("-%1.wav").arg(nCopy);
    return sPath;
}

bool TVax::StartRec(int nLineNumber)
{
    return VaxGuard::Run(QStringLiteral("StartRec"), [&] {
        // A connection reported after its call already ended (the interface
        // was busy meanwhile) leaves nothing to record.
        if (nLineNumber != 0 || !VaxSIP->isLineBusy(nLineNumber))
            return true;
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        const QString sFolder = RecordingsFolder();
        MakeOwnerOnlyFolder(sFolder);
        const QString sFileName = RecordingFileName(sFolder, tel.tCallDirection, MyLoginConf.sSipExten, tel.sNumber,
                                                    QDateTime::currentDateTime());
        if (!VaxSIP->startRecording(nLineNumber, sFileName)) {
            VaxGetErrorMessages(false);
            return false;
        }
        // Only a recording under way is named: the last call's stays named
        // until then.
        tel.sRecFileName = sFileName;
        ValidateTelephony->UpdateAudioRecordInfo(true);
        return true;
    });
}

bool TVax::StopRec(int nLineNumber)
{
    return VaxGuard::Run(QStringLiteral("StopRec"), [&] {
        ValidateTelephony->UpdateAudioRecordInfo(false);
        if (nLineNumber != 0 || !VaxSIP->isRecording(nLineNumber))
            return true;
        if (!VaxSIP->stopRecording(nLineNumber)) {
            VaxGetErrorMessages(false);
            return false;
        }
        // The voice engine creates the file under the process's umask.
        QFile::setPermissions(MyAppControl.MyTelephonyInfo.sRecFileName, ownerOnlyFile);
        return true;
    });
}

bool TVax::IsRecording(int nLineNumber)
{
    return VaxGuard::Run(QStringLiteral("IsRecording"), [&] { return VaxSIP->isRecording(nLineNumber); });
}
