#pragma once

#include "LoginCheckFixture.h"

#include "login/password/frmChangePass.h"
#include "login/login/frmLogin.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The login window and the password window side by side on the development
// database, with the modal steps recorded: the password window opened by a
// link, and the recovery answer typed into the input box.
class PasswordWindowFixture : public LoginCheckFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The password window shown (not modally) for sUser as typed in the login window.
    TfrmChangePass &Show(const QString &sUser, bool bForgot);
    // The agent's row as devdb/45_password.sql has it, put back when the test ends.
    void RestoreAtEnd(int nAgent, const QString &sQuestion, const QString &sAnswer);
    // The agent's stored password hash.
    static QString StoredHash(int nAgent);
    // A press and release of the left button on the control, as the agent clicks.
    static void Click(QWidget *control);
    // The texts of every line edit, combo box item and label of the window.
    QStringList WidgetTexts() const;

    std::unique_ptr<TfrmLogin> login;
    std::unique_ptr<TfrmChangePass> window;
    // What the links asked: true for a recovery, false for a change.
    QList<bool> vOpened;
    // The prompts of the input box, and what the agent types (nothing: cancelled).
    QStringList vPrompts;
    std::optional<QString> typedAnswer;
};
