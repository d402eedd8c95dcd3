#include "support/DevDatabaseFixture.h"
#include "support/RecordingNotifier.h"
#include "support/TableHold.h"
#include "support/WindowClicks.h"

#include "config/sales/HelperSQLCampaigns.h"
#include "core/util/BackgroundThreads.h"
#include "core/db/RunQuerySQLThread.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/leads/data/LeadPhones.h"
#include "crm/leads/view/LeadViewContact.h"
#include "crm/leads/view/LeadViewDial.h"
#include "crm/leads/view/LeadViewDatebook.h"
#include "crm/leads/view/LeadViewLook.h"
#include "crm/leads/view/LeadViewPage.h"
#include "crm/leads/view/LeadViewTexts.h"
#include "crm/leads/list/LeadsFilterPanel.h"
#include "crm/leads/list/LeadsListEntryPanel.h"
#include "crm/leads/list/LeadsListPage.h"
#include "crm/leads/list/LeadsListTable.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsTab.h"
#include "login/agentday/ModuleHooks.h"
#include "platform/ui/input/ActionClicks.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QDir>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>
#include <mutex>

namespace {

using namespace std::chrono_literals;

// What the telephony was asked to dial.
struct TDialled {
    QString sNumber;
    TMainModuleType_OPT tModule = MODULE_NONE;
    QString sLeadID;
    QString sPhoneID;
    int nQueueID = -1;
    TCustomerInfoParams customer;
};

// The leads tab of the demo agent (4901) over the development database, with
// leads of its own: 950001 with one phone, 950002 without any, 950003 of
// another company. Boxes are answered by the script, Yes when none is left.
class LeadViewActionsTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        nLanguage = LANGUAGE_BR;
        MyLoginConf = TLoginConf{};
        MyLoginConf.sAgenteCod = QStringLiteral("4901");
        MyLoginConf.sAgenteDesc = QStringLiteral("Agente Demo");
        MyLoginConf.nEmpresaCod = 1;
        MyLoginConf.bLeadsAct = true;
        MyLoginConf.bFoneAct = true;
        MyLoginConf.bAgendaLeadManualDialAct = true;
        MyLoginConf.bFoneXFerLeadAct = true;
        MyFilaChamadasAtivas.sFilaIn = QStringLiteral("1");
        ASSERT_EQ(THelperSQL::GetCampaignsConf(1), 0);
        ASSERT_EQ(THelperSQL::GetMailingsConf(1), 0);
        MyAppControl.MyCRMInfo = TCRMInfo{};
        MyLeadsModule = TLeadsModule{};
        const QString sRemove =
            QStringLiteral("DELETE FROM tovi_disc_mailing_new_list_tel WHERE tovi_disc_mailing_new_list_id BETWEEN 950001 AND 950003;"
                           "DELETE FROM tovi_disc_mailing_new_list_hist WHERE tovi_disc_mailing_new_list_id BETWEEN 950001 AND 950003;"
                           "DELETE FROM tovi_disc_mailing_new_list_step_hist WHERE tovi_disc_mailing_new_list_id BETWEEN 950001 AND 950003;"
                           "DELETE FROM tovi_disc_mailing_new_list WHERE id BETWEEN 950001 AND 950003");
        for (const QString &sStatement : sRemove.split(u';'))
            ExecWithCleanup(sStatement, sStatement);
        ASSERT_TRUE(Exec(QStringLiteral(
            "INSERT INTO tovi_disc_mailing_new_list (id, active, nome, email, is_importacao_datahora, is_origem, "
            "tovi_pabx_serv_fila_universal_ctr_id, tovi_disc_campanha_conf_id, tovi_disc_mailing_conf_id, "
            "tovi_work_colaborador_conf_id, tovi_call_empresa_conf_id) VALUES "
            "(950001, 'Y', 'Rita Alves', 'rita@exemplo.com', NOW(), 1, 1, 96, 96, '4901', 1), "
            "(950002, 'Y', 'Sem Telefone', NULL, NOW(), 1, 1, 96, 96, '4901', 1), "
            "(950003, 'Y', 'Outra Empresa', NULL, NOW(), 1, 1, 96, 96, '4901', 2)")));
        ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO tovi_disc_mailing_new_list_tel (active, tovi_disc_mailing_new_list_id, "
                                        "indice, telefone) VALUES ('Y', 950001, 1, '1133950001')")));
        ValidateCRM = new TValidateCRM();
        window = std::make_unique<QWidget>();
        window->resize(1024, 708);
        tab = new LeadsTab(*window);
        SetCurrentLeadsTab(tab);
        tab->SetWindowLanguage();
        window->show();
        savedHooks = CurrentModuleHooks();
    }

    void TearDown() override
    {
        // A read the test started (a dial marks the list's row) ends on its
        // own connection before the view and the process go.
        EXPECT_TRUE(BackgroundThreads::WaitForAll(30000));
        SetModuleHooks(savedHooks);
        SetCurrentLeadsTab(nullptr);
        window.reset();
        delete std::exchange(ValidateCRM, nullptr);
        MyXferGenericExtenConf = {};
        DevDatabaseFixture::TearDown();
    }

    void Open(const char *sLead)
    {
        tab->pgcLeadsLeads->setCurrentWidget(tab->tabLeadsLeadsView);
        ASSERT_TRUE(ValidateCRM->LeadsViewAtIndicationsList(QString::fromLatin1(sLead)));
        ASSERT_EQ(MyLeadsModule.sLeadID, QString::fromLatin1(sLead));
        // The viewing is recorded before anything the test does next.
        ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    }

    // Four appointments of lead 950001: a call, an anticipated e-mail, a
    // completed visit without type and another agent's private one.
    void InsertAppointments()
    {
        const QString sRemove = QStringLiteral("DELETE FROM tovi_vcrm_cliente_compromisso_conf WHERE id BETWEEN 950001 AND 950004");
        ExecWithCleanup(sRemove, sRemove);
        ASSERT_TRUE(Exec(QStringLiteral(
            "INSERT INTO tovi_vcrm_cliente_compromisso_conf (id, active, datahora, data, horainicio, horatermino, tipo, "
            "dado, local, assunto, anotacao, avisar, motivo, origem, tovi_agenda_lead_ctrl_id, tovi_agenda_lead_tel_id, "
            "criado_por, tovi_work_colaborador_conf_id, publico_privado, auto_exec, tovi_pabx_serv_fila_universal_ctr_id) "
            "VALUES (950001, 'Y', NOW(), '2026-12-20', '10:00:00', '11:00:00', 1, '1133950001', '', 'Ligar de volta', '', "
            "1, 0, 0, 950001, 77, '4901', '4901', 0, 'N', 1), "
            "(950002, 'N', NOW(), '2026-12-19', '09:00:00', '09:30:00', 2, '', '', 'Enviar proposta', '', 0, 3, 0, "
            "950001, NULL, '4901', '4901', 0, 'N', 0), "
            "(950003, 'N', NOW(), '2026-12-18', '08:00:00', '08:30:00', NULL, '', '', 'Visita', '', 0, 1, 0, 950001, "
            "NULL, '4901', '4901', 0, 'N', 0), "
            "(950004, 'Y', NOW(), '2026-12-17', '14:00:00', '15:00:00', 0, '', 'Sala 2', 'Particular', 'segredo', 0, "
            "0, 0, 950001, NULL, '2', '2', 1, 'N', 0)")));
    }

    LeadViewPage &View() const { return *tab->ViewPage(); }
    void Click(const char *sAction) { emit View().Action(sAction)->clicked(); }
    // A press and release at the control's place on the window, as the agent clicks.
    static void ClickAt(QWidget *control)
    {
        ASSERT_NE(control, nullptr);
        QWidget *top = control->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, control->mapTo(top, control->rect().center()));
    }
    QLineEdit *PhoneEdit(int nRow) const { return View().PhoneRow(nRow).txtLeadsLeadsViewMainInfoPhoneValue; }

    static QString Value(const QString &sSQL) { return QueryValue(sSQL); }
    static QString Events(int nLead)
    {
        return Value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(evento, ':', COALESCE(dados, '')) ORDER BY id SEPARATOR ',') "
                                    "FROM tovi_disc_mailing_new_list_step_hist WHERE tovi_disc_mailing_new_list_id = %1")
                         .arg(nLead));
    }
    static QString Notes(int nLead)
    {
        return Value(QStringLiteral("SELECT GROUP_CONCAT(anotacao ORDER BY id SEPARATOR '|') FROM "
                                    "tovi_disc_mailing_new_list_hist WHERE tovi_disc_mailing_new_list_id = %1")
                         .arg(nLead));
    }
    static QString Phones(int nLead)
    {
        return Value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(indice, '=', telefone) ORDER BY indice) FROM "
                                    "tovi_disc_mailing_new_list_tel WHERE tovi_disc_mailing_new_list_id = %1")
                         .arg(nLead));
    }
    static QString Row(int nLead)
    {
        return Value(QStringLiteral("SELECT CONCAT_WS('|', active, COALESCE(motivo, '-'), pinned_list, xfer_act, "
                                    "tovi_work_colaborador_conf_id, COALESCE(xfer_atribuido_por, '-'), "
                                    "tovi_pabx_serv_fila_universal_ctr_id) FROM tovi_disc_mailing_new_list WHERE id = %1")
                         .arg(nLead));
    }
    bool Balloon(const char *sCode) const
    {
        for (const RecordingNotifier::Shown &shown : notifier->trayMessages)
            if (shown.sText.contains(QString::fromLatin1(sCode) + QStringLiteral(" - ")))
                return true;
        return false;
    }

    // Colleagues who may take leads, by name; the first "Colega Vendas" takes none.
    static void Colleagues()
    {
        TXferConf &list = MyXferGenericExtenConf;
        list.nTotalXfer = 3;
        list.vXfer = QList<QStringList>(10, QStringList(3));
        list.vXfer[0] = {QStringLiteral("4903"), QStringLiteral("4902"), QStringLiteral("4904")};
        list.vXfer[1] = {QStringLiteral("Colega Vendas"), QStringLiteral("Colega Vendas"), QStringLiteral("Colega Suporte")};
        list.vXfer[7] = {QStringLiteral("N"), QStringLiteral("Y"), QStringLiteral("Y")};
    }

    std::unique_ptr<QWidget> window;
    LeadsTab *tab = nullptr;
    TModuleHooks savedHooks;
};

TEST_F(LeadViewActionsTest, SaveStoresTheNoteAsTypedTheAddedPhonesAtTheirPositionsAndThePin)
{
    Open("950001");
    // Two rows added: the first typed, the second left empty.
    emit View().AddLink()->linkActivated(QString());
    emit View().AddLink()->linkActivated(QString());
    ASSERT_EQ(View().PhoneRowCount(), 3);
    PhoneEdit(1)->setText(QStringLiteral("11987650001"));
    View().Notes()->setPlainText(QStringLiteral("  O'Brien \\ \"x\" -- ;\r\nlinha 2 ") + QString(2048, u'n'));
    const QString sNote = View().Notes()->toPlainText();
    ASSERT_TRUE(sNote.startsWith(QStringLiteral("  O'Brien \\ \"x\" -- ;")));
    View().Pin()->setChecked(true);
    Click("imgLeadsLeadsViewSave");
    StopBackgroundWork();

    // Stored as typed, blanks and all.
    EXPECT_EQ(Value(QStringLiteral("SELECT anotacao FROM tovi_disc_mailing_new_list_hist WHERE "
                                   "tovi_disc_mailing_new_list_id = 950001")),
              sNote);
    EXPECT_EQ(Phones(950001), QStringLiteral("1=1133950001,2=11987650001"));
    EXPECT_EQ(Events(950001), QStringLiteral("viewData:,editData:"));
    EXPECT_EQ(Row(950001), QStringLiteral("Y|-|Y|N|4901|-|1"));
    EXPECT_EQ(MyLeadsModule.sLeadID, sNoOpenLeadID);
    EXPECT_EQ(View().PhoneRowCount(), 0);
    EXPECT_TRUE(notifier->messages.isEmpty());
}

TEST_F(LeadViewActionsTest, AnEmptyNoteIsAskedForFirst)
{
    const struct {
        const char *sCase;
        const char *sTyped;
        int nAnswer;
        bool bClosed;
        const char *sStored;
    } vCases[] = {
        {"yes: back to the memo", "", RecordingNotifier::ButtonYes, false, ""},
        {"blanks count as empty", "  \r\n ", RecordingNotifier::ButtonYes, false, ""},
        // The session's end puts the box away unanswered: nobody declined, and
        // the save the agent asked for goes on without a note.
        {"put away: saved without a note", "", RecordingNotifier::ButtonNone, true, ""},
        {"no: the fixed note", " ", RecordingNotifier::ButtonNo, true, "Usuario optou por nao adicionar um historico"},
    };
    for (const auto &c : vCases) {
        Open("950001");
        View().ShowSidePage(2);
        notifier->messages.clear();
        notifier->scriptedButtons = {c.nAnswer};
        View().Notes()->setPlainText(QString::fromLatin1(c.sTyped));
        ClickAt(View().Action("imgLeadsLeadsViewSave"));
        StopBackgroundWork();
        ASSERT_EQ(notifier->messages.size(), 1) << c.sCase;
        EXPECT_TRUE(notifier->messages.first().sText.startsWith(QStringLiteral("Você não adicionou"))) << c.sCase;
        EXPECT_EQ(MyLeadsModule.sLeadID == sNoOpenLeadID, c.bClosed) << c.sCase;
        EXPECT_EQ(Notes(950001), QString::fromLatin1(c.sStored)) << c.sCase;
        EXPECT_EQ(Events(950001).contains(QStringLiteral("editData")), c.bClosed) << c.sCase;
        if (!c.bClosed) {
            EXPECT_EQ(View().SidePage(), 0) << c.sCase;
            ASSERT_TRUE(ValidateCRM->LeadCancelEdit(false));
        }
    }
}

TEST_F(LeadViewActionsTest, ForwardHandsTheLeadToTheChosenColleagueWithItsEventsInOrder)
{
    Colleagues();
    Open("950001");
    View().Notes()->setPlainText(QStringLiteral("repassando"));
    View().Pin()->setChecked(true);
    Click("imgLeadsLeadsViewFwdLead");
    ASSERT_TRUE(View().ForwardPanel()->isVisible());
    // The grey panel drops under the forward image, the list and the button in their places.
    QWidget *panel = View().ForwardPanel();
    const QWidget *actions = View().findChild<QWidget *>(QStringLiteral("pnlLeadsLeadsViewActions"));
    EXPECT_EQ(panel->geometry(), QRect(View().Action("imgLeadsLeadsViewFwdLead")->x(), actions->y() + actions->height(), 230, 120));
    EXPECT_EQ(panel->grab().toImage().pixelColor(5, 5), QColor(0xC9, 0xC9, 0xC9));
    EXPECT_EQ(View().ForwardTargets()->geometry().topLeft(), QPoint(15, 40));
    EXPECT_EQ(View().ForwardTargets()->width(), 200);
    const QWidget *button = panel->findChild<QPushButton *>(QStringLiteral("cmdLeadsLeadsViewMainFwd"));
    // The button keeps 15 inside the panel's right edge, 115 wide or as its text needs.
    EXPECT_EQ(button->y(), 80);
    EXPECT_EQ(button->x() + button->width(), 230 - 15);
    EXPECT_EQ(button->width(), std::max(115, button->sizeHint().width()));
    // Only colleagues who take leads are offered; the name is matched on them.
    ASSERT_EQ(View().ForwardTargets()->count(), 2);
    View().ForwardTargets()->setCurrentIndex(0);
    View().ForwardButtonClick();
    StopBackgroundWork();

    EXPECT_EQ(Row(950001), QStringLiteral("Y|-|N|Y|4902|4901|0"));
    EXPECT_EQ(Events(950001), QStringLiteral("viewData:,editData:,xferSetUser:4902,xferSetQueue:1"));
    EXPECT_EQ(Notes(950001), QStringLiteral("repassando"));
    EXPECT_EQ(MyLeadsModule.sLeadID, sNoOpenLeadID);
    EXPECT_FALSE(View().ForwardPanel()->isVisible());
}

// A lead opened by id (from a call's page) while the previous lead's forward
// panel stood open: nothing of that panel or its choice carries over, so
// "Encaminhar" asks for an agent first.
TEST_F(LeadViewActionsTest, TheNextLeadOffersTheForwardWithNoAgentChosen)
{
    Colleagues();
    Open("950001");
    ClickAt(View().Action("imgLeadsLeadsViewFwdLead"));
    ASSERT_TRUE(View().ForwardPanel()->isVisible());
    Open("950002");
    EXPECT_FALSE(View().ForwardPanel()->isVisible());
    EXPECT_EQ(View().ForwardTargets()->count(), 2);
    EXPECT_EQ(View().ForwardTargets()->currentIndex(), -1);

    View().Notes()->setPlainText(QStringLiteral("nota"));
    ClickAt(View().Action("imgLeadsLeadsViewFwdLead"));
    ASSERT_TRUE(View().ForwardPanel()->isVisible());
    notifier->trayMessages.clear();
    ClickAt(View().ForwardPanel()->findChild<QPushButton *>(QStringLiteral("cmdLeadsLeadsViewMainFwd")));
    StopBackgroundWork();
    EXPECT_TRUE(Balloon("7067"));
    EXPECT_EQ(MyLeadsModule.sLeadID, QStringLiteral("950002"));
    EXPECT_EQ(Row(950002), QStringLiteral("Y|-|N|N|4901|-|1"));
}

// The filter menu open on the list when a lead is opened stays closed when the
// saved lead gives the list back.
TEST_F(LeadViewActionsTest, BackFromASavedLeadTheFilterMenuIsClosed)
{
    tab->pgcLeadsLeads->setCurrentWidget(tab->tabLeadsLeadsList);
    ClickAt(tab->findChild<QWidget *>(QStringLiteral("imgLeadsLeadsListFilterLead")));
    QWidget *menu = tab->ListPage()->FilterPanel();
    ASSERT_TRUE(menu->isVisible());
    Open("950001");
    View().Notes()->setPlainText(QStringLiteral("retorno"));
    ClickAt(View().Action("imgLeadsLeadsViewSave"));
    StopBackgroundWork();
    ASSERT_EQ(tab->pgcLeadsLeads->currentWidget(), tab->tabLeadsLeadsList);
    EXPECT_EQ(Notes(950001), QStringLiteral("retorno"));
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(LeadViewActionsTest, ASaveOrForwardThatCannotBeDoneKeepsTheViewAndWritesNothing)
{
    Colleagues();
    const struct {
        const char *sCase;
        bool bSave;
        int nChoice;
        bool bForwarding;
        const char *sForgedLead;
        const char *sBalloon;
    } vCases[] = {
        {"nobody chosen", false, -1, true, nullptr, "7067"},
        {"forwarding off", false, 0, false, nullptr, "7071"},
        // The lead the view holds replaced by one of another company.
        {"forward: lead out of reach", false, 0, true, "950003", "3138"},
        {"forward: lead id forged", false, 0, true, "950001 or 1=1", "3138"},
        // The pin of a lead it cannot reach changes no row: refused too.
        {"pin: lead out of reach", true, 0, true, "950003", "7073"},
        {"pin: lead id forged", true, 0, true, "950001 or 1=1", "7073"},
        {"pin: no such lead", true, 0, true, "999999999", "7073"},
    };
    for (const auto &c : vCases) {
        Open("950001");
        View().Notes()->setPlainText(QStringLiteral("nota"));
        View().Pin()->setChecked(true);
        emit View().AddLink()->linkActivated(QString());
        PhoneEdit(1)->setText(QStringLiteral("11987650002"));
        MyLoginConf.bFoneXFerLeadAct = c.bForwarding;
        View().ForwardTargets()->clear();
        View().ForwardTargets()->addItems({QStringLiteral("Colega Vendas"), QStringLiteral("Colega Suporte")});
        View().ForwardTargets()->setCurrentIndex(c.nChoice);
        if (c.sForgedLead)
            MyLeadsModule.sLeadID = QString::fromLatin1(c.sForgedLead);
        notifier->trayMessages.clear();
        if (c.bSave)
            Click("imgLeadsLeadsViewSave");
        else
            View().ForwardButtonClick();
        StopBackgroundWork();
        EXPECT_TRUE(Balloon(c.sBalloon)) << c.sCase;
        EXPECT_NE(MyLeadsModule.sLeadID, sNoOpenLeadID) << c.sCase;
        EXPECT_EQ(View().Notes()->toPlainText(), QStringLiteral("nota")) << c.sCase;
        for (int nLead : {950001, 950003}) {
            EXPECT_EQ(Notes(nLead), QString()) << c.sCase << " " << nLead;
            EXPECT_FALSE(Events(nLead).contains(QStringLiteral("editData"))) << c.sCase << " " << nLead;
        }
        MyLeadsModule.sLeadID = QStringLiteral("950001");
        ASSERT_TRUE(ValidateCRM->LeadCancelEdit(false));
        MyLoginConf.bFoneXFerLeadAct = true;
    }
    EXPECT_EQ(Row(950001), QStringLiteral("Y|-|N|N|4901|-|1"));
    EXPECT_EQ(Row(950003), QStringLiteral("Y|-|N|N|4901|-|1"));
    EXPECT_EQ(Phones(950001), QStringLiteral("1=1133950001"));
    EXPECT_EQ(Phones(950003), QString());
}

TEST_F(LeadViewActionsTest, DeleteAsksThenMakesTheLeadInactiveWithReason403)
{
    Open("950001");
    // No, and a box the session's end dismissed, leave the lead as it is.
    for (const int nAnswer : {RecordingNotifier::ButtonNo, RecordingNotifier::ButtonNone}) {
        notifier->scriptedButtons = {nAnswer};
        Click("imgLeadsLeadsViewDeleteLead");
        StopBackgroundWork();
        EXPECT_EQ(Row(950001), QStringLiteral("Y|-|N|N|4901|-|1")) << nAnswer;
        EXPECT_EQ(MyLeadsModule.sLeadID, QStringLiteral("950001")) << nAnswer;
    }

    notifier->scriptedButtons = {RecordingNotifier::ButtonYes};
    Click("imgLeadsLeadsViewDeleteLead");
    StopBackgroundWork();
    ASSERT_EQ(notifier->messages.size(), 3);
    EXPECT_TRUE(notifier->messages.last().sText.startsWith(QStringLiteral("7063 - ")));
    EXPECT_EQ(Row(950001), QStringLiteral("N|403|N|N|4901|-|1"));
    EXPECT_EQ(MyLeadsModule.sLeadID, sNoOpenLeadID);

    // A lead out of the agent's reach and a forged id stay as they are: the
    // agent is told and the view stays open with its note.
    for (const char *sLead : {"950003", "950002 or 1=1"}) {
        Open("950002");
        View().Notes()->setPlainText(QStringLiteral("nota"));
        MyLeadsModule.sLeadID = QString::fromLatin1(sLead);
        notifier->trayMessages.clear();
        Click("imgLeadsLeadsViewDeleteLead");
        StopBackgroundWork();
        EXPECT_TRUE(Balloon("3137")) << sLead;
        EXPECT_EQ(MyLeadsModule.sLeadID, QString::fromLatin1(sLead));
        EXPECT_EQ(View().Notes()->toPlainText(), QStringLiteral("nota")) << sLead;
        MyLeadsModule.sLeadID = QStringLiteral("950002");
        ASSERT_TRUE(ValidateCRM->LeadCancelEdit(false));
    }
    EXPECT_EQ(Row(950003), QStringLiteral("Y|-|N|N|4901|-|1"));
    EXPECT_EQ(Row(950002), QStringLiteral("Y|-|N|N|4901|-|1"));
}

TEST_F(LeadViewActionsTest, ATypedNumberIsStoredThenDialledAsTheLeadsPhone)
{
    std::vector<TDialled> vDialled;
    TModuleHooks hooks = savedHooks;
    hooks.DialForAppointment = [&vDialled](const QString &sNumber, TMainModuleType_OPT tModule, const QString &sLeadID,
                                           const QString &sPhoneID, int nQueueID,
                                           const std::function<TCustomerInfoParams()> &customer) {
        vDialled.push_back({sNumber, tModule, sLeadID, sPhoneID, nQueueID, customer()});
        return true;
    };
    SetModuleHooks(hooks);
    Open("950002");
    ASSERT_EQ(View().PhoneRowCount(), 1);
    const TLeadPhoneRow &row = View().PhoneRow(0);
    // The dial image shows from the third digit on.
    PhoneEdit(0)->setText(QStringLiteral("11"));
    EXPECT_FALSE(row.imgLeadsLeadsViewMainInfoPhoneExecute->isVisibleTo(&View()));
    PhoneEdit(0)->setText(QStringLiteral("11987650002"));
    ASSERT_TRUE(row.imgLeadsLeadsViewMainInfoPhoneExecute->isVisibleTo(&View()));
    emit row.imgLeadsLeadsViewMainInfoPhoneExecute->clicked();
    StopBackgroundWork();

    const QString sPhoneID = Value(QStringLiteral("SELECT id FROM tovi_disc_mailing_new_list_tel WHERE "
                                                  "tovi_disc_mailing_new_list_id = 950002 AND indice = 1"));
    ASSERT_FALSE(sPhoneID.isEmpty());
    ASSERT_EQ(vDialled.size(), 1u);
    const TDialled &d = vDialled.front();
    EXPECT_EQ(d.sNumber, QStringLiteral("11987650002"));
    EXPECT_EQ(d.tModule, MODULE_CRM_LEADS);
    EXPECT_EQ(d.sLeadID, QStringLiteral("950002"));
    EXPECT_EQ(d.sPhoneID.toLongLong(), sPhoneID.toLongLong());
    EXPECT_EQ(d.nQueueID, 1);
    EXPECT_EQ(d.customer.tGenericSetCustomerInfo, CUSTOMER_SET_INFO_LEAD);
    EXPECT_EQ(d.customer.sCod, QStringLiteral("0000950002"));
    EXPECT_EQ(d.customer.sName, QStringLiteral("Sem Telefone"));
    EXPECT_EQ(d.customer.sCallType, QStringLiteral("Preview"));
    EXPECT_EQ(Events(950002), QStringLiteral("viewData:,clickCall:11987650002"));
    // The row now shows the call: fixed, its id kept for the save.
    EXPECT_TRUE(PhoneEdit(0)->isReadOnly());
    EXPECT_TRUE(PhoneEdit(0)->toolTip().contains(QStringLiteral("Chamada em progresso...")));
    EXPECT_EQ(row.lblLeadsLeadsViewMainInfoPhoneDesc->toolTip().toLongLong(), sPhoneID.toLongLong());

    // With the telephony off nothing is dialled and the agent is told.
    MyLoginConf.bFoneAct = false;
    emit row.imgLeadsLeadsViewMainInfoPhoneExecute->clicked();
    EXPECT_EQ(vDialled.size(), 1u);
    EXPECT_TRUE(Balloon("3185"));
    // The save stores no phone twice.
    notifier->scriptedButtons = {RecordingNotifier::ButtonNo};
    Click("imgLeadsLeadsViewSave");
    StopBackgroundWork();
    EXPECT_EQ(Phones(950002), QStringLiteral("1=11987650002"));
}

// An added number the dial stores is the lead's phone from then on, also when
// the call does not go out: fixed, with no remove link, so that what the view
// shows is what is stored.
TEST_F(LeadViewActionsTest, AnAddedNumberStoredByARefusedDialIsFixedAsAStoredPhone)
{
    Open("950001");
    const int nStored = View().PhoneRowCount();
    QTest::mouseClick(View().AddLink(), Qt::LeftButton, {}, View().AddLink()->rect().center());
    ASSERT_EQ(View().PhoneRowCount(), nStored + 1);
    const TLeadPhoneRow &row = View().PhoneRow(nStored);
    PhoneEdit(nStored)->setFocus();
    QTest::keyClicks(PhoneEdit(nStored), QStringLiteral("21955550001"));
    ASSERT_TRUE(row.imgLeadsLeadsViewMainInfoPhoneExecute->isVisible());
    MyLoginConf.bFoneAct = false;
    QTest::mouseClick(row.imgLeadsLeadsViewMainInfoPhoneExecute, Qt::LeftButton);
    StopBackgroundWork();
    EXPECT_TRUE(Balloon("3185"));
    EXPECT_FALSE(row.lblLeadsLeadsViewMainInfoPhoneDesc->toolTip().isEmpty());
    EXPECT_TRUE(PhoneEdit(nStored)->isReadOnly());
    EXPECT_FALSE(row.lnkLeadsLeadsViewMainInfoPhoneDel->isVisibleTo(&View()));
    // Typing over it changes nothing; the save stores the number once, as dialled.
    PhoneEdit(nStored)->setFocus();
    QTest::keyClicks(PhoneEdit(nStored), QStringLiteral("9"));
    EXPECT_EQ(LeadViewLook::PhoneDigits(PhoneEdit(nStored)->text()), QStringLiteral("21955550001"));
    notifier->scriptedButtons = {RecordingNotifier::ButtonNo};
    Click("imgLeadsLeadsViewSave");
    StopBackgroundWork();
    EXPECT_TRUE(Phones(950001).endsWith(QStringLiteral(",%1=21955550001").arg(nStored + 1))) << Phones(950001).toStdString();
    EXPECT_EQ(Phones(950001).count(QStringLiteral("21955550001")), 1);
}

// A number typed into a phone that may not be dialled again keeps, once
// dialled, its blocked look, fixed and in grey.
TEST_F(LeadViewActionsTest, ADialledNumberThatIsNotActiveIsFixedInGrey)
{
    TModuleHooks hooks = savedHooks;
    hooks.DialForAppointment = [](const QString &, TMainModuleType_OPT, const QString &, const QString &, int,
                                  const std::function<TCustomerInfoParams()> &) { return true; };
    SetModuleHooks(hooks);
    Open("950002");
    const TLeadPhoneRow &row = View().PhoneRow(0);
    PhoneEdit(0)->setText(QStringLiteral("11987650002"));
    ASSERT_FALSE(PhoneEdit(0)->isReadOnly());
    MyLeadsModule.MyLeadsViewDynamic.bPhoneActive[0] = false;
    emit row.imgLeadsLeadsViewMainInfoPhoneExecute->clicked();
    StopBackgroundWork();
    EXPECT_TRUE(PhoneEdit(0)->isReadOnly());
    EXPECT_TRUE(PhoneEdit(0)->styleSheet().contains(QStringLiteral("color: #999999"))) << PhoneEdit(0)->styleSheet().toStdString();
    EXPECT_FALSE(PhoneEdit(0)->toolTip().contains(QStringLiteral("Chamada em progresso...")));
}

// Only a dial that went out counts: a refused one records no "clickCall";
// a lead deleted or handed to a colleague since the view was built is read
// again and not dialled (the owner counts for the countdown's dial only).
TEST_F(LeadViewActionsTest, OnlyALeadStillDialableIsDialledAndOnlyADialThatWentOutCounts)
{
    bool bAccept = false;
    int nDials = 0;
    TModuleHooks hooks = savedHooks;
    hooks.DialForAppointment = [&](const QString &, TMainModuleType_OPT, const QString &, const QString &, int,
                                   const std::function<TCustomerInfoParams()> &) {
        ++nDials;
        return bAccept;
    };
    SetModuleHooks(hooks);
    Open("950001");
    const IndexedImage *dial = View().PhoneRow(0).imgLeadsLeadsViewMainInfoPhoneExecute;
    EXPECT_FALSE(LeadViewDial::imgLeadsLeadsViewMainInfoPhoneExecuteClick(dial));
    StopBackgroundWork();
    EXPECT_EQ(nDials, 1);
    EXPECT_EQ(Events(950001), QStringLiteral("viewData:")) << "the line refused the dial";

    bAccept = true;
    ASSERT_TRUE(Exec(QStringLiteral(
        "UPDATE tovi_disc_mailing_new_list SET tovi_work_colaborador_conf_id = '4902' WHERE id = 950001")));
    EXPECT_FALSE(LeadViewDial::imgLeadsLeadsViewMainInfoPhoneExecuteClick(dial, true));
    EXPECT_EQ(nDials, 1) << "the countdown does not dial a colleague's lead";
    EXPECT_TRUE(LeadViewDial::imgLeadsLeadsViewMainInfoPhoneExecuteClick(dial));
    EXPECT_EQ(nDials, 2) << "the agent may dial it by hand";

    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_disc_mailing_new_list SET active = 'N', motivo = 403 WHERE id = 950001")));
    EXPECT_FALSE(LeadViewDial::imgLeadsLeadsViewMainInfoPhoneExecuteClick(dial));
    EXPECT_EQ(nDials, 2);
    EXPECT_TRUE(Balloon("7064"));
    StopBackgroundWork();
    EXPECT_EQ(Events(950001), QStringLiteral("viewData:,clickCall:1133950001"));
}

// A lead blocked or deleted opens from any screen as the inactive view: no
// save, no countdown to dial it.
TEST_F(LeadViewActionsTest, ABlockedLeadOpenedByIdOpensInactive)
{
    MyLoginConf.bAgendaLeadAutoDialAct = true;
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_disc_mailing_new_list SET active = 'N' WHERE id = 950001")));
    Open("950001");
    EXPECT_FALSE(View().Action("imgLeadsLeadsViewSave")->isEnabled());
    EXPECT_FALSE(View().Action("imgLeadsLeadsViewDeleteLead")->isEnabled());
    EXPECT_EQ(MyAppControl.MyCRMInfo.MyLeadsViewDynamic.nAutoDialTimeout, 0);

    ASSERT_TRUE(ValidateCRM->LeadCancelEdit(false));
    Open("950002");
    EXPECT_TRUE(View().Action("imgLeadsLeadsViewDeleteLead")->isEnabled());
}

// A read of ten rows flagged the lead in slot 7 past its service level; a
// later read of five rows no longer lists it. Opened by id, it opens active:
// the slots past the list's count are leftovers, not the list.
TEST_F(LeadViewActionsTest, ALeadNoLongerListedOpensActiveWhateverAStaleSlotSays)
{
    const auto rows = [](int nCount, int nExpiredSlot) {
        QList<TLeadsListRow> vRows;
        for (int k = 0; k < nCount; ++k) {
            QStringList v(nLeadsListColumns);
            v[LEADS_LIST_COD] = QString::number(k == nExpiredSlot ? 950001 : 940001 + k);
            v[LEADS_LIST_ACTIVE] = QStringLiteral("Y");
            v[LEADS_LIST_EXPIRED] = k == nExpiredSlot ? QStringLiteral("True") : QStringLiteral("False");
            vRows.append({v, true});
        }
        return vRows;
    };
    {
        std::lock_guard lock(ValidateCRM->crsLeads);
        LeadsListTable::Place(MyLeadsModule, rows(10, 7), false, 0, QDateTime());
        LeadsListTable::Place(MyLeadsModule, rows(5, -1), false, 0, QDateTime());
    }
    Open("950001");
    EXPECT_TRUE(View().Action("imgLeadsLeadsViewSave")->isEnabled());
    EXPECT_TRUE(View().Action("imgLeadsLeadsViewDeleteLead")->isEnabled());

    // Still listed and flagged, it opens inactive.
    ASSERT_TRUE(ValidateCRM->LeadCancelEdit(false));
    {
        std::lock_guard lock(ValidateCRM->crsLeads);
        LeadsListTable::Place(MyLeadsModule, rows(10, 7), false, 0, QDateTime());
    }
    Open("950001");
    EXPECT_FALSE(View().Action("imgLeadsLeadsViewSave")->isEnabled());
}

// A history or events read that fails says so on its page instead of
// showing an empty grid.
TEST_F(LeadViewActionsTest, AFailedHistoryOrEventsReadSaysSoOnItsPage)
{
    Open("950001");
    MyLeadsModule.sLeadID = QStringLiteral("950001 or 1=1");
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    for (const auto &[nLang, sLang] : {std::pair{LANGUAGE_BR, "br"}, std::pair{LANGUAGE_US, "us"}, std::pair{LANGUAGE_ES, "es"}}) {
        nLanguage = nLang;
        tab->SetWindowLanguage();
        for (const auto &[nPage, notice] : {std::pair{1, &LeadViewTexts::HISTORY_UNREAD}, std::pair{2, &LeadViewTexts::EVENTS_UNREAD}}) {
            View().SideImageClick(nPage);
            const QTableWidget *grid = View().Grid(nPage);
            ASSERT_EQ(grid->rowCount(), 1) << nPage;
            ASSERT_NE(grid->item(0, 0), nullptr) << nPage;
            EXPECT_EQ(grid->item(0, 0)->text(), TextIn(*notice, nLang)) << nPage;
            if (!sFolder.isEmpty())
                window->grab().save(QDir(sFolder).filePath(QStringLiteral("lead-view-unread-%1-%2.png").arg(nPage).arg(QLatin1String(sLang))));
        }
    }
    nLanguage = LANGUAGE_BR;
    MyLeadsModule.sLeadID = QStringLiteral("950001");
    View().SideImageClick(2);
    EXPECT_EQ(View().Grid(2)->item(0, 2)->text(), QStringLiteral("Visualizou os Dados do Contato"));
}

// A note and an event stored at the same moment read the same date on their
// pages, as the agent opens them from the side bar.
TEST_F(LeadViewActionsTest, TheNotesAndEventsPagesShowTheirDatesAlike)
{
    Open("950001");
    ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO tovi_disc_mailing_new_list_hist (tovi_disc_mailing_new_list_id, "
                                    "tovi_work_colaborador_conf_id, datahora, anotacao) VALUES "
                                    "(950001, '4901', '2026-12-15 10:00:00', 'Ligar depois das 10')")));
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_disc_mailing_new_list_step_hist SET datahora = '2026-12-15 10:00:00' "
                                    "WHERE tovi_disc_mailing_new_list_id = 950001")));
    const struct {
        const char *sImage;
        int nPage;
        QString sText;
    } vPages[] = {{"imgLeadsLeadsViewHistory", 1, QStringLiteral("Ligar depois das 10")},
                  {"imgLeadsLeadsViewEvents", 2, QStringLiteral("Visualizou os Dados do Contato")}};
    for (const auto &page : vPages) {
        auto *image = View().findChild<IndexedImage *>(QString::fromLatin1(page.sImage));
        ASSERT_NE(image, nullptr) << page.sImage;
        QTest::mouseClick(image, Qt::LeftButton, {}, image->rect().center());
        const QTableWidget *grid = View().Grid(page.nPage);
        ASSERT_EQ(grid->rowCount(), 1) << page.sImage;
        ASSERT_TRUE(grid->item(0, 0) && grid->item(0, 2)) << page.sImage;
        EXPECT_EQ(grid->item(0, 2)->text(), page.sText) << page.sImage;
        EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("15/12/2026 10:00:00")) << page.sImage;
    }
}

// The last dial stored on the lead and on its phone reads as a dial made in
// this session does: the lead's box and the phone's hint alike.
TEST_F(LeadViewActionsTest, AStoredLastDialReadsAsTheProgramsOtherDates)
{
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_disc_mailing_new_list SET is_last_dial_data = '2026-12-15 10:00:00' "
                                    "WHERE id = 950001")));
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_disc_mailing_new_list_tel SET is_last_dial_data = '2026-12-15 10:00:00', "
                                    "is_retry = 2 WHERE tovi_disc_mailing_new_list_id = 950001")));
    Open("950001");
    const auto *box = View().findChild<QLabel *>(QStringLiteral("lblLeadsLeadsViewMainInfoLastDialValue"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("15/12/2026 10:00:00"));
    EXPECT_TRUE(PhoneEdit(0)->toolTip().contains(QStringLiteral("Última discagem em 15/12/2026 10:00:00.")))
        << PhoneEdit(0)->toolTip().toStdString();
}

// A lead dialled from its page shows the attempt at once, and once the call is
// classified the lead's row holds it: opened again, the page reads the same
// count and the time of the last dial.
TEST_F(LeadViewActionsTest, ADialFromThePageCountsInItsBoxesAndStaysThereOnceClassified)
{
    TModuleHooks hooks = savedHooks;
    hooks.DialForAppointment = [](const QString &, TMainModuleType_OPT, const QString &, const QString &, int,
                                  const std::function<TCustomerInfoParams()> &) { return true; };
    SetModuleHooks(hooks);
    Open("950001");
    const auto box = [this](const char *sName) {
        return View().findChild<QLabel *>(QStringLiteral("lblLeadsLeadsViewMainInfo") + QLatin1String(sName))->text();
    };
    EXPECT_EQ(box("PhoneRetryValue"), QStringLiteral("0"));
    EXPECT_EQ(box("LastDialValue"), QString());
    IndexedImage *dial = View().PhoneRow(0).imgLeadsLeadsViewMainInfoPhoneExecute;
    WindowClicks::ScrollIntoView(dial);
    WindowClicks::Click(dial);
    StopBackgroundWork();
    EXPECT_EQ(box("PhoneRetryValue"), QStringLiteral("1"));
    EXPECT_EQ(box("LastDialValue").left(10), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));

    // The classification hands the dial's result to the lead.
    const QString sPhoneID = Value(QStringLiteral("SELECT id FROM tovi_disc_mailing_new_list_tel WHERE "
                                                  "tovi_disc_mailing_new_list_id = 950001"));
    ASSERT_TRUE(LeadPhones::UpdateLeadPreview(QStringLiteral("950001"), sPhoneID, QString(), QStringLiteral("ANSWER")));
    // The result goes to the statement threads: the row holds it once they are done.
    StopBackgroundWork();
    EXPECT_EQ(Value(QStringLiteral("SELECT CONCAT_WS('|', is_retry, is_last_dial_data IS NOT NULL, contatado_data IS NOT NULL)"
                                   " FROM tovi_disc_mailing_new_list WHERE id = 950001")),
              QStringLiteral("1|1|1"));
    ASSERT_TRUE(ValidateCRM->LeadCancelEdit(false));
    Open("950001");
    EXPECT_EQ(box("PhoneRetryValue"), QStringLiteral("1"));
    EXPECT_EQ(box("LastDialValue").left(10), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

// The page of a lead opened for the first time shows it viewed: the opening
// is the viewing, recorded once the lead is read.
TEST_F(LeadViewActionsTest, ALeadOpenedForTheFirstTimeShowsViewed)
{
    ASSERT_EQ(Value(QStringLiteral("SELECT visualizado_act FROM tovi_disc_mailing_new_list WHERE id = 950001")),
              QStringLiteral("N"));
    Open("950001");
    const auto *viewed = View().findChild<IndexedImage *>(QStringLiteral("imgLeadsLeadsViewInfoVisualized"));
    ASSERT_NE(viewed, nullptr);
    EXPECT_EQ(viewed->ImageIndex(), 14);
}

TEST_F(LeadViewActionsTest, AddedRowsComeAndGoWithTheRowsBelowMovingUp)
{
    ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO tovi_disc_mailing_new_list_tel (active, tovi_disc_mailing_new_list_id, "
                                    "indice, telefone) SELECT 'Y', 950001, k, CONCAT('11955000', k) FROM (SELECT 2 k "
                                    "UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION SELECT 6 UNION SELECT 7) n")));
    Open("950001");
    ASSERT_EQ(View().PhoneRowCount(), 7);
    for (int k = 0; k < 4; ++k)
        emit View().AddLink()->linkActivated(QString());
    // Ten rows at most; the link goes with the tenth.
    ASSERT_EQ(View().PhoneRowCount(), 10);
    EXPECT_FALSE(View().AddLink()->isVisibleTo(&View()));
    EXPECT_TRUE(MyAppControl.MyCRMInfo.MyLeadsViewDynamic.bModified);
    // Clicked where the agent clicks, on the link's text; a hidden link takes no click.
    const auto remove = [this](int nRow) {
        QLabel *link = View().PhoneRow(nRow).lnkLeadsLeadsViewMainInfoPhoneDel;
        if (link->isVisible())
            QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    };
    // The last row's own link takes it away; its controls go once the click is over.
    const QPointer<QLabel> lastLink = View().PhoneRow(9).lnkLeadsLeadsViewMainInfoPhoneDel.data();
    remove(9);
    ASSERT_EQ(View().PhoneRowCount(), 9);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(lastLink.isNull());
    QTest::mouseClick(View().AddLink(), Qt::LeftButton, {}, View().AddLink()->rect().center());
    ASSERT_EQ(View().PhoneRowCount(), 10);
    PhoneEdit(7)->setText(QStringLiteral("21900000008"));
    PhoneEdit(8)->setText(QStringLiteral("21900000009"));
    PhoneEdit(9)->setText(QStringLiteral("21900000010"));

    // A stored phone's link is hidden: it stays.
    remove(3);
    ASSERT_EQ(View().PhoneRowCount(), 10);
    remove(8);
    ASSERT_EQ(View().PhoneRowCount(), 9);
    EXPECT_EQ(LeadViewLook::PhoneDigits(PhoneEdit(7)->text()), QStringLiteral("21900000008"));
    EXPECT_EQ(LeadViewLook::PhoneDigits(PhoneEdit(8)->text()), QStringLiteral("21900000010"));
    EXPECT_TRUE(View().AddLink()->isVisibleTo(&View()));
    EXPECT_EQ(View().findChildren<QLineEdit *>(QStringLiteral("txtLeadsLeadsViewMainInfoPhoneValue9")).size(), 0);
    // Only digits and backspace reach an edit.
    PhoneEdit(8)->clear();
    PhoneEdit(8)->setFocus();
    for (const QChar c : QStringLiteral("1a2-b3é4€5")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(PhoneEdit(8), &press);
    }
    EXPECT_EQ(LeadViewLook::PhoneDigits(PhoneEdit(8)->text()), QStringLiteral("12345"));
    QTest::keyClick(PhoneEdit(8), Qt::Key_Backspace);
    EXPECT_EQ(LeadViewLook::PhoneDigits(PhoneEdit(8)->text()), QStringLiteral("1234"));

    notifier->scriptedButtons = {RecordingNotifier::ButtonNo};
    Click("imgLeadsLeadsViewSave");
    StopBackgroundWork();
    EXPECT_TRUE(Phones(950001).endsWith(QStringLiteral(",8=21900000008,9=1234"))) << Phones(950001).toStdString();
}

// A double click on a row link is one click: the second press lands on
// whatever link the first one moved under the pointer.
TEST_F(LeadViewActionsTest, ADoubleClickOnARowLinkAddsOrRemovesOneRow)
{
    ActionClicks::Install();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Open("950001");
    ASSERT_EQ(View().PhoneRowCount(), 1);
    WindowClicks::ScrollIntoView(View().AddLink());
    WindowClicks::Click(View().AddLink());
    ASSERT_EQ(View().PhoneRowCount(), 2);
    PhoneEdit(1)->setText(QStringLiteral("21900000002"));

    WindowClicks::ScrollIntoView(View().AddLink());
    WindowClicks::DoubleClick(View().AddLink());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(View().PhoneRowCount(), 3);
    EXPECT_EQ(LeadViewLook::PhoneDigits(PhoneEdit(1)->text()), QStringLiteral("21900000002"));
    PhoneEdit(2)->setText(QStringLiteral("21900000003"));
    WindowClicks::ScrollIntoView(View().AddLink());
    WindowClicks::Click(View().AddLink());
    ASSERT_EQ(View().PhoneRowCount(), 4);
    PhoneEdit(3)->setText(QStringLiteral("21900000004"));

    QLabel *middle = View().PhoneRow(2).lnkLeadsLeadsViewMainInfoPhoneDel;
    WindowClicks::ScrollIntoView(middle);
    WindowClicks::DoubleClick(middle);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(View().PhoneRowCount(), 3);
    EXPECT_EQ(LeadViewLook::PhoneDigits(PhoneEdit(1)->text()), QStringLiteral("21900000002"));
    EXPECT_EQ(LeadViewLook::PhoneDigits(PhoneEdit(2)->text()), QStringLiteral("21900000004"));

    notifier->scriptedButtons = {RecordingNotifier::ButtonNo};
    Click("imgLeadsLeadsViewSave");
    StopBackgroundWork();
    EXPECT_EQ(Phones(950001), QStringLiteral("1=1133950001,2=21900000002,3=21900000004"));
}

// The pointer rests on a phone's dial image while the lead goes from the
// view: another lead opened in its place (as the automatic opening or a
// call's lead does) or the lead cancelled. The row goes from under the pointer.
TEST_F(LeadViewActionsTest, TheRowsGoFromUnderThePointerRestingOnTheDialImage)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const auto restOnDial = [this] {
        IndexedImage *dial = View().PhoneRow(0).imgLeadsLeadsViewMainInfoPhoneExecute;
        WindowClicks::RestOn(dial);
        return QPointer<IndexedImage>(dial);
    };
    Open("950001");
    QPointer<IndexedImage> dial = restOnDial();
    ASSERT_EQ(dial->ImageIndex(), 8);

    Open("950002");
    EXPECT_TRUE(dial.isNull());
    EXPECT_EQ(View().PhoneRowCount(), 1);

    Open("950001");
    dial = restOnDial();
    ASSERT_TRUE(dial->underMouse());
    ASSERT_TRUE(ValidateCRM->LeadCancelEdit(false));
    EXPECT_TRUE(dial.isNull());
    EXPECT_EQ(View().PhoneRowCount(), 0);
}

TEST_F(LeadViewActionsTest, TheAppointmentsPageListsTheLeadsAppointmentsAndOthersPrivateOnesStayClosed)
{
    InsertAppointments();
    Open("950001");
    emit View().findChild<IndexedImage *>(QStringLiteral("imgLeadsLeadsViewDatebook"))->clicked();
    ASSERT_EQ(View().SidePage(), 3);
    EXPECT_TRUE(LeadViewDatebook::GridShown());
    const QTableWidget *grid = View().Grid(3);
    ASSERT_EQ(grid->rowCount(), 5);
    const auto cell = [grid](int r, int c) { return grid->item(r, c) ? grid->item(r, c)->text() : QString(); };
    EXPECT_EQ(cell(0, 5), QStringLiteral("Abrir Compromisso"));
    const QStringList vExpected[] = {
        {QStringLiteral("20/12/2026"), QStringLiteral("10:00:00 - 11:00:00"), QStringLiteral("Ligar de volta"), QStringLiteral("Telefone"), QStringLiteral("Ativo")},
        {QStringLiteral("19/12/2026"), QStringLiteral("09:00:00 - 09:30:00"), QStringLiteral("Enviar proposta"), QStringLiteral("E-Mail"), QStringLiteral("Antecipado")},
        {QStringLiteral("18/12/2026"), QStringLiteral("08:00:00 - 08:30:00"), QStringLiteral("Visita"), QStringLiteral("Pessoal"), QStringLiteral("Concluído")},
        {QStringLiteral("17/12/2026"), QStringLiteral("14:00:00 - 15:00:00"), QStringLiteral("Compromisso privado"), QStringLiteral("Pessoal"), QStringLiteral("Ativo")},
    };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(cell(r + 1, c), vExpected[r][c]) << r << "," << c;
    EXPECT_TRUE(MyOneSecTimer.MyControlOneSecTimer.bBuildgrdLeadsLeadsViewDatebook);

    // What the datebook is handed for each row.
    const auto &rows = MyLeadsModule.MyLeadsViewDatebook.vLeadDatebookValue;
    const TAppointmentValues call = LeadViewDatebook::AppointmentToOpen(rows[0], QStringLiteral("950001"),
                                                                        QStringLiteral("Rita Alves"), QDate(2026, 1, 1));
    EXPECT_EQ(call.tState, CRM_DATEBOOK_SCHED_STATE_ACTIVE);
    EXPECT_EQ(call.nType, 1);
    EXPECT_EQ(call.tDate, QDate(2026, 12, 20));
    EXPECT_EQ(call.sLeadTelID, QStringLiteral("77"));
    EXPECT_EQ(call.nQueue, 1);
    EXPECT_EQ(call.sLeadShown, QStringLiteral("Rita Alves (950001)"));
    EXPECT_EQ(LeadViewDatebook::AppointmentToOpen(rows[1], {}, {}, {}).tState, CRM_DATEBOOK_SCHED_STATE_ANTICIPATED);
    const TAppointmentValues visit = LeadViewDatebook::AppointmentToOpen(rows[2], {}, {}, {});
    EXPECT_EQ(visit.tState, CRM_DATEBOOK_SCHED_STATE_INACTIVE);
    // An empty type shows "Pessoal" but reaches the datebook as -1.
    EXPECT_EQ(visit.nType, -1);
    // Another agent's private appointment: read without its texts.
    EXPECT_TRUE(rows[3].value(LEAD_DATEBOOK_ANOTACAO).isEmpty());
    EXPECT_TRUE(rows[3].value(LEAD_DATEBOOK_LOCAL).isEmpty());

    // Closing the view stops the grid's repaint.
    ASSERT_TRUE(ValidateCRM->LeadCancelEdit(false));
    EXPECT_FALSE(MyOneSecTimer.MyControlOneSecTimer.bBuildgrdLeadsLeadsViewDatebook);
}

TEST_F(LeadViewActionsTest, ANewContactTakesTheLeadsFieldsOnePhonePerRowAndTheNote)
{
    const struct {
        const char *sLead;
        QStringList vPhones;
        const char *sName;
    } vCases[] = {{"950001", {QStringLiteral("1133950001")}, "Rita Alves"},
                  // The empty row of a lead without phones is passed as it is.
                  {"950002", {QString()}, "Sem Telefone"}};
    for (const auto &c : vCases) {
        Open(c.sLead);
        View().Notes()->setPlainText(QStringLiteral("ligar à tarde"));
        const TContactLeadData lead = LeadViewContact::LeadData(View(), MyLeadsModule.sLeadID);
        EXPECT_EQ(lead.sLeadCod, QString::fromLatin1(c.sLead));
        EXPECT_EQ(lead.sLeadName, QString::fromLatin1(c.sName));
        EXPECT_EQ(lead.sLeadCampaign, QStringLiteral("Preview Vendas"));
        EXPECT_EQ(lead.tLeadPhonesArray, c.vPhones) << c.sLead;
        EXPECT_EQ(lead.sLeadHistory, QStringLiteral("ligar à tarde"));
        ASSERT_TRUE(ValidateCRM->LeadCancelEdit(false));
    }
}

// With KYT_SCREENSHOT_DIR set, the History, Events and Appointments pages and
// the forward panel are saved in each language.
TEST_F(LeadViewActionsTest, PagesLookInEachLanguage)
{
    Colleagues();
    InsertAppointments();
    ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO tovi_disc_mailing_new_list_hist (tovi_disc_mailing_new_list_id, "
                                    "tovi_work_colaborador_conf_id, datahora, anotacao) VALUES (950001, '4901', NOW(), "
                                    "'Cliente pediu retorno na semana que vem.')")));
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    Open("950001");
    StopBackgroundWork();
    for (int nLang : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        nLanguage = nLang;
        tab->SetWindowLanguage();
        const QString sLang = nLang == LANGUAGE_BR ? QStringLiteral("br") : nLang == LANGUAGE_US ? QStringLiteral("us")
                                                                                                   : QStringLiteral("es");
        for (const auto &[nPage, sName] : {std::pair{1, "history"}, std::pair{2, "events"}, std::pair{3, "appointments"},
                                           std::pair{0, "forward"}}) {
            View().SideImageClick(nPage);
            if (nPage == 0)
                View().ForwardImageClick();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            const QImage image = window->grab().toImage();
            EXPECT_EQ(image.size(), QSize(1024, 708));
            if (!sFolder.isEmpty())
                image.save(QDir(sFolder).filePath(QStringLiteral("lead-view-%1-%2.png").arg(QString::fromLatin1(sName), sLang)));
            if (nPage == 0)
                View().ForwardImageClick();
        }
    }
    EXPECT_EQ(View().Grid(3)->item(0, 5)->text(), QStringLiteral("Abrir Compromiso"));
    nLanguage = LANGUAGE_BR;
}

// The agent dials the second phone while the countdown runs: the countdown
// stops before the lead is read again, so its own dial of the first phone
// never goes out inside the agent's, whose re-read waits on the database;
// and a dial the re-read refuses leaves no countdown to dial behind it.
TEST_F(LeadViewActionsTest, ADialByHandStopsTheCountdownBeforeTheLeadIsReadAgain)
{
    ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO tovi_disc_mailing_new_list_tel (active, tovi_disc_mailing_new_list_id, "
                                    "indice, telefone) VALUES ('Y', 950001, 2, '1133950012')")));
    QStringList vDialled;
    TModuleHooks hooks = savedHooks;
    hooks.DialForAppointment = [&vDialled](const QString &sNumber, TMainModuleType_OPT, const QString &, const QString &,
                                           int, const std::function<TCustomerInfoParams()> &) {
        vDialled << sNumber;
        return true;
    };
    SetModuleHooks(hooks);
    MyLoginConf.bAgendaLeadAutoDialAct = true;
    TLeadsViewDynamicState &countdown = MyAppControl.MyCRMInfo.MyLeadsViewDynamic;
    const auto pressDial = [this](int nRow) {
        const IndexedImage *dial = View().PhoneRow(nRow).imgLeadsLeadsViewMainInfoPhoneExecute;
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, dial->mapTo(window.get(), dial->rect().center()));
    };
    // The main timer's step once the countdown has run out: the first phone, dialled by the countdown.
    const auto countdownFires = [this, &countdown] {
        if (!countdown.bAutoDialTimer)
            return;
        countdown.bAutoDialTimer = false;
        countdown.nAutoDialTimeout = 0;
        LeadViewDial::imgLeadsLeadsViewMainInfoPhoneExecuteClick(View().PhoneRow(0).imgLeadsLeadsViewMainInfoPhoneExecute, true);
    };
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Blocked since the view was built: the agent's dial is refused, and so is the countdown's.
    Open("950001");
    ASSERT_EQ(View().PhoneRowCount(), 2);
    ASSERT_TRUE(countdown.bAutoDialTimer);
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_disc_mailing_new_list SET active = 'N', motivo = 403 WHERE id = 950001")));
    pressDial(1);
    EXPECT_TRUE(Balloon("7064"));
    EXPECT_FALSE(countdown.bAutoDialTimer);
    EXPECT_EQ(countdown.nAutoDialTimeout, 0);
    ASSERT_TRUE(ValidateCRM->LeadCancelEdit(false));
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_disc_mailing_new_list SET active = 'Y', motivo = NULL WHERE id = 950001")));

    Open("950001");
    ASSERT_TRUE(countdown.bAutoDialTimer);
    {
        TableHold hold(Settings(), QStringLiteral("tovi_disc_mailing_new_list"), 3s);
        ASSERT_TRUE(hold.Held());
        bool bFired = false;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (!bFired && hold.Waited()) {
                bFired = true;
                hold.Release();
                countdownFires();
            }
        });
        tick.start(20);
        pressDial(1);
    }
    countdownFires();
    StopBackgroundWork();
    EXPECT_EQ(vDialled, QStringList{QStringLiteral("1133950012")});
}

// A refresh lays out the list while the lead opened from it is read (the
// refresh leaves the open lead out): the view holds the lead's own row, or
// none, never the row the lead stood on before.
TEST_F(LeadViewActionsTest, ALeadOpenedFromTheListHoldsItsOwnRowWhateverARefreshDidMeanwhile)
{
    const auto lay = [](const QList<int> &vLeads) {
        QList<TLeadsListRow> vRows;
        for (const int nLead : vLeads) {
            QStringList v(nLeadsListColumns);
            v[LEADS_LIST_COD] = QStringLiteral("%1").arg(nLead, 10, 10, QLatin1Char('0'));
            v[LEADS_LIST_NOME] = QStringLiteral("Lead %1").arg(nLead);
            v[LEADS_LIST_ACTIVE] = QStringLiteral("Y");
            v[LEADS_LIST_EXPIRED] = QStringLiteral("False");
            v[LEADS_LIST_VISUALIZADO] = QStringLiteral("N");
            vRows.append({v, true});
        }
        {
            std::lock_guard lock(ValidateCRM->crsLeads);
            LeadsListTable::Place(MyLeadsModule, vRows, true, 1, QDateTime());
        }
        // The list's second step, as the one-second timer runs it once a read is in.
        MyAppControl.MyCRMInfo.MyLeads.bUpdatingList = true;
        ASSERT_TRUE(ValidateCRM->LeadsList(false, {}, false, {}, CRM_LEAD_READ_SECONDSTEP));
    };
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    tab->pgcLeadsLeads->setCurrentWidget(tab->tabLeadsLeadsList);
    lay({950002, 950003, 950001});
    QCoreApplication::processEvents();
    const LeadsListEntryPanel *entry = tab->ListPage()->Entry(2).pnlLead;
    ASSERT_NE(entry, nullptr);
    const IndexedImage *pencil = entry->EditImage();
    bool bLaid = false;
    {
        TableHold hold(Settings(), QStringLiteral("tovi_disc_mailing_new_list"), 3s);
        ASSERT_TRUE(hold.Held());
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (!bLaid && hold.Waited()) {
                bLaid = true;
                hold.Release();
                lay({950003, 950002});
            }
        });
        tick.start(20);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pencil->mapTo(window.get(), pencil->rect().center()));
    }
    // A read that held the window until it was answered: the refresh comes after it.
    if (!bLaid)
        lay({950003, 950002});
    ASSERT_EQ(MyLeadsModule.sLeadID, QStringLiteral("0000950001"));
    std::lock_guard lock(ValidateCRM->crsLeads);
    for (int nSlot = 0; nSlot < 3; ++nSlot) {
        const TCRMGenericDBInfo &flags = MyLeadsModule.MyLeadsDBInfo[static_cast<std::size_t>(nSlot)];
        EXPECT_EQ(flags.bUsedByOpenedTab,
                  flags.bUsedByDB && MyLeadsModule.vLeadsList[nSlot][LEADS_LIST_COD] == QStringLiteral("0000950001"))
            << nSlot << " " << MyLeadsModule.vLeadsList[nSlot][LEADS_LIST_COD].toStdString();
    }
}

} // namespace
