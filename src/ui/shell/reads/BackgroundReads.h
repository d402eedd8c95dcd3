#pragma once

// The second step of the modules' background reads, run by the one-second
// timer: a read whose thread has filled its record is finished by building
// its grid or view. Each function is one part of the tick, in tick order.
namespace BackgroundReads {

// Histories, system information, the call's screen pop and customer
// history, the chats' customer histories and conversations, the datebook.
void HistoriesCallsChatsDatebook();
void ContactsList();
// The leads list and the contacted-leads goal chart.
void LeadsListAndGoal();
void ProposalsList();
// The In, Out and Search lists, in one step.
void OfflineMessageLists();
// The new read of the Out list after a send, and the customer's history.
void OfflineMessageAfterSendAndHistory();

} // namespace BackgroundReads
