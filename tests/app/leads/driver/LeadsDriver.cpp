// The real program's start-up with a scripted agent of the leads module, sipp
// playing the PBX. Each step reached is printed as "STEP <name>", facts the
// test checks as "FACT <name> <value>", a message box as "BOX <text>", a step
// not reached in time as "STUCK <name>".
// Environment: KYTAGENT_HOME, KYT_SIPP_PORTS (first of the ports the PBX
// uses), KYT_LEADS_SHOTS (folder of the pictures), KYT_LEADS_SCRIPT:
//   "stock": the agent works; the stock cycle asks the pool for leads and the
//            list shows them, then the SLA scan reports the expired lead;
//   "lead-link": registered with the PBX and the leads list read, the agent
//            waits for a telephone link of a lead's number and hangs up;
//   "chooser": the same for a number two leads share, from a link or the
//            PBX's dial order: the chooser opens and the agent dials the
//            second lead;
//   "chooser-refused": the same when the operation pause cannot be entered:
//            the agent is told and nothing opens;
//   "after-call": the call of a lead's link is wrapped up: the agent changes
//            the lead's second phone on the classification panel, marks it
//            as the next one dialled and hands the lead to the team for a
//            call-back tomorrow;
//   "lead-view": from the leads list the agent opens lead 960006, adds two
//            phone rows, types a number in the first and removes the second,
//            writes a note, pins the lead and saves; opens it again, looks at
//            its appointments and dials the phone added, then hangs up;
//   "forward-delete": the agent hands lead 960011 to the first colleague the
//            forward panel offers, with a note, then removes lead 960009;
//   "forwarded-in": the agent flips the list's contacted filter, opens lead
//            960401 that a colleague of another queue handed over, writes a
//            note and saves;
//   "auto-open": the team opens and dials leads by itself: the list opens the
//            first untouched lead, the view dials its first phone; hung up;
//   "first-visit": agente1 works until the stock cycle has read his list,
//            then opens CRM > Leads for the first time;
//   "lead-contact": the agent opens a contact from the contacts list, then
//            lead 960006, and adds a contact from it; cancels it and goes
//            back to the lead with the main window's go-back image; starts an
//            appointment from the lead and cancels it, which returns to the lead;
//   "double-clicks": the agent opens lead 960006 and leaves it, double-clicks
//            the pencil of a lead on the list, then that lead's "new
//            appointment" image, and cancels the appointment.

#include "SippProcess.h"
#include "WorkingAgent.h"

#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/datebook/views/AppointmentViewRecord.h"
#include "crm/leads/LeadsModuleEntry.h"
#include "crm/leads/view/LeadViewHooks.h"
#include "crm/leads/view/LeadViewLook.h"
#include "crm/leads/view/LeadViewPage.h"
#include "crm/leads/list/LeadsListPage.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsTab.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/tab/LeadChooser.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"
#include "support/WindowClicks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <mutex>

namespace {

using DriverTools::Say;
using WorkingAgent::Click;
using WorkingAgent::Control;
using WorkingAgent::InState;
using WorkingAgent::Tel;

SippProcess *pbx = nullptr;

void Shot(const char *sName)
{
    WorkingAgent::Shot("KYT_LEADS_SHOTS", QStringLiteral("Leads%1.png").arg(sName));
}

void RegisterWithThePBX()
{
    pbx->Start(QStringLiteral("lead_pbx.xml"), {}, 1000);
    MyLoginConf.sSipProxyCurrent = pbx->Address();
    ValidateTelephony->EnableSIP();
}

bool RegisteredWithThePBX()
{
    return InState(STATE_ONLINE) && pbx->Messages().contains(QLatin1String("REGISTER"));
}

void OpenTheLeads()
{
    LeadsModuleEntry::mniLeadsClick(*qobject_cast<TfrmPrincipal *>(WorkingAgent::MainWindow()));
}

// The agent looked at the leads list, so the program knows the leads' numbers.
void RegisterAndOpenTheLeads()
{
    RegisterWithThePBX();
    OpenTheLeads();
}

bool ReadyForTheLink()
{
    const TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
    return RegisteredWithThePBX() && MyLeadsModule.nTotalLeadsList > 0 && !leads.bUpdatingList;
}

QString Invited()
{
    return pbx->Messages().section(QStringLiteral("INVITE sip:"), 1, 1).section(u'@', 0, 0);
}

// The leads of the pool (960101-960130) the list lays out.
int PoolLeadsListed()
{
    int nCount = 0;
    for (const QString &sLead : MyLeadsModule.MyLeadsListDynamic.sLeadID) {
        const qlonglong nLead = sLead.toLongLong();
        nCount += nLead >= 960101 && nLead <= 960130;
    }
    return nCount;
}

// The SLA scan flags the lead of the one-minute mailing under the leads lock.
bool ExpiredLeadReported()
{
    std::lock_guard lock(ValidateCRM->crsLeads);
    return MyLeadsModule.vReportedExpired.contains(QStringLiteral("0000960010"));
}

std::vector<Step> StockScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay([] {});
    vSteps.insert(vSteps.end(), {
        {"requested", [] { return MyAppControl.MyCRMInfo.MyLeads.tGettingMoreStep != CRM_LEAD_GETTINGMORE_NONE; },
         [] {}},
        {"stocked", [] { return PoolLeadsListed() > 0; },
         [] {
             Say(QStringLiteral("FACT pool-leads %1").arg(PoolLeadsListed()));
             OpenTheLeads();
         }},
        {"shown", [] { return Control("tabLeads") && Control("tabLeads")->isVisible(); },
         [] {
             Shot("Stocked");
             // The SLA scan's first pass comes a minute after login: the
             // main timer's next tick starts it instead.
             TControlTimer &timer = MyMainTimer.MyControlTimer;
             timer.nCountLeadsAutoSLABlock = timer.nLeadsAutoSLABlockInterval * 1000 / 5000;
         }},
        {"scanned", ExpiredLeadReported, [] {}},
    });
    return vSteps;
}

// The call of the link: its dial string and lead phone, then hung up.
Step InCall(const char *sName)
{
    return {sName, [] { return InState(STATE_INCALL); },
            [] {
                Say(QStringLiteral("FACT invite ") + Invited());
                Say(QStringLiteral("FACT lead-phone ") + Tel().sLeadPhoneID);
                Click("imgTelephonyDialHangup");
            }};
}

std::vector<Step> LeadLinkScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(RegisterAndOpenTheLeads);
    vSteps.insert(vSteps.end(), {
        {"link", ReadyForTheLink, [] {}},
        InCall("in-call"),
        {"ended", [] { return InState(STATE_ONLINE); }, WorkingAgent::EndClassification},
    });
    return vSteps;
}

// The panel offers both of the lead's phones once the call is wrapped up.
bool WrappingUpTheLeadsCall()
{
    const auto *queues = Control<QComboBox>("cboTelephonyCallClassQueue");
    return InState(STATE_ONLINE) && Tel().bInCallClassification && queues && queues->count() > 0 &&
           Tel().MyTelephonyLeadsPhoneList.nTotalLeadsPhoneList == 2;
}

void ClassifyWithTheNextPhone()
{
    Say(QStringLiteral("FACT wrap-up-lead ") + Tel().sLeadID);
    if (!WorkingAgent::Choose("cboTelephonyCallClassQueue", QStringLiteral("Fila Vendas")) ||
        !WorkingAgent::Choose("cboTelephonyCallClassClassification", QStringLiteral("Retorno")) ||
        !WorkingAgent::Choose("cboTelephonyCallClassSubClassification", QStringLiteral("Retornar em outro telefone")))
        return;
    // The second phone gets a new number, saved at once after the question.
    auto *phone = Control<QLineEdit>("txtLeadsInfoPhoneValue_1");
    phone->setText(QStringLiteral("11933960001"));
    emit phone->textEdited(phone->text());
    Click("imgLeadsInfoPhoneSave_1");
    Control<QRadioButton>("optLeadsPhone_1")->setChecked(true);
    Control<QLineEdit>("txtTelephonyCallClassDate")
        ->setText(QDate::currentDate().addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
    Control<QLineEdit>("txtTelephonyCallClassHour")->setText(QStringLiteral("10:00"));
    Shot("AfterCall");
    Click("cmdTelephonyCallClassSave");
}

std::vector<Step> AfterCallScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(RegisterAndOpenTheLeads);
    vSteps.insert(vSteps.end(), {
        {"link", ReadyForTheLink, [] {}},
        InCall("in-call"),
        {"wrap-up", WrappingUpTheLeadsCall, ClassifyWithTheNextPhone},
        {"classified",
         [] { return InState(STATE_ONLINE) && !Tel().bInCallClassification && !Tel().bInCallAutoClassification; },
         [] {}},
    });
    return vSteps;
}

std::vector<Step> ChooserScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(RegisterAndOpenTheLeads);
    vSteps.insert(vSteps.end(), {
        // Where the PBX sends its orders.
        {"link", ReadyForTheLink,
         [] {
             Say(QStringLiteral("FACT sip-port %1").arg(MyLoginConf.nSipPort));
             Say(QStringLiteral("FACT extension ") + MyLoginConf.sSipExten);
         }},
        {"chooser", [] { return LeadChooser::Chooser() && LeadChooser::Chooser()->isVisible(); },
         [] {
             QComboBox *leads = LeadChooser::LeadList();
             for (int nItem = 0; nItem < leads->count(); ++nItem)
                 Say(QStringLiteral("FACT choice ") + leads->itemText(nItem));
             Say(QStringLiteral("FACT pause %1 %2").arg(MyAppControl.MyPauseControl.tState).arg(MyAppControl.MyPauseControl.sPauseID));
             Shot("Chooser");
             leads->setCurrentIndex(1);
             DriverTools::Click("frmSelectLead", "cmdTelephonyClick2CallDialLead");
         }},
        InCall("chosen-in-call"),
        {"chosen-ended", [] { return InState(STATE_ONLINE); },
         [] {
             Say(QStringLiteral("FACT chooser-shown %1").arg(LeadChooser::Chooser()->isVisible()));
             WorkingAgent::EndClassification();
         }},
    });
    return vSteps;
}

std::vector<Step> ChooserRefusedScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(RegisterAndOpenTheLeads);
    vSteps.insert(vSteps.end(), {
        {"link", ReadyForTheLink, [] {}},
        // The link's leads were read and the pause control's word answered.
        {"refused",
         [] {
             return Tel().MyClickToCallLeadsInfo.nTotalLeads == 2 && !QApplication::activeModalWidget();
         },
         [] {
             Say(QStringLiteral("FACT chooser-shown %1").arg(LeadChooser::Chooser()->isVisible()));
             Say(QStringLiteral("FACT pause %1 %2").arg(MyAppControl.MyPauseControl.tState).arg(MyAppControl.MyPauseControl.sPauseID));
             Say(QStringLiteral("FACT state %1").arg(Tel().tSIPState));
         }},
    });
    return vSteps;
}

// The lead the view script works on, from the list the program shows.
constexpr qlonglong nViewedLead = 960006;
// The leads the forward-and-delete script hands to a colleague and removes.
constexpr qlonglong nForwardedLead = 960011;
constexpr qlonglong nDeletedLead = 960009;

LeadViewPage *LeadView()
{
    LeadsTab *tab = CurrentLeadsTab();
    return tab ? tab->ViewPage() : nullptr;
}

bool LeadOpen(qlonglong nLead)
{
    return LeadViewShown() && MyLeadsModule.sLeadID.toLongLong() == nLead && LeadView()->PhoneRowCount() > 0;
}

// The list's slot of the lead, -1 while it is not listed.
int ListSlot(qlonglong nLead)
{
    const TLeadsListSlots &list = MyLeadsModule.MyLeadsListDynamic;
    for (int n = 0; n < list.nTotal; ++n)
        if (list.sLeadID[static_cast<std::size_t>(n)].toLongLong() == nLead)
            return n;
    return -1;
}

// No lead open and the list, read again, shows the lead.
bool LeadListed(qlonglong nLead)
{
    if (!RegisteredWithThePBX() || MyAppControl.MyCRMInfo.MyLeads.bUpdatingList || !CurrentLeadsTab() ||
        MyLeadsModule.sLeadID != sNoOpenLeadID)
        return false;
    const int nSlot = ListSlot(nLead);
    return nSlot >= 0 && CurrentLeadsTab()->ListPage()->Entry(nSlot).pnlLead != nullptr;
}

// A click on the lead's entry's edit image.
void OpenLead(qlonglong nLead)
{
    QTest::mouseClick(CurrentLeadsTab()->ListPage()->Entry(ListSlot(nLead)).pnlLead->EditImage(), Qt::LeftButton);
}

void ClickLink(QLabel *link)
{
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
}

QLineEdit *PhoneEdit(int nRow)
{
    return LeadView()->PhoneRow(nRow).txtLeadsLeadsViewMainInfoPhoneValue;
}

// Clicked into where the agent clicks, the middle of the empty edit, then typed.
void TypeNumber(QLineEdit *edit, const QString &sDigits)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, sDigits);
}

void SayPhoneRows(const char *sFact)
{
    QStringList vRows;
    for (int n = 0; n < LeadView()->PhoneRowCount(); ++n)
        vRows.append(LeadViewLook::PhoneDigits(PhoneEdit(n)->text()));
    Say(QStringLiteral("FACT %1 ").arg(QString::fromLatin1(sFact)) + vRows.join(u','));
}

// The list's filter image opens its panel and closes it again; then the lead is opened.
void LookAtTheFilterThenOpen()
{
    LeadsListPage &list = *CurrentLeadsTab()->ListPage();
    auto *filter = list.findChild<QWidget *>(QStringLiteral("imgLeadsLeadsListFilterLead"));
    QTest::mouseClick(filter, Qt::LeftButton);
    const bool bShown = list.FilterPanel()->isVisible();
    QTest::mouseClick(filter, Qt::LeftButton);
    Say(QStringLiteral("FACT filter-panel %1 %2").arg(bShown).arg(list.FilterPanel()->isVisible()));
    OpenLead(nViewedLead);
}

// Two rows added, a number typed into the first, the second removed again;
// a note with quotes, a backslash and a line break; the lead pinned; saved.
void EditAndSave()
{
    LeadViewPage &view = *LeadView();
    Shot("View");
    const int nStored = view.PhoneRowCount();
    ClickLink(view.AddLink());
    ClickLink(view.AddLink());
    Say(QStringLiteral("FACT rows-added %1").arg(view.PhoneRowCount() - nStored));
    TypeNumber(PhoneEdit(nStored), QStringLiteral("11987654321"));
    TypeNumber(PhoneEdit(nStored + 1), QStringLiteral("2133334444"));
    ClickLink(view.PhoneRow(nStored + 1).lnkLeadsLeadsViewMainInfoPhoneDel);
    SayPhoneRows("rows-before-save");
    view.Notes()->setFocus();
    QTest::keyClicks(view.Notes(), QStringLiteral("Disse \"sim\" e 'talvez' \\ ok"));
    QTest::keyClick(view.Notes(), Qt::Key_Return);
    QTest::keyClicks(view.Notes(), QStringLiteral("segunda linha"));
    QTest::mouseClick(view.Pin(), Qt::LeftButton, {}, QPoint(8, view.Pin()->height() / 2));
    Shot("Edited");
    QTest::mouseClick(view.Action("imgLeadsLeadsViewSave"), Qt::LeftButton);
}

// The lead open again: its stored rows, then its appointments.
void ShowAppointments()
{
    LeadViewPage &view = *LeadView();
    SayPhoneRows("rows-reopened");
    Say(QStringLiteral("FACT pinned %1").arg(view.Pin()->isChecked()));
    QTest::mouseClick(view.findChild<QWidget *>(QStringLiteral("imgLeadsLeadsViewDatebook")), Qt::LeftButton);
}

bool AppointmentsShown()
{
    const QTableWidget *grid = LeadView()->Grid(3);
    // Its first row holds the captions.
    return LeadView()->SidePage() == 3 && grid->isVisible() && grid->rowCount() > 1;
}

// The subjects the grid lists, then back to the main page to dial the phone added.
void DialTheAddedPhone()
{
    LeadViewPage &view = *LeadView();
    const QTableWidget *grid = view.Grid(3);
    for (int r = 1; r < grid->rowCount(); ++r)
        Say(QStringLiteral("FACT appointment ") + grid->item(r, 2)->text());
    Shot("Appointments");
    QTest::mouseClick(view.findChild<QWidget *>(QStringLiteral("imgLeadsLeadsViewMain")), Qt::LeftButton);
    QTest::mouseClick(view.PhoneRow(view.PhoneRowCount() - 1).imgLeadsLeadsViewMainInfoPhoneExecute, Qt::LeftButton);
}

std::vector<Step> LeadViewScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(RegisterAndOpenTheLeads);
    vSteps.insert(vSteps.end(), {
        {"listed", [] { return LeadListed(nViewedLead); }, LookAtTheFilterThenOpen},
        {"opened", [] { return LeadOpen(nViewedLead); }, EditAndSave},
        // The save closes the view and reads the list again.
        {"saved", [] { return LeadListed(nViewedLead); }, [] { OpenLead(nViewedLead); }},
        {"reopened", [] { return LeadOpen(nViewedLead); }, ShowAppointments},
        {"appointments", AppointmentsShown, DialTheAddedPhone},
        InCall("in-call"),
        {"ended", [] { return InState(STATE_ONLINE); }, WorkingAgent::EndClassification},
    });
    return vSteps;
}

// The forward panel opened from its image, the first colleague offered
// chosen, a note typed, then the panel's button.
void ForwardToAColleague()
{
    LeadViewPage &view = *LeadView();
    QTest::mouseClick(view.Action("imgLeadsLeadsViewFwdLead"), Qt::LeftButton);
    QComboBox *targets = view.ForwardTargets();
    Say(QStringLiteral("FACT forward-panel %1 targets %2").arg(view.ForwardPanel()->isVisible()).arg(targets->count()));
    if (targets->count() == 0)
        return;
    targets->setCurrentIndex(0);
    Say(QStringLiteral("FACT forward-to ") + targets->currentText());
    view.Notes()->setFocus();
    QTest::keyClicks(view.Notes(), QStringLiteral("Repassado ao colega"));
    Shot("Forward");
    QTest::mouseClick(view.findChild<QPushButton *>(QStringLiteral("cmdLeadsLeadsViewMainFwd")), Qt::LeftButton);
}

std::vector<Step> ForwardAndDeleteScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(RegisterAndOpenTheLeads);
    vSteps.insert(vSteps.end(), {
        {"listed", [] { return LeadListed(nForwardedLead); }, [] { OpenLead(nForwardedLead); }},
        {"opened", [] { return LeadOpen(nForwardedLead); }, ForwardToAColleague},
        {"forwarded", [] { return LeadListed(nDeletedLead); }, [] { OpenLead(nDeletedLead); }},
        // The question the delete asks is answered Yes.
        {"to-delete", [] { return LeadOpen(nDeletedLead); },
         [] { QTest::mouseClick(LeadView()->Action("imgLeadsLeadsViewDeleteLead"), Qt::LeftButton); }},
        {"deleted", [] { return MyLeadsModule.sLeadID == sNoOpenLeadID && !QApplication::activeModalWidget(); }, [] {}},
        // The list read again no longer holds it.
        {"unlisted", [] { return !MyAppControl.MyCRMInfo.MyLeads.bUpdatingList && ListSlot(nDeletedLead) < 0; }, [] {}},
    });
    return vSteps;
}

// The lead a colleague of another queue handed to the agent.
constexpr qlonglong nHandedInLead = 960401;

QString FiltersShown()
{
    const TContactsListFilters filters = CurrentLeadsTab()->ListPage()->Filters();
    return QStringLiteral("%1%2%3%4")
        .arg(filters.bShowHotLead)
        .arg(filters.bShowVisualized)
        .arg(filters.bShowContacted)
        .arg(filters.bShowIndication);
}

std::vector<Step> ForwardedInScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(RegisterAndOpenTheLeads);
    vSteps.insert(vSteps.end(), {
        {"listed", [] { return LeadListed(nHandedInLead); },
         [] {
             QTest::mouseClick(CurrentLeadsTab()->ListPage()->findChild<QWidget *>(
                                   QStringLiteral("imgLeadsLeadsListViewContacted")),
                               Qt::LeftButton);
             Say(QStringLiteral("FACT filters-before ") + FiltersShown());
         }},
        {"filtered", [] { return LeadListed(nHandedInLead); }, [] { OpenLead(nHandedInLead); }},
        {"opened", [] { return LeadOpen(nHandedInLead); },
         [] {
             LeadView()->Notes()->setFocus();
             QTest::keyClicks(LeadView()->Notes(), QStringLiteral("Recebido de outra fila"));
             Shot("HandedIn");
             QTest::mouseClick(LeadView()->Action("imgLeadsLeadsViewSave"), Qt::LeftButton);
         }},
        // The save closes the view and reads the list again.
        {"saved", [] { return LeadListed(nHandedInLead); },
         [] { Say(QStringLiteral("FACT filters-after ") + FiltersShown()); }},
    });
    return vSteps;
}

// The team opens leads and dials them by itself: the list's countdown opens
// the first untouched lead, the view's countdown dials its first phone.
std::vector<Step> AutoOpenScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(RegisterAndOpenTheLeads);
    vSteps.insert(vSteps.end(), {
        {"auto-opened", [] { return LeadViewShown() && MyLeadsModule.sLeadID != sNoOpenLeadID && LeadView()->PhoneRowCount() > 0; },
         [] {
             Say(QStringLiteral("FACT auto-lead %1").arg(MyLeadsModule.sLeadID.toLongLong()));
             Shot("AutoOpened");
         }},
        InCall("in-call"),
        {"ended", [] { return InState(STATE_ONLINE); }, WorkingAgent::EndClassification},
    });
    return vSteps;
}

// What the list page draws: the leads whose entries show inside the scroll
// box's view as wide as the list, how many of their texts are the "?" of a
// name with no room, and the counters over them.
void SayWhatTheListDraws()
{
    LeadsListPage &list = *CurrentLeadsTab()->ListPage();
    auto *box = list.findChild<QScrollArea *>(QStringLiteral("pnlLeadsLeadsList"));
    const QRegularExpression code(QStringLiteral("^\\d{10}$"));
    QStringList vDrawn;
    int nUnfitted = 0;
    for (int n = 0; n <= nLeadsListRows; ++n) {
        LeadsListEntryPanel *panel = list.Entry(n).pnlLead;
        if (!panel || !panel->isVisible() || !box->isVisible())
            continue;
        const QRect shown(panel->mapTo(box->viewport(), QPoint()), panel->size());
        if (!box->viewport()->rect().intersects(shown) || panel->width() < box->viewport()->width() / 2)
            continue;
        for (QLabel *label : panel->findChildren<QLabel *>()) {
            if (code.match(label->text()).hasMatch())
                vDrawn << label->text();
            nUnfitted += label->text() == QLatin1String("?");
        }
    }
    vDrawn.sort();
    Say(QStringLiteral("FACT drawn ") + vDrawn.join(u','));
    Say(QStringLiteral("FACT unfitted %1").arg(nUnfitted));
    QStringList vCounters;
    for (const char *sCounter : {"Total", "NotViewed", "NotContacted"})
        vCounters << list.findChild<QLabel *>(QStringLiteral("lblLeadsLeadsListInfo") + QLatin1String(sCounter))->text();
    Say(QStringLiteral("FACT counters ") + vCounters.join(u' '));
    Say(QStringLiteral("FACT contacted-filter %1").arg(list.Filters().bShowContacted));
}

// Demo agent agente1, whose one lead was contacted already, works before
// looking at his leads: the stock cycle asks the pool for leads and reads the
// list while the tab was never shown; then he opens CRM > Leads.
std::vector<Step> FirstVisitScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay([] {});
    vSteps.front().act = [] {
        DriverTools::LogIn("frmLogin", "pnlLogin", QStringLiteral("agente1"), QStringLiteral("Agente1#2026"));
    };
    vSteps.insert(vSteps.end(), {
        {"requested", [] { return MyAppControl.MyCRMInfo.MyLeads.tGettingMoreStep != CRM_LEAD_GETTINGMORE_NONE; },
         [] {}},
        // The cycle waits twenty seconds for the pool before it reads the list.
        {"waited", [] { return MyAppControl.MyCRMInfo.MyLeads.tGettingMoreStep == CRM_LEAD_GETTINGMORE_NONE; },
         [] {}},
        {"read", [] { return PoolLeadsListed() > 0 && !MyAppControl.MyCRMInfo.MyLeads.bUpdatingList; },
         [] {
             Say(QStringLiteral("FACT tab-shown %1").arg(CurrentLeadsTab()->isVisible()));
             qobject_cast<TfrmPrincipal *>(WorkingAgent::MainWindow())->moduleButtons->MenuItem("mniLeads")->trigger();
         }},
        {"shown", [] {
             return Control("tabLeads") && Control("tabLeads")->isVisible() &&
                    !MyAppControl.MyCRMInfo.MyLeads.bUpdatingList;
         },
         [] {
             SayWhatTheListDraws();
             Shot("FirstVisit");
         }},
    });
    return vSteps;
}

// The module page the main window shows.
QString ModuleShown()
{
    const QWidget *page = frmPrincipal ? frmPrincipal->pgcMain->currentWidget() : nullptr;
    return page ? page->objectName() : QString();
}

// The contact view slots on screen, by number.
QString ContactViewsShown()
{
    QStringList vShown;
    for (int n = 0; n < nContactViewSlots; ++n)
        if (MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(n)].bUsed &&
            CurrentContactsTab()->SlotShown(n))
            vShown.append(QString::number(n));
    return vShown.join(u',');
}

bool ContactSlotUsed(int nSlot)
{
    return MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(nSlot)].bUsed;
}

// The edit image of the first entry on the list's page; null while there is none.
IndexedImage *FirstEntryEdit()
{
    ContactsTab *tab = CurrentContactsTab();
    if (!tab || MyAppControl.MyCRMInfo.MyContacts.bUpdatingList || !tab->ListPage()->isEnabled())
        return nullptr;
    for (int r = MyContactsModule.MyContactsListDynamic.nTotal - 1; r >= 0; --r)
        if (IndexedImage *edit = tab->ListPage()->Entry(r).imgEdit)
            return edit;
    return nullptr;
}

bool ContactsListShown()
{
    ContactsTab *tab = CurrentContactsTab();
    return ModuleShown() == QLatin1String("tabContacts") &&
           tab->pgcContactsContacts->currentWidget() == tab->tabContactsContactsList;
}

bool BackAtTheLead()
{
    return ModuleShown() == QLatin1String("tabLeads") && LeadOpen(nViewedLead);
}

// The slot of the appointment view being inserted, -1 while there is none.
int NewAppointmentSlot()
{
    for (int n = 0; n < nDatebookViewSlots; ++n)
        if (MyAppControl.MyCRMInfo.MyDatebookViewSchedDynamic[static_cast<std::size_t>(n)].bUsed &&
            DatebookViewSlot(n).bInserting && DatebookViewSlot(n).imgDatebookDatebookViewCancel)
            return n;
    return -1;
}

void GoBack()
{
    QTest::mouseClick(frmPrincipal->findChild<QWidget *>(QStringLiteral("imgMainHistoryGoBack")), Qt::LeftButton);
}

std::vector<Step> LeadContactScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay([] {
        RegisterWithThePBX();
        frmPrincipal->navigation->OpenModule(MODULE_CRM_CONTACTS);
    });
    vSteps.insert(vSteps.end(), {
        {"contacts-listed", [] { return FirstEntryEdit() != nullptr; },
         [] { QTest::mouseClick(FirstEntryEdit(), Qt::LeftButton); }},
        {"contact-open", [] { return ContactSlotUsed(0) && ContactViewsShown() == QLatin1String("0"); }, OpenTheLeads},
        {"listed", [] { return LeadListed(nViewedLead); }, [] { OpenLead(nViewedLead); }},
        {"opened", [] { return LeadOpen(nViewedLead); },
         [] { QTest::mouseClick(LeadView()->Action("imgLeadsLeadsViewAddContact"), Qt::LeftButton); }},
        {"new-contact",
         [] { return ModuleShown() == QLatin1String("tabContacts") && ContactSlotUsed(1) && MyContactsViewControls[1].imgActions[1]; },
         [] {
             Say(QStringLiteral("FACT views-shown ") + ContactViewsShown());
             Shot("NewContactFromLead");
             QTest::mouseClick(MyContactsViewControls[1].imgActions[1], Qt::LeftButton);
         }},
        {"contact-cancelled", [] { return !ContactSlotUsed(1) && ContactsListShown(); }, GoBack},
        {"back-at-lead", BackAtTheLead,
         [] { QTest::mouseClick(LeadView()->Action("imgLeadsLeadsViewNewAppointment"), Qt::LeftButton); }},
        {"new-appointment", [] { return ModuleShown() == QLatin1String("tabDatebook") && NewAppointmentSlot() >= 0; },
         [] { QTest::mouseClick(DatebookViewSlot(NewAppointmentSlot()).imgDatebookDatebookViewCancel, Qt::LeftButton); }},
        // ✗ on the lead's new appointment goes back to the lead itself.
        {"appointment-cancelled", [] { return NewAppointmentSlot() < 0 && BackAtTheLead(); }, [] {}},
    });
    return vSteps;
}

// The name of the control now under the window's point where the agent's pointer rests.
QString UnderThePointer(QPoint inWindow)
{
    const QWidget *under = frmPrincipal->childAt(inWindow);
    return under ? under->objectName() : QString();
}

// The appointment views open.
int AppointmentViewsOpen()
{
    int nOpen = 0;
    for (const auto &slot : MyAppControl.MyCRMInfo.MyDatebookViewSchedDynamic)
        nOpen += slot.bUsed;
    return nOpen;
}

// "<online> <INVITE sent>": the agent free of calls, and whether the PBX was asked for one.
void SayCallState(const char *sFact)
{
    Say(QStringLiteral("FACT %1 %2 %3")
            .arg(QString::fromLatin1(sFact))
            .arg(InState(STATE_ONLINE))
            .arg(pbx->Messages().contains(QLatin1String("INVITE"))));
}

// Where the lead view shows its first phone's dial image, in the window.
QRect dialPlace;
QPoint pointer;

QRect PlaceInWindow(const QWidget *control)
{
    return {control->mapTo(control->window(), QPoint()), control->size()};
}

// The lead whose pencil is double-clicked.
qlonglong nDoubleClickedLead = 0;

// A lead's pencil is double-clicked where the view it opens shows its dial
// image: the list is scrolled until the pencil of an entry lying below that
// place comes over it.
void DoubleClickAPencilOverTheDial()
{
    LeadsListPage &list = *CurrentLeadsTab()->ListPage();
    QScrollBar *scroll = list.findChild<QScrollArea *>(QStringLiteral("pnlLeadsLeadsList"))->verticalScrollBar();
    for (int n = 0; n < MyLeadsModule.MyLeadsListDynamic.nTotal; ++n) {
        LeadsListEntryPanel *entry = list.Entry(n).pnlLead;
        if (!entry)
            continue;
        const int nBelow = PlaceInWindow(entry->EditImage()).center().y() - dialPlace.center().y();
        if (nBelow < 0 || scroll->value() + nBelow > scroll->maximum())
            continue;
        scroll->setValue(scroll->value() + nBelow);
        QCoreApplication::processEvents();
        nDoubleClickedLead = MyLeadsModule.MyLeadsListDynamic.sLeadID[static_cast<std::size_t>(n)].toLongLong();
        pointer = PlaceInWindow(entry->EditImage()).intersected(dialPlace).center();
        Say(QStringLiteral("FACT double-clicked-lead %1").arg(nDoubleClickedLead));
        WindowClicks::DoubleClickAt(frmPrincipal, pointer);
        return;
    }
    Say(QStringLiteral("FACT double-clicked-lead none"));
}

// The pencil of a lead's entry and the lead's "new appointment" image, each
// double-clicked at the window as agents do by habit. Lead 960006 is opened
// and left once first, to learn where a lead's view shows its dial image.
std::vector<Step> DoubleClicksScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(RegisterAndOpenTheLeads);
    vSteps.insert(vSteps.end(), {
        {"listed", [] { return LeadListed(nViewedLead); },
         [] { WindowClicks::Click(CurrentLeadsTab()->ListPage()->Entry(ListSlot(nViewedLead)).pnlLead->EditImage()); }},
        {"measured", [] { return LeadOpen(nViewedLead); },
         [] {
             dialPlace = PlaceInWindow(LeadView()->PhoneRow(0).imgLeadsLeadsViewMainInfoPhoneExecute);
             WindowClicks::Click(LeadView()->Action("imgLeadsLeadsViewCancel"));
         }},
        {"listed-again", [] { return LeadListed(nViewedLead); }, DoubleClickAPencilOverTheDial},
        {"opened", [] { return LeadOpen(nDoubleClickedLead); },
         [] {
             Say(QStringLiteral("FACT under-pencil ") + UnderThePointer(pointer));
             SayCallState("after-pencil");
             QWidget *newAppointment = LeadView()->Action("imgLeadsLeadsViewNewAppointment");
             pointer = WindowClicks::InWindow(newAppointment);
             WindowClicks::DoubleClick(newAppointment);
         }},
        {"new-appointment", [] { return ModuleShown() == QLatin1String("tabDatebook") && NewAppointmentSlot() >= 0; },
         [] {
             Say(QStringLiteral("FACT under-new-appointment ") + UnderThePointer(pointer));
             Say(QStringLiteral("FACT appointment-views %1").arg(AppointmentViewsOpen()));
             Shot("NewAppointmentDoubleClicked");
             WindowClicks::Click(DatebookViewSlot(NewAppointmentSlot()).imgDatebookDatebookViewCancel);
         }},
        {"appointment-cancelled", [] { return AppointmentViewsOpen() == 0 && !QApplication::activeModalWidget(); },
         [] { SayCallState("at-the-end"); }},
    });
    return vSteps;
}

void StartDriving()
{
    pbx = new SippProcess(QStringLiteral(KYT_LEADS_SCENARIOS), DriverTools::FirstSippPort());
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { pbx->Stop(); });
    const QString sScript = qEnvironmentVariable("KYT_LEADS_SCRIPT");
    std::vector<Step> vSteps = sScript == QLatin1String("stock")             ? StockScript()
                               : sScript == QLatin1String("lead-link")       ? LeadLinkScript()
                               : sScript == QLatin1String("after-call")      ? AfterCallScript()
                               : sScript == QLatin1String("chooser-refused") ? ChooserRefusedScript()
                               : sScript == QLatin1String("lead-view")       ? LeadViewScript()
                               : sScript == QLatin1String("forward-delete")  ? ForwardAndDeleteScript()
                               : sScript == QLatin1String("forwarded-in")    ? ForwardedInScript()
                               : sScript == QLatin1String("auto-open")       ? AutoOpenScript()
                               : sScript == QLatin1String("first-visit")     ? FirstVisitScript()
                               : sScript == QLatin1String("lead-contact")    ? LeadContactScript()
                               : sScript == QLatin1String("double-clicks")   ? DoubleClicksScript()
                                                                             : ChooserScript();
    RunSteps(std::move(vSteps), 50, [] {
        Say(QStringLiteral("STATE %1 pause %2 pbx ").arg(Tel().tSIPState).arg(MyAppControl.MyPauseControl.tState) +
            pbx->Outcome());
        Say(pbx->Output().replace(u'\n', u' '));
        Say(QStringLiteral("LEADS listed %1 pool %2 step %3")
                .arg(MyLeadsModule.MyLeadsListDynamic.nTotal)
                .arg(PoolLeadsListed())
                .arg(MyAppControl.MyCRMInfo.MyLeads.tGettingMoreStep));
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
