/*
 * Keeps the list of classification appointments in MyDatebook and counts it by creation or event
 * day. SetVarClassificationControl rebuilds it from the datebook list through Inc, which also adds
 * single entries. The entry total is held apart from the vector, and Inc and the counts both go by
 * that total.
 */
#include "crm/datebook/autoexec/DatebookClassificationControl.h"

#include "core/log/Logger.h"
#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/list/DatebookRows.h"

#include <algorithm>
#include <stdexcept>

using namespace DatebookRows;

namespace {

const QString sClassificationSender = QStringLiteral("TValidateCRM.");

int CountControls(const char *sName, const std::function<bool(const TDatebookClassificationControl &)> &matches)
{
    const QString sMethod = QString::fromLatin1(sName);
    return guarded<int>(sClassificationSender + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), -1, [&] {
        const TDatebook &datebook = MyDatebook;
        // The smaller of total and vector size bounds the count, so a total that runs ahead cannot
        // lead past the end.
        const int nValid = std::min<int>(datebook.nTotalDatebookClassificationControl,
                                         static_cast<int>(datebook.vDatebookClassificationControl.size()));
        return static_cast<int>(std::count_if(datebook.vDatebookClassificationControl.cbegin(),
                                              datebook.vDatebookClassificationControl.cbegin() + nValid, matches));
    });
}

QDate Day(const QString &sText)
{
    const QDate tDay = ReadDay(sText);
    // Thrown into the caller's guard: one unreadable date ends the seeding there, and the entries
    // added before it stay.
    if (!tDay.isValid())
        throw std::runtime_error(("'" + sText + "' is not a valid date").toStdString());
    return tDay;
}

} // namespace

namespace DatebookClassificationControl {

void SetUpAtLogin()
{
    TDatebook &datebook = MyDatebook;
    // Existing entries are not cleared here; the seeding does that.
    datebook.vDatebookClassificationControl.reserve(nCapacity);
    datebook.bFirstTimeDatebookClassificationControl = true;
}

void Inc(const QString &sID, const QDate &tCreationDate, const QDate &tEventDate)
{
    guarded<bool>(sClassificationSender + QStringLiteral("DatebookClassificationControl_Inc"), LOG_TYPE_VALIDATE,
                  duringProcess(QStringLiteral("DatebookClassificationControl_Inc")), false, [&] {
        TDatebook &datebook = MyDatebook;
        // With 1000 entries held, the next one throws before anything is changed.
        if (datebook.nTotalDatebookClassificationControl >= nCapacity)
            throw std::length_error("the classification counters are full");
        // Brings the vector to the counted length so the new entry lands at index total: with a
        // total of 3 and 5 elements, two are cut, the entry goes to index 3 and the total becomes
        // 4.
        datebook.vDatebookClassificationControl.resize(datebook.nTotalDatebookClassificationControl);
        datebook.vDatebookClassificationControl.append({sID, tCreationDate, tEventDate});
        ++datebook.nTotalDatebookClassificationControl;
        return true;
    });
}

int CountByCreationDate(const QDate &tCreationDate)
{
    return CountControls("DatebookClassificationControl_CountByCreationDate",
                 [&](const TDatebookClassificationControl &entry) { return entry.tCreationDate == tCreationDate; });
}

int CountByEventDate(const QDate &tEventDate)
{
    return CountControls("DatebookClassificationControl_CountByEventDate",
                 [&](const TDatebookClassificationControl &entry) { return entry.tEventDate == tEventDate; });
}

void SetVarClassificationControl()
{
    TDatebook &datebook = MyDatebook;
    // Cleared before any row is read, so it stays cleared even when a bad date stops the seeding.
    datebook.bFirstTimeDatebookClassificationControl = false;
    datebook.nTotalDatebookClassificationControl = 0;
    datebook.vDatebookClassificationControl.clear();
    guarded<bool>(QStringLiteral("TRunQuerySQL_GetDatebookList_Thread.Execute"),
                  LOG_TYPE_HELPERSQL, QStringLiteral("Thread (SetVarClassificationControl) Execution."), false, [&] {
        const QDate tLoginDay = MyLoginConf.tSYSData;
        const QString &sAgent = MyLoginConf.sAgenteCod;
        for (int nRow = 0; nRow < datebook.nTotalDatebookList && nRow < datebook.vDatebookList.size(); ++nRow) {
            const QStringList &vRow = datebook.vDatebookList.at(nRow);
            // Agent and creator must both be the logged-in agent, and the origin must be "1".
            if (vRow.at(COL_AGENT) != sAgent || vRow.at(COL_CRIADO_POR) != sAgent || vRow.at(COL_ORIGEM) != "1")
                continue;
            const QDate tCreated = Day(vRow.at(COL_DATAHORA));
            const QDate tDay = Day(vRow.at(COL_DATA));
            // With a login on the 10th, an appointment created on the 9th for the 12th is left
            // out; one created on the 10th for the 10th counts.
            if (tCreated >= tLoginDay && tDay >= tLoginDay)
                Inc(vRow.at(COL_ID), tCreated, tDay);
        }
        return true;
    });
}

} // namespace DatebookClassificationControl
