// The real program's start-up with the working-day agent, who opens demo
// contact 7 (Mariana Duarte) from the contacts list, starts a new proposal
// from her view and enters it through the keyboard and the mouse: three
// products with their quantities and states, the delivery form and her last address,
// the card payment and the texts; then saves it. When the test has read the
// rows (gate file "1" in KYT_PROPOSALSAVE_GATES) the agent opens the proposal
// again from the proposals list. Each step reached is printed as
// "STEP <name>", facts as "FACT <name> <value>".
// With KYT_PROPOSALSAVE_CONTACT=new the agent first creates a contact with the
// list's add image, typing her name, document, phone, e-mail and address, opens
// her from the list and enters a proposal delivered to that address, paid by
// debit, with the keyboard where an agent would use it.
// Environment: KYTAGENT_HOME, KYT_PROPOSALSAVE_GATES, KYT_PROPOSALSAVE_SHOTS,
// KYT_PROPOSALSAVE_CONTACT.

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

#include <QAbstractItemView>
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
const QString sNewContact = QStringLiteral("Helena Prado Lins");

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

// The list entry's name label of the contact so named; null when it is not on the page.
QLabel *ListedName(const QString &sName)
{
    for (int r = 0; r < MyContactsModule.MyContactsListDynamic.nTotal; ++r) {
        const TContactsListEntry &entry = Contacts()->ListPage()->Entry(r);
        if (entry.lblFullName && entry.lblFullName->text() == sName)
            return entry.lblFullName;
    }
    return nullptr;
}

bool ContactSlotUsed()
{
    return MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed;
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

// A closed list's item chosen with the arrow keys, as the agent does after a click into it.
void PickByKeys(QComboBox *list, int nItem)
{
    list->setFocus();
    while (list->currentIndex() < nItem) {
        const int nBefore = list->currentIndex();
        QTest::keyClick(list, Qt::Key_Down);
        if (list->currentIndex() == nBefore)
            break;
    }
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

// An item of the list left open on the screen taken with the keys, as the agent
// does before clicking elsewhere: the arrow keys given, then Enter.
void TakeFromTheOpenList(Qt::Key tMove)
{
    QWidget *popup = QApplication::activePopupWidget();
    auto *list = popup ? popup->findChild<QAbstractItemView *>() : nullptr;
    if (!list)
        return;
    if (tMove != Qt::Key_Return)
        QTest::keyClick(list->viewport(), tMove);
    QTest::keyClick(list->viewport(), Qt::Key_Return);
}

void TypeNewContact()
{
    // The new view opens its contact-type list: the agent takes its first kind with Enter.
    TakeFromTheOpenList(Qt::Key_Return);
    TContactsViewDynamic &c = MyContactsViewControls[0];
    Retype(c.txtContactsContactsViewMainPersonalDesc1Value, QStringLiteral("Helena"));
    Retype(c.txtContactsContactsViewMainPersonalDesc2Value, QStringLiteral("Prado Lins"));
    Retype(c.txtContactsContactsViewMainPersonalDoc1Value, QStringLiteral("60421789387"));
    Retype(c.vPhones[0].txtValue, QStringLiteral("11944443333"));
    Retype(c.vEMails[0].txtValue, QStringLiteral("helena.lins@cliente.example"));
    const TContactViewAddressRow &address = c.vAddresses[0];
    Retype(address.txtValue[ADDRESS_STREET], QStringLiteral("Rua das Acácias"));
    Retype(address.txtValue[ADDRESS_NUMBER], QStringLiteral("120"));
    Retype(address.txtValue[ADDRESS_DISTRICT], QStringLiteral("Centro"));
    Retype(address.txtValue[ADDRESS_CITY], QStringLiteral("Campinas"));
    Retype(address.txtValue[ADDRESS_STATE], QStringLiteral("SP"));
    Shot(QStringLiteral("NewContact"));
    WindowClicks::Click(c.imgActions[0]);
}

void EnterProposalForTheNewContact()
{
    ProposalViewPage &p = View();
    FillRow(0, QStringLiteral("Plano 100 & mais"), QStringLiteral("1"));
    // The product list the typing opened: its one match taken.
    TakeFromTheOpenList(Qt::Key_Down);
    Pick(p.cboProposalsProposalViewSelectDeliveryFormValue, QStringLiteral("Transportadora"));
    QComboBox *address = p.cboProposalsProposalViewSelectDeliveryAddressValue;
    Say(QStringLiteral("FACT addresses %1").arg(address->count()));
    PickByKeys(address, 0);
    Say(QStringLiteral("FACT street ") + p.vDeliveryAddress[0]->text());
    Pick(p.cboProposalsProposalViewSelectPaymentFormValue, QStringLiteral("Débito em conta"));
    Pick(p.cboProposalsProposalViewSelectPaymentExpirationsValue, QStringLiteral("15"));
    Pick(p.cboProposalsProposalViewSelectPaymentBankValue, QStringLiteral("Banco Demo"));
    Retype(p.txtProposalsProposalViewSelectPaymentAgencyValue, QStringLiteral("1234"));
    Retype(p.txtProposalsProposalViewSelectPaymentAgencyDigitValue, QStringLiteral("5"));
    Retype(p.txtProposalsProposalViewSelectPaymentAccountValue, QStringLiteral("998877"));
    Retype(p.txtProposalsProposalViewSelectPaymentAccountDigitValue, QStringLiteral("1"));
    PickByKeys(p.cboProposalsProposalViewSelectPaymentAccountTypeValue, 1);
    Shot(QStringLiteral("NewContactProposal"));
    nNewestBefore = NewestID();
    WindowClicks::Click(p.imgProposalsProposalViewSave);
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

// The proposal saved: the list shown again with it.
Step Saved()
{
    return {"saved", [] { return ListShown() && NewestID() > nNewestBefore; }, [] {
                Say(QStringLiteral("FACT saved ") +
                    MyProposalsModule.MyProposalsListDynamic.sProposalID[static_cast<std::size_t>(NewestRow())]);
            }};
}

std::vector<Step> NewContactScript()
{
    std::vector<Step> vSteps =
        WorkingAgent::StartTheDay([] { frmPrincipal->navigation->OpenModule(MODULE_CRM_CONTACTS); });
    vSteps.insert(vSteps.end(), {
        {"listed", [] { return ContactsIdle() && MyContactsModule.MyContactsListDynamic.nTotal > 0; },
         [] { WindowClicks::Click(Contacts()->findChild<IndexedImage *>(QStringLiteral("imgContactsContactsListAddContact"))); }},
        {"new-contact",
         [] {
             return ContactSlotUsed() && MyContactsModule.MyContactsViewSlots[0].sContactID == QLatin1String("-1") &&
                    MyContactsViewControls[0].pnlContactsContactsViewControl &&
                    MyContactsViewControls[0].pnlContactsContactsViewControl->isEnabled();
         },
         TypeNewContact},
        {"contact-saved", [] { return !ContactSlotUsed() && ContactsIdle() && ListedName(sNewContact); },
         [] { WindowClicks::DoubleClick(ListedName(sNewContact)); }},
        {"contact", [] { return ContactSlotUsed() && MyContactsModule.MyContactsViewSlots[0].sContactID != QLatin1String("-1") &&
                                MyContactsViewControls[0].imgActions[5] && MyContactsViewControls[0].imgActions[5]->isEnabled(); },
         [] { WindowClicks::Click(MyContactsViewControls[0].imgActions[5]); }},
        {"new", [] { return ViewShown(true) && View().productRows->Count() == 1 && !MyAppControl.MyCRMInfo.MyProposals.bUpdatingList; },
         EnterProposalForTheNewContact},
        Saved(),
    });
    return vSteps;
}

std::vector<Step> Script()
{
    if (qEnvironmentVariable("KYT_PROPOSALSAVE_CONTACT") == QLatin1String("new"))
        return NewContactScript();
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
        Saved(),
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
        Say(QStringLiteral("STATE proposal %1 inserting %2 updating %3 total %4 contact slot %5 %6 popup %7")
                .arg(MyProposalsViewDynamic.sProposalID)
                .arg(MyProposalsViewDynamic.bInserting)
                .arg(MyAppControl.MyCRMInfo.MyProposals.bUpdatingList.load())
                .arg(MyProposalsModule.MyProposalsListDynamic.nTotal)
                .arg(ContactSlotUsed())
                .arg(MyContactsModule.MyContactsViewSlots[0].sContactID)
                .arg(QApplication::activePopupWidget() ? QApplication::activePopupWidget()->objectName() : QString()));
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
