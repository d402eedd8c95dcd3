#include "ScreenPopFixture.h"

#include "core/records/CustomerHistoryRecords.h"
#include "core/validate/Validate.h"
#include "telephony/customer/ScreenPop.h"
#include "telephony/customer/TelephonyCustomerInfoPanel.h"
#include "telephony/calls/ValidateTelephony.h"

#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace {

const QString sRestore = QStringLiteral(
    "UPDATE tovi_core_contatos_ctrl SET telefone = '11987654321', nome = 'Mariana Duarte', email = 'mariana.duarte@example.com', "
    "cpf = '12345678909', pedido = 'PED-2031', is_campo_01 = 'SIM#Cidade#São Paulo', "
    "is_campo_02 = 'N#Score interno#A+', is_campo_03 = 'True#Portal do cliente#www.example.com/cliente/88', "
    "is_campo_04 = 'Y##sem descrição' WHERE id = 520001");

class ScreenPopSave : public ScreenPopFixture
{
protected:
    // Whether the write handed over stored the row, once its outcome is back.
    static std::optional<bool> Saved(const TCustomerInfoUpdate &update)
    {
        std::optional<bool> saved;
        if (!TValidate::UpdateTelephonyCustomerInfo(update, [&saved](bool bSaved) { saved = bSaved; }))
            return false;
        WaitFor([&saved] { return saved.has_value(); });
        return saved;
    }

    static QString Column(const char *sColumn)
    {
        return QueryValue(QStringLiteral("SELECT ") + QLatin1StringView(sColumn) +
                          QStringLiteral(" FROM tovi_core_contatos_ctrl WHERE id = 520001"));
    }
};

TEST_F(ScreenPopSave, ShowsTheIncomingCallersValuesOnlyItsShownCustomFieldsAndItsContact)
{
    PopIncomingCall(QStringLiteral("520001"));
    EXPECT_EQ(Control("txtTelephonyCustomerInfoName")->text(), u"Mariana Duarte");
    EXPECT_EQ(Control("txtTelephonyCustomerInfoPhoneNumber")->displayText(), u"(11)98765-4321");
    EXPECT_EQ(Control("txtTelephonyCustomerInfoDocument")->displayText(), u"123.456.789-09");
    EXPECT_EQ(Control("txtTelephonyCustomerInfoCampaign")->text(), u"Campanha Verão");
    EXPECT_EQ(Control("txtTelephonyCustomerInfoCod")->text(), u"0000000007");
    EXPECT_EQ(Control("txtTelephonyCustomerInfoExternalCod")->text(), u"EXT-7781");
    ASSERT_EQ(info->CustomFieldCount(), 2);
    EXPECT_EQ(info->CustomEdit(0)->text(), u"São Paulo");
    EXPECT_EQ(info->CustomEdit(1)->text(), u"www.example.com/cliente/88");
    EXPECT_TRUE(info->CustomHasLink(1));
    auto *contact = Control<QToolButton>("imgTelephonyCustomerInfoContact");
    EXPECT_TRUE(contact->isEnabled());
    EXPECT_EQ(contact->toolTip(), u"Chamada com Contato (0000000007)");
    EXPECT_TRUE(Control<QPushButton>("cmdTelephonyCustomerInfoCustomEdit")->isEnabled());
    EXPECT_FALSE(Control<QPushButton>("cmdTelephonyCustomerInfoMainSave")->isEnabled());
}

// A call placed from a contact hands over the document and the phone as the
// contact's page shows them, separators included: each takes the mask of its
// digits; a value that is not a number stays as it is.
TEST_F(ScreenPopSave, AContactsCallShowsItsFormattedDocumentAndPhoneInTheirMasks)
{
    const struct {
        const char *sPhone;
        const char *sDocument;
        const char *sPhoneShown;
        const char *sDocumentShown;
    } vCases[] = {{"(11) 4002-8922", "123.456.789-09", "(11)4002-8922", "123.456.789-09"},
                  {"11 987654321", "12.345.678/0001-95", "(11)98765-4321", "12.345.678/0001-95"},
                  {"1140028922", "RG 12.345.678-9", "(11)4002-8922", "RG 12.345.678-9"}};
    for (const auto &c : vCases) {
        TCustomerInfoParams p;
        p.tCallDirection = CALL_OUTGOING;
        p.tGenericSetCustomerInfo = CUSTOMER_SET_INFO_CONTACT;
        p.sCod = QStringLiteral("7");
        p.sPhoneNumber = QString::fromUtf8(c.sPhone);
        p.sDocument = QString::fromUtf8(c.sDocument);
        Tel().tCallDirection = CALL_OUTGOING;
        ASSERT_TRUE(ValidateTelephony->SetCustomerInfoParams(p));
        ASSERT_TRUE(ScreenPop::PresentCustomerInfoOfCall());
        EXPECT_EQ(Control("txtTelephonyCustomerInfoPhoneNumber")->displayText(), QString::fromUtf8(c.sPhoneShown));
        EXPECT_EQ(Control("txtTelephonyCustomerInfoDocument")->displayText(), QString::fromUtf8(c.sDocumentShown));
    }
}

// Fields 1 and 3 shown, field 2 hidden between them: each value goes back to
// its own column with its flag and description, and comes back on the next read.
TEST_F(ScreenPopSave, SavedCustomValuesKeepTheirColumnsAndFlagsAndSurviveTheNextRead)
{
    ExecWithCleanup(QStringLiteral("SELECT 1"), sRestore);
    PopIncomingCall(QStringLiteral("520001"));
    Control<QPushButton>("cmdTelephonyCustomerInfoCustomEdit")->click();
    EXPECT_TRUE(Control<QPushButton>("cmdTelephonyCustomerInfoMainSave")->isEnabled());
    ASSERT_FALSE(info->CustomEdit(0)->isReadOnly());
    EXPECT_TRUE(Control("txtTelephonyCustomerInfoPhoneNumber")->isReadOnly());
    Control("txtTelephonyCustomerInfoName")->setText(QStringLiteral("Mariana O'Duarte \\ -- ;"));
    info->CustomEdit(0)->setText(QStringLiteral("Rio de Janeiro # zona sul"));
    info->CustomEdit(1)->setText(QStringLiteral("https://example.com/novo"));
    Control<QPushButton>("cmdTelephonyCustomerInfoCustomSave")->click();
    ASSERT_TRUE(WaitFor([this] { return Control<QPushButton>("cmdTelephonyCustomerInfoMainEdit")->isEnabled(); }));

    EXPECT_EQ(Column("nome"), u"Mariana O'Duarte \\ -- ;");
    // The masked phone on the page is written back as the number it is.
    EXPECT_EQ(Column("telefone"), u"11987654321");
    EXPECT_EQ(Column("cpf"), u"12345678909");
    EXPECT_EQ(Column("is_campo_01"), u"SIM#Cidade#Rio de Janeiro # zona sul");
    EXPECT_EQ(Column("is_campo_02"), u"N#Score interno#A+");
    EXPECT_EQ(Column("is_campo_03"), u"True#Portal do cliente#https://example.com/novo");
    EXPECT_EQ(Column("is_campo_04"), u"Y##sem descrição");
    EXPECT_TRUE(Control<QPushButton>("cmdTelephonyCustomerInfoMainEdit")->isEnabled());
    EXPECT_TRUE(info->CustomEdit(0)->isReadOnly());

    PopIncomingCall(QStringLiteral("520001"));
    ASSERT_EQ(info->CustomFieldCount(), 2);
    EXPECT_EQ(info->CustomEdit(0)->text(), u"Rio de Janeiro # zona sul");
    EXPECT_EQ(info->CustomEdit(1)->text(), u"https://example.com/novo");
}

// A save that finds its row succeeds even when nothing changed; an outgoing
// call's save whose row is not there (another dial code) stored nothing and fails.
TEST_F(ScreenPopSave, ASaveThatMatchesNoRowIsAFailure)
{
    ExecWithCleanup(QStringLiteral("SELECT 1"), sRestore);
    PopIncomingCall(QStringLiteral("520001"));
    TCustomerInfoUpdate update = ScreenPop::UpdateOfPage(info->PageValues());
    EXPECT_EQ(Saved(update), std::optional<bool>(true));

    update.tCallDirection = CALL_OUTGOING;
    update.sDialCode = QStringLiteral("no-such-dial");
    update.sNome = QStringLiteral("Nunca Gravado");
    EXPECT_EQ(Saved(update), std::optional<bool>(false));
    EXPECT_EQ(LogLinesWith(QStringLiteral("Zero Rows Changed")).size(), 1);
    EXPECT_EQ(Column("nome"), u"Mariana Duarte");
    EXPECT_NE(Tel().MyTelephonyCustomerInfo.vInfo.value(5), u"Nunca Gravado");
}

TEST_F(ScreenPopSave, AutoSaveWritesOnlyWhenConfiguredAndSomethingIsFilled)
{
    ExecWithCleanup(QStringLiteral("SELECT 1"), sRestore);
    PopIncomingCall(QStringLiteral("520001"));
    const QString sUpdate = QStringLiteral("Before calling UpdateCustomerInfo process.");
    info->CustomEdit(0)->setText(QStringLiteral("Recife"));
    EXPECT_TRUE(ValidateTelephony->AutoSaveCustomerInfo());
    EXPECT_TRUE(LogLinesWith(sUpdate).isEmpty());

    MyLoginConf.bFoneAutoSalvarHistoricoContato = true;
    for (const char *sName : {"txtTelephonyCustomerInfoName", "txtTelephonyCustomerInfoEMail",
                              "txtTelephonyCustomerInfoDocument", "txtTelephonyCustomerInfoOrder"})
        Control(sName)->clear();
    info->CustomEdit(0)->clear();
    info->CustomEdit(1)->clear();
    EXPECT_TRUE(ValidateTelephony->AutoSaveCustomerInfo());
    EXPECT_TRUE(LogLinesWith(sUpdate).isEmpty());

    info->CustomEdit(0)->setText(QStringLiteral("Santos"));
    EXPECT_TRUE(ValidateTelephony->AutoSaveCustomerInfo());
    StopBackgroundWork();
    EXPECT_EQ(LogLinesWith(sUpdate).size(), 1);
    EXPECT_EQ(Column("is_campo_01"), u"SIM#Cidade#Santos");
    EXPECT_EQ(Column("is_campo_02"), u"N#Score interno#A+");
}

// The save waits for the master database off the window's thread: with the
// customers' table locked by another session the click comes back at once,
// the buttons wait for the outcome, and the row is written once the lock goes.
TEST_F(ScreenPopSave, TheSaveButtonNeverWaitsForTheDatabase)
{
    ExecWithCleanup(QStringLiteral("SELECT 1"), sRestore);
    PopIncomingCall(QStringLiteral("520001"));
    auto *save = Control<QPushButton>("cmdTelephonyCustomerInfoMainSave");
    QTest::mouseClick(Control<QPushButton>("cmdTelephonyCustomerInfoMainEdit"), Qt::LeftButton);
    ASSERT_TRUE(save->isEnabled());
    Control("txtTelephonyCustomerInfoName")->setText(QStringLiteral("Mariana Lopes Duarte"));
    const QString sAfter = QStringLiteral("After calling UpdateCustomerInfo process.");

    QSqlDatabase db = Connection(QStringLiteral("save-lock"));
    ASSERT_TRUE(db.open());
    {
        QSqlQuery lock(db);
        ASSERT_TRUE(lock.exec(QStringLiteral("LOCK TABLES tovi_core_contatos_ctrl WRITE")));
        QTest::mouseClick(save, Qt::LeftButton);
        EXPECT_TRUE(LogLinesWith(sAfter).isEmpty());
        // The page shows the save running and stays usable.
        EXPECT_EQ(save->window()->findChild<QWidget *>(QStringLiteral("pgcTelephonyCustomerInfo"))->cursor().shape(),
                  Qt::BusyCursor);
        EXPECT_FALSE(save->isEnabled());
        EXPECT_FALSE(Control<QPushButton>("cmdTelephonyCustomerInfoMainEdit")->isEnabled());
        ASSERT_TRUE(lock.exec(QStringLiteral("UNLOCK TABLES")));
    }
    db.close();
    ASSERT_TRUE(WaitFor([this] { return Control<QPushButton>("cmdTelephonyCustomerInfoMainEdit")->isEnabled(); }));
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(save->window()->findChild<QWidget *>(QStringLiteral("pgcTelephonyCustomerInfo"))->cursor().shape(),
              Qt::ArrowCursor);
    EXPECT_EQ(Column("nome"), u"Mariana Lopes Duarte");
    EXPECT_EQ(Tel().MyTelephonyCustomerInfo.vInfo.value(5), u"Mariana Lopes Duarte");
}

// A save that fails keeps what the agent typed: answered No to the cancel
// question, Save and Cancel stay for another try; a failure that comes back
// once the next customer is shown is still told.
TEST_F(ScreenPopSave, AFailedSaveKeepsTheTypedValuesForAnotherTry)
{
    ExecWithCleanup(QStringLiteral("SELECT 1"), sRestore);
    PopIncomingCall(QStringLiteral("520001"));
    auto *edit = Control<QPushButton>("cmdTelephonyCustomerInfoMainEdit");
    auto *save = Control<QPushButton>("cmdTelephonyCustomerInfoMainSave");
    auto *cancel = Control<QPushButton>("cmdTelephonyCustomerInfoMainCancel");
    QTest::mouseClick(edit, Qt::LeftButton);
    Control("txtTelephonyCustomerInfoName")->setText(QStringLiteral("Nunca Gravado"));
    // An outgoing call's row is found by its dial code, which no row has.
    Tel().tCallDirection = CALL_OUTGOING;
    Tel().MyOutgoingCallInfo.sSIPDialID = QStringLiteral("no-such-dial");
    const auto told = [this] {
        return std::any_of(notifier->trayMessages.cbegin(), notifier->trayMessages.cend(),
                           [](const RecordingNotifier::Shown &shown) { return shown.sText.trimmed().startsWith(u"3048"); });
    };

    notifier->scriptedButtons = {7};
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([this] { return !notifier->messages.isEmpty(); }));
    EXPECT_TRUE(notifier->messages[0].sText.startsWith(u"6024")) << notifier->messages[0].sText.toStdString();
    EXPECT_TRUE(told());
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_EQ(Control("txtTelephonyCustomerInfoName")->text(), u"Nunca Gravado");
    EXPECT_EQ(Column("nome"), u"Mariana Duarte");

    notifier->trayMessages.clear();
    QTest::mouseClick(save, Qt::LeftButton);
    ScreenPop::PresentCustomerInfoOfCall();
    EXPECT_TRUE(WaitFor(told));
    EXPECT_EQ(notifier->messages.size(), 1);
}

} // namespace
