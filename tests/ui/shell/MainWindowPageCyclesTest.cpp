/*
 * Presses Ctrl+Tab and Ctrl+Shift+Tab on a module's tab and checks that the sidebar click of the
 * page to show next runs, with the right view number. Rows of a table give the tab, the page on
 * screen, the keys and the log entry expected. The one test first hooks each click named in the
 * table to a log, then replays the rows on the fixture's shared state. Because all hooks stand
 * before the first key press, a row that expects nothing still catches any of those clicks.
 */
#include "MainWindowKeysFixture.h"

namespace {

struct TCycleCase {
    const char *sTab;
    TPageCycle tCycle;
    // The view number given here must come back at the end of sClick: {6, "tabChatViewBrowser"}
    // expects "imgChatViewMainClick 6".
    TShownPage shown;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Name of the click, a space and the view number; empty where the keys must do nothing.
    const char *sClick;
};

const Qt::KeyboardModifiers ctrlModifier = Qt::ControlModifier;
const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;

const TCycleCase cycleCases[] = {
    {"tabHistory", TPageCycle::History, {0, "tabHistoryNPS"}, Qt::Key_Tab, ctrlModifier,
     "imgHistorySideBarHistorySummaryClick 0"},
    {"tabHistory", TPageCycle::History, {0, "tabHistorySummary"}, Qt::Key_Backtab, ctrlShift,
     "imgHistorySideBarHistoryNPSClick 0"},
    {"tabHistory", TPageCycle::History, {0, "tabHistoryPause"}, Qt::Key_Tab, ctrlModifier,
     "imgHistorySideBarHistoryCallClick 0"},
    {"tabTelephony", TPageCycle::TelephonyCallInfo, {0, "tabTelephonyCustomerInfo"}, Qt::Key_Tab, ctrlModifier,
     "imgTelephonyCustomerInfoHistoryClick 0"},
    {"tabChat", TPageCycle::ChatView, {6, "tabChatViewBrowser"}, Qt::Key_Tab, ctrlModifier, "imgChatViewMainClick 6"},
    {"tabContacts", TPageCycle::ContactsView, {3, "tabContactsContactsViewOrders"}, Qt::Key_Tab, ctrlModifier,
     "imgContactsContactsViewTicketsClick 3"},
    {"tabLeads", TPageCycle::LeadsView, {0, "tabLeadsLeadsViewMain"}, Qt::Key_Backtab, ctrlShift,
     "imgLeadsLeadsViewDatebookClick 0"},
    {"tabProposals", TPageCycle::ProposalsView, {0, "tabProposalsProposalViewWorkflowDelivery"}, Qt::Key_Tab, ctrlModifier,
     "imgProposalsProposalViewWorkflowPaymentClick 0"},
    {"tabOfflineMessage", TPageCycle::OfflineMessageList, {0, "tabOfflineMessageListCustomerInfoBrowser"},
     Qt::Key_Tab, ctrlModifier, "imgOfflineMessageListMainClick 0"},
    {"tabOfflineMessage", TPageCycle::OfflineMessageView, {1, "tabOfflineMessageViewAttachments"},
     Qt::Key_Backtab, ctrlShift, "imgOfflineMessageViewMainClick 1"},
    {"tabSystemInfo", TPageCycle::SystemInfo, {0, "tabSystemInfoQueuesList"}, Qt::Key_Tab, ctrlModifier,
     "imgSystemInfoSideBarUserExtensionsListClick 0"},
    // A page of another cycle, no view on screen, or other modifiers: nothing.
    {"tabHistory", TPageCycle::History, {0, "tabSystemInfoQueuesList"}, Qt::Key_Tab, ctrlModifier, ""},
    {"tabContacts", TPageCycle::ContactsView, {0, ""}, Qt::Key_Tab, ctrlModifier, ""},
    {"tabHistory", TPageCycle::History, {0, "tabHistoryNPS"}, Qt::Key_Tab, Qt::NoModifier, ""},
    {"tabHistory", TPageCycle::History, {0, "tabHistoryNPS"}, Qt::Key_Tab, ctrlModifier | Qt::AltModifier, ""},
    {"tabDatebook", TPageCycle::History, {0, "tabHistoryNPS"}, Qt::Key_Tab, ctrlModifier, ""},
};

} // namespace

TEST_F(MainWindowKeysTest, CtrlTabStepsThroughThePagesOfTheViewShown)
{
    for (const TCycleCase &c : cycleCases) {
        // The part before the first space names the hook: "imgContactsContactsViewTicketsClick 3"
        // gives "imgContactsContactsViewTicketsClick". An empty sClick gives an empty name and
        // registers no hook.
        const QString sClick = QString::fromLatin1(c.sClick).section(QLatin1Char(' '), 0, 0);
        // The hook runs after this iteration has ended, so it holds its own copy of the name.
        if (!sClick.isEmpty())
            keys->Hooks.SideBarImageClicks[sClick] = [this, sClick](int nView) {
                Log(sClick + QLatin1Char(' ') + QString::number(nView));
            };
    }
    for (const TCycleCase &c : cycleCases) {
        SCOPED_TRACE(std::string(c.sTab) + " " + c.shown.sPage.toStdString());
        // Without this the pages of earlier rows would still count as shown.
        shownPages.clear();
        shownPages[c.tCycle] = c.shown;
        ShowTab(c.sTab);
        // Emptied after ShowTab, so that only what the key press logs is compared.
        vLog.clear();
        Type(c.key, c.modifiers);
        // Joining makes a second click fail the row too, as "a 0; b 0", while an empty log equals
        // the empty sClick.
        EXPECT_EQ(vLog.join(QStringLiteral("; ")), QString::fromLatin1(c.sClick));
    }
}
