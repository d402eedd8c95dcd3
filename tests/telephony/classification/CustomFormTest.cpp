// The custom form a sub-classification opens: which addresses may be opened,
// the form's steps in the development database, and how a step's state
// lets the classification through.
#include "ClassificationFixture.h"

#include "core/records/ConfigListsIntegrations.h"
#include "core/records/Variables.h"
#include "platform/ui/browser/DesktopOpener.h"
#include "telephony/calls/ValidateTelephony.h"

namespace {

using CustomFormTest = ClassificationFixture;

void ConfigureForm(const QString &sAddress)
{
    // One form held by column: id, description, address. The lists are replaced whole, so "1" is
    // the only id known afterwards.
    MyCustomFormConf.vCustomForm = {{QStringLiteral("1")}, {QStringLiteral("Pesquisa")}, {sAddress}};
    MyCustomFormConf.nTotalCustomForm = 1;
}

} // namespace

// The address comes from the configuration; only a web page may be opened from it.
TEST_F(CustomFormTest, OnlyWebAddressesOfAConfiguredFormAreOpened)
{
    MyLoginConf.sSipProxyCurrent = QStringLiteral("10.0.0.5");
    struct Case {
        QString sAddress;
        QString sExpected; // empty: refused
    };
    const QList<Case> vCases{
        {QStringLiteral("http://${SERVIDOR_HTTP}/forms/venda?step="), QStringLiteral("http://10.0.0.5/forms/venda?step=77")},
        {QStringLiteral("HTTPS://${servidor_http}/f/"), QStringLiteral("https://10.0.0.5/f/77")},
        {QStringLiteral("file:///etc/passwd?"), {}},
        {QStringLiteral("FILE:///C:/Windows/System32/calc.exe#"), {}},
        {QStringLiteral("  file:///tmp/run.sh?"), {}},
        {QStringLiteral("javascript:alert(1)//"), {}},
        {QStringLiteral("smb://host/share/run.exe?"), {}},
        {QStringLiteral("/usr/bin/xterm -e "), {}},
        {QStringLiteral("C:\\Windows\\System32\\cmd.exe /c "), {}},
        {QStringLiteral("${SERVIDOR_HTTP}/forms/"), {}},
        {QStringLiteral("http:///etc/passwd?"), {}},
    };
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.sAddress.toStdString());
        ConfigureForm(c.sAddress);
        EXPECT_EQ(ClassificationServices::CustomFormAddress(QStringLiteral("1"), QStringLiteral("77")).toString(),
                  c.sExpected);
    }
    // This address would be accepted, so the empty result can only come from the unknown form id
    // 2.
    ConfigureForm(QStringLiteral("http://forms.example/"));
    EXPECT_TRUE(ClassificationServices::CustomFormAddress(QStringLiteral("2"), QStringLiteral("77")).isEmpty());
}

TEST_F(CustomFormTest, TheFormsStepDecidesWhetherTheClassificationPasses)
{
    // The SELECT changes nothing; the call is there for the DELETE, which finds the test's steps
    // by the phone number SetUp gives the call.
    ExecWithCleanup(QStringLiteral("SELECT 1"),
                    QStringLiteral("DELETE FROM tovi_form_steps WHERE telefone = '5511988887777'"));
    // Nothing is opened: the address is not a web page.
    ConfigureForm(QStringLiteral("file:///not-opened"));
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;

    // With true a new step is recorded and its id left in the call's record; the calls with false
    // below work on that same step and switch it between RESTARTED and STARTED.
    controller->CallClassSubClassificationExecute(true, QStringLiteral("1"));
    const QString sStep = tel.sCallClassificationCustomFormID;
    ASSERT_FALSE(sStep.isEmpty());
    // Reads the row anew at each use, and by the copied id, so it still looks at the real step
    // when a case below puts another id in the call's record.
    const auto state = [&] {
        return QueryValue(QStringLiteral("SELECT controle FROM tovi_form_steps WHERE id = ") + sStep);
    };
    EXPECT_EQ(state(), QStringLiteral("STARTED"));
    // The step carries the form id passed in, 1, at the front and the fixture's agent code, 2, at
    // the end.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT_WS('|', tovi_form_conf_id, tipo, canal, tovi_work_colaborador_conf_id)"
                                        " FROM tovi_form_steps WHERE id = ") + sStep),
              QStringLiteral("1|UNDEFINED|1|2"));
    controller->CallClassSubClassificationExecute(false, QStringLiteral("1"));
    EXPECT_EQ(state(), QStringLiteral("RESTARTED"));
    controller->CallClassSubClassificationExecute(false, QStringLiteral("1"));
    EXPECT_EQ(state(), QStringLiteral("STARTED"));

    struct Case {
        QString sState;
        QString sStepID;
        bool bPasses;
        QString sMessage;
        QString sStateAfter;
    };
    const QString s6064 = QStringLiteral("6064 - Favor preencher o formulário customizado.");
    const QString s6065 = QStringLiteral("6065 - Erro ao verificar se o formulário customizado foi preenchido.");
    // An open step holds the classification back and keeps its state, a cancelled one lets it
    // through unchanged, and a filled one lets it through and becomes FINISHED. The last case
    // points the call at a step id that is not in the table: the check itself fails, with 6065
    // instead of 6064, and the real row stays FILLED.
    const QList<Case> vCases{{QStringLiteral("STARTED"), sStep, false, s6064, QStringLiteral("STARTED")},
                             {QStringLiteral("RESTARTED"), sStep, false, s6064, QStringLiteral("RESTARTED")},
                             {QStringLiteral("CANCELED"), sStep, true, {}, QStringLiteral("CANCELED")},
                             {QStringLiteral("FILLED"), sStep, true, {}, QStringLiteral("FINISHED")},
                             {QStringLiteral("FILLED"), QStringLiteral("999999999"), false, s6065, QStringLiteral("FILLED")}};
    for (const Case &c : vCases) {
        SCOPED_TRACE((c.sState + QLatin1Char(' ') + c.sStepID).toStdString());
        // Boxes() returns every message since the last clear, so a refusal of the former case
        // would count against this one.
        notifier->messages.clear();
        ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_form_steps SET controle = '") + c.sState +
                         QStringLiteral("' WHERE id = ") + sStep));
        // A call without a direction is refused for that reason alone, so it is set anew for each
        // case, as the former one may have ended the call's wrap-up.
        tel.tCallDirection = CALL_OUTGOING;
        tel.sCallClassificationCustomFormID = c.sStepID;
        EXPECT_EQ(controller->CallClassification(
                      Manual(QStringLiteral("Fila Vendas"), QStringLiteral("Venda"), QStringLiteral("Concluída"))),
                  c.bPasses);
        EXPECT_EQ(Boxes().isEmpty(), c.bPasses);
        if (!c.bPasses) {
            // value(0) yields an empty text when no box was shown, so the check fails instead of
            // reading past the list.
            EXPECT_TRUE(Boxes().value(0).contains(c.sMessage));
        }
        EXPECT_EQ(state(), c.sStateAfter);
    }
}

// Follows the address from the configuration to the desktop: a box must appear both when no
// address results and when the desktop reports that it could not open one.
TEST_F(CustomFormTest, AFormPageThatCannotBeOpenedIsToldInABox)
{
    ExecWithCleanup(QStringLiteral("SELECT 1"),
                    QStringLiteral("DELETE FROM tovi_form_steps WHERE telefone = '5511988887777'"));
    MyLoginConf.sSipProxyCurrent = QStringLiteral("10.0.0.5");
    bool bOpens = true;
    QList<QUrl> vOpened;
    // The opener refers to the two locals above, so each case changes its answer without
    // installing it again, and it must be removed before they go out of scope.
    DesktopOpener::SetOpener([&](const QUrl &url) {
        vOpened << url;
        return bOpens;
    });
    struct Case {
        const char *sAddress;
        const char *sFormCod;
        bool bOpens;
        bool bHanded; // the address reached the desktop
        bool bTold;
    };
    // The second case is the only one where the desktop itself fails: the address reaches it and
    // the box follows. In the last two bOpens is true, so their box can only come from the address
    // being refused, first for its scheme and then because form 2 is not configured.
    const Case vCases[] = {{"http://${SERVIDOR_HTTP}/f?step=", "1", true, true, false},
                           {"http://${SERVIDOR_HTTP}/f?step=", "1", false, true, true},
                           {"file:///etc/passwd?", "1", true, false, true},
                           {"http://forms.example/", "2", true, false, true}};
    for (const Case &c : vCases) {
        SCOPED_TRACE(std::string(c.sAddress) + " form " + c.sFormCod);
        ConfigureForm(QString::fromLatin1(c.sAddress));
        bOpens = c.bOpens;
        vOpened.clear();
        notifier->messages.clear();
        controller->CallClassSubClassificationExecute(true, QString::fromLatin1(c.sFormCod));
        // Checked apart from the box, since a refused address must not reach the desktop at all.
        EXPECT_EQ(vOpened.size(), c.bHanded ? 1 : 0);
        EXPECT_EQ(Boxes().size(), c.bTold ? 1 : 0);
        if (c.bTold) {
            EXPECT_TRUE(Boxes().value(0).contains(QStringLiteral("1034 - Erro ao executar thread para o Integrador.")));
        }
    }
    // An empty function takes the test's opener out, which would otherwise be left with references
    // to dead locals.
    DesktopOpener::SetOpener({});
}
