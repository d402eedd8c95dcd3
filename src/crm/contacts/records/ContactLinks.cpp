/*
 * Runs the reads and writes of contact links by wrapping each THelperSQL executor in
 * CallStatement, which gets the method's name, the executor's name, the failure text and the way
 * to report it. The executor fills the caller's record by reference, and its code goes back
 * through CallStatement. Reads drop that outcome and writes return it. LinkedIds turns a record
 * that has been read into the text a search needs to leave those contacts out, so the links have
 * to be read first.
 */
#include "crm/contacts/records/ContactLinks.h"

#include "config/statements/ControllerStatementCall.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "crm/contacts/records/ContactLinkStatements.h"
#include "crm/contacts/records/ContactLinkTexts.h"

#include <QStringList>

namespace ContactLinks {

namespace LinkTexts = ContactLinkTexts;

bool GetContactContactsLink(const QString &sContactID, TContactsViewContactsLink &links)
{
    // The answer is dropped on purpose: a contact without links makes the executor return -3,
    // which is no reason to stop the caller. An empty record therefore stands for both no links
    // and a failed read.
    CallStatement({QStringLiteral("GetContactContactsLink"), QStringLiteral("GetContactsContactsLinkList"), &LinkTexts::MSG_3115,
                   FailureNotice::LogOnly, true},
                  [&] { return THelperSQL::GetContactsContactsLinkList(sContactID, links); });
    return true;
}

bool SearchContactsList(const TContactsSearchCriteria &criteria, TContactsViewContactsSearch &search)
{
    // Taken from the login's record at the moment of the call and held in a local, so the
    // statement is built with this one value.
    const int nEmpresaCod = MyLoginConf.nEmpresaCod;
    CallStatement({QStringLiteral("SearchContactsList"), QStringLiteral("SearchContactsList"), &LinkTexts::MSG_3117,
                   FailureNotice::LogOnly, true},
                  [&] { return THelperSQL::SearchContactsList(nEmpresaCod, criteria, search); });
    return true;
}

bool InsertContactsContactsLink(const QString &sContactID, const QString &sContactLinkID)
{
    return CallStatement({QStringLiteral("InsertContactsContactsLink"), QStringLiteral("InsertContactsContactsLink"),
                          &LinkTexts::MSG_3118, FailureNotice::TrayBalloon, false},
                         [&] { return THelperSQL::InsertContactsContactsLink(sContactID, sContactLinkID); });
}

bool DeleteContactsContactsLink(const QString &sLinkID, const QString &sContactID)
{
    // CallStatement writes the executor's code here; the bool alone could not tell -3, no row
    // changed, from a real failure such as -2.
    int nCode = 0;
    const bool bDeleted =
        CallStatement({QStringLiteral("DeleteContactsContactsLink"), QStringLiteral("DeleteContactsContactsLink"),
                       &LinkTexts::MSG_3116, FailureNotice::TrayBalloon, false},
                      [&] { return THelperSQL::DeleteContactsContactsLink(sLinkID, sContactID); }, &nCode);
    // The removal names both the link and its owner, so -3 also comes up when the link belongs to
    // another contact or is already inactive. The extra warning records both ids; the answer to
    // the caller stays as CallStatement gave it.
    if (nCode == -3)
        WriteLog(QStringLiteral("TValidate.DeleteContactsContactsLink"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                 QStringLiteral("No active link ") + sLinkID + QStringLiteral(" of contact ") + sContactID +
                     QStringLiteral(", nothing removed."));
    return bDeleted;
}

QString LinkedIds(const TContactsViewContactsLink &links)
{
    QStringList vIds;
    // Cell 4 of a row holds the linked contact's id, not the id of the link itself. Rows with 12
    // and 30 there give "12, 30"; a record without rows gives an empty string.
    for (const std::array<QString, 8> &row : links.vContactContactsValue)
        vIds << row[4];
    return vIds.join(QStringLiteral(", "));
}

} // namespace ContactLinks
