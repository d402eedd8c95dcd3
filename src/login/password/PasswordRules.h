#pragma once

#include <QString>

// The checks of the password window's first page, made before anything
// reaches the database, in the order the agent meets them.
namespace PasswordRules {

enum class Verdict {
    Accepted,
    EmptyUser,
    EmptyOldPassword,
    EmptyNewPassword,
    EmptyConfirmation,
    SameAsOld,  // refused in a change only: a recovery does not know the old one
    Mismatch,   // new password and confirmation differ
    TooWeak,    // see IsStrong
};

struct Entry {
    QString sUser;
    QString sOldPassword;
    QString sNewPassword;
    QString sConfirmation;
    bool bRecovery = false;
};

// Only the emptiness tests trim; the other rules take the text as typed.
Verdict Check(const Entry &entry);

// At least 6 characters with a digit, an upper-case letter, a lower-case
// letter and a special character. A character counts as the first of these
// it is: digit 0-9, upper-case letter, lower-case letter, or special when it
// is none of 0-9, A-Z and a-z; so an accented letter counts by its case.
bool IsStrong(const QString &sPassword);

} // namespace PasswordRules
