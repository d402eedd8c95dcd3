// The login window's two links: the password change, and the recovery
// through the security question chosen at the last change.
#include "login/login/frmLogin.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "login/password/ChangePassTexts.h"
#include "login/login/LoginHostList.h"
#include "login/password/PasswordWindowSeams.h"
#include "login/password/frmChangePass.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using namespace untTranslateChangePass;

// Prefixes the handler's name with the class, so a caller passing "lblForgotPasswordClick" logs
// under "TfrmLogin.lblForgotPasswordClick".
void LogPasswordLink(const QString &sMethod, int nLevel, const QString &sText)
{
    WriteLog(QStringLiteral("TfrmLogin.") + sMethod, LOG_TYPE_APP, nLevel, sText);
}

// The statements of both flows run against the host the agent chose: the
// listed host of that label (none when no entry has it), or the only one.
void UseChosenHost(const QComboBox *cboProxy, const QWidget *window)
{
    QString sHost;
    // isVisibleTo asks whether the box would show once the window does, so a window not on screen
    // at that moment does not change the choice.
    if (cboProxy->isVisibleTo(window)) {
        const int nEntry = LoginHostList::EntryOfLabel(cboProxy->currentText());
        if (nEntry >= 0)
            sHost = MyConfigInfo.sDatabaseIPs[nEntry].sRealProxy;
    } else {
        sHost = MyConfigInfo.sDatabaseIPs[0].sRealProxy;
    }
    // Reached on every path: a label without an entry passes an empty host on instead of leaving
    // this call out.
    TfrmChangePass::SetProxy(sHost);
}

} // namespace

void TfrmLogin::lblChangePasswordClick()
{
    const QString sMethod = QStringLiteral("lblChangePasswordClick");
    guarded<bool>(QStringLiteral("TfrmLogin.") + sMethod, LOG_TYPE_APP, duringProcess(sMethod), false, [this] {
        UseChosenHost(cboProxy, this);
        return OpenPasswordWindow(false);
    });
}

void TfrmLogin::lblForgotPasswordClick()
{
    const QString sMethod = QStringLiteral("lblForgotPasswordClick");
    guarded<bool>(QStringLiteral("TfrmLogin.") + sMethod, LOG_TYPE_APP, duringProcess(sMethod), false, [&] {
        // Logs and shows the same text, then returns false, so a check below can end the flow in
        // one return statement.
        const auto refuse = [&](int nLevel, const QString &sMessage) {
            LogPasswordLink(sMethod, nLevel, sMessage);
            ShowAppMessage(MSG_KIND_ERROR, sMessage);
            return false;
        };
        // Must come before the first TValidate call, as the statements of this flow run against
        // the host set here.
        UseChosenHost(cboProxy, this);
        const QString sUser = txtUserName->text();
        // Trimming serves this test only: a name of blanks is refused, while any other goes to
        // both TValidate calls exactly as typed.
        if (sUser.trimmed().isEmpty())
            return refuse(LOG_LEVEL_WARNING, Tr(MSG_1068));
        if (!TValidate::GetUserQuestionAndAnswer(sUser)) {
            ShowAppMessage(MSG_KIND_ERROR, Tr(MSG_1070));
            txtUserName->setFocus();
            return false;
        }
        // An empty method passes, and so does "kytcorev1" in any letter case; any other is refused
        // with its name added to the message.
        const QString sAuthMethod = MyForgotPassword.sAuthMethod;
        if (!sAuthMethod.isEmpty() && sAuthMethod.toUpper() != QLatin1StringView("KYTCOREV1"))
            return refuse(LOG_LEVEL_WARNING, Tr(MSG_1077) + sAuthMethod);
        if (MyForgotPassword.sQuestion.trimmed().isEmpty())
            return refuse(LOG_LEVEL_WARNING, Tr(MSG_1075));

        QString sAnswer;
        if (!AskRecoveryAnswer(Tr(untTranslate::PROGRAM_TITLE), Tr(MSG_1069) + MyForgotPassword.sQuestion, sAnswer)) {
            LogPasswordLink(sMethod, LOG_LEVEL_NOTICE, Tr(MSG_1071));
            return false;
        }
        // The database compares; the client learns only whether the answer matched.
        bool bMatches = false;
        // A false return means the comparison could not be made and gives 1070; a comparison that
        // was made but failed leaves bMatches false and gives 1072.
        if (!TValidate::CheckRecoveryAnswer(sUser, sAnswer, bMatches)) {
            ShowAppMessage(MSG_KIND_ERROR, Tr(MSG_1070));
            return false;
        }
        if (!bMatches)
            return refuse(LOG_LEVEL_ERROR, Tr(MSG_1072));
        LogPasswordLink(sMethod, LOG_LEVEL_NOTICE, Tr(ANSWER_CORRECT));
        return OpenPasswordWindow(true);
    });
}
