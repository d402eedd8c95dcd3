/*
 * Runs the thread that empties the ring of NOTIFY texts. Start resets the ring and launches
 * Execute, which takes one slot per pass under the ring's lock and gives it to HandleSlot. There a
 * repeated text is dropped, the rest is parsed, and a known command for this agent goes to the
 * runner. Stop raises a flag and joins the thread, which closes the ring as its last act.
 */
#include "telephony/commands/ServerCommandReader.h"

#include "core/log/Logger.h"
#include "core/records/SipNotifyRing.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "telephony/commands/ServerCommandParser.h"
#include "telephony/commands/ServerCommandRunner.h"

#include <chrono>

namespace {

const QString ExecuteSender = QStringLiteral("TExecGetSIPMsgNOTIFYThread.Execute");
const QString CRLF = QStringLiteral("\r\n");

// Straight to the thread-safe logger: the reader holds the ring's lock and
// must never wait for the user-interface thread.
void Log(int nLevel, const QString &sText)
{
    WriteLog(ExecuteSender, LOG_TYPE_SIP, nLevel, sText);
}

// What the log says after the command's name when the command is taken.
QString ReceivedText(const TServerCommandEntry &entry)
{
    // Compares the table's spelling and not the received one, so a command that came as "agentlog"
    // is recognised here too.
    if (QLatin1StringView(entry.sName) == QLatin1StringView("AgentLog"))
        return QStringLiteral(" Command Received with Success... (Nothing To Do With This)");
    return QStringLiteral(" Command Received with Success... (Calling ") + QLatin1StringView(entry.sStarter) +
           QStringLiteral(" Function)");
}

// The numbers are filled in before a message text is joined on, so a "%1" inside a received text
// is logged as it came.
QString SlotName(int k, int nSeq)
{
    return QStringLiteral("(nRP: %1/nSeq: %2) ").arg(k).arg(nSeq);
}

}

TExecGetSIPMsgNOTIFYThread::TExecGetSIPMsgNOTIFYThread(TSIPMsgNotifyFifo &fifo)
    : ring(fifo)
{
}

TExecGetSIPMsgNOTIFYThread::~TExecGetSIPMsgNOTIFYThread()
{
    Stop();
}

void TExecGetSIPMsgNOTIFYThread::Start()
{
    // Joinable also holds for a thread that has already run to its end, so after the loop ends by
    // itself a new start takes effect only once Stop has joined the old thread.
    if (reader.joinable())
        return;
    SipNotifyRing::Reset(ring, true);
    // Must be cleared before the thread is created: after an earlier Stop it is still true, and
    // the new loop would end at once.
    bStopping = false;
    reader = std::thread([this] { Execute(); });
}

void TExecGetSIPMsgNOTIFYThread::Stop()
{
    // The flag is raised before the join, or the loop would go on and the join would not return.
    // The thread needs the ring's lock to finish, so a caller must not hold that lock, nor be the
    // reader thread itself. A second call finds nothing to join.
    bStopping = true;
    if (reader.joinable())
        reader.join();
}

// Looks through the whole ring, slots already read included, so a repeat is recognised as long as
// the older copy is still there. The sequence number decides which copy counts: with the same text
// in slot 3 (nSeq 38) and slot 7 (nSeq 40), slot 3 finds none and is handled, while slot 7 finds 3
// and is dropped. Takes no lock itself; k must be a valid position.
int TExecGetSIPMsgNOTIFYThread::FindDuplicate(const TSIPMsgNotifyFifo &fifo, int k)
{
    const TSIPDataInfo &current = fifo.vFifo[static_cast<std::size_t>(k)];
    for (int n = 0; n < TSIPMsgNotifyFifo::nSize; ++n) {
        const TSIPDataInfo &other = fifo.vFifo[static_cast<std::size_t>(n)];
        if (n != k && !other.sMsg.isEmpty() && other.nSeq <= current.nSeq && other.sMsg == current.sMsg)
            return n;
    }
    return -1;
}

void TExecGetSIPMsgNOTIFYThread::Execute()
{
    guarded(ExecuteSender, LOG_TYPE_SIP, QStringLiteral("Execute Process."), false, [this] {
        // Two ways out: the application stops running, or Stop raises the flag. Both are looked at
        // between slots, so a slot once begun is finished.
        while (MyAppInfo.bIsRunning && !bStopping) {
            {
                const std::lock_guard guard(ring.lock);
                if (ring.nRP != ring.nWP) {
                    const int k = ring.nRP;
                    // A guard of its own for each slot, so that a failure in one text leaves the
                    // loop running and the position below still moves on; otherwise the same text
                    // would be read again and again.
                    guarded(ExecuteSender, LOG_TYPE_SIP, QStringLiteral("Execute Process."), false, [&] {
                        HandleSlot(k);
                        return true;
                    });
                    // Moved only after the slot is handled and before the lock is released;
                    // ServerCommandChannel::WaitUntilHandedOn depends on this order.
                    ring.nRP = TSIPMsgNotifyFifo::NextPosition(k);
                }
            }
            // Outside the lock, so that others can take it. As one slot is handled per pass, ten
            // waiting texts need at least nine of these pauses.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    });
    // Texts that arrive from now on are dropped.
    const std::lock_guard guard(ring.lock);
    SipNotifyRing::CloseLocked();
}

// The slot is used by reference, which holds only because Execute keeps the lock during the call.
// Each early return drops the text: a duplicate, a message not for this agent, or a name that the
// table does not have.
void TExecGetSIPMsgNOTIFYThread::HandleSlot(int k)
{
    const TSIPDataInfo &slot = ring.vFifo[static_cast<std::size_t>(k)];
    Log(LOG_LEVEL_INTENSIVE, QStringLiteral("Reading ") + SlotName(k, slot.nSeq) + slot.sMsg);
    const int nDuplicate = FindDuplicate(ring, k);
    if (nDuplicate >= 0) {
        const TSIPDataInfo &other = ring.vFifo[static_cast<std::size_t>(nDuplicate)];
        Log(LOG_LEVEL_INTENSIVE, QStringLiteral("Avoiding duplicate Message. 1") + SlotName(k, slot.nSeq) + CRLF +
                                     slot.sMsg + CRLF + QStringLiteral("Message 2(%1/nSeq: %2): ").arg(nDuplicate).arg(other.nSeq) +
                                     CRLF + other.sMsg + CRLF);
        return;
    }
    Log(LOG_LEVEL_INTENSIVE, QStringLiteral("Start Split Function ") + SlotName(k, slot.nSeq) + QStringLiteral("..."));
    const TServerCommandMessage msg = ServerCommandParser::Parse(slot.sMsg, MyLoginConf.sSipExten);
    // Logged before the check of the addressee, so bad variable lines show up for messages to
    // others as well.
    for (int n = 0; n < msg.nMalformedVariables; ++n)
        Log(LOG_LEVEL_ERROR, QStringLiteral("Error during double Split by \":\" separator..."));
    if (msg.nExtraVariables > 0)
        Log(LOG_LEVEL_WARNING, QStringLiteral("%1 variables past the first %2 left out.")
                                   .arg(msg.nExtraVariables)
                                   .arg(TServerCommandMessage::nMaxVariables));
    if (!msg.IsForMe())
        return;
    Log(LOG_LEVEL_INTENSIVE, QStringLiteral("OK, This command is for me..."));
    Log(LOG_LEVEL_INTENSIVE, QStringLiteral("OK, Now we have a command: ") + msg.sCommand);
    const QString sVariables = msg.VariableText();
    // These nested checks only decide what is logged. A command without a request id still goes
    // on, with "0" as its id and an empty variable text.
    if (msg.bRequestIDFound) {
        Log(LOG_LEVEL_INTENSIVE, QStringLiteral("OK, We have a RequestID: ") + msg.sRequestID);
        if (msg.bDestFound) {
            Log(LOG_LEVEL_INTENSIVE, QStringLiteral("OK, We have a Destination: ") + msg.sDest);
            if (msg.bHasVariables) {
                Log(LOG_LEVEL_INTENSIVE, QStringLiteral("OK, We found %1 variables for this command").arg(msg.vVariables.size()));
                for (std::size_t p = 0; p < msg.vVariables.size(); ++p)
                    Log(LOG_LEVEL_INTENSIVE, QStringLiteral("Variable %1: Name: ").arg(p + 1) + msg.vVariables[p].first +
                                                 QStringLiteral(", Data: ") + msg.vVariables[p].second);
            }
        }
    }
    const TServerCommandEntry *entry = ServerCommandTable::Find(msg.sCommand);
    // An unknown command ends here without an acknowledgement, since that is sent by Enqueue.
    if (!entry)
        return;
    Log(LOG_LEVEL_VERBOSE, msg.sCommand + ReceivedText(*entry) + CRLF + QStringLiteral("KytDest: ") + msg.sDest + CRLF +
                               QStringLiteral("KytVar: ") + sVariables);
    ServerCommandRunner::Enqueue(*entry, TServerCommand{msg.sCommand, msg.sRequestID, msg.sDest, sVariables});
}
