/*
 * Empties the journal's ring for the last time. The drain writes pass after pass until it is idle;
 * once nTries passes have failed, the lines still unwritten are taken out of it and Spill appends
 * them to the second journal. Spill also tries to cut a half-written line off either file, then
 * logs how many statements were moved or lost.
 */
#include "core/db/QuerySQLErrorCloseDown.h"

#include "core/db/QuerySQLErrorFile.h"
#include "core/log/Logger.h"
#include "core/log/RingDrain.h"
#include "core/records/Variables.h"

#include <QThread>

#include <mutex>

namespace {

// Moves the lines to the second journal and says in the log where they went.
void Spill(std::vector<QByteArray> lines, qsizetype nFirstLineWritten, const QString &sJournalFolder)
{
    const QString sJournal = QuerySQLErrorFile::FileName(sJournalFolder);
    // The journal keeps no half statement: the whole line goes to the second one.
    const bool bJournalWhole =
        nFirstLineWritten == 0 || QuerySQLErrorFile::CutTail(sJournalFolder, nFirstLineWritten);

    const QString sFolder = SecondJournalFolder();
    QByteArray block;
    for (const QByteArray &line : lines)
        block += line;
    // Whole lines are counted from the bytes taken: for lines of 40, 60 and 50 bytes with 110
    // taken, two count as written, the 10 bytes left over are cut off again and one statement is
    // logged as lost.
    qint64 nTaken = QuerySQLErrorFile::Append(sFolder, block);
    qsizetype nWritten = 0;
    for (const QByteArray &line : lines) {
        if (nTaken < line.size())
            break;
        nTaken -= line.size();
        ++nWritten;
    }
    if (nTaken > 0)
        QuerySQLErrorFile::CutTail(sFolder, nTaken);

    const auto nLines = static_cast<qsizetype>(lines.size());
    QString sText = QStringLiteral("The journal ") + sJournal + QStringLiteral(" could not be written: ") +
                    QString::number(nWritten) + QStringLiteral(" statement(s) written to ") +
                    QuerySQLErrorFile::FileName(sFolder) + QStringLiteral(" instead");
    if (nWritten < nLines)
        sText += QStringLiteral(", ") + QString::number(nLines - nWritten) + QStringLiteral(" lost");
    sText += QLatin1Char('.');
    if (!bJournalWhole)
        sText += QStringLiteral(" The last line of the journal is incomplete.");
    WriteLogNow(QStringLiteral("TExecQuerySQLErrorThread.Execute"), LOG_TYPE_DATATALK, LOG_LEVEL_ERROR, sText);
}

} // namespace

QString SecondJournalFolder()
{
    return MyAppInfo.sUserHomePath + QStringLiteral("SQLError");
}

void WriteJournalAtCloseDown(RingDrain &drain, const QString &sJournalFolder, int nTries)
{
    // Held through Spill as well, so no other close-down run appends between its append and its
    // cut.
    static std::mutex closeDownLock;
    const std::lock_guard guard(closeDownLock);
    // Failures add up over the whole drain and a good pass does not reset them; with nTries 1 the
    // first failure spills without a pause.
    for (int nFailures = 0;;) {
        const RingDrain::PassResult result = drain.WritePending();
        if (result == RingDrain::PassResult::Idle)
            return;
        if (result == RingDrain::PassResult::Failed) {
            if (++nFailures >= nTries)
                break;
            QThread::msleep(100);
        }
    }
    qsizetype nFirstLineWritten = 0;
    std::vector<QByteArray> lines = drain.TakeUnwritten(nFirstLineWritten);
    if (!lines.empty())
        Spill(std::move(lines), nFirstLineWritten, sJournalFolder);
}
