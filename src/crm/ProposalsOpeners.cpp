/*
 * Keeps one program-wide set of callbacks through which other CRM pages reach the proposals
 * module. Stored and New each test the one callback they need: if it is empty they log a warning,
 * show a tray message and answer false; otherwise they show the module first and then return the
 * callback's own answer.
 */
#include "crm/ProposalsOpeners.h"

#include "core/log/Logger.h"
#include "core/records/TextTriple.h"
#include "core/records/Translate.h"
#include "core/validate/Validate.h"

namespace {

// Its callbacks start empty, so both openers answer false until SetProposalsOpeners has run.
TProposalsOpeners openers;

inline constexpr TTextTriple NOT_BUILT{{u"O módulo de propostas não faz parte desta versão.",
                                        u"The proposals module is not part of this version.",
                                        u"El módulo de propuestas no forma parte de esta versión."}};

// The fixed false lets a caller log, tell the agent and return in one statement.
bool LogNotPartOfThisBuild(const char *sOperation, const QString &sWhat)
{
    WriteLog(QStringLiteral("TValidateCRM.") + QString::fromLatin1(sOperation), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
             QString::fromLatin1(sOperation) + QStringLiteral(" is not part of this build: ") + sWhat +
                 QStringLiteral(" is not opened."));
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(NOT_BUILT), 5);
    return false;
}

// A missing menu callback is skipped without a message; the proposal's callback still runs after
// it.
void ShowModule()
{
    if (openers.mniProposalsClick)
        openers.mniProposalsClick();
}

} // namespace

void SetProposalsOpeners(TProposalsOpeners installed)
{
    // The whole set is replaced, so a callback left empty in installed becomes empty here too.
    openers = std::move(installed);
}

const TProposalsOpeners &CurrentProposalsOpeners()
{
    return openers;
}

namespace ProposalsOpen {

bool Stored(const QString &sProposalID)
{
    if (!openers.ProposalsViewAtContactsList)
        return LogNotPartOfThisBuild("ProposalsViewAtContactsList", QStringLiteral("proposal ") + sProposalID);
    ShowModule();
    return openers.ProposalsViewAtContactsList(sProposalID);
}

bool New(const TProposalForContact &contact)
{
    if (!openers.ProposalsViewAtProposalsList)
        return LogNotPartOfThisBuild("ProposalsViewAtProposalsList",
                                  QStringLiteral("a new proposal for contact ") + contact.sContactID);
    ShowModule();
    return openers.ProposalsViewAtProposalsList(contact);
}

} // namespace ProposalsOpen
