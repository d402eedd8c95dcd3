/*
 * Runs the integrations of one group in order: each writes a file, starts a program, opens an
 * address or sends an HTTP request. The constructor copies the group, the variable values and the
 * id of the current call or chat. Start leads through AtDoor to RunNext, which loops over the
 * integrations and returns as soon as a request is under way; the answer then comes back through
 * AtDoor to TakeAnswer and RunNext. The member exchange is set only while an answer is awaited,
 * and bAborted stops the loop.
 */
#include "integrations/IntegrationGroupRun.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/LoginConf.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "integrations/IntegrationAddress.h"
#include "integrations/IntegrationLocalActions.h"
#include "integrations/IntegrationTexts.h"
#include "integrations/IntegrationTicket.h"
#include "integrations/ValidateIntegrator.h"
#include "login/agentday/IntegrationHooks.h"
#include "platform/http/HttpExchange.h"
#include "platform/ui/browser/DesktopOpener.h"

namespace T = untIntegrationRunTexts;

namespace {

const QString sExecSender = QStringLiteral("TExecIntegratorThread.Execute");

// Null when the moment does not belong to the channel, such as a chat start for telephony. Offline
// messages have one group whatever the moment, and classifications are left out because the
// constructor picks theirs by index.
const TIntegradorConf *MomentGroup(TIntegrator_OPT tChannel, TIntegratorWhen_OPT tWhen)
{
    switch (tChannel) {
    case INTEGRATOR_TELEPHONY:
        return tWhen == INTEGRATOR_PHONE_START    ? &MyIntegradorPhoneStartConf
               : tWhen == INTEGRATOR_PHONE_END    ? &MyIntegradorPhoneEndConf
               : tWhen == INTEGRATOR_PHONE_MANUAL ? &MyIntegradorPhoneManualConf
                                                  : nullptr;
    case INTEGRATOR_CHAT_MESSAGE:
        return tWhen == INTEGRATOR_CHAT_START    ? &MyIntegradorChatStartConf
               : tWhen == INTEGRATOR_CHAT_END    ? &MyIntegradorChatEndConf
               : tWhen == INTEGRATOR_CHAT_MANUAL ? &MyIntegradorChatManualConf
                                                 : nullptr;
    case INTEGRATOR_OFFLINEMESSAGE:
        return &MyIntegradorOfflineMessageManualConf;
    case INTEGRATOR_CLASSIFICATION:
        break;
    }
    return nullptr;
}

QString PercentEncodedValue(const QString &sText)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(sText));
}

// Login tokens, passwords and bearer tokens never reach the log.
QString Redacted(const TIntegrationCall &call, QString sText)
{
    // The texts to hide come from the call itself: its password, its token and each item marked
    // secret.
    QStringList vSecrets{call.sAuthPass, call.sAuthToken};
    for (const TIntegrationItem &item : call.vItems)
        if (item.bSecret)
            vSecrets.append(item.sValue);
    for (const QString &sSecret : vSecrets) {
        // Replacing an empty text would put asterisks between all the characters of the line.
        if (sSecret.isEmpty())
            continue;
        sText.replace(sSecret, QStringLiteral("***"));
        // Inside an address a secret such as "a b" stands as "a%20b", so the encoded form has to
        // be replaced as well.
        sText.replace(PercentEncodedValue(sSecret), QStringLiteral("***"));
    }
    return sText;
}

// The short line for the usual level, the whole one (customer values
// included) only at the most detailed level.
void LogAction(const TIntegrationCall &call, const QString &sShort, const QString &sFull)
{
    // Only the full line passes through Redacted, so a caller must keep secrets out of the short
    // one.
    WriteLog(sExecSender, LOG_TYPE_INTEGRATOR, LOG_LEVEL_VERBOSE, sShort);
    WriteLog(sExecSender, LOG_TYPE_INTEGRATOR, LOG_LEVEL_INTENSIVE, Redacted(call, sFull));
}

// A failure is logged and nothing more: the group goes on with its next integration.
void LogFailure(const QString &sWhy)
{
    WriteLog(sExecSender, LOG_TYPE_INTEGRATOR, LOG_LEVEL_ERROR, Tr(T::MSG_1022) + QStringLiteral(" (") + sWhy +
                                                                    QLatin1Char(')'));
}

} // namespace

IntegrationGroupRun::IntegrationGroupRun(TIntegrator_OPT tRunChannel, TIntegratorWhen_OPT tRunWhen, int nRunPos01,
                                         int nRunPos02, QObject *parent)
    : QObject(parent), tChannel(tRunChannel), tWhen(tRunWhen), nPos01(nRunPos01), nPos02(nRunPos02),
      nLogin(LoginGeneration::Current())
{
    // For a classification nPos01 is the index of its group. An index without a configuration
    // gives an empty group, and the run ends without doing anything.
    if (tChannel == INTEGRATOR_CLASSIFICATION)
        group = MyIntegradorClassificationConf.value(nPos01);
    else if (const TIntegradorConf *moment = MomentGroup(tChannel, tWhen))
        group = *moment;
    // The smaller number wins: a declared total of 5 with 3 entries held runs 3, and no index goes
    // past the list.
    nCount = std::min<int>(group.nTotalIntegrador, static_cast<int>(group.vIntegrador.size()));
    // The caller clears the call or chat in the same turn (a classification,
    // a hang-up without wrap-up), so its values are taken now.
    values = Values();
    // TakeAnswer compares this with the record of its own moment to tell whether the call or chat
    // is still the same.
    sRecord = RecordNow();
}

IntegrationGroupRun::~IntegrationGroupRun() = default;

// OnFinished has to be set before this call, because a group that sends no request ends without
// waiting for any answer.
void IntegrationGroupRun::Start()
{
    AtDoor([this] { RunNext(); });
}

// The QPointer turns null when the run is deleted, and it is tested before any member is read. The
// step itself may therefore capture a plain this.
void IntegrationGroupRun::AtDoor(std::function<void()> step)
{
    // The close-down aborts the run and frees the controllers its steps reach:
    // a step still waiting then does nothing. Nor does one of a login that has
    // passed; its run, idle, is ended with the others at the close-down.
    LoginGeneration::Deliver(
        nLogin, [run = QPointer<IntegrationGroupRun>(this)] { return run && run->IsRunning() && !run->bAborted; },
        std::move(step));
}

void IntegrationGroupRun::Abort()
{
    // The flag comes before the exchange is aborted because the exchange's callback reads it. With
    // a request under way that callback reports the end; otherwise it is reported here at once.
    bAborted = true;
    if (exchange)
        exchange->Abort();
    else
        Ended();
}

void IntegrationGroupRun::Ended()
{
    if (!OnFinished)
        return;
    // The handler is moved out and the member cleared before the call, so the end is reported once
    // even if the handler leads back here. The local copy also keeps the handler alive while it
    // runs.
    const auto finished = std::move(OnFinished);
    OnFinished = nullptr;
    finished();
}

void IntegrationGroupRun::RunNext()
{
    while (!bAborted && nInd < nCount) {
        // The index moves on before the integration runs: when number 0 sends a request, nInd is
        // already 1, and the RunNext that follows the answer carries on from there.
        const int nThis = nInd++;
        // The switch is read anew for each integration, so one turned off while an answer was
        // awaited skips the rest.
        if (!MomentSwitchOn())
            continue;
        // Only offline messages can lack values, when their hook returns no fields. Each remaining
        // integration is then logged and skipped.
        if (!values) {
            WriteLog(QStringLiteral("TValidate.Integrator"), LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR, Tr(T::MSG_1032));
            continue;
        }
        const TIntegrationCall call = BuildIntegrationCall(group, nThis, *values);
        if (call.sSeparator.isEmpty()) {
            // No separator character: this integration cannot run; the group goes on.
            WriteLog(QStringLiteral("TValidate.IntegratorExec"), LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR,
                     Tr(T::MSG_1021));
            ShowAppMessage(1, Tr(T::MSG_1021));
            continue;
        }
        Execute(call);
        // A local action, or a request refused before it was sent, leaves exchange null and the
        // loop continues.
        if (exchange)
            return; // the answer carries on
    }
    Ended();
}

// A switch counts only for the channel its moment belongs to; a phone moment on another channel
// passes. Classifications pass too, since the last line tests offline messages alone.
bool IntegrationGroupRun::MomentSwitchOn() const
{
    switch (tWhen) {
    case INTEGRATOR_PHONE_START:
        return tChannel != INTEGRATOR_TELEPHONY || MyLoginConf.bIntegradorStartPhoneAct;
    case INTEGRATOR_PHONE_END:
        return tChannel != INTEGRATOR_TELEPHONY || MyLoginConf.bIntegradorEndPhoneAct;
    case INTEGRATOR_PHONE_MANUAL:
        return tChannel != INTEGRATOR_TELEPHONY || MyLoginConf.bIntegradorManualPhoneAct;
    case INTEGRATOR_CHAT_START:
        return tChannel != INTEGRATOR_CHAT_MESSAGE || MyLoginConf.bIntegradorStartChatAct;
    case INTEGRATOR_CHAT_END:
        return tChannel != INTEGRATOR_CHAT_MESSAGE || MyLoginConf.bIntegradorEndChatAct;
    case INTEGRATOR_CHAT_MANUAL:
        return tChannel != INTEGRATOR_CHAT_MESSAGE || MyLoginConf.bIntegradorManualChatAct;
    case INTEGRATOR_OFFLINEMESSAGE_MANUAL:
    case INTEGRATOR_CLASSIFICATION_PHONE:
    case INTEGRATOR_CLASSIFICATION_CHAT:
        break;
    }
    return tChannel != INTEGRATOR_OFFLINEMESSAGE || MyLoginConf.bIntegradorMensageriaAct;
}

// Which call or chat the module holds now: the count of calls reset, or the
// chat position's control id.
QString IntegrationGroupRun::RecordNow() const
{
    if (tChannel == INTEGRATOR_TELEPHONY)
        return QString::number(MyAppControl.MyTelephonyInfo.nCallsReset);
    const TIntegrationHooks &hooks = CurrentIntegrationHooks();
    if (tChannel == INTEGRATOR_CHAT_MESSAGE && hooks.ChatVariables)
        return hooks.ChatVariables(nPos01).value(QStringLiteral("CALL_CTRL_ID"));
    // Classifications and offline messages have no record id. Theirs is empty at the start and at
    // the answer, so the comparison in TakeAnswer holds for them.
    return {};
}

// A missing hook and a missing message differ: without the hook the variables are empty and the
// group still runs, while a hook that returns nothing gives no values at all and RunNext skips the
// integrations.
std::optional<TVariableValues> IntegrationGroupRun::Values() const
{
    const TIntegrationHooks &hooks = CurrentIntegrationHooks();
    const auto chatValues = [&hooks](int nChatPos) {
        if (hooks.ChatVariables)
            return ChatVariableValues(hooks.ChatVariables(nChatPos));
        WriteLog(sExecSender, LOG_TYPE_INTEGRATOR, LOG_LEVEL_VERBOSE,
                 QStringLiteral("The chat is not part of this build: its variables are empty."));
        return ChatVariableValues({});
    };
    switch (tChannel) {
    case INTEGRATOR_TELEPHONY:
        return PhoneVariableValues();
    case INTEGRATOR_CHAT_MESSAGE:
        return chatValues(nPos01);
    case INTEGRATOR_CLASSIFICATION:
        // nPos01 already names the classification's group, so the chat's position comes in nPos02.
        return tWhen == INTEGRATOR_CLASSIFICATION_CHAT ? chatValues(nPos02) : PhoneVariableValues();
    case INTEGRATOR_OFFLINEMESSAGE:
        break;
    }
    if (!hooks.OfflineMessageFields) {
        WriteLog(sExecSender, LOG_TYPE_INTEGRATOR, LOG_LEVEL_VERBOSE,
                 QStringLiteral("The offline messages are not part of this build: their fields are empty."));
        return OfflineMessageVariableValues({});
    }
    const std::optional<QStringList> vFields = hooks.OfflineMessageFields(nPos01);
    if (!vFields)
        return std::nullopt;
    return OfflineMessageVariableValues(*vFields);
}

void IntegrationGroupRun::Execute(const TIntegrationCall &call)
{
    // The PBX address is put in for the web types only; the file and program types use call.sDest
    // as configured.
    const QString sDest = IntegrationAddress::WithPbxAddress(call.sDest, MyLoginConf.sSipProxyCurrent);
    switch (call.nIntegratorType) {
    case 0: {
        // This path is for the log; WriteFile gets the destination itself.
        const QString sPath = call.sDest + QStringLiteral("/INTEGRADOR.CFG");
        LogAction(call, QStringLiteral("Write file: ") + sPath,
                  QStringLiteral("Write file: ") + sPath + QStringLiteral(". Text: ") + call.sText);
        if (const QString sError = IntegrationLocalActions::WriteFile(call.sDest, call.sText); !sError.isEmpty())
            LogFailure(sError);
        return;
    }
    case 1: {
        LogAction(call, QStringLiteral("ShellExecute: ") + call.sDest,
                  QStringLiteral("ShellExecute: ") + call.sDest + QStringLiteral(". Text: ") + call.sText);
        if (const QString sError = IntegrationLocalActions::StartProgram(call.sDest, call.vItems); !sError.isEmpty())
            LogFailure(sError);
        return;
    }
    case 2:
    case 4:
    case 6:
    case 7: {
        // Types 4 and 7 replace names inside the address, while 2 and 6 append the encoded text to
        // it. Types 6 and 7 show the page in the agent's browser, 2 and 4 hand it to the desktop.
        const bool bReplace = call.nIntegratorType == 4 || call.nIntegratorType == 7;
        const QString sFinal =
            bReplace ? IntegrationAddress::WithNamedValues(sDest, call.vItems) : sDest + call.sEncodedText;
        // The comparison is with sDest, where the PBX address is already in place, so a
        // destination built on that placeholder is measured against the real host.
        const auto url = IntegrationAddress::Checked(sDest, sFinal);
        const bool bBrowser = call.nIntegratorType >= 6;
        const QString sCaption = bBrowser ? (bReplace ? QStringLiteral("NAVIGATE (Agent browser and Replace variables): ")
                                                      : QStringLiteral("NAVIGATE (Agent browser): "))
                                          : (bReplace ? QStringLiteral("HTTP (Opening the browser and Replace variables): ")
                                                      : QStringLiteral("HTTP (Opening the browser): "));
        if (!url) {
            LogFailure(QStringLiteral("the address leaves the configured http or https site"));
            return;
        }
        LogAction(call, sCaption + IntegrationAddress::Origin(*url), sCaption + url->toString(QUrl::FullyEncoded));
        if (bBrowser)
            ShowInBrowser(call, url->toString(QUrl::FullyEncoded));
        else
            DesktopOpener::Open(*url);
        return;
    }
    case 3:
    case 5: {
        // Type 3 carries its values in the address; type 5 leaves the address alone and sends them
        // in the body.
        const auto url = IntegrationAddress::Checked(sDest, call.nIntegratorType == 3 ? sDest + call.sEncodedText : sDest);
        if (!url) {
            LogFailure(QStringLiteral("the address leaves the configured http or https site"));
            return;
        }
        Request(call, *url);
        return;
    }
    // An unknown type does nothing, and the loop moves on to the next integration.
    default:
        return;
    }
}

void IntegrationGroupRun::Request(const TIntegrationCall &call, const QUrl &url)
{
    HttpRequest request;
    request.url = url;
    HttpExchange::Method method = HttpExchange::Method::Get;
    if (call.nIntegratorType == 5) {
        method = HttpExchange::Method::Post;
        request.body = IntegrationTicket::Build(call.vItems, call.sSubject, call.sBody);
        request.contentType = "application/json";
        const bool bUser = call.sAuthType == QLatin1StringView("U");
        const bool bToken = call.sAuthType == QLatin1StringView("T");
        // Checked lets through http and https alone, so this stops http. The return comes before
        // the exchange exists, which lets RunNext go on; a ticket with neither kind of credentials
        // may still use http.
        if ((bUser || bToken) && url.scheme().toLower() != QLatin1StringView("https")) {
            LogFailure(QStringLiteral("credentials are sent over https only"));
            return;
        }
        if (bUser) {
            request.sBasicUser = call.sAuthUser;
            request.sBasicPassword = call.sAuthPass;
        } else if (bToken) {
            request.headers.append({"Authorization", "Bearer " + call.sAuthToken.toUtf8()});
        }
    }
    exchange = new HttpExchange(method, request, this);
    // The callback copies call and url because both are locals of functions that have returned by
    // the time the answer arrives.
    exchange->OnFinished = [this, call, url](const HttpResponse &response) {
        // The exchange is still running its own callback, so it is deleted later rather than here.
        // The pointer is cleared now, or RunNext would take the finished request for one under
        // way.
        exchange->deleteLater();
        exchange = nullptr;
        if (bAborted) {
            Ended();
            return;
        }
        AtDoor([this, call, url, response] {
            TakeAnswer(call, url, response);
            RunNext();
        });
    };
    exchange->Start();
}

void IntegrationGroupRun::TakeAnswer(const TIntegrationCall &call, const QUrl &url, const HttpResponse &response)
{
    // A request that did not complete leaves the last result as it was, and the next integration
    // still runs.
    if (!response.bCompleted) {
        LogFailure(response.sError);
        return;
    }
    const QString sCaption = QStringLiteral("HTTP (Without the browser): ");
    const QString sAnswer = QString::fromUtf8(response.body);
    const bool bTicket = call.nIntegratorType == 5;
    // A ticket keeps just the id found in its answer; a type 3 request keeps the whole body, read
    // as UTF-8.
    const QString sResult = bTicket ? IntegrationTicket::IdOf(response.body) : sAnswer;
    const QString sSaved = bTicket ? QStringLiteral(" - SavedResult: ") + sResult : QString();
    LogAction(call, sCaption + IntegrationAddress::Origin(url) + sSaved,
              sCaption + url.toString(QUrl::FullyEncoded) + QStringLiteral(" - FullResult: ") + sAnswer + sSaved);
    // An answer that comes after its call or chat ended is not the next one's.
    if (RecordNow() == sRecord)
        TValidateIntegrator::UpdateIntegratorGlobalResult(tChannel, nPos01, sResult);
    else
        WriteLog(sExecSender, LOG_TYPE_INTEGRATOR, LOG_LEVEL_VERBOSE,
                 QStringLiteral("The call or chat of this answer has ended: it is not kept as the last result."));
    // The next integration of this run sends the answer it just got.
    if (values && (tChannel == INTEGRATOR_TELEPHONY || tChannel == INTEGRATOR_CHAT_MESSAGE))
        values->insert(QStringLiteral("LAST_RESULT"), sResult);
}

void IntegrationGroupRun::ShowInBrowser(const TIntegrationCall &call, const QString &sURL)
{
    const QString sSender = QStringLiteral("TExecIntegratorThread.BrowserNavigate");
    WriteLog(sSender, LOG_TYPE_NAVIGATE, LOG_LEVEL_INTENSIVE, Redacted(call, QStringLiteral("Before: ") + sURL));
    // The channel decides which module's browser is used, and nPos01 tells a chat its position. A
    // false result is logged, with secrets hidden because the address carries the values, and does
    // not stop the group.
    if (!TValidateIntegrator::BrowserNavigate(tChannel, sURL, nPos01))
        WriteLog(sExecSender, LOG_TYPE_INTEGRATOR, LOG_LEVEL_ERROR, Redacted(call, Tr(T::MSG_1053) + sURL));
    WriteLog(sSender, LOG_TYPE_NAVIGATE, LOG_LEVEL_INTENSIVE, Redacted(call, QStringLiteral("After: ") + sURL));
}
