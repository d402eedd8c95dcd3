#pragma once

#include "core/records/Fifo.h"

#include <QString>

// The server-command ring's storing side. A slot keeps its text and number
// after it has been read: the reader compares each new text with the earlier
// ones still held to drop a command sent twice. Texts are taken only while a
// reader runs.
namespace SipNotifyRing {

// Stores and numbers the text (1, 2, 3... after a reset). -1 when stored;
// otherwise the refused position of a full ring, or -2 while closed.
int Store(TSIPMsgNotifyFifo &ring, const QString &sMsg);
// Empties every slot, starts the numbering again and opens or closes the ring.
void Reset(TSIPMsgNotifyFifo &ring, bool bOpen);
// Later texts are dropped. Call it holding the ring's lock.
void CloseLocked();

}
