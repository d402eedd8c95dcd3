#include "PasswordWindowFixture.h"
#include "support/ProgramSkin.h"

#include "login/lock/frmUnlock.h"

#include <QLineEdit>
#include <QTest>

namespace {

// The skin is the program's before any window is built, as at start-up.
class PasswordCharacterTest : public PasswordWindowFixture
{
protected:
    ProgramSkin skin;
};

// Under the program's skin every password field the agent types into, in the
// login window, the password window and the unlock window, shows one "*" for
// each character typed, not the desktop's round dot, and keeps what was typed.
TEST_F(PasswordCharacterTest, EveryPasswordFieldShowsAStarForEachTypedCharacter)
{
    ASSERT_TRUE(skin.Active());
    login->show();
    TfrmChangePass &change = Show(QStringLiteral("agente1"), false);
    TfrmUnlock unlock;
    unlock.show();
    QCoreApplication::processEvents();

    const QString sTyped = QStringLiteral("s3nh@ X");
    const struct {
        const char *sWhere;
        QLineEdit *field;
    } cases[] = {
        {"login window", login->txtPassword},
        {"password window, old password", change.txtOldPassword},
        {"password window, new password", change.txtNewPassword},
        {"password window, confirmation", change.txtNewPasswordConfirmation},
        {"unlock window", unlock.txtPassword},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sWhere);
        QTest::mouseClick(c.field, Qt::LeftButton);
        QTest::keyClicks(c.field, sTyped);
        EXPECT_EQ(c.field->text(), sTyped);
        EXPECT_EQ(c.field->displayText(), QString(sTyped.size(), u'*'));
        QTest::keyClick(c.field, Qt::Key_Backspace);
        EXPECT_EQ(c.field->displayText(), QString(sTyped.size() - 1, u'*'));
    }
}

} // namespace
