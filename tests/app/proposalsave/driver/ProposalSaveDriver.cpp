// The real program's start-up with the working-day agent, who opens demo
// contact 7 (Mariana Duarte) from the contacts list, starts a new proposal
// from her view and enters it through the keyboard and the mouse: three
// products with their quantities and states, the delivery form and her last address,
// the card payment and the texts; then saves it. When the test has read the
// rows (gate file "1" in KYT_PROPOSALSAVE_GATES) the agent opens the proposal
// again from the proposals list. Each step reached is printed as
// "STEP <name>", facts as "FACT <name> <value>".
// Environment: KYTAGENT_HOME, KYT_PROPOSALSAVE_GATES, KYT_PROPOSALSAVE_SHOTS.

#include "WorkingAgent.h"

#include "core/records/Variables.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "crm/proposals/view/ProposalProductRows.h"
#include "crm/proposals/view/ProposalViewPage.h"
#include "crm/proposals/view/ProposalViewState.h"
#include "crm/proposals/list/ProposalsListPage.h"
#include "crm/proposals/ProposalsModuleRecord.h"
#include "crm/proposals/ProposalsTab.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "platform/ui/controls/TsComboBoxFiltered.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"
#include "support/WindowClicks.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

namespace {

using DriverTools::Say;

const QString sMariana = QStringLiteral("0000000007");

bool Gate(const char *sName)
{
    return QFile::exists(QDir(qEnvironmentVariable("KYT_PROPOSALSAVE_GATES")).filePath(QString::fromLatin1(sName)));
}

ContactsTab *Contacts()
{
    return CurrentContactsTab();
}

bool ContactsIdle()
{
    return !MyAppControl.MyCRMInfo.MyContacts.bUpdatingList && Contacts() && Contacts()->ListPage()->isEnabled();
}

int ContactRow()
{
    const TContactsListDynamic &list = MyContactsModule.MyContactsListDynamic;
    for (int r = 0; r < list.nTotal; ++r)
        if (list.sContactID[static_cast<std::size_t>(r)] == sMariana)
            return r;
    return -1;
}

ProposalsTab *Proposals()
{
    return CurrentProposalsTab();
}

ProposalViewPage &View()
{
    return *Proposals()->viewPage;
}

bool ViewShown(bool bInserting)
{
    return Proposals() && Proposals()->viewPage &&
           Proposals()->pgcProposalsProposals->currentWidget() == Proposals()->tabProposalsProposalView &&
           MyProposalsViewDynamic.bInserting == bInserting && MyProposalsViewDynamic.sProposalID != QStringLiteral("-99");
}

// The proposals list shown again after a save, read to its end.
bool ListShown()
{
    return Proposals() && Proposals()->pgcProposalsProposals->currentWidget() == Proposals()->tabProposalsProposalsList &&
           MyProposalsViewDynamic.sProposalID == QStringLiteral("-99") && !MyAppControl.MyCRMInfo.MyProposals.bUpdatingList &&
           MyProposalsModule.MyProposalsListDynamic.nTotal > 0;
}

// The newest proposal of the list: its row, -1 when none.
int NewestRow()
{
    const TProposalsListSlots &list = MyProposalsModule.MyProposalsListDynamic;
    int nRow = -1;
    for (int r = 0; r < list.nTotal; ++r)
        if (nRow < 0 || list.sProposalID[static_cast<std::size_t>(r)].toLongLong() >
                            list.sProposalID[static_cast<std::size_t>(nRow)].toLongLong())
            nRow = r;
    return nRow;
}

// Typed key by key; a letter outside ASCII comes as the key event of a keyboard that has it.
void TypeText(QWidget *target, const QString &sText)
{
    for (const QChar c : sText) {
        if (c.unicode() < 128) {
            QTest::keyClick(target, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

void Retype(QLineEdit *edit, const QString &sText)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    TypeText(edit, sText);
}

// A list's item picked as the agent picks it.
void Pick(QComboBox *list, const QString &sItem)
{
    const int nItem = list->findText(sItem);
    if (nItem < 0) {
        Say(QStringLiteral("FACT missing %1 %2").arg(list->objectName(), sItem));
        return;
    }
    list->setCurrentIndex(nItem);
    emit list->activated(nItem);
}

void FillRow(int nRow, const QString &sProduct, const QString &sQuantity)
{
    const TProposalProductRow &row = View().productRows->Row(nRow);
    Retype(row.cboProposalsProposalViewSelectProductsValue->lineEdit(), sProduct);
    Retype(row.txtProposalsProposalViewSelectProductsQtdValue, sQuantity);
    Pick(row.cboProposalsProposalViewSelectProductsStateValue, QStringLiteral("Novo"));
}

// The newest proposal of the list before the save: the save's own comes after it.
qint64 nNewestBefore = 0;

qint64 NewestID()
{
    const int nRow = NewestRow();
    return nRow < 0 ? 0 : MyProposalsModule.MyProposalsListDynamic.sProposalID[static_cast<std::size_t>(nRow)].toLongLong();
}

void Shot(const QString &sName)
{
    // The scroll boxes take their new heights on the event loop's next pass.
    QTest::qWait(100);
    WorkingAgent::Shot("KYT_PROPOSALSAVE_SHOTS", QStringLiteral("Proposal%1.png").arg(sName));
}

void EnterProposal()
{
    ProposalViewPage &p = View();
    ProposalProductRows &rows = *p.productRows;
    QTest::mouseClick(rows.AddLink(), Qt::LeftButton);
    QTest::mouseClick(rows.AddLink(), Qt::LeftButton);
    FillRow(0, QStringLiteral("Plano 100 & mais"), QStringLiteral("2"));
    FillRow(1, QStringLiteral("Fone de ouvido"), QStringLiteral("1"));
    FillRow(2, QStringLiteral("Chip pré-pago"), QStringLiteral("3"));
    Pick(p.cboProposalsProposalViewSelectDeliveryFormValue, QStringLiteral("Transportadora"));
    // The contact's last address: any but the first must be stored as itself.
    QComboBox *address = p.cboProposalsProposalViewSelectDeliveryAddressValue;
    Say(QStringLiteral("FACT addresses %1").arg(address->count()));
    if (address->count() > 0) {
        address->setCurrentIndex(address->count() - 1);
        emit address->activated(address->count() - 1);
    }
    Pick(p.cboProposalsProposalViewSelectPaymentFormValue, QStringLiteral("Cartão de crédito"));
    Retype(p.txtProposalsProposalViewSelectPaymentExpirationsValue,
           QDate::currentDate().addDays(30).toString(QStringLiteral("ddMMyyyy")));
    Retype(p.txtProposalsProposalViewSelectPaymentCardNameValue, QStringLiteral("Mariana D'Ávila \"MD\""));
    Retype(p.txtProposalsProposalViewSelectPaymentCardNumberValue, QStringLiteral("4111111111111111"));
    Retype(p.txtProposalsProposalViewSelectPaymentCardCVVValue, QStringLiteral("12a34"));
    Pick(p.cboProposalsProposalViewSelectPaymentCardDateMonthValue, QStringLiteral("07"));
    Pick(p.cboProposalsProposalViewSelectPaymentCardDateYearValue, QStringLiteral("29"));
    Pick(p.cboProposalsProposalViewSelectPaymentCardFlagValue, QStringLiteral("Visa"));
    Retype(p.txtProposalsProposalViewExternalCod, QStringLiteral("EXT-'7\"\\x"));
    p.memProposalsProposalViewObservation->setFocus();
    TypeText(p.memProposalsProposalViewObservation, QStringLiteral("Entregar após as 18h; portão 'B'"));
    Say(QStringLiteral("FACT title ") + p.products.title->text());
    Say(QStringLiteral("FACT cvv ") + p.txtProposalsProposalViewSelectPaymentCardCVVValue->text());
    Shot(QStringLiteral("New"));
    nNewestBefore = NewestID();
    QTest::mouseClick(p.imgProposalsProposalViewSave, Qt::LeftButton);
}

void ReportStored()
{
    ProposalViewPage &p = View();
    const ProposalProductRows &rows = *p.productRows;
    Say(QStringLiteral("FACT rows %1").arg(rows.Count()));
    for (int n = 0; n < rows.Count(); ++n) {
        const TProposalProductRow &row = rows.Row(n);
        Say(QStringLiteral("FACT row %1|%2|%3").arg(row.cboProposalsProposalViewSelectProductsValue->currentText(),
                                                    row.txtProposalsProposalViewSelectProductsQtdValue->text(),
                                                    row.cboProposalsProposalViewSelectProductsStateValue
                                                        ? row.cboProposalsProposalViewSelectProductsStateValue->currentText()
                                                        : QString()));
    }
    Say(QStringLiteral("FACT address ") + p.cboProposalsProposalViewSelectDeliveryAddressValue->currentText());
    Say(QStringLiteral("FACT card ") + p.txtProposalsProposalViewSelectPaymentCardNumberValue->text());
    Say(QStringLiteral("FACT cvvshown ") + p.txtProposalsProposalViewSelectPaymentCardCVVValue->text());
    Say(QStringLiteral("FACT external ") + p.txtProposalsProposalViewExternalCod->text());
    Say(QStringLiteral("FACT code ") + p.vHeaderValues[0]->text());
    Shot(QStringLiteral("Stored"));
}

std::vector<Step> Script()
{
    std::vector<Step> vSteps =
        WorkingAgent::StartTheDay([] { frmPrincipal->navigation->OpenModule(MODULE_CRM_CONTACTS); });
    vSteps.insert(vSteps.end(), {
        {"listed", [] { return ContactsIdle() && MyContactsModule.MyContactsListDynamic.nTotal > 0; },
         [] {
             auto *name = Contacts()->findChild<QLineEdit *>(QStringLiteral("txtContactsContactsListSearchFieldsContactNameValue"));
             name->setText(QStringLiteral("Mariana"));
             Contacts()->ListPage()->cmdContactsContactsListSearchExecClick();
         }},
        {"found", [] { return ContactsIdle() && ContactRow() >= 0; },
         [] { WindowClicks::DoubleClick(Contacts()->ListPage()->Entry(ContactRow()).lblFullName); }},
        {"contact", [] { return MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed && MyContactsViewControls[0].imgActions[5]; },
         [] { QTest::mouseClick(MyContactsViewControls[0].imgActions[5], Qt::LeftButton); }},
        // The agent starts typing once the list that opened with the module has been read.
        {"new", [] { return ViewShown(true) && View().productRows->Count() == 1 && !MyAppControl.MyCRMInfo.MyProposals.bUpdatingList; },
         EnterProposal},
        {"saved", [] { return ListShown() && NewestID() > nNewestBefore; }, [] {
             Say(QStringLiteral("FACT saved ") + MyProposalsModule.MyProposalsListDynamic.sProposalID[static_cast<std::size_t>(NewestRow())]);
         }},
        {"reopen", [] { return Gate("1"); },
         [] {
             QWidget *entry = Proposals()->ListPage()->Entry(NewestRow());
             const QList<QLabel *> vTexts = entry->findChildren<QLabel *>();
             QTest::mouseClick(vTexts.isEmpty() ? entry : vTexts.first(), Qt::LeftButton);
         }},
        {"reopened", [] { return ViewShown(false); }, ReportStored},
        // The proposal's own workflow moves on with a note.
        {"status", [] { return ViewShown(false); },
         [] {
             QTest::mouseClick(View().vSideImages[1], Qt::LeftButton);
             const TProposalWorkflowPanel &w = View().vWorkflows[0];
             QTableWidget *history = w.grdHistory;
             Say(QStringLiteral("FACT history %1").arg(history->rowCount()));
             for (int c = 0; c < 4; ++c)
                 Say(QStringLiteral("FACT historycell ") + (history->item(0, c) ? history->item(0, c)->text() : QString()));
             Pick(w.cboNewStatus, QStringLiteral("Fechamento - Ganha"));
             w.memNotes->setFocus();
             TypeText(w.memNotes, QStringLiteral("Cliente aceitou; \"fechado\""));
             Say(QStringLiteral("FACT newdate ") + w.txtNewDate->text());
             Shot(QStringLiteral("Workflow"));
             QTest::mouseClick(View().imgProposalsProposalViewSave, Qt::LeftButton);
         }},
        {"status-saved", [] { return ListShown(); }, [] {}},
    });
    return vSteps;
}

void StartDriving()
{
    RunSteps(Script(), 50, [] {
        Say(QStringLiteral("STATE proposal %1 inserting %2 updating %3 total %4")
                .arg(MyProposalsViewDynamic.sProposalID)
                .arg(MyProposalsViewDynamic.bInserting)
                .arg(MyAppControl.MyCRMInfo.MyProposals.bUpdatingList.load())
                .arg(MyProposalsModule.MyProposalsListDynamic.nTotal));
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
