#pragma once

#include <functional>
#include <memory>

// The reads of a contact view's side pages, each on a background thread of its own
// under the view's busy bar. Only the newest read of a page of a slot hands
// its rows over, on the user-interface thread, and only while the view that
// started it is still open: a view closed or built again in the slot
// meanwhile takes none of them.
namespace ContactPageReads {

enum class TPageRead { ContactsLink, ContactsSearch, Indications, HistoryNPS, HistoryAgent, HistoryServices, Datebook, Orders, Tickets, Count };

// Supersedes every read of the slot's pages still running.
void DropSlot(int nSlot);

// Runs read on a thread of its own and then done on the user-interface
// thread, when the read is still the one to deliver.
void Run(TPageRead tRead, int nSlot, std::function<void()> read, std::function<void()> done);
// The same for a result too large to hand over in one turn of the event loop:
// step runs once a turn until it answers true, the slot busy meanwhile. A
// newer read of the page, or a new view in the slot, stops the steps.
void RunInSteps(TPageRead tRead, int nSlot, std::function<void()> read, std::function<bool()> step);

template <typename Result, typename Read, typename Done>
void Start(TPageRead tRead, int nSlot, Read read, Done done)
{
    auto result = std::make_shared<Result>();
    Run(tRead, nSlot, [result, read] { *result = read(); }, [result, done] { done(*result); });
}

template <typename Result, typename Read, typename Step>
void StartInSteps(TPageRead tRead, int nSlot, Read read, Step step)
{
    auto result = std::make_shared<Result>();
    RunInSteps(tRead, nSlot, [result, read] { *result = read(); }, [result, step]() mutable { return step(*result); });
}

// Whether a read of the slot's view is still running.
bool Busy(int nSlot);

} // namespace ContactPageReads
