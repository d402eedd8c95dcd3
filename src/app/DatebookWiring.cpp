/*
 * Joins the datebook to the two places where services are classified, chats and calls. Both get
 * the same set: an insert that returns a result code and marks the datebook list out of date, two
 * per-day counts and an increment. The callbacks capture nothing, so they depend on no object's
 * lifetime.
 */
#include "app/DatebookWiring.h"

#include "chat/calls/ChatDatebook.h"

#include "crm/datebook/autoexec/DatebookClassificationControl.h"
#include "crm/datebook/list/DatebookList.h"
#include "crm/datebook/ValidateDatebook.h"
#include "telephony/classification/ClassificationServices.h"

void InstallDatebook()
{
    ChatDatebook::Install({
        [](const TDatebookAppointment &appointment, bool bThreaded) {
            // The result if the insert writes no code of its own.
            int nCode = -99;
            TValidateDatebook::InsertDatebookMain(appointment, bThreaded, &nCode);
            // Runs whatever the code is, so a failed insert also marks the list.
            DatebookList::MarkOutOfDate();
            return nCode;
        },
        [](const QDate &tDay) { return DatebookClassificationControl::CountByCreationDate(tDay); },
        [](const QDate &tDay) { return DatebookClassificationControl::CountByEventDate(tDay); },
        [](const QDate &tCreationDate, const QDate &tEventDate) {
            DatebookClassificationControl::Inc(QString(), tCreationDate, tEventDate);
        },
    });
    ClassificationServices::InstallInsertDatebookMain([](const ClassificationServices::TDatebookMainParams &params) {
        int nCode = -99;
        TValidateDatebook::InsertDatebookMain(params, params.bThreaded, &nCode);
        DatebookList::MarkOutOfDate();
        return nCode;
    });
    // Same order as for the chats: by creation date, by event date, increment.
    ClassificationServices::InstallDatebookCounters({
        [](const QDate &tDay) { return DatebookClassificationControl::CountByCreationDate(tDay); },
        [](const QDate &tDay) { return DatebookClassificationControl::CountByEventDate(tDay); },
        [](const QDate &tCreationDate, const QDate &tEventDate) {
            DatebookClassificationControl::Inc(QString(), tCreationDate, tEventDate);
        },
    });
}
