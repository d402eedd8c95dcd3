// The lead phone rows beside the classification panel: each save or removal
// asks first, is written through the leads module at once, and a phone that
// could not be stored stays changed.
#include "ClassificationFixture.h"

#include "core/records/Variables.h"
#include "login/agentday/ModuleHooks.h"
#include "platform/ui/look/IndexedImage.h"
#include "telephony/classification/CallClassificationPanel.h"
#include "telephony/classification/CallClassificationState.h"
#include "telephony/calls/ValidateTelephony.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <utility>

namespace {

constexpr int nYes = 6;
constexpr int nNo = 7;

class LeadPhoneRowsTest : public ClassificationFixture
{
protected:
    void SetUp() override
    {
        ClassificationFixture::SetUp();
        ValidateTelephony = controller.get();
        window = std::make_unique<QWidget>();
        window->resize(700, 760);
        panel = new CallClassificationPanel(window.get(), window.get());
        SetCurrentCallClassificationPanel(panel);
        window->show();
        InstallLeads(true);
        LeadCall(QStringLiteral("960001"), 91);
    }

    // A call of the lead, dialled from the leads, in wrap-up with its three
    // phones (ids from nFirstPhone on) and the phone review chosen.
    void LeadCall(const QString &sLead, int nFirstPhone)
    {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        tel.tCallDirection = CALL_OUTGOING;
        tel.sNumber = QStringLiteral("5511988887777");
        tel.MyOutgoingCallInfo.sSIPDialExten = QStringLiteral("D-") + sLead;
        tel.tCallDisconnectedBy = BY_REMOTE;
        tel.bInCallClassification = true;
        tel.sLeadID = sLead;
        tel.sMailingID = QStringLiteral("96");
        tel.MyOutgoingCallInfo.tDialedFromModule = MODULE_CRM_LEADS;
        tel.MyOutgoingCallInfo.sModuleGenericID = sLead;
        tel.MyTelephonyLeadsPhoneList = TGenericLeadsPhoneList{};
        tel.MyTelephonyLeadsPhoneList.nTotalLeadsPhoneList = 3;
        for (int n = 0; n < 3; ++n)
            tel.MyTelephonyLeadsPhoneList.vLeadsPhoneListValue[static_cast<std::size_t>(n)] = {
                QString::number(nFirstPhone + n), QStringLiteral("Y"), QStringLiteral("1198888777") + QString::number(n)};
        controller->PresentCallClassificationLeadsPhone();
        panel->StartClassification({QStringLiteral("Fila Suporte")}, QStringLiteral("Fila Suporte"));
        panel->cboTelephonyCallClassClassification->setCurrentText(QStringLiteral("Informação"));
        panel->cboTelephonyCallClassSubClassification->setCurrentText(QStringLiteral("Revisar telefones"));
    }

    // The wrap-up's time-out classifies the call as the panel shows it.
    void WrapUpTimesOut()
    {
        TCallClassificationParams request = ClassificationAsPanelShows();
        request.bIgnoreErrors = true;
        request.bAutoClassification = true;
        request.nAutoClassificationType = 2;
        controller->CallClassification(request);
    }

    // A call-back tomorrow on the agent's own agenda, then the save clicked.
    void ScheduleAndSave()
    {
        panel->cboTelephonyCallClassSchedule->setCurrentText(QStringLiteral("Específico"));
        panel->txtTelephonyCallClassDate->setText(QDate::currentDate().addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
        panel->txtTelephonyCallClassHour->setText(QStringLiteral("14:30"));
        QTest::mouseClick(panel->cmdTelephonyCallClassSave, Qt::LeftButton);
    }

    void TearDown() override
    {
        SetModuleHooks({});
        window.reset();
        ValidateTelephony = nullptr;
        ClassificationFixture::TearDown();
    }

    // The leads module as the start-up installs it, recording each write;
    // its insert stores the phone or, as a failing database does, refuses it.
    void InstallLeads(bool bInsertStores)
    {
        TModuleHooks hooks;
        hooks.InsertLeadPhone = [this, bInsertStores](const QString &sLead, const QString &sMailing, const QString &sPosition,
                                                      const QString &sNumber, QString &sNewId) {
            writes.append(QStringList{QStringLiteral("insert"), sLead, sMailing, sPosition, sNumber});
            WhileWriting();
            if (bInsertStores)
                sNewId = QStringLiteral("0000000777");
            return bInsertStores;
        };
        hooks.UpdateLeadPhone = [this](const QString &sLead, const QString &sPhone, const QString &sNumber, bool bOnly) {
            writes.append(QStringList{QStringLiteral("update"), sLead, sPhone, sNumber, bOnly ? "only" : "number"});
            WhileWriting();
            return true;
        };
        hooks.UpdateLeadPreview = [this](const QString &sLead, const QString &sPhone, const QString &, const QString &) {
            writes.append(QStringList{QStringLiteral("preview"), sLead, sPhone});
            WhileWriting();
            return true;
        };
        hooks.DeleteLeadPhone = [this](const QString &sLead, const QString &sPhone) {
            writes.append(QStringList{QStringLiteral("delete"), sLead, sPhone});
            WhileWriting();
            return true;
        };
        SetModuleHooks(std::move(hooks));
    }

    // A write that waits for the database runs the event loop, as its reconnection does.
    void WhileWriting()
    {
        if (whileWriting)
            std::exchange(whileWriting, {})();
    }

    CallClassificationSlideBar &Bar() { return *panel->pnlTelephonyCallClassificationSlideBar; }

    void Type(int nRow, const QString &sDigits)
    {
        QLineEdit *edit = Bar().txtLeadsInfoPhoneValue[static_cast<std::size_t>(nRow)];
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, sDigits);
    }

    void Save(int nRow, int nAnswer)
    {
        notifier->scriptedButtons = {nAnswer};
        QTest::mouseClick(Bar().imgLeadsInfoPhoneSave[static_cast<std::size_t>(nRow)], Qt::LeftButton);
    }

    static const QStringList &Row(int nRow)
    {
        return MyAppControl.MyTelephonyInfo.MyTelephonyLeadsPhoneList.vLeadsPhoneListValue[static_cast<std::size_t>(nRow)];
    }

    std::unique_ptr<QWidget> window;
    CallClassificationPanel *panel = nullptr;
    QList<QStringList> writes;
    std::function<void()> whileWriting;
};

TEST_F(LeadPhoneRowsTest, ANewNumberInAnEmptyRowIsAddedAtItsPositionAfterTheQuestion)
{
    Type(4, QStringLiteral("11977776666"));
    EXPECT_TRUE(Bar().imgLeadsInfoPhoneSave[4]->isEnabled());
    EXPECT_TRUE(MyCallClassificationState.bPhoneChanged[4]);
    Save(4, nYes);

    ASSERT_EQ(notifier->messages.size(), 1);
    EXPECT_TRUE(notifier->messages[0].sText.startsWith(QStringLiteral("6068 - ")));
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes[0], (QStringList{"insert", "960001", "96", "5", "11977776666"}));
    EXPECT_EQ(Row(4).mid(0, 3), (QStringList{"0000000777", "True", "11977776666"}));
    EXPECT_TRUE(Bar().optLeadsPhone[4]->isEnabled());
    EXPECT_FALSE(MyCallClassificationState.bPhoneChanged[4]);

    // The row has its id now: a second change is an update of that phone.
    Type(4, QStringLiteral("11977775555"));
    Save(4, nYes);
    ASSERT_EQ(writes.size(), 2);
    EXPECT_EQ(writes[1], (QStringList{"update", "960001", "0000000777", "11977775555", "number"}));
}

TEST_F(LeadPhoneRowsTest, APhoneThatCouldNotBeStoredStaysChangedAndIsNotOffered)
{
    InstallLeads(false);
    Type(3, QStringLiteral("11977776666"));
    Save(3, nYes);
    ASSERT_EQ(writes.size(), 1);
    EXPECT_TRUE(Row(3).value(0).isEmpty());
    EXPECT_TRUE(MyCallClassificationState.bPhoneChanged[3]);
    EXPECT_FALSE(Bar().optLeadsPhone[3]->isEnabled());
}

TEST_F(LeadPhoneRowsTest, AnsweringNoRestoresTheSavedNumberAndWritesNothing)
{
    Type(1, QStringLiteral("11900001111"));
    Save(1, nNo);
    EXPECT_TRUE(notifier->messages[0].sText.startsWith(QStringLiteral("6067 - ")));
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_EQ(Bar().txtLeadsInfoPhoneValue[1]->displayText(), QStringLiteral("(11)98888-7771"));
    EXPECT_FALSE(MyCallClassificationState.bPhoneChanged[1]);
}

TEST_F(LeadPhoneRowsTest, ANumberOfTwoDigitsOffersNeitherSaveNorChoice)
{
    Type(0, QStringLiteral("11"));
    EXPECT_FALSE(Bar().imgLeadsInfoPhoneSave[0]->isEnabled());
    EXPECT_FALSE(Bar().optLeadsPhone[0]->isEnabled());
    Save(0, nYes);
    EXPECT_TRUE(notifier->messages.isEmpty());
    EXPECT_TRUE(writes.isEmpty());
}

TEST_F(LeadPhoneRowsTest, RemovalBlanksTheRowKeepsItsIdAndTheHoverFollowsTheRowsState)
{
    IndexedImage *remove = Bar().imgLeadsInfoPhoneRemove[2];
    IndexedImage *save = Bar().imgLeadsInfoPhoneSave[2];
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(remove, &enter);
    EXPECT_EQ(remove->ImageIndex(), 16);
    QCoreApplication::sendEvent(remove, &leave);
    EXPECT_EQ(remove->ImageIndex(), 15);
    // Not changed: the save image stays cold.
    QCoreApplication::sendEvent(save, &enter);
    EXPECT_EQ(save->ImageIndex(), 13);

    notifier->scriptedButtons = {nYes};
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_TRUE(notifier->messages[0].sText.startsWith(QStringLiteral("6066 - ")));
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes[0], (QStringList{"delete", "960001", "93"}));
    EXPECT_TRUE(Bar().txtLeadsInfoPhoneValue[2]->displayText().remove(QRegularExpression("[^0-9]")).isEmpty());
    EXPECT_FALSE(Bar().optLeadsPhone[2]->isEnabled());
    EXPECT_EQ(Row(2).value(0), QStringLiteral("93"));

    // An empty row offers no removal.
    QCoreApplication::sendEvent(remove, &enter);
    EXPECT_EQ(remove->ImageIndex(), 15);
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(writes.size(), 1);
    // A number typed there later makes the phone active again by an update.
    Type(2, QStringLiteral("11955554444"));
    QCoreApplication::sendEvent(save, &enter);
    EXPECT_EQ(save->ImageIndex(), 14);
    Save(2, nYes);
    EXPECT_EQ(writes.last(), (QStringList{"update", "960001", "93", "11955554444", "number"}));
}

// An agenda chooser that a call-back on another queue's sub-classification put
// alone in the slide bar goes with it: the lead's sub-classification chosen
// after it shows the lead's phones again, to read, change and choose.
TEST_F(LeadPhoneRowsTest, TheLeadsPhonesShowAgainAfterAnotherSubClassificationsAgendaChooser)
{
    constexpr int nLeadPhone = 32;
    TDatebookShareConf &share = MyDatebookConf.MyDatebookShareConf;
    share.vShare = {{QStringLiteral("4902")}, {QStringLiteral("Agenda Maria")}, {}, {}, {QStringLiteral("True")}};
    share.nTotalShare = 1;
    panel->StartClassification({QStringLiteral("Fila Vendas"), QStringLiteral("Fila Suporte")},
                               QStringLiteral("Fila Vendas"));
    panel->cboTelephonyCallClassClassification->setCurrentText(QStringLiteral("Retorno"));
    panel->cboTelephonyCallClassSubClassification->setCurrentText(QStringLiteral("Retornar para mim"));
    ASSERT_EQ(Bar().nTag, 2);
    auto *calendar = panel->findChild<QCalendarWidget *>(QStringLiteral("calTelephonyCallClassDate"));
    ASSERT_TRUE(calendar->isVisible());
    calendar->hide();

    panel->cboTelephonyCallClassQueue->setCurrentText(QStringLiteral("Fila Suporte"));
    panel->cboTelephonyCallClassClassification->setCurrentText(QStringLiteral("Informação"));
    panel->cboTelephonyCallClassSubClassification->setCurrentText(QStringLiteral("Revisar telefones"));
    ASSERT_TRUE(Bar().isVisible());
    EXPECT_EQ(Bar().nTag, 1);
    EXPECT_FALSE(Bar().cboTelephonyCallClassificationSchedule->isVisible());
    EXPECT_TRUE(Bar().lblTelephonyCallClassificationPhone->isVisible());
    for (std::size_t n = 0; n < 10; ++n)
        EXPECT_TRUE(Bar().txtLeadsInfoPhoneValue[n]->isVisible() && Bar().imgLeadsInfoPhoneRemove[n]->isVisible())
            << "row " << n;
    EXPECT_EQ(Bar().txtLeadsInfoPhoneValue[1]->displayText(), QStringLiteral("(11)98888-7771"));

    QTest::mouseClick(Bar().optLeadsPhone[1], Qt::LeftButton);
    ScheduleAndSave();
    ASSERT_TRUE(Boxes().isEmpty()) << Boxes().join(u'|').toStdString();
    const QList<QStringList> vStored = StoredClassifications();
    ASSERT_EQ(vStored.size(), 1);
    EXPECT_EQ(vStored[0].value(nLeadPhone), QStringLiteral("92"));
}

// The phone dialled next is one the agent chose on this lead: a removed
// phone is no longer chosen, and the next lead's call starts with none.
TEST_F(LeadPhoneRowsTest, TheNextPhoneStoredIsOnlyOneTheAgentChoseOnThisLead)
{
    constexpr int nLeadPhone = 32;
    QTest::mouseClick(Bar().optLeadsPhone[2], Qt::LeftButton);
    ASSERT_TRUE(Bar().optLeadsPhone[2]->isChecked());
    notifier->scriptedButtons = {nYes};
    QTest::mouseClick(Bar().imgLeadsInfoPhoneRemove[2], Qt::LeftButton);
    ScheduleAndSave();
    EXPECT_TRUE(Boxes().join(u'|').contains(QStringLiteral("6070"))) << Boxes().join(u'|').toStdString();
    EXPECT_TRUE(StoredClassifications().isEmpty());

    QTest::mouseClick(Bar().optLeadsPhone[1], Qt::LeftButton);
    notifier->messages.clear();
    ScheduleAndSave();
    ASSERT_TRUE(Boxes().isEmpty()) << Boxes().join(u'|').toStdString();
    QList<QStringList> vStored = StoredClassifications();
    ASSERT_EQ(vStored.size(), 1);
    EXPECT_EQ(vStored[0].value(nLeadPhone), QStringLiteral("92"));

    // The next call is another lead's; the agent chooses no phone.
    LeadCall(QStringLiteral("960002"), 81);
    EXPECT_FALSE(Bar().optLeadsPhone[1]->isChecked());
    ScheduleAndSave();
    EXPECT_TRUE(Boxes().join(u'|').contains(QStringLiteral("6070"))) << Boxes().join(u'|').toStdString();
    EXPECT_EQ(StoredClassifications().size(), 1);
}

// The lead's questions are answered after the wrap-up timed out and the next
// lead's call came: nothing meant for the first lead reaches the second.
TEST_F(LeadPhoneRowsTest, AnAnswerGivenAfterTheWrapUpTimedOutTouchesNoLead)
{
    Type(1, QStringLiteral("11900001111"));
    notifier->whileOpen = [this] {
        WrapUpTimesOut();
        LeadCall(QStringLiteral("960002"), 81);
    };
    Save(1, nYes);
    EXPECT_TRUE(writes.isEmpty()) << writes.value(0).join(u'|').toStdString();
    EXPECT_EQ(Row(1).mid(0, 3), (QStringList{"82", "Y", "11988887771"}));

    notifier->whileOpen = [this] {
        WrapUpTimesOut();
        LeadCall(QStringLiteral("960003"), 71);
    };
    notifier->scriptedButtons = {nYes};
    QTest::mouseClick(Bar().imgLeadsInfoPhoneRemove[0], Qt::LeftButton);
    EXPECT_TRUE(writes.isEmpty()) << writes.value(0).join(u'|').toStdString();
    EXPECT_EQ(StoredClassifications().size(), 2);
}

// The database is away when the agent answers "Yes": while the write waits
// for it to come back, the wrap-up times out and the next lead's call begins.
// The phone is stored for the first lead; the next lead's rows show and offer
// nothing of it.
TEST_F(LeadPhoneRowsTest, AWriteThatWaitedForTheDatabaseLeavesTheNextLeadsRowsAlone)
{
    struct Case {
        const char *sName;
        QStringList vWrite;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"adding a phone", {"insert", "960001", "96", "6", "11977776666"}, [this] {
             Type(5, QStringLiteral("11977776666"));
             Save(5, nYes);
         }},
        {"changing a phone", {"update", "960001", "93", "11955554444", "number"}, [this] {
             Type(2, QStringLiteral("11955554444"));
             Save(2, nYes);
         }},
        {"removing a phone", {"delete", "960001", "93"}, [this] {
             notifier->scriptedButtons = {nYes};
             QTest::mouseClick(Bar().imgLeadsInfoPhoneRemove[2], Qt::LeftButton);
         }},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.sName);
        LeadCall(QStringLiteral("960001"), 91);
        writes.clear();
        whileWriting = [this] {
            WrapUpTimesOut();
            LeadCall(QStringLiteral("960002"), 81);
        };
        test.act();
        ASSERT_EQ(writes.size(), 1);
        EXPECT_EQ(writes[0], test.vWrite);
        EXPECT_EQ(Row(2).mid(0, 3), (QStringList{"83", "Y", "11988887772"}));
        EXPECT_TRUE(Row(5).value(0).isEmpty() && Row(5).value(2).isEmpty());
        EXPECT_EQ(Bar().txtLeadsInfoPhoneValue[2]->displayText(), QStringLiteral("(11)98888-7772"));
        EXPECT_TRUE(Bar().txtLeadsInfoPhoneValue[5]->displayText().remove(QRegularExpression("[^0-9]")).isEmpty());
        EXPECT_FALSE(Bar().optLeadsPhone[5]->isEnabled());
    }
}

// The lead's dial is written while the database is away, and the wrap-up
// times out meanwhile: the call is classified and its wrap-up ended once.
TEST_F(LeadPhoneRowsTest, AWrapUpThatTimesOutWhileTheSaveWaitsForTheDatabaseEndsItOnce)
{
    MyAppControl.MyTelephonyInfo.sLeadPhoneID = QStringLiteral("92");
    QTest::mouseClick(Bar().optLeadsPhone[1], Qt::LeftButton);
    whileWriting = [this] { WrapUpTimesOut(); };
    ScheduleAndSave();
    EXPECT_EQ(writes, (QList<QStringList>{{"preview", "960001", "92"}}));
    ASSERT_EQ(StoredClassifications().size(), 1);
    EXPECT_EQ(StoredClassifications()[0].value(Stored::AutoTipo), QStringLiteral("0"));
    EXPECT_EQ(appointments.size(), 1);
    EXPECT_FALSE(MyAppControl.MyTelephonyInfo.bInCallClassification);
}

// The save's question about unsaved phones is left open until the wrap-up
// times out: the call is classified once, by the time-out.
TEST_F(LeadPhoneRowsTest, TheSavesQuestionAnsweredAfterTheTimeOutClassifiesNothingMore)
{
    Type(4, QStringLiteral("11977776666"));
    notifier->whileOpen = [this] { WrapUpTimesOut(); };
    notifier->scriptedButtons = {nYes};
    QTest::mouseClick(panel->cmdTelephonyCallClassSave, Qt::LeftButton);
    ASSERT_EQ(Boxes().size(), 1) << Boxes().join(u'|').toStdString();
    EXPECT_TRUE(Boxes()[0].startsWith(QStringLiteral("6071 - ")));
    const QList<QStringList> vStored = StoredClassifications();
    ASSERT_EQ(vStored.size(), 1);
    EXPECT_EQ(vStored[0].value(Stored::AutoTipo), QStringLiteral("2"));
}

} // namespace
