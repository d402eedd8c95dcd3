/*
 * Loads the classifications and the queues, checks them against each other and splits the queues
 * into the lists for calls, chat, offline messages and transfers. The team's rows and the agent's
 * own rows are first merged into MyFilaConf, and the later steps work on that merged list. The
 * classifications must be loaded before the queues, since the queue and custom form checks look
 * them up by queue code. Configuration problems are collected as messages for the agent while the
 * checks carry on with the next row.
 */
#include "config/lists/HelperSQLCustomForms.h"
#include "config/lists/HelperSQLIntegrations.h"
#include "config/lists/HelperSQLQueues.h"
#include "core/log/Logger.h"
#include "core/records/ConfigListsIntegrations.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"
#include "core/util/ListCell.h"
#include "core/util/Util.h"
#include "login/loading/LoadingStages.h"
#include "login/loading/LoadingTexts.h"
#include "login/login/LoginFlow.h"

namespace {

using namespace untTranslateLoading;
using namespace Loading;

// Columns of the classification list.
namespace Class {
constexpr int FilaCod = 0;
constexpr int Desc = 2;
constexpr int SubCod = 3;
constexpr int SubDesc = 4;
constexpr int FoneAct = 5;
constexpr int ChatAct = 6;
constexpr int MailAct = 7;
constexpr int FormExterno = 15;
constexpr int FormExternoCod = 16;
// Passed together with the group in IntegradorCod to look up an integration, so both must be
// numbers that are not negative.
constexpr int HasCod = 26;
// Not only read: CheckClassifications writes "False" here when the integration cannot be used.
constexpr int IntegradorAct = 27;
constexpr int IntegradorCod = 28;
} // namespace Class

// Columns of the queue lists.
namespace Queue {
constexpr int FilaCod = 0;
constexpr int Desc = 1;
// Whether the agent answers calls of the queue. It counts for the list of active call queues only
// together with FoneAct, and the chat and mail pairs work the same way.
constexpr int FoneAtendAct = 2;
constexpr int FoneTransfAct = 3;
constexpr int ChatAtendAct = 4;
constexpr int ChatTransfAct = 5;
constexpr int MailAtendAct = 6;
// Together with FilaCod this is the key by which the agent's rows replace the team's: the same
// queue may appear once for each team.
constexpr int Team = 8;
constexpr int FoneAct = 9;
constexpr int ChatAct = 10;
constexpr int MailAct = 11;
constexpr int KPIt1 = 13;
constexpr int KPIt2 = 14;
constexpr int KPIt3 = 15;
constexpr int Prioridade = 16;
constexpr int Default = 17;
} // namespace Queue

QString ClassCell(int nColumn, int nRow)
{
    return ListCell(MyClassificacaoConf.vClassificacao, nColumn, nRow);
}

bool ClassFlag(int nColumn, int nRow)
{
    return TUtil::StrToBoolEx(ClassCell(nColumn, nRow));
}

// The text of the numbered message followed by a name and the closing sentence.
QString NamedMessage(const TTextTriple &message, const QString &sName)
{
    return Tr(message) + sName + QStringLiteral("\r") + Tr(CALL_SUPERVISOR);
}

// A number of the list, or -1 for a text that is not one.
int NumberOr(const QString &sText)
{
    bool bNumber = false;
    const int n = sText.toInt(&bNumber);
    return bNumber ? n : -1;
}

// A classification without an integration group just runs none: its switch is turned off.
void CheckClassifications()
{
    for (int nRow = 0; nRow < MyClassificacaoConf.nTotalClassificacao; ++nRow) {
        // Without a sub-code the row is reported under its description and its integration is not
        // looked at.
        if (ClassCell(Class::SubCod, nRow).trimmed().isEmpty()) {
            LoginFlow::Collect(NamedMessage(MSG_2045, ClassCell(Class::Desc, nRow)));
            continue;
        }
        if (!TUtil::StrToBoolEx(ClassCell(Class::IntegradorAct, nRow).trimmed()))
            continue;
        const int nGroup = NumberOr(ClassCell(Class::IntegradorCod, nRow));
        const int nEntry = NumberOr(ClassCell(Class::HasCod, nRow));
        // This refers straight into the stored list, so that list must not be reloaded or resized
        // while the reference is in use, the read below included.
        QString &sActive = MyClassificacaoConf.vClassificacao[Class::IntegradorAct][nRow];
        // An empty or non-numeric cell arrives here as -1, so group "12" with entry "x" turns the
        // switch off without a read or a message.
        if (nGroup < 0 || nEntry < 0) {
            sActive = QStringLiteral("False");
            continue;
        }
        const int nCode = RunRead(
            {QStringLiteral("GetIntegradorConf"), &MSG_2139_CLASSIFICATION, &MSG_2140_CLASSIFICATION, NoRows::Collect},
            [&] { return THelperSQL::GetIntegradorConf(INTEGRATOR_CLASSIFICATION_PHONE, nGroup, nEntry); });
        // Only -3 turns the switch off. After another nonzero code the integration stays on.
        if (nCode == -3)
            sActive = QStringLiteral("False");
    }
}

QString QueueCell(int nColumn, int nRow)
{
    return ListCell(MyFilaConf.vFilaConf, nColumn, nRow);
}

bool QueueFlag(int nColumn, int nRow)
{
    return TUtil::StrToBoolEx(QueueCell(nColumn, nRow));
}

bool IsTeamQueue(int nRow)
{
    return QueueCell(Queue::Team, nRow) == TeamCode();
}

// The order of vColumns is the layout of the target list: {FilaCod, Desc, Default} puts source
// columns 0, 1 and 17 into target columns 0, 1 and 2. Code that reads the list relies on these
// positions, so add new columns at the end, and only if vFila has room for them.
template <typename TList>
void AppendQueue(TList &list, int nRow, std::initializer_list<int> vColumns)
{
    int nTarget = 0;
    for (const int nColumn : vColumns)
        list.vFila[nTarget++].append(QueueCell(nColumn, nRow));
    ++list.nTotalFila;
}

void AppendXfer(TXferQueueConf &list, int nRow)
{
    list.vXfer[0].append(QueueCell(Queue::FilaCod, nRow));
    list.vXfer[1].append(QueueCell(Queue::Desc, nRow));
    ++list.nTotalXfer;
}

// Builds a comma-separated text: codes 5 and 7 give "5,7". The comma goes in only when something
// is there already, so the text never starts with one.
void AppendCode(QString &sFilaIn, int nRow)
{
    if (!sFilaIn.isEmpty())
        sFilaIn += QLatin1Char(',');
    sFilaIn += QueueCell(Queue::FilaCod, nRow);
}

// The team's queues with the agent's own rows laid over them.
void MergeQueues()
{
    MyFilaConf.vFilaConf = MyFilaPorEquipeConf.vFilaEquipeConf;
    // Ensures that all queue columns exist even if the team read left fewer, because the loop
    // below indexes each of them.
    MyFilaConf.vFilaConf.resize(nQueueColumns);
    MyFilaConf.nTotalFila = MyFilaPorEquipeConf.nTotalFilaEquipe;
    const TBidimensionalStringArray &vOwn = MyFilaPorUsuarioConf.vFilaUsuarioConf;
    for (int nOwn = 0; nOwn < MyFilaPorUsuarioConf.nTotalFilaUsuario; ++nOwn) {
        // The row count stands for "no match yet". If it is still there after the search, the
        // agent's row is appended. With team rows 5 and 6 and own rows 5 and 7, all of one team,
        // row 0 is replaced and 7 becomes the third row.
        int nTarget = MyFilaConf.nTotalFila;
        for (int nRow = 0; nRow < MyFilaConf.nTotalFila; ++nRow) {
            // Rows appended earlier in this loop are searched too, so a repeated own row
            // overwrites the first one instead of being listed twice.
            if (QueueCell(Queue::FilaCod, nRow) == ListCell(vOwn, Queue::FilaCod, nOwn) &&
                QueueCell(Queue::Team, nRow) == ListCell(vOwn, Queue::Team, nOwn)) {
                nTarget = nRow;
                break;
            }
        }
        for (int nColumn = 0; nColumn < nQueueColumns; ++nColumn) {
            QStringList &vColumn = MyFilaConf.vFilaConf[nColumn];
            if (nTarget == MyFilaConf.nTotalFila)
                vColumn.append(ListCell(vOwn, nColumn, nOwn));
            else
                vColumn[nTarget] = ListCell(vOwn, nColumn, nOwn);
        }
        // The count may grow only after all columns are written. Raised earlier, the comparison
        // with nTarget would fail for the remaining columns, and they would be indexed past their
        // end.
        if (nTarget == MyFilaConf.nTotalFila)
            ++MyFilaConf.nTotalFila;
    }
}

// A queue with classifications must have them for every channel the agent answers in it.
void CheckQueueClassifications(int nRow)
{
    bool bAny = false;
    bool bPhone = false;
    bool bChat = false;
    bool bMail = false;
    for (int nClass = 0; nClass < MyClassificacaoConf.nTotalClassificacao; ++nClass) {
        if (ClassCell(Class::FilaCod, nClass) != QueueCell(Queue::FilaCod, nRow))
            continue;
        bAny = true;
        bPhone = bPhone || ClassFlag(Class::FoneAct, nClass);
        bChat = bChat || ClassFlag(Class::ChatAct, nClass);
        bMail = bMail || ClassFlag(Class::MailAct, nClass);
    }
    // A queue without a single classification is accepted as it is.
    if (!bAny)
        return;
    const QString sQueue = QueueCell(Queue::Desc, nRow);
    // Phone is asked for whatever the switches say. Chat and mail are asked for only when the
    // agent has the channel and the queue's answer flag is on.
    if (!bPhone)
        LoginFlow::Collect(NamedMessage(MSG_2042, sQueue));
    if (MyLoginConf.bChatAct && QueueFlag(Queue::ChatAtendAct, nRow) && !bChat)
        LoginFlow::Collect(NamedMessage(MSG_2043, sQueue));
    if (MyLoginConf.bMensageriaAct && QueueFlag(Queue::MailAtendAct, nRow) && !bMail)
        LoginFlow::Collect(NamedMessage(MSG_2044, sQueue));
}

// Sorts one merged row into the lists of the channels the agent has. Rows of other teams stay in
// MyFilaConf but reach none of these lists. One queue can land in several: a phone queue with all
// its flags on goes to the active, transfer and receptive lists.
void SplitQueue(int nRow)
{
    const bool bTeam = IsTeamQueue(nRow);
    if (MyLoginConf.bFoneAct && bTeam) {
        if (QueueFlag(Queue::FoneAtendAct, nRow) && QueueFlag(Queue::FoneAct, nRow)) {
            AppendQueue(MyFilaChamadasAtivas, nRow, {Queue::FilaCod, Queue::Desc, Queue::Default});
            AppendCode(MyFilaChamadasAtivas.sFilaIn, nRow);
        }
        if (QueueFlag(Queue::FoneTransfAct, nRow))
            AppendXfer(MyXferQueueConf, nRow);
        // Every team queue is listed here whatever its flags. The answer and transfer flags are
        // stored with it, in target columns 5 and 6.
        AppendQueue(MyFilaChamadasReceptivas, nRow,
                    {Queue::FilaCod, Queue::Desc, Queue::KPIt1, Queue::KPIt2, Queue::KPIt3, Queue::FoneAtendAct,
                     Queue::FoneTransfAct, Queue::Prioridade});
    }
    if (MyLoginConf.bChatAct && bTeam) {
        // The chat list takes every team queue, while sFilaIn takes only those with both flags on.
        // The list can therefore have rows while no code was added to sFilaIn.
        AppendQueue(MyFilaChatReceptivo, nRow, {Queue::FilaCod, Queue::Desc});
        if (QueueFlag(Queue::ChatAtendAct, nRow) && QueueFlag(Queue::ChatAct, nRow))
            AppendCode(MyFilaChatReceptivo.sFilaIn, nRow);
        if (QueueFlag(Queue::ChatTransfAct, nRow))
            AppendXfer(MyXferChatQueueConf, nRow);
    }
    // Unlike chat, a mail queue needs both flags even to be listed, so the rows and the codes in
    // sFilaIn go together.
    if (MyLoginConf.bMensageriaAct && bTeam && QueueFlag(Queue::MailAtendAct, nRow) &&
        QueueFlag(Queue::MailAct, nRow)) {
        AppendQueue(MyFilaMensageriaReceptivo, nRow, {Queue::FilaCod, Queue::Desc});
        AppendCode(MyFilaMensageriaReceptivo.sFilaIn, nRow);
    }
}

// Must run after the last row is split, since it judges by the final counts. An empty list is
// reported only for a channel the agent has, but the counts are logged for all.
void CheckQueueLists()
{
    if (MyLoginConf.bFoneAct && MyFilaChamadasReceptivas.nTotalFila == 0)
        LoginFlow::Collect(Tr(MSG_2071));
    if (MyLoginConf.bFoneAct && MyFilaChamadasAtivas.nTotalFila == 0)
        LoginFlow::Collect(Tr(MSG_2072));
    if (MyLoginConf.bChatAct && MyFilaChatReceptivo.nTotalFila == 0)
        LoginFlow::Collect(Tr(MSG_2073));
    if (MyLoginConf.bMensageriaAct && MyFilaMensageriaReceptivo.nTotalFila == 0)
        LoginFlow::Collect(Tr(MSG_2074));
    const auto logCount = [](const char *sWhat, int nCount) {
        LoginFlow::Log(LOG_LEVEL_VERBOSE, QString::fromLatin1(sWhat) + QString::number(nCount));
    };
    logCount("Number of Outgoing Call Queues found: ", MyFilaChamadasAtivas.nTotalFila);
    logCount("Number of Incoming Call Queues found: ", MyFilaChamadasReceptivas.nTotalFila);
    logCount("Number of XFer Call Queue found: ", MyXferQueueConf.nTotalXfer);
    logCount("Number of Incoming Chat found: ", MyFilaChatReceptivo.nTotalFila);
    logCount("Number of XFer Chat Queue found: ", MyXferChatQueueConf.nTotalXfer);
    logCount("Number of Incoming Offline Message found: ", MyFilaMensageriaReceptivo.nTotalFila);
}

bool OpensCustomForm(int nClass, int nRow)
{
    return ClassCell(Class::FilaCod, nClass) == QueueCell(Queue::FilaCod, nRow) &&
        ClassFlag(Class::FormExterno, nClass);
}

// The first form with this code decides: its address in column 2 must hold more than blanks. An
// unknown code gives false, just like a missing address.
bool FormHasAddress(const QString &sFormCod)
{
    for (int nForm = 0; nForm < MyCustomFormConf.nTotalCustomForm; ++nForm) {
        if (ListCell(MyCustomFormConf.vCustomForm, 0, nForm) == sFormCod)
            return !ListCell(MyCustomFormConf.vCustomForm, 2, nForm).trimmed().isEmpty();
    }
    return false;
}

// Every classification of the team's queues that opens a custom form must find it with an address.
void CheckCustomForms()
{
    for (int nRow = 0; nRow < MyFilaConf.nTotalFila; ++nRow) {
        if (!IsTeamQueue(nRow))
            continue;
        // Each queue that opens a custom form reads the forms afresh, at its first such classification.
        bool bRead = false;
        for (int nClass = 0; nClass < MyClassificacaoConf.nTotalClassificacao; ++nClass) {
            if (!OpensCustomForm(nClass, nRow))
                continue;
            if (!bRead) {
                RunRead({QStringLiteral("GetCustomFormConf"), &MSG_2113, &MSG_2114, NoRows::Collect},
                        [] { return THelperSQL::GetCustomFormConf(MyLoginConf.nEmpresaCod); });
                bRead = true;
            }
            // The first form without an address ends the search in this queue, so at most one such
            // message is collected for each queue.
            if (!FormHasAddress(ClassCell(Class::FormExternoCod, nClass))) {
                LoginFlow::Collect(Tr(MSG_2115) + ClassCell(Class::SubDesc, nClass));
                break;
            }
        }
    }
}

void BuildQueueLists()
{
    // With no rows from either read there is nothing to merge. Returning here gives one message
    // instead of a further one for each channel's empty list.
    if (MyFilaPorUsuarioConf.nTotalFilaUsuario == 0 && MyFilaPorEquipeConf.nTotalFilaEquipe == 0) {
        LoginFlow::Collect(Tr(MSG_2016));
        return;
    }
    MergeQueues();
    for (int nRow = 0; nRow < MyFilaConf.nTotalFila; ++nRow) {
        // The check covers each merged row, also those of other teams, as the team is tested only
        // in the split.
        CheckQueueClassifications(nRow);
        SplitQueue(nRow);
    }
    CheckQueueLists();
    CheckCustomForms();
}

} // namespace

namespace Loading {

void LoadClassificationsAndQueues()
{
    LoginFlow::Progress(PROGRESS_CLASSIFICATIONS);
    // Only a result of 0 has the rows checked, yet the queue reads below run in either case.
    if (RunRead({QStringLiteral("GetClassificacaoConf"), &MSG_2032, &MSG_2015, NoRows::Collect},
                [] { return THelperSQL::GetClassificacaoConf(MyLoginConf.nEmpresaCod); }) == 0)
        CheckClassifications();

    LoginFlow::Progress(PROGRESS_HISTORY_CLASSIFICATIONS);
    RunRead({QStringLiteral("GetClassificacaoConfForHistory"), &MSG_2106, &MSG_2107, NoRows::Collect},
            [] { return THelperSQL::GetClassificacaoConfForHistory(MyLoginConf.nEmpresaCod); });

    // An empty result of either queue read is only logged: the other may hold the agent's queues.
    LoginFlow::Progress(PROGRESS_AGENT_QUEUES);
    RunRead({QStringLiteral("GetFilasPorUsuarioConf"), &MSG_2157, &MSG_2158, NoRows::LogOnly}, [] {
        return THelperSQL::GetFilasPorUsuarioConf(MyLoginConf.sAgenteCod, MyLoginConf.nEquipeCod,
                                                  MyLoginConf.nEmpresaCod);
    });
    LoginFlow::Progress(PROGRESS_TEAM_QUEUES);
    RunRead({QStringLiteral("GetFilasPorEquipeConf"), &MSG_2033, &MSG_2016, NoRows::LogOnly},
            [] { return THelperSQL::GetFilasPorEquipeConf(MyLoginConf.nEmpresaCod); });

    // Runs whatever the two reads returned: the row counts they left decide whether there are
    // queues to build from.
    BuildQueueLists();
}

} // namespace Loading
