/*
 * Forwards datebook requests to one process-wide set of functions, which Install replaces as a
 * whole. Entries are tested one by one, so a partly filled set still serves those it has.
 */
#include "chat/calls/ChatDatebook.h"

#include "chat/positions/ValidateChatGuard.h"

namespace ChatDatebook {

namespace {

TDatebook &Installed()
{
    // Created empty on first use, so Install doesn't depend on the initialisation order of other
    // files.
    static TDatebook datebook;
    return datebook;
}

void Missing(const char *sOperation)
{
    NotPartOfThisBuild("ChatClassification", QStringLiteral("The datebook's ") + QString::fromLatin1(sOperation));
}

} // namespace

void Install(TDatebook datebook)
{
    Installed() = std::move(datebook);
}

int InsertDatebookMain(const TDatebookAppointment &appointment, bool bThreaded)
{
    if (!Installed().InsertDatebookMain) {
        Missing("InsertDatebookMain");
        return -2;
    }
    return Installed().InsertDatebookMain(appointment, bThreaded);
}

int CountByCreationDate(const QDate &tCreationDate)
{
    // An absent counter yields 0 without a log entry, unlike the insert and Inc.
    return Installed().CountByCreationDate ? Installed().CountByCreationDate(tCreationDate) : 0;
}

int CountByEventDate(const QDate &tEventDate)
{
    return Installed().CountByEventDate ? Installed().CountByEventDate(tEventDate) : 0;
}

void Inc(const QDate &tCreationDate, const QDate &tEventDate)
{
    if (Installed().Inc)
        Installed().Inc(tCreationDate, tEventDate);
    else
        Missing("DatebookClassificationControl_Inc");
}

} // namespace ChatDatebook
