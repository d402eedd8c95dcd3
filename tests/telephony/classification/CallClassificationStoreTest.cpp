// What the classification stores in the development database, for the
// agent and for the automatic callers, and what happens around the store.
#include "ClassificationFixture.h"

#include "core/records/Variables.h"
#include "telephony/calls/ValidateTelephony.h"

#include <algorithm>

namespace {

using CallClassificationStoreTest = ClassificationFixture;

} // namespace

TEST_F(CallClassificationStoreTest, AutomaticClassificationsAreStoredWithoutABox)
{
    struct Case {
        const char *sName;
        bool bAgentAutomatic;
        int nType;
        QString sClassification;
        int nClassification;
        int nSubClassification;
        QString sExpectedClassif;
        QString sExpectedSub;
    };
    const QList<Case> vCases{
        // The agent classifies automatically: the configured pair, whatever was handed over.
        {"at hang-up", true, 1, QStringLiteral("Venda"), 0, 0, QStringLiteral("31"), QStringLiteral("32")},
        // The wrap-up ran out with nothing chosen: stored with the errors.
        {"wrap-up time-out", false, 2, QString(), 0, 0, QStringLiteral("0"), QStringLiteral("0")},
        // The secure-payment service supplies ids without texts.
        {"secure payment", false, 4, QString(), 51, 52, QStringLiteral("51"), QStringLiteral("52")},
    };
    MyLoginConf.nFoneClassAutoClassID = 31;
    MyLoginConf.nFoneClassAutoSubID = 32;
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.sName);
        MyLoginConf.bFoneClassificacaoAutoAct = c.bAgentAutomatic;
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        tel.tCallDirection = CALL_OUTGOING;
        tel.bInCallClassification = true;
        tel.sNumber = QStringLiteral("5511988887777");
        TCallClassificationParams p = Manual(QStringLiteral("Fila Vendas"), c.sClassification, QString());
        p.bIgnoreErrors = true;
        p.bAutoClassification = true;
        p.nAutoClassificationType = c.nType;
        p.nClassification = c.nClassification;
        p.nSubClassification = c.nSubClassification;
        EXPECT_TRUE(controller->CallClassification(p));
        EXPECT_FALSE(tel.bInCallClassification);
    }
    EXPECT_TRUE(Boxes().isEmpty());
    // Each store runs on a thread of its own, so the rows may land in any order: the cases are in type order.
    QList<QStringList> vStored = StoredClassifications();
    ASSERT_EQ(vStored.size(), vCases.size());
    std::ranges::sort(vStored, {}, [](const QStringList &vRow) { return vRow[Stored::AutoTipo].toInt(); });
    for (qsizetype n = 0; n < vCases.size(); ++n) {
        SCOPED_TRACE(vCases[n].sName);
        EXPECT_EQ(vStored[n][Stored::AutoAct], QStringLiteral("True"));
        EXPECT_EQ(vStored[n][Stored::AutoTipo], QString::number(vCases[n].nType));
        EXPECT_EQ(vStored[n][Stored::Fila], QStringLiteral("1"));
        EXPECT_EQ(vStored[n][Stored::Classif], vCases[n].sExpectedClassif);
        EXPECT_EQ(vStored[n][Stored::SubClassif], vCases[n].sExpectedSub);
        EXPECT_EQ(vStored[n][Stored::Telefone], QStringLiteral("5511988887777"));
    }
    EXPECT_EQ(vStored[0][Stored::Finalizadora], QStringLiteral("True"));
    // Each classification logs its steps in order, from its start to its end;
    // the first was not validated and made no appointment nor integration.
    QStringList vSteps;
    for (const QString &sLine : LogLinesWith(QStringLiteral("CallClassification - Step ")))
        vSteps.append(sLine.section(QStringLiteral("CallClassification - Step "), 1).section(u' ', 0, 0));
    EXPECT_EQ(vSteps.mid(0, 9), QStringList({"1", "2", "4", "5", "6", "9", "10", "12", "20"}));
}

// A failed call-back appointment keeps the agent in wrap-up; trying again,
// or the time-out classifying, must not store the call a second time.
TEST_F(CallClassificationStoreTest, AFailedAppointmentIsRetriedWithoutStoringTheClassificationAgain)
{
    nDatebookCode = -2;
    TCallClassificationParams p =
        Manual(QStringLiteral("Fila Vendas"), QStringLiteral("Retorno"), QStringLiteral("Retornar para mim"));
    p.sSchedule = QStringLiteral("Específico");
    p.sDate = QDate::currentDate().addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
    p.sHour = QStringLiteral("09:30");

    EXPECT_FALSE(controller->CallClassification(p));
    EXPECT_FALSE(controller->CallClassification(p));
    EXPECT_TRUE(MyAppControl.MyTelephonyInfo.bInCallClassification);
    ASSERT_EQ(notifier->trayMessages.size(), 2);
    EXPECT_TRUE(notifier->trayMessages[0].sText.contains(QStringLiteral("3071 - Erro ao agendar")));
    EXPECT_TRUE(notifier->trayMessages[0].sText.endsWith(QStringLiteral("ErrCod.: -2")));

    p.bIgnoreErrors = true;
    p.bAutoClassification = true;
    p.nAutoClassificationType = 2;
    EXPECT_FALSE(controller->CallClassification(p));
    EXPECT_FALSE(MyAppControl.MyTelephonyInfo.bInCallClassification);

    EXPECT_EQ(StoredClassifications().size(), 1);
    EXPECT_EQ(appointments.size(), 3);

    // The next call is stored again.
    nDatebookCode = 0;
    MyAppControl.MyTelephonyInfo.tCallDirection = CALL_OUTGOING;
    p.bIgnoreErrors = false;
    EXPECT_TRUE(controller->CallClassification(p));
    EXPECT_EQ(StoredClassifications().size(), 2);
}

// A call whose direction was lost stores no classification, and the agent is
// told; the call-back, the lead and the customer page are still looked after.
TEST_F(CallClassificationStoreTest, ACallWithoutDirectionIsNotDroppedUnseen)
{
    MyAppControl.MyTelephonyInfo.tCallDirection = CALL_NONE;
    TCallClassificationParams p =
        Manual(QStringLiteral("Fila Vendas"), QStringLiteral("Retorno"), QStringLiteral("Retornar para mim"));
    p.sSchedule = QStringLiteral("Específico");
    p.sDate = QDate::currentDate().addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
    p.sHour = QStringLiteral("09:30");

    EXPECT_FALSE(controller->CallClassification(p));

    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes().first().contains(QStringLiteral("a classificação não foi gravada")));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("The call has no direction")).isEmpty());
    EXPECT_TRUE(StoredClassifications().isEmpty());
    EXPECT_EQ(appointments.size(), 1);
    EXPECT_FALSE(LogLinesWith(QStringLiteral("CallClassification - Step 10 ")).isEmpty());
    EXPECT_FALSE(MyAppControl.MyTelephonyInfo.bInCallClassification);
}
