/*
 * Keeps a claim on an appointment recoverable by pairing the database flag with a small mark file
 * for the logged-in agent. Claim writes the mark, then sets the flag; Dialled drops the mark,
 * while Release clears the flag first. ReleaseLeftOver reads a surviving mark at start and passes
 * its id to Release. There is one file per agent, so one claim can be open at a time.
 */
#include "crm/datebook/autoexec/DatebookAutoExecClaim.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "crm/datebook/ValidateDatebook.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace DatebookAutoExecClaim {

namespace {

const QString sSender = QStringLiteral("TCRMDatebookAutoExecThread.Execute");

// Only the digits of an id reach a file name or a statement.
bool IsId(const QString &sID)
{
    // Spaces fail the test too, which is why callers trim first.
    if (sID.isEmpty() || sID.size() > 20)
        return false;
    for (const QChar c : sID)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool WriteMark(const QString &sSchedID)
{
    const QString sFile = PendingFile(MyLoginConf.sAgenteCod);
    if (sFile.isEmpty() || !QDir().mkpath(QFileInfo(sFile).absolutePath()))
        return false;
    // The target is replaced only by commit(), so a failed write leaves no half-written id behind.
    QSaveFile file(sFile);
    return file.open(QIODevice::WriteOnly) && file.write(sSchedID.toLatin1()) == sSchedID.size() && file.commit();
}

void RemoveMark()
{
    const QString sFile = PendingFile(MyLoginConf.sAgenteCod);
    if (!sFile.isEmpty())
        QFile::remove(sFile);
}

} // namespace

QString PendingFile(const QString &sAgenteCod)
{
    // Agent 57 gets "DatebookAutoExec_57.pending"; an empty result means no mark can be kept.
    if (!IsId(sAgenteCod.trimmed()) || MyAppInfo.sUserHomePath.isEmpty())
        return {};
    return QDir(MyAppInfo.sUserHomePath).filePath(QStringLiteral("DatebookAutoExec_") + sAgenteCod.trimmed() +
                                                  QStringLiteral(".pending"));
}

int Claim(const QString &sSchedID)
{
    const QString sID = sSchedID.trimmed();
    if (!IsId(sID))
        return -3;
    // Without its mark a claim could outlive a crash unseen: nothing is claimed then.
    if (!WriteMark(sID)) {
        WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                 QStringLiteral("The execution's mark could not be written: appointment ") + sID +
                     QStringLiteral(" is left for a later cycle."));
        return -1;
    }
    const int nCode = TValidateDatebook::ClaimDatebookAsExecuted(sID);
    // A mark left after a refused claim would make the next start release an execution that was
    // not this one's.
    if (nCode != 0)
        RemoveMark();
    return nCode;
}

void Dialled()
{
    RemoveMark();
}

void Release(const QString &sSchedID)
{
    // A release that fails keeps the mark: the next start tries again.
    if (TValidateDatebook::ReleaseDatebookExecuted(sSchedID.trimmed()))
        RemoveMark();
}

void ReleaseLeftOver()
{
    QFile file(PendingFile(MyLoginConf.sAgenteCod));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QString sID = QString::fromLatin1(file.read(32)).trimmed();
    file.close();
    // Without a usable id there is nothing to release, so the mark is just dropped.
    if (!IsId(sID)) {
        RemoveMark();
        return;
    }
    WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
             QStringLiteral("Appointment ") + sID +
                 QStringLiteral(" was claimed for execution but never dialled: its claim is given back."));
    Release(sID);
}

} // namespace DatebookAutoExecClaim
