/*
 * Builds the login window and the password window for the tests and replaces the two modal steps
 * between them with recorders. SetUp prepares the globals, then the windows, then the seams;
 * TearDown takes the seams out before it destroys the windows they serve.
 */
#include "PasswordWindowFixture.h"

#include "core/records/Variables.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/ThemeColours.h"
#include "login/password/PasswordWindowSeams.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

void PasswordWindowFixture::SetUp()
{
    LoginCheckFixture::SetUp();
    // The list is global, so it is blanked first; the local address is then the one configured
    // entry, whatever stood there before.
    for (TProxiesDataInfo &entry : MyConfigInfo.sDatabaseIPs)
        entry = TProxiesDataInfo{};
    MyConfigInfo.sDatabaseIPs[0].sConfig = QStringLiteral("127.0.0.1");
    MyThemeColors = ComposeThemeColours(TConfiguredColours{});
    login = std::make_unique<TfrmLogin>();
    // The global points at the login window without owning it; TearDown clears it before the
    // window is destroyed.
    frmLogin = login.get();
    window = std::make_unique<TfrmChangePass>();
    // The request is noted and nothing is opened, so a click on a link returns at once to the
    // test.
    SetPasswordWindowOpener([this](bool bForgot) {
        vOpened.append(bForgot);
        return false;
    });
    // False stands for a cancelled box and leaves sAnswer untouched. The prompt is noted in both
    // cases.
    SetRecoveryAnswerPrompt([this](const QString &, const QString &sPrompt, QString &sAnswer) {
        vPrompts.append(sPrompt);
        if (!typedAnswer)
            return false;
        sAnswer = *typedAnswer;
        return true;
    });
}

void PasswordWindowFixture::TearDown()
{
    // Both seams hold lambdas that use this fixture, so they must be gone before it is.
    SetPasswordWindowOpener(nullptr);
    SetRecoveryAnswerPrompt(nullptr);
    window.reset();
    frmLogin = nullptr;
    login.reset();
    LoginCheckFixture::TearDown();
}

// The reference is to the fixture's one password window, so a second call shows the same window
// again with what it already holds. Pending events are processed so that focus and layout are
// settled on return.
TfrmChangePass &PasswordWindowFixture::Show(const QString &sUser, bool bForgot)
{
    login->txtUserName->setText(sUser);
    window->bForgotPass = bForgot;
    window->SetWindowLanguage(nLanguage, QString(), QString(), QStringLiteral("Kyt Agent"), true);
    window->show();
    QCoreApplication::processEvents();
    return *window;
}

void PasswordWindowFixture::RestoreAtEnd(int nAgent, const QString &sQuestion, const QString &sAnswer)
{
    // "DO 0" changes nothing; the call is made for its cleanup statement. The three values go into
    // one arg() call, so a "%1" inside a question is not taken for a placeholder.
    ExecWithCleanup(QStringLiteral("DO 0"),
                    QStringLiteral("UPDATE tovi_work_colaborador_conf SET senha = "
                                   "'ee97241748db6945fa4eb144b46b5e8045f5312225293b', pass_change_act = 'N', "
                                   "is_last_change = '2026-11-02 09:00:00', recuperar_senha_pergunta = %1, "
                                   "recuperar_senha_resposta = %2 WHERE id = %3")
                        .arg(SqlQuote::text(sQuestion), SqlQuote::text(sAnswer), QString::number(nAgent)));
}

QString PasswordWindowFixture::StoredHash(int nAgent)
{
    return QueryValue(QStringLiteral("SELECT senha FROM tovi_work_colaborador_conf WHERE id = ") +
                      QString::number(nAgent));
}

void PasswordWindowFixture::Click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

// Reads text() and not what is displayed, so a password behind its stars is included, as are
// hidden widgets and the combo box items that are not selected.
QStringList PasswordWindowFixture::WidgetTexts() const
{
    QStringList vTexts;
    for (const QLineEdit *edit : window->findChildren<QLineEdit *>())
        vTexts.append(edit->text());
    for (const QComboBox *list : window->findChildren<QComboBox *>())
        for (int n = 0; n < list->count(); ++n)
            vTexts.append(list->itemText(n));
    for (const QLabel *label : window->findChildren<QLabel *>())
        vTexts.append(label->text());
    return vTexts;
}
