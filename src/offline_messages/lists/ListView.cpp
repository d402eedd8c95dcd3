/*
 * Keeps the pointer to the view that list operations use, null until one is set.
 */
#include "offline_messages/lists/ListView.h"

namespace {

OfflineMessageListView *currentView = nullptr;

} // namespace

OfflineMessageListView *CurrentOfflineMessageListView()
{
    return currentView;
}

void SetCurrentOfflineMessageListView(OfflineMessageListView *view)
{
    currentView = view;
}
