#include "NoDatabaseSettings.h"
#include "app/WorkingDayWiring.h"
#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"
#include "core/util/ThemeColours.h"
#include "login/StartWorkingDay.h"
#include "login/WorkingDayParts.h"
#include "platform/ui/PageControl.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"
#include "telephony/ValidateTelephony.h"
#include "ui/shell/frmPrincipal.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The main window started for an agent in a language.
class WindowLanguageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseNoDatabase();
        MyAppInfo.sUserHomePath = program.Path() + QStringLiteral("/home/");
        MyClassificacaoConfForHistory = TClassificacaoConf{};
        ValidateTelephony = new TValidateTelephony();
        window = std::make_unique<TfrmPrincipal>([](const QString &) {});
        MyThemeColors = ComposeThemeColours({});
        WireWorkingDay(*window);
    }

    // Stand-ins, hidden, for the panels that other parts of the tab bring.
    void AddPanelsOfOtherParts()
    {
        auto *tab = window->findChild<QWidget *>(QStringLiteral("pnlTelephonyTab"));
        for (const char *name : {"pnlTelephonyCallClassificationSlideBar", "pnlTelephonyCustomerInfoHistoryTimelineDataMain"})
            (new QWidget(tab))->setObjectName(QString::fromLatin1(name));
        for (const char *name : {"cboTelephonyCustomerInfoHistorySearchClassValue",
                                 "cboTelephonyCustomerInfoHistorySearchModuleTypeValue"})
            (new QComboBox(tab))->setObjectName(QString::fromLatin1(name));
    }

    // The agent's login in a language, as the login reads it from the database.
    bool Login(int nLanguageIndex)
    {
        nLanguage = nLanguageIndex;
        MyAppControl = TAppControl{};
        MyFilaChamadasReceptivas = TFilaChamadasReceptivas{};
        MyAppInfo.sUserHomePath = program.Path() + QStringLiteral("/home/");
        MyLoginConf = TLoginConf{};
        MyLoginConf.sAgenteCod = QStringLiteral("4901");
        MyLoginConf.sAgenteDesc = QStringLiteral("Maria Aparecida dos Santos Oliveira");
        MyLoginConf.nEquipeCod = 7;
        MyLoginConf.sEquipeDesc = QStringLiteral("Atendimento Receptivo");
        MyLoginConf.tSYSHora = QTime(8, 5);
        MyLoginConf.bFoneAct = MyLoginConf.bChatAct = MyLoginConf.bContactsAct = true;
        MyLoginConf.bFoneExibirHistorico = MyLoginConf.bMensageriaAct = MyLoginConf.bDatebookAct = true;
        MyLoginConf.bWfaqAct = true;
        MyLoginConf.bFoneExibirClientesEspera = true;
        MyLoginConf.bPausaLoginAct = true;
        return StartWorkingDay(PROXY_TYPE_LOCAL);
    }

    void TearDown() override
    {
        window.reset();
        SetWorkingDayParts(nullptr);
        delete std::exchange(ValidateTelephony, nullptr);
    }

    template <typename Widget = QWidget>
    Widget *Named(const char *name) const
    {
        return window->findChild<Widget *>(QString::fromLatin1(name));
    }

    ScratchProgramFolder program;
    RecordingNotifier notifier;
    std::unique_ptr<TfrmPrincipal> window;
};

// Two siblings' rectangles that share pixels.
bool Overlap(const QWidget *a, const QWidget *b)
{
    return a->isVisible() && b->isVisible() && a->geometry().intersects(b->geometry());
}

TEST_F(WindowLanguageTest, EachLanguageDressesTheFrameAndTheTelephonyTabWithoutClippingOrOverlap)
{
    const QString sShots = qEnvironmentVariable("KYT_SCREENSHOT_DIR", QDir::tempPath());
    struct Case {
        int nLanguage;
        const char *sRedButton;
        const char *sNumberPrompt;
        const char *sPauseHint;
        const char *sLastDataRow;
    };
    const Case cases[] = {
        {LANGUAGE_BR, "Off", "Digite o número de destino", "Opções de Pausa", "Campo 20"},
        // English with empty texts: no Portuguese shows through.
        {LANGUAGE_US, "", "", "Pause Options", "Field 20"},
        {LANGUAGE_ES, "Off", "Escriba el numero de destino", "Opciones de Pausa", "Campo 20"},
    };
    MyClassificacaoConfForHistory.nTotalClassificacao = 5;
    MyClassificacaoConfForHistory.vClassificacao = {{}, {}, {QStringLiteral(" Venda"), QStringLiteral("Venda "),
                                                              QStringLiteral(""), QStringLiteral("Recusa"),
                                                              QStringLiteral("Venda")}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nLanguage);
        const bool bWithOtherParts = c.nLanguage != LANGUAGE_BR;
        if (c.nLanguage == LANGUAGE_US)
            AddPanelsOfOtherParts();
        ASSERT_TRUE(Login(c.nLanguage));
        QApplication::processEvents();

        EXPECT_EQ(Named<QLabel>("pnlAppRedButton")->text(), QString::fromUtf8(c.sRedButton));
        EXPECT_EQ(Named<QComboBox>("cboTelephonyNumber")->currentText(), QString::fromUtf8(c.sNumberPrompt));
        EXPECT_EQ(Named("cboPause")->toolTip(), QString::fromUtf8(c.sPauseHint));
        EXPECT_EQ(Named<QLabel>("lblUserLoginTime")->text(), QStringLiteral("08h05"));
        EXPECT_TRUE(Named<QLabel>("lblUserName")->text().startsWith(QStringLiteral("(4901) Maria")));
        EXPECT_EQ(Named<QLabel>("lblUserTeam")->text(), QStringLiteral("(7) Atendimento Receptivo"));
        if (bWithOtherParts) {
            EXPECT_EQ(Named<QLabel>("lblHistoryField_39")->text(), QString::fromUtf8(c.sLastDataRow));
            // The classification choice: each description once, trimmed, blank ones left out.
            auto *classes = Named<QComboBox>("cboTelephonyCustomerInfoHistorySearchClassValue");
            ASSERT_EQ(classes->count(), 3);
            EXPECT_EQ(classes->itemText(1), QStringLiteral("Venda"));
            EXPECT_EQ(classes->itemText(2), QStringLiteral("Recusa"));
            EXPECT_EQ(Named<QComboBox>("cboTelephonyCustomerInfoHistorySearchModuleTypeValue")->count(), 4);
        }

        // The pause box's selector leaves its change image free; no caption of
        // the toolbar's boxes is cut.
        auto *number = Named<QComboBox>("cboTelephonyNumber");
        EXPECT_LE(number->fontMetrics().horizontalAdvance(number->currentText()) + 20, number->width());
        EXPECT_FALSE(Overlap(number, Named("imgTelephonyDialPad")));
        EXPECT_FALSE(Overlap(Named("cboPause"), Named("imgPauseRefreshControl")));
        EXPECT_FALSE(Overlap(Named("cboPause"), Named("imgPauseControl")));
        EXPECT_FALSE(Overlap(Named("lblUserLoginTime"), Named("imgUserDurFirstLogin")));
        EXPECT_FALSE(Overlap(Named("lblUserDurFirstLogin"), Named("imgUserDurLastLogin")));
        for (const char *box : {"pnlPauseInfo", "pnlUserInfo"})
            EXPECT_LT(Named(box)->childrenRect().right(), Named(box)->width()) << box;
        for (const char *name : {"lblUserName", "lblUserTeam", "lblUserLoginTime", "lblUserDurFirstLogin", "lblUserDurLastLogin", "lblPauseManagement",
                                 "lblPauseDuration", "lblPauseMaxDuration", "lblCmdSelfManagement"}) {
            const auto *label = Named<QLabel>(name);
            EXPECT_LE(label->sizeHint().width(), label->width()) << name;
        }
        if (bWithOtherParts)
            for (const char *name : {"pnlTelephonyCallClassificationSlideBar",
                                     "pnlTelephonyCustomerInfoHistoryTimelineDataMain",
                                     "cboTelephonyCustomerInfoHistorySearchClassValue",
                                     "cboTelephonyCustomerInfoHistorySearchModuleTypeValue"})
                Named(name)->hide();
        window->grab().save(sShots + QStringLiteral("/window_language_%1.png").arg(c.nLanguage));
        Named("pgcTelephonyCallInfo")->parentWidget()->grab().save(
            sShots + QStringLiteral("/telephony_tab_%1.png").arg(c.nLanguage));
    }
}

// Each login makes the run-time rows only once: a later login reuses them.
TEST_F(WindowLanguageTest, ASecondLoginLeavesTheSameNumberOfControls)
{
    AddPanelsOfOtherParts();
    ASSERT_TRUE(Login(LANGUAGE_BR));
    const qsizetype nFirst = window->findChildren<QObject *>().size();
    EXPECT_EQ(Named("pnlTelephonyCustomerInfoHistoryTimelineDataMain")->findChildren<QLineEdit *>().size(), 40);
    EXPECT_EQ(Named("pnlTelephonyCallClassificationSlideBar")->findChildren<QLineEdit *>().size(), 10);
    ASSERT_TRUE(Login(LANGUAGE_ES));
    EXPECT_EQ(window->findChildren<QObject *>().size(), nFirst);
    ASSERT_TRUE(Login(LANGUAGE_ES));
    EXPECT_EQ(window->findChildren<QObject *>().size(), nFirst);
    EXPECT_EQ(Named<QLabel>("lblHistoryField_0")->text(), QStringLiteral("Fecha / Hora"));
}

} // namespace
