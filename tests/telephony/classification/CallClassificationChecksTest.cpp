// What the classification refuses, in which order, and that a refusal stores nothing.
#include "ClassificationFixture.h"

#include "core/records/Variables.h"
#include "telephony/calls/ValidateTelephony.h"

namespace {

using CallClassificationChecksTest = ClassificationFixture;

// Opens every expected error box. The message texts below carry no line end of their own, so the
// tests add one after each.
const QString sHead = QStringLiteral("Os seguintes erros foram encontrados: \r\n\r\n");
const QString s6017 = QStringLiteral("6017 - Favor selecionar o tipo do agendamento.");
const QString s6018 = QStringLiteral("6018 - Favor selecionar a data do agendamento.");
const QString s6019 = QStringLiteral("6019 - Favor selecionar a hora do agendamento.");
const QString s6012 = QStringLiteral("6012 - Favor selecionar uma Qualidade para a chamada.");

// Gives a day relative to the machine's today in the form the date field uses; -1 is yesterday. It
// does not follow the server clock that some tests move.
QString Day(int nDays)
{
    return QDate::currentDate().addDays(nDays).toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

TEST_F(CallClassificationChecksTest, EmptyListsAreReportedTogetherInOneBoxInTheirOrderAndNothingIsStored)
{
    // The three empty arguments must not stop at the first error: 6013, 6014 and 6015 arrive in
    // one box, in that order.
    EXPECT_FALSE(controller->CallClassification(Manual({}, {}, {})));

    EXPECT_EQ(Boxes(), QStringList{sHead + QStringLiteral("6013 - Favor selecionar uma Fila para classificação.\r\n"
                                                          "6014 - Favor selecionar uma Classificação para a chamada.\r\n"
                                                          "6015 - Favor selecionar uma Sub Classificação para a chamada.\r\n")});
    EXPECT_TRUE(StoredClassifications().isEmpty());
    // After a refusal the wrap-up is still open, so the agent can correct the entries and try
    // again.
    EXPECT_TRUE(MyAppControl.MyTelephonyInfo.bInCallClassification);
}

// The server clock reads 10:00 today; the call-back allows five days at most.
TEST_F(CallClassificationChecksTest, AppointmentDateAndHourAreCheckedAgainstTheServerClock)
{
    // An empty vExpected means that the row is accepted and stored; otherwise it lists the errors
    // in the order in which the box shows them.
    struct Case {
        const char *sName;
        QString sKind;
        QString sDate;
        QString sHour;
        int nQuality;
        QStringList vExpected;
    };
    const QString sSpecific = QStringLiteral("Específico");
    // Names the latest day allowed, five days from today, with a two-digit year, unlike the date
    // field's four digits.
    const QString s6079 = QStringLiteral("6079 - Você selecionou uma data superior a ") +
                          QDate::currentDate().addDays(5).toString(QStringLiteral("dd/MM/yy")) +
                          QStringLiteral(". Selecione uma data inferior e tente novamente.");
    // The hour only matters for today and must lie after the server time: 10:00 is refused, 10:01
    // accepted, and 08:00 is fine for tomorrow. Blank masks count as a missing date and a missing
    // hour. The row six days ahead collects three errors, none of them about its hour, 09:00.
    const QList<Case> vCases{
        {"yesterday", sSpecific, Day(-1), QStringLiteral("11:00"), 1, {s6018}},
        {"today before the server time", sSpecific, Day(0), QStringLiteral("09:59"), 1, {s6019}},
        {"today at the server time", sSpecific, Day(0), QStringLiteral("10:00"), 1, {s6019}},
        {"blank masks", sSpecific, QStringLiteral("  /  /    "), QStringLiteral("  :  "), 1, {s6018, s6019}},
        {"no kind, past the latest day, no star", QString(), Day(6), QStringLiteral("09:00"), 0,
         {s6017, s6079, s6012}},
        {"tomorrow early", sSpecific, Day(1), QStringLiteral("08:00"), 1, {}},
        {"today a minute after the server time", sSpecific, Day(0), QStringLiteral("10:01"), 1, {}},
    };
    // Both settings stay on for the whole table, whose only row with quality 0 expects error 6012.
    MyLoginConf.bFoneQualificarChamadaAct = true;
    MyLoginConf.bFoneQualificarChamadaSainteAct = true;
    int nStored = 0;
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.sName);
        notifier->messages.clear();
        // Set again in each round, so that no row depends on what the previous classification left
        // in the shared record.
        MyAppControl.MyTelephonyInfo.tCallDirection = CALL_OUTGOING;
        TCallClassificationParams p = Manual(QStringLiteral("Fila Vendas"), QStringLiteral("Retorno"),
                                             QStringLiteral("Retornar para mim"));
        p.sSchedule = c.sKind;
        p.sDate = c.sDate;
        p.sHour = c.sHour;
        p.nQualify = c.nQuality;
        const bool bStored = controller->CallClassification(p);
        EXPECT_EQ(bStored, c.vExpected.isEmpty());
        if (c.vExpected.isEmpty()) {
            EXPECT_TRUE(Boxes().isEmpty());
            ++nStored;
        } else {
            // The join puts line ends between the errors and the last one is appended, so each
            // error line ends with one.
            EXPECT_EQ(Boxes(), QStringList{sHead + c.vExpected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")});
        }
    }
    // Two of the seven rows are accepted. Comparing the totals at the end shows that the refused
    // ones stored neither a classification nor an appointment.
    EXPECT_EQ(StoredClassifications().size(), nStored);
    EXPECT_EQ(appointments.size(), nStored);
}

// Logged in yesterday (the list dated the latest call-back day then), classifying
// at 00:10 today: the five days count from today, so the fifth is allowed.
TEST_F(CallClassificationChecksTest, PastMidnightTheLatestCallBackDayCountsFromTheServersPresentDay)
{
    // Moves the server to ten minutes past midnight of the next day while the machine's date
    // stays. The limit is therefore the machine's day plus 1 plus 5, that is Day(6).
    MyLoginConf.tSYSDataHora = QDateTime(QDate::currentDate().addDays(1), QTime(0, 10));
    const QString s6079 = QStringLiteral("6079 - Você selecionou uma data superior a ") +
                          QDate::currentDate().addDays(6).toString(QStringLiteral("dd/MM/yy")) +
                          QStringLiteral(". Selecione uma data inferior e tente novamente.");
    // The two sides of the limit: day 7 is refused with the message naming day 6, and day 6 itself
    // is accepted.
    const struct {
        int nDays;
        QStringList vExpected;
    } vCases[] = {{7, {s6079}}, {6, {}}};
    for (const auto &c : vCases) {
        SCOPED_TRACE(c.nDays);
        notifier->messages.clear();
        TCallClassificationParams p = Manual(QStringLiteral("Fila Vendas"), QStringLiteral("Retorno"),
                                             QStringLiteral("Retornar para mim"));
        p.sSchedule = QStringLiteral("Específico");
        p.sDate = Day(c.nDays);
        p.sHour = QStringLiteral("09:00");
        EXPECT_EQ(controller->CallClassification(p), c.vExpected.isEmpty());
        if (c.vExpected.isEmpty())
            EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join('|').toStdString();
        else
            EXPECT_EQ(Boxes(), QStringList{sHead + c.vExpected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")});
    }
    // Only the accepted round leaves an appointment.
    EXPECT_EQ(appointments.size(), 1);
}

// Logged in yesterday and classifying at 00:10 today: ten call-backs were
// made yesterday, the most of a day; today's first is allowed and counted on today.
TEST_F(CallClassificationChecksTest, PastMidnightTheCreationLimitCountsAndCountsOnTheServersPresentDay)
{
    const QDate tLoginDay = QDate::currentDate();
    const QDate tToday = tLoginDay.addDays(1);
    QList<QDate> vCreated;
    // The first counter reports ten call-backs for the login day and none for other days, so
    // asking about the wrong day would meet a full one. The last function collects the creation
    // day of each call-back that is counted.
    ClassificationServices::InstallDatebookCounters(
        {[tLoginDay](const QDate &tDay) { return tDay == tLoginDay ? 10 : 0; }, [](const QDate &) { return 0; },
         [&vCreated](const QDate &tCreation, const QDate &) { vCreated.append(tCreation); }});
    MyLoginConf.tSYSDataHora = QDateTime(tToday, QTime(0, 10));
    // A weekday within the five days allowed, when the call-backs are taken.
    QDate tCallBack = tToday.addDays(1);
    // Days 6 and 7 are Saturday and Sunday. At worst the search starts on a Saturday, one day
    // ahead, and ends on Monday, three days ahead, still within the five allowed.
    while (tCallBack.dayOfWeek() > 5)
        tCallBack = tCallBack.addDays(1);
    TCallClassificationParams p =
        Manual(QStringLiteral("Fila Vendas"), QStringLiteral("Retorno"), QStringLiteral("Retornar para mim"));
    p.sSchedule = QStringLiteral("Específico");
    p.sDate = tCallBack.toString(QStringLiteral("dd/MM/yyyy"));
    p.sHour = QStringLiteral("09:00");
    // Should the call be refused, the texts of the boxes are printed with the failure and show
    // which check stopped it.
    EXPECT_TRUE(controller->CallClassification(p)) << Boxes().join('|').toStdString();
    EXPECT_EQ(appointments.size(), 1);
    // One entry, dated on the server's present day: the call-back is counted once, and neither on
    // the login day nor on the day it is planned for.
    EXPECT_EQ(vCreated, QList<QDate>{tToday});
}
