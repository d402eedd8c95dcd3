// The classification panel: the chain of lists, the save button's hand-over
// to the development database, and the two layouts (with their pictures).
#include "ClassificationFixture.h"
#include "PanelWindow.h"

#include "core/records/Variables.h"
#include "platform/ui/look/ApplicationStyle.h"
#include "platform/ui/look/IndexedImage.h"
#include "support/DroppedListClicks.h"
#include "telephony/classification/CallClassificationPanel.h"
#include "telephony/classification/CallClassificationState.h"
#include "telephony/commands/ServerCommandWindow.h"
#include "telephony/calls/ValidateTelephony.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QCoreApplication>
#include <QTest>

namespace {

class CallClassificationPanelTest : public ClassificationFixture
{
protected:
    void SetUp() override
    {
        ClassificationFixture::SetUp();
        // The program's own style, under which its calendars open.
        ApplicationStyle::Install();
        ValidateTelephony = controller.get();
        BuildPanel();
    }

    void TearDown() override
    {
        window.reset();
        ValidateTelephony = nullptr;
        ClassificationFixture::TearDown();
    }

    void BuildPanel()
    {
        window = std::make_unique<QWidget>();
        panel = ShowPanelIn(*window);
    }

    // Saves a picture of the window when a folder for them is named.
    void Picture(const QString &sName)
    {
        const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
        if (!sFolder.isEmpty()) {
            EXPECT_TRUE(window->grab().save(QDir(sFolder).filePath(sName)));
        }
    }

    // The only call-back kind of "Retornar para mim" chosen, the lists'
    // drop-downs closed as a choice by the keyboard leaves them, then a real
    // click into the date field, which proposes today, and the date typed.
    void TypeCallBackDate(const QDate &tDate)
    {
        panel->SetWindowLanguage();
        panel->StartClassification({QStringLiteral("Fila Vendas")}, QStringLiteral("Fila Vendas"));
        panel->cboTelephonyCallClassClassification->setCurrentText(QStringLiteral("Retorno"));
        panel->cboTelephonyCallClassSubClassification->setCurrentText(QStringLiteral("Retornar para mim"));
        const auto *calendar = panel->findChild<QCalendarWidget *>(QStringLiteral("calTelephonyCallClassDate"));
        ASSERT_TRUE(calendar->isVisible());
        // As the chat's, the calendar shows no week numbers.
        EXPECT_EQ(calendar->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        ASSERT_NO_FATAL_FAILURE(Activate(window.get()));
        QLineEdit *date = panel->txtTelephonyCallClassDate;
        QTest::mouseClick(date, Qt::LeftButton);
        ASSERT_TRUE(date->hasFocus());
        EXPECT_EQ(date->displayText(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QTest::keyClick(date, Qt::Key_Home);
        QTest::keyClicks(date, tDate.toString(QStringLiteral("ddMMyyyy")));
        ASSERT_EQ(date->displayText(), tDate.toString(QStringLiteral("dd/MM/yyyy")));
    }

    static void Activate(QWidget *target)
    {
        target->show();
        target->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([target] { return target->isActiveWindow(); }));
    }

    std::unique_ptr<QWidget> window;
    CallClassificationPanel *panel = nullptr;
};

} // namespace

// Late in the evening the default hour stays on the date shown instead of
// wrapping to an hour the check refuses.
TEST_F(CallClassificationPanelTest, DefaultHourLateInTheEveningStaysBeforeMidnight)
{
    MyLoginConf.tSYSHora = QTime(23, 50);
    panel->StartClassification({QStringLiteral("Fila Vendas")}, QStringLiteral("Fila Vendas"));
    panel->cboTelephonyCallClassClassification->setCurrentText(QStringLiteral("Retorno"));
    panel->cboTelephonyCallClassSubClassification->setCurrentText(QStringLiteral("Retornar para mim"));
    EXPECT_EQ(panel->txtTelephonyCallClassHour->displayText(), QStringLiteral("23:59"));
}

TEST_F(CallClassificationPanelTest, ChoicesOnThePanelReachTheRecordedClassification)
{
    MyLoginConf.bFoneQualificarChamadaAct = true;
    panel->SetWindowLanguage();
    panel->StartClassification({QStringLiteral("Fila Vendas"), QStringLiteral("Fila Suporte")},
                               QStringLiteral("Fila Vendas"));
    ASSERT_TRUE(panel->cboTelephonyCallClassClassification->isEnabled());
    panel->cboTelephonyCallClassClassification->setCurrentText(QStringLiteral("Retorno"));
    panel->cboTelephonyCallClassSubClassification->setCurrentText(QStringLiteral("Retornar para mim"));

    // The only kind the sub-classification allows is chosen with its defaults.
    EXPECT_EQ(panel->cboTelephonyCallClassSchedule->currentText(), QStringLiteral("Específico"));
    EXPECT_EQ(panel->txtTelephonyCallClassDate->displayText(),
              QDate::currentDate().addDays(5).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(panel->txtTelephonyCallClassHour->displayText(), QStringLiteral("10:15"));

    const QString sTomorrow = QDate::currentDate().addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
    panel->txtTelephonyCallClassDate->setText(sTomorrow);
    panel->txtTelephonyCallClassHour->setText(QStringLiteral("14:30"));
    QTest::mouseClick(panel->imgTelephonyCallClassCallQuality[3], Qt::LeftButton);
    QTest::mouseClick(panel->imgTelephonyCallClassCallQuality[1], Qt::LeftButton);
    const QString sObservation = QStringLiteral("Cliente pede retorno à tarde");
    panel->memTelephonyCallClassObservation->setPlainText(sObservation);
    // The customer page shows the external code (entry 24), never the customer code (12).
    QStringList &vInfo = MyAppControl.MyTelephonyInfo.MyTelephonyCustomerInfo.vInfo;
    while (vInfo.size() < 25)
        vInfo.append(QString());
    vInfo[5] = QStringLiteral("Joana Prado");
    vInfo[12] = QStringLiteral("C-0042");
    vInfo[24] = QStringLiteral("EXT-778");
    panel->chkTelephonyCallClassAskRecording->setChecked(true);
    Picture(QStringLiteral("classification-manual.png"));
    QTest::mouseClick(panel->cmdTelephonyCallClassSave, Qt::LeftButton);

    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join(QStringLiteral("|")).toStdString();
    const QList<QStringList> vStored = StoredClassifications();
    ASSERT_EQ(vStored.size(), 1);
    const QStringList &c = vStored.first();
    const QString sIsoTomorrow = QDate::currentDate().addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    const std::pair<int, QString> vExpected[] = {
        {Stored::Agent, QStringLiteral("2")},       {Stored::Classe, QStringLiteral("2")},
        {Stored::Codigo, QStringLiteral("D-1001")}, {Stored::Fila, QStringLiteral("1")},
        {Stored::AutoAct, QStringLiteral("False")}, {Stored::AutoTipo, QStringLiteral("0")},
        {Stored::Classif, QStringLiteral("51")},    {Stored::SubClassif, QStringLiteral("51")},
        {Stored::Obs, sObservation},                {Stored::Grav, QStringLiteral("1")},
        {Stored::AgendaTipo, QStringLiteral("E")},  {Stored::AgendaData, sIsoTomorrow},
        {Stored::AgendaHora, QStringLiteral("14:30")}, {Stored::AgendaDst, QStringLiteral("2")},
        {Stored::Quality, QStringLiteral("2")},     {Stored::Event, QStringLiteral("COMPLETECALLER")}};
    for (const auto &[nColumn, sValue] : vExpected)
        EXPECT_EQ(c.value(nColumn), sValue) << "argument " << nColumn;

    ASSERT_EQ(appointments.size(), 1);
    EXPECT_EQ(appointments[0].sData, sIsoTomorrow);
    EXPECT_EQ(appointments[0].sHoraTermino, QStringLiteral("14:40"));
    EXPECT_EQ(appointments[0].sDado, QStringLiteral("5511988887777"));
    EXPECT_TRUE(appointments[0].sAnotacao.endsWith(sObservation));
    EXPECT_TRUE(appointments[0].sAnotacao.contains(QStringLiteral("\r\nNome: Joana Prado\r\nCódigo Externo: EXT-778\r\n")))
        << appointments[0].sAnotacao.toStdString();
    EXPECT_FALSE(MyAppControl.MyTelephonyInfo.bInCallClassification);
}

// Entering the date field proposes today; the window coming back to the
// front, or a pop-up closing over it, is no entering: the date the agent
// typed is the one stored.
TEST_F(CallClassificationPanelTest, ADateTypedStaysWhenTheAgentComesBackToTheWindow)
{
    // Two days ahead, or the first weekday after: the team takes no call-backs on Sundays.
    QDate tChosen = QDate::currentDate().addDays(2);
    while (tChosen.dayOfWeek() > Qt::Friday)
        tChosen = tChosen.addDays(1);
    ASSERT_NO_FATAL_FAILURE(TypeCallBackDate(tChosen));
    // The agent looks something up in another window and comes back.
    QWidget other;
    other.resize(200, 100);
    ASSERT_NO_FATAL_FAILURE(Activate(&other));
    ASSERT_NO_FATAL_FAILURE(Activate(window.get()));
    ASSERT_TRUE(panel->txtTelephonyCallClassDate->hasFocus());
    EXPECT_EQ(panel->txtTelephonyCallClassDate->displayText(), tChosen.toString(QStringLiteral("dd/MM/yyyy")));

    panel->txtTelephonyCallClassHour->setText(QStringLiteral("14:30"));
    QTest::mouseClick(panel->cmdTelephonyCallClassSave, Qt::LeftButton);
    const QList<QStringList> vStored = StoredClassifications();
    ASSERT_EQ(vStored.size(), 1) << Boxes().join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(vStored.first().value(Stored::AgendaData), tChosen.toString(QStringLiteral("yyyy-MM-dd")));
}

// Leaving the window is not leaving the date field: its checks wait until the
// agent leaves the field itself.
TEST_F(CallClassificationPanelTest, TheDateIsCheckedWhenTheAgentLeavesTheFieldNotTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(TypeCallBackDate(QDate::currentDate().addDays(-1)));
    notifier->trayMessages.clear();
    QWidget other;
    other.resize(200, 100);
    ASSERT_NO_FATAL_FAILURE(Activate(&other));
    EXPECT_TRUE(notifier->trayMessages.isEmpty()) << notifier->trayMessages.value(0).sText.toStdString();
    ASSERT_NO_FATAL_FAILURE(Activate(window.get()));
    EXPECT_TRUE(panel->txtTelephonyCallClassDate->hasFocus());

    QTest::mouseClick(panel->txtTelephonyCallClassHour, Qt::LeftButton);
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_TRUE(notifier->trayMessages[0].sText.contains(QStringLiteral("A data selecionada é inferior a data atual! ")));
}

// A date the check refuses (a Sunday: the team takes no call-backs then) stays
// in the field for the agent to correct: the focus the refusal hands back to
// the field is no entering of it, which would put today there, and a click on
// the save button stores nothing while the refused date is shown. The date
// she corrects it to is the one stored.
TEST_F(CallClassificationPanelTest, ARefusedDateStaysInTheFieldUntilTheAgentCorrectsIt)
{
    QDate tSunday = QDate::currentDate().addDays(1);
    while (tSunday.dayOfWeek() != Qt::Sunday)
        tSunday = tSunday.addDays(1);
    // The Monday after, or the Friday before when Monday is past the five days allowed.
    QDate tCorrected = tSunday.addDays(1);
    if (tCorrected > QDate::currentDate().addDays(5))
        tCorrected = tSunday.addDays(-2);
    const QString sRefusal = QStringLiteral("A data seleciona é superior a data permitida para este tipo de agendamento ");
    ASSERT_NO_FATAL_FAILURE(TypeCallBackDate(tSunday));
    notifier->trayMessages.clear();
    QLineEdit *date = panel->txtTelephonyCallClassDate;
    QTest::keyClick(date, Qt::Key_Tab);
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_TRUE(notifier->trayMessages[0].sText.contains(sRefusal)) << notifier->trayMessages[0].sText.toStdString();
    ASSERT_TRUE(date->hasFocus());
    EXPECT_EQ(date->displayText(), tSunday.toString(QStringLiteral("dd/MM/yyyy")));

    QTest::mouseClick(panel->cmdTelephonyCallClassSave, Qt::LeftButton);
    EXPECT_TRUE(StoredClassifications().isEmpty());
    EXPECT_TRUE(notifier->trayMessages.constLast().sText.contains(sRefusal));
    EXPECT_TRUE(date->hasFocus());
    EXPECT_EQ(date->displayText(), tSunday.toString(QStringLiteral("dd/MM/yyyy")));

    notifier->trayMessages.clear();
    QTest::keyClick(date, Qt::Key_Home);
    QTest::keyClicks(date, tCorrected.toString(QStringLiteral("ddMMyyyy")));
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_TRUE(panel->txtTelephonyCallClassHour->hasFocus());
    EXPECT_TRUE(notifier->trayMessages.isEmpty()) << notifier->trayMessages.value(0).sText.toStdString();
    QTest::mouseClick(panel->cmdTelephonyCallClassSave, Qt::LeftButton);
    const QList<QStringList> vStored = StoredClassifications();
    ASSERT_EQ(vStored.size(), 1) << Boxes().join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(vStored.first().value(Stored::AgendaData), tCorrected.toString(QStringLiteral("yyyy-MM-dd")));
}

// Early in the morning the proposed hour is before the weekday's first hour.
// A date past the days allowed, left with Tab for the hour, is refused alone:
// the hour, which the focus never reached, is not checked for leaving it, and
// the two checks do not hand the focus to each other without end.
TEST_F(CallClassificationPanelTest, ARefusedDateLeftForAnHourOutOfItsRangeIsRefusedAlone)
{
    MyLoginConf.tSYSHora = QTime(7, 0);
    QDate tLate = QDate::currentDate().addDays(6);
    while (tLate.dayOfWeek() > Qt::Friday)
        tLate = tLate.addDays(1);
    ASSERT_NO_FATAL_FAILURE(TypeCallBackDate(tLate));
    ASSERT_EQ(panel->txtTelephonyCallClassHour->displayText(), QStringLiteral("07:15"));
    notifier->trayMessages.clear();
    QTest::keyClick(panel->txtTelephonyCallClassDate, Qt::Key_Tab);
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_TRUE(notifier->trayMessages[0].sText.contains(
        QStringLiteral("A data seleciona é superior a data permitida para este tipo de agendamento ")));
    EXPECT_TRUE(panel->txtTelephonyCallClassDate->hasFocus());
}

// An hour outside the weekday's range (08:00 to 18:00 in the team's
// calendar), left with Tab, is refused and stays in its field; a click on the
// save button stores nothing while the refused hour is shown, and the hour
// she corrects it to is the one stored.
TEST_F(CallClassificationPanelTest, ARefusedHourStaysInTheFieldUntilTheAgentCorrectsIt)
{
    QDate tChosen = QDate::currentDate().addDays(2);
    while (tChosen.dayOfWeek() > Qt::Friday)
        tChosen = tChosen.addDays(1);
    ASSERT_NO_FATAL_FAILURE(TypeCallBackDate(tChosen));
    QLineEdit *hour = panel->txtTelephonyCallClassHour;
    QTest::keyClick(panel->txtTelephonyCallClassDate, Qt::Key_Tab);
    ASSERT_TRUE(hour->hasFocus());
    const QString sRefusal = QStringLiteral("Horario Fora da Faixa! 08:00 as 18:00");
    notifier->trayMessages.clear();
    QTest::keyClick(hour, Qt::Key_Home);
    QTest::keyClicks(hour, QStringLiteral("1930"));
    QTest::keyClick(hour, Qt::Key_Tab);
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_TRUE(notifier->trayMessages[0].sText.contains(sRefusal)) << notifier->trayMessages[0].sText.toStdString();
    ASSERT_TRUE(hour->hasFocus());

    QTest::mouseClick(panel->cmdTelephonyCallClassSave, Qt::LeftButton);
    EXPECT_TRUE(StoredClassifications().isEmpty());
    EXPECT_TRUE(notifier->trayMessages.constLast().sText.contains(sRefusal));
    EXPECT_TRUE(hour->hasFocus());
    EXPECT_EQ(hour->displayText(), QStringLiteral("19:30"));

    notifier->trayMessages.clear();
    QTest::keyClick(hour, Qt::Key_Home);
    QTest::keyClicks(hour, QStringLiteral("1730"));
    QTest::mouseClick(panel->cmdTelephonyCallClassSave, Qt::LeftButton);
    EXPECT_TRUE(notifier->trayMessages.isEmpty()) << notifier->trayMessages.value(0).sText.toStdString();
    const QList<QStringList> vStored = StoredClassifications();
    ASSERT_EQ(vStored.size(), 1) << Boxes().join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(vStored.first().value(Stored::AgendaData), tChosen.toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(vStored.first().value(Stored::AgendaHora), QStringLiteral("17:30"));
}

// Logged in yesterday and still working at 00:30: a call-back is checked
// against the server's present moment, so yesterday and a minute already gone
// are refused, and only a time still ahead is stored.
TEST_F(CallClassificationPanelTest, PastMidnightTheSaveRefusesCallBacksInThePast)
{
    const QDate tLoginDay = QDate::currentDate().addDays(-1);
    MyLoginConf.tSYSData = tLoginDay;
    MyLoginConf.tSYSHora = QTime(0, 30);
    MyLoginConf.tSYSDataHora = QDateTime(tLoginDay.addDays(1), QTime(0, 30));
    const QString sToday = tLoginDay.addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
    const struct {
        const char *sName;
        QString sDate;
        QString sHour;
        QString sBox;
    } vCases[] = {
        {"the login day", tLoginDay.toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("10:00"),
         QStringLiteral("6018 - Favor selecionar a data do agendamento.")},
        {"today, a minute gone", sToday, QStringLiteral("00:10"),
         QStringLiteral("6019 - Favor selecionar a hora do agendamento.")},
        {"today, ahead", sToday, QStringLiteral("00:40"), QString()},
    };
    panel->SetWindowLanguage();
    panel->StartClassification({QStringLiteral("Fila Vendas")}, QStringLiteral("Fila Vendas"));
    panel->cboTelephonyCallClassClassification->setCurrentText(QStringLiteral("Retorno"));
    panel->cboTelephonyCallClassSubClassification->setCurrentText(QStringLiteral("Retornar para mim"));
    for (const auto &c : vCases) {
        SCOPED_TRACE(c.sName);
        notifier->messages.clear();
        panel->txtTelephonyCallClassDate->setText(c.sDate);
        panel->txtTelephonyCallClassHour->setText(c.sHour);
        QTest::mouseClick(panel->cmdTelephonyCallClassSave, Qt::LeftButton);
        if (c.sBox.isEmpty()) {
            EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join(QStringLiteral("|")).toStdString();
        } else {
            ASSERT_EQ(Boxes().size(), 1) << StoredClassifications().size() << " stored";
            EXPECT_TRUE(Boxes().at(0).contains(c.sBox)) << Boxes().at(0).toStdString();
        }
    }
    const QList<QStringList> vStored = StoredClassifications();
    ASSERT_EQ(vStored.size(), 1);
    EXPECT_EQ(vStored[0].value(Stored::AgendaData), tLoginDay.addDays(1).toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(vStored[0].value(Stored::AgendaHora), QStringLiteral("00:40"));
}

// The hang-up, the wrap-up's time-out and the server's command classify with
// what the panel shows, as the save button does, each under its own kind.
TEST_F(CallClassificationPanelTest, EveryClassificationOfTheCallReadsThePanelAsTheSaveButtonDoes)
{
    MyLoginConf.bFoneQualificarChamadaAct = true;
    TDatebookShareConf &share = MyDatebookConf.MyDatebookShareConf;
    share.vShare = {{QStringLiteral("4902")}, {QStringLiteral("Agenda Maria")}, {}, {}, {QStringLiteral("True")}};
    share.nTotalShare = 1;
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    tel.sLeadID = QStringLiteral("900");
    tel.sMailingID = QStringLiteral("77");
    MyAppControl.MyTelephonyInfo.MyTelephonyLeadsPhoneList.vLeadsPhoneListValue[0] = {QStringLiteral("91"), QStringLiteral("Y"), QStringLiteral("11988887777")};

    panel->SetWindowLanguage();
    panel->StartClassification({QStringLiteral("Fila Vendas")}, QStringLiteral("Fila Vendas"));
    panel->cboTelephonyCallClassClassification->setCurrentText(QStringLiteral("Retorno"));
    panel->cboTelephonyCallClassSubClassification->setCurrentText(QStringLiteral("Retornar para mim"));
    const CallClassificationSlideBar &bar = *panel->pnlTelephonyCallClassificationSlideBar;
    ASSERT_EQ(bar.cboTelephonyCallClassificationSchedule->count(), 2);
    bar.cboTelephonyCallClassificationSchedule->setCurrentIndex(1);
    bar.optLeadsPhone[0]->setChecked(true);
    const QString sTomorrow = QDate::currentDate().addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
    panel->txtTelephonyCallClassDate->setText(sTomorrow);
    panel->txtTelephonyCallClassHour->setText(QStringLiteral("16:00"));
    QTest::mouseClick(panel->imgTelephonyCallClassCallQuality[2], Qt::LeftButton);
    panel->memTelephonyCallClassObservation->setPlainText(QStringLiteral("Ligar depois"));

    const TCallClassificationParams shown = panel->ShownValues();
    EXPECT_EQ(shown.sAgenteCod, QStringLiteral("4902"));
    EXPECT_EQ(shown.nQualify, 3);
    EXPECT_EQ(shown.sDate, sTomorrow);
    // The lead's phones are not offered for this sub-classification.
    EXPECT_TRUE(shown.sLeadNextDialPhoneID.isEmpty());
    EXPECT_EQ(shown.sMailingID, QStringLiteral("77"));

    // The server classifies for the agent himself and without the lead.
    const TCallClassificationParams server = ServerCommandWindow::ClassificationAsShown();
    EXPECT_EQ(server.nAutoClassificationType, 3);
    EXPECT_TRUE(server.bIgnoreErrors);
    EXPECT_EQ(server.sAgenteCod, MyLoginConf.sAgenteCod);
    EXPECT_EQ(server.sSubClassification, shown.sSubClassification);
    EXPECT_EQ(server.sDate, shown.sDate);
    EXPECT_EQ(server.nQualify, 3);
    EXPECT_TRUE(server.sLeadID.isEmpty() && server.sMailingID.isEmpty() && server.sLeadNextDialPhoneID.isEmpty());

    // Without wrap-up the hang-up stores at once what the panel shows.
    tel.bInCallClassification = false;
    ASSERT_TRUE(controller->FinishHangUp(false));
    const QList<QStringList> vStored = StoredClassifications();
    ASSERT_EQ(vStored.size(), 1);
    const QString sIsoTomorrow = QDate::currentDate().addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    const std::pair<int, QString> vExpected[] = {
        {Stored::AutoAct, QStringLiteral("True")},   {Stored::AutoTipo, QStringLiteral("1")},
        {Stored::Classif, QStringLiteral("51")},     {Stored::SubClassif, QStringLiteral("51")},
        {Stored::Obs, QStringLiteral("Ligar depois")}, {Stored::AgendaTipo, QStringLiteral("E")},
        {Stored::AgendaData, sIsoTomorrow},          {Stored::AgendaHora, QStringLiteral("16:00")},
        {Stored::AgendaDst, QStringLiteral("4902")}, {Stored::Quality, QStringLiteral("3")}};
    for (const auto &[nColumn, sValue] : vExpected)
        EXPECT_EQ(vStored.first().value(nColumn), sValue) << "argument " << nColumn;
}

TEST_F(CallClassificationPanelTest, EachChoiceEmptiesWhatFollowsItInTheChain)
{
    panel->StartClassification({QStringLiteral("Fila Vendas"), QStringLiteral("Fila Suporte")},
                               QStringLiteral("Fila Vendas"));
    panel->cboTelephonyCallClassClassification->setCurrentText(QStringLiteral("Retorno"));
    panel->cboTelephonyCallClassSubClassification->setCurrentText(QStringLiteral("Retornar para mim"));
    ASSERT_TRUE(panel->txtTelephonyCallClassDate->isEnabled());

    panel->cboTelephonyCallClassQueue->setCurrentText(QStringLiteral("Fila Suporte"));

    EXPECT_EQ(panel->cboTelephonyCallClassSubClassification->count(), 0);
    EXPECT_FALSE(panel->cboTelephonyCallClassSubClassification->isEnabled());
    EXPECT_EQ(panel->cboTelephonyCallClassSchedule->count(), 0);
    EXPECT_FALSE(panel->txtTelephonyCallClassDate->isEnabled());
    EXPECT_EQ(panel->txtTelephonyCallClassDate->displayText().trimmed(), QStringLiteral("/  /"));
    // The support queue's own classifications, sorted.
    QStringList vNames;
    for (int n = 0; n < panel->cboTelephonyCallClassClassification->count(); ++n)
        vNames.append(panel->cboTelephonyCallClassClassification->itemText(n));
    EXPECT_EQ(vNames, (QStringList{QStringLiteral("Informação"), QStringLiteral("Suporte técnico"),
                                   QStringLiteral("Venda")}));
}

TEST_F(CallClassificationPanelTest, ALeadsCallOpensItsPhonesAndOffersOnlyTheLeadsOwnForTheNextDial)
{
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    tel.MyOutgoingCallInfo.tDialedFromModule = MODULE_CRM_LEADS;
    tel.MyOutgoingCallInfo.sModuleGenericID = QStringLiteral("900");
    tel.MyTelephonyLeadsPhoneList.nTotalLeadsPhoneList = 2;
    MyAppControl.MyTelephonyInfo.MyTelephonyLeadsPhoneList.vLeadsPhoneListValue[0] = {QStringLiteral("91"), QStringLiteral("Y"), QStringLiteral("11988887777")};
    MyAppControl.MyTelephonyInfo.MyTelephonyLeadsPhoneList.vLeadsPhoneListValue[1] = {QStringLiteral("92"), QStringLiteral("N"), QStringLiteral("1133334444")};
    controller->PresentCallClassificationLeadsPhone();

    panel->StartClassification({QStringLiteral("Fila Vendas"), QStringLiteral("Fila Suporte")},
                               QStringLiteral("Fila Suporte"));
    panel->cboTelephonyCallClassClassification->setCurrentText(QStringLiteral("Informação"));
    panel->cboTelephonyCallClassSubClassification->setCurrentText(QStringLiteral("Revisar telefones"));
    Picture(QStringLiteral("classification-lead-phones.png"));

    const CallClassificationSlideBar &bar = *panel->pnlTelephonyCallClassificationSlideBar;
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.nTag, 1);
    EXPECT_TRUE(bar.optLeadsPhone[0]->isEnabled());
    EXPECT_FALSE(bar.optLeadsPhone[2]->isEnabled());
    EXPECT_TRUE(bar.txtLeadsInfoPhoneValue[5]->isEnabled());

    bar.optLeadsPhone[0]->setChecked(true);
    EXPECT_EQ(panel->ShownValues().sLeadNextDialPhoneID, QStringLiteral("91"));
}

// The window resized during the wrap-up: the sub-classification keeps the
// room of the phones' image, which stays beside it and reopens the phones.
TEST_F(CallClassificationPanelTest, AResizeDuringTheWrapUpKeepsThePhonesImageAndTheNarrowing)
{
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    tel.MyOutgoingCallInfo.tDialedFromModule = MODULE_CRM_LEADS;
    tel.MyOutgoingCallInfo.sModuleGenericID = QStringLiteral("900");
    tel.MyTelephonyLeadsPhoneList.nTotalLeadsPhoneList = 1;
    tel.MyTelephonyLeadsPhoneList.vLeadsPhoneListValue[0] = {QStringLiteral("91"), QStringLiteral("Y"),
                                                             QStringLiteral("11988887777")};
    controller->PresentCallClassificationLeadsPhone();
    panel->StartClassification({QStringLiteral("Fila Suporte")}, QStringLiteral("Fila Suporte"));
    panel->cboTelephonyCallClassClassification->setCurrentText(QStringLiteral("Informação"));
    panel->cboTelephonyCallClassSubClassification->setCurrentText(QStringLiteral("Revisar telefones"));
    CallClassificationSlideBar &bar = *panel->pnlTelephonyCallClassificationSlideBar;
    ASSERT_TRUE(bar.isVisible());
    QTest::mouseClick(bar.imgTelephonyCallClassificationPhoneClose, Qt::LeftButton);
    ASSERT_FALSE(bar.isVisible());

    for (const int nWidth : {474, 274}) {
        panel->resize(nWidth, panel->height());
        const QRect sub = panel->cboTelephonyCallClassSubClassification->geometry();
        EXPECT_EQ(sub.width(), panel->cboTelephonyCallClassClassification->width() - 30) << nWidth;
        ASSERT_TRUE(panel->imgTelephonyCallClassificationPhoneOpen->isVisible()) << nWidth;
        EXPECT_EQ(panel->imgTelephonyCallClassificationPhoneOpen->x(), sub.right() + 4) << nWidth;
    }
    QTest::mouseClick(panel->imgTelephonyCallClassificationPhoneOpen, Qt::LeftButton);
    EXPECT_TRUE(bar.isVisible());

    // The open bar follows the panel's right edge and the window's bottom as they change.
    for (const QSize size : {QSize(474, 560), QSize(274, 460)}) {
        panel->resize(size);
        window->resize(700, size.height() + 300);
        QCoreApplication::processEvents();
        EXPECT_EQ(bar.x(), panel->geometry().right()) << size.width();
        EXPECT_EQ(bar.y(), window->height() - bar.height() - 100) << size.width();
    }
}

// A date typed in the narrow panel reads whole beside the calendar button, in
// each language's caption, and the box stays clear of its caption.
TEST_F(CallClassificationPanelTest, ATypedDateReadsWholeInTheNarrowPanel)
{
    for (const int nLanguageIndex : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        nLanguage = nLanguageIndex;
        ASSERT_NO_FATAL_FAILURE(TypeCallBackDate(QDate::currentDate().addDays(1)));
        QLineEdit *date = panel->txtTelephonyCallClassDate;
        const QString sDate = date->displayText();
        // Where the text fits, moving the cursor from its start to its end scrolls nothing.
        date->setCursorPosition(0);
        const int nStart = date->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        date->setCursorPosition(static_cast<int>(sDate.size()));
        const int nEnd = date->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        EXPECT_EQ(nEnd - nStart, date->fontMetrics().horizontalAdvance(sDate)) << nLanguageIndex;
        const QLabel *caption = panel->findChild<QLabel *>(QStringLiteral("lblTelephonyCallClassDateDesc"));
        EXPECT_GT(date->x(), caption->geometry().right()) << nLanguageIndex;
        EXPECT_EQ(date->geometry().right(), panel->width() - 6) << nLanguageIndex;
        date->clearFocus();
    }
    nLanguage = LANGUAGE_BR;
}

// "Específico" with shared agendas opens the agenda chooser alone, under the
// open image; the image closes and reopens it there, and the date's calendar
// leaves it in sight.
TEST_F(CallClassificationPanelTest, TheAgendaChooserStaysUnderTheOpenImageWithWholeNamesInSight)
{
    const QString sLong = QStringLiteral("Agenda compartilhada da supervisão de atendimento corporativo");
    TDatebookShareConf &share = MyDatebookConf.MyDatebookShareConf;
    share.vShare = {{QStringLiteral("4902")}, {sLong}, {}, {}, {QStringLiteral("True")}};
    share.nTotalShare = 1;
    panel->SetWindowLanguage();
    panel->StartClassification({QStringLiteral("Fila Vendas")}, QStringLiteral("Fila Vendas"));
    panel->cboTelephonyCallClassClassification->setCurrentText(QStringLiteral("Retorno"));
    panel->cboTelephonyCallClassSubClassification->setCurrentText(QStringLiteral("Retornar para mim"));

    CallClassificationSlideBar &bar = *panel->pnlTelephonyCallClassificationSlideBar;
    QComboBox *chooser = bar.cboTelephonyCallClassificationSchedule;
    IndexedImage *open = panel->imgTelephonyCallClassificationPhoneOpen;
    ASSERT_TRUE(bar.isVisible());
    ASSERT_EQ(bar.nTag, 2);
    const QPoint placed = bar.pos();
    EXPECT_EQ(placed.y(), open->mapTo(bar.parentWidget(), QPoint(0, 0)).y() + 30);
    EXPECT_GE(chooser->view()->minimumWidth(), chooser->fontMetrics().horizontalAdvance(sLong));

    auto *calendar = panel->findChild<QCalendarWidget *>(QStringLiteral("calTelephonyCallClassDate"));
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate().toString(QStringLiteral("dd/MM/yyyy")), panel->txtTelephonyCallClassDate->displayText());
    EXPECT_FALSE(calendar->frameGeometry().intersects(QRect(chooser->mapToGlobal(QPoint(0, 0)), chooser->size())))
        << "calendar " << calendar->frameGeometry().x() << "," << calendar->frameGeometry().y() << " "
        << calendar->frameGeometry().width() << "x" << calendar->frameGeometry().height();
    calendar->hide();

    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_FALSE(bar.isVisible());
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.pos(), placed);
    EXPECT_EQ(bar.nTag, 2);
}

TEST_F(CallClassificationPanelTest, AutomaticLayoutKeepsOnlyQualityObservationAndSave)
{
    MyLoginConf.bFoneQualificarChamadaAct = true;
    MyLoginConf.bFoneClassificacaoAutoAct = true;
    panel->SetWindowLanguage();
    panel->StartClassification({}, {});
    QTest::mouseClick(panel->imgTelephonyCallClassCallQuality[2], Qt::LeftButton);
    Picture(QStringLiteral("classification-automatic.png"));

    EXPECT_FALSE(panel->cboTelephonyCallClassQueue->isVisible());
    EXPECT_FALSE(panel->txtTelephonyCallClassDate->isVisible());
    EXPECT_FALSE(panel->chkTelephonyCallClassAskRecording->isVisible());
    EXPECT_TRUE(panel->imgTelephonyCallClassCallQuality[0]->isVisible());
    EXPECT_EQ(panel->imgTelephonyCallClassCallQuality[0]->y(), 36);
    EXPECT_EQ(panel->memTelephonyCallClassObservation->y(), 88);
    EXPECT_TRUE(panel->cmdTelephonyCallClassSave->isEnabled());
    EXPECT_EQ(panel->Quality(), 3);
}

// In the wrap-up the agent picks from one list of the chain with the mouse and
// the next list drops down; her first click on its box shows it.
TEST_F(CallClassificationPanelTest, AClickOnTheListThatDroppedDownAfterAPickShowsIt)
{
    // The program's own style: its lists drop down below their box.
    ApplicationStyle::Install();
    MyAppControl.MyTelephonyInfo.bInCallClassification = true;
    const auto restore = qScopeGuard([] { MyAppControl.MyTelephonyInfo.bInCallClassification = false; });
    struct Step {
        QComboBox *picked;
        QString sItem;
        QComboBox *dropped;
    };
    const Step vSteps[] = {
        {panel->cboTelephonyCallClassQueue, QStringLiteral("Fila Suporte"), panel->cboTelephonyCallClassClassification},
        {panel->cboTelephonyCallClassClassification, QStringLiteral("Retorno"),
         panel->cboTelephonyCallClassSubClassification},
    };
    for (const Step &step : vSteps) {
        SCOPED_TRACE(step.dropped->objectName().toStdString());
        panel->SetWindowLanguage();
        panel->StartClassification({QStringLiteral("Fila Vendas"), QStringLiteral("Fila Suporte")},
                                   QStringLiteral("Fila Vendas"));
        if (QWidget *open = QApplication::activePopupWidget())
            QTest::keyClick(open, Qt::Key_Escape);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        DroppedListClicks::ClickTheBox(step.picked);
        ASSERT_TRUE(QTest::qWaitFor([&step] { return step.picked->view()->isVisible(); }));
        DroppedListClicks::PickRow(step.picked, step.picked->findText(step.sItem));
        ASSERT_EQ(step.picked->currentText(), step.sItem);
        DroppedListClicks::ExpectTheFirstClickShowsTheDroppedList(step.dropped);
        if (QWidget *open = QApplication::activePopupWidget())
            QTest::keyClick(open, Qt::Key_Escape);
    }
}
