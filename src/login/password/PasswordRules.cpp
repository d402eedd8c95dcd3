/*
 * Judges a typed password entry without touching the window or the database. The first test that
 * fails decides the verdict, so the caller has one field or one message to deal with. Strength is
 * tested last, on a password already known to equal its confirmation.
 */
#include "login/password/PasswordRules.h"

namespace PasswordRules {

Verdict Check(const Entry &entry)
{
    if (entry.sUser.trimmed().isEmpty())
        return Verdict::EmptyUser;
    // Holds for a recovery too, so the caller must put some text in the old password even then.
    if (entry.sOldPassword.trimmed().isEmpty())
        return Verdict::EmptyOldPassword;
    if (entry.sNewPassword.trimmed().isEmpty())
        return Verdict::EmptyNewPassword;
    if (entry.sConfirmation.trimmed().isEmpty())
        return Verdict::EmptyConfirmation;
    if (!entry.bRecovery && entry.sOldPassword == entry.sNewPassword)
        return Verdict::SameAsOld;
    if (entry.sNewPassword != entry.sConfirmation)
        return Verdict::Mismatch;
    return IsStrong(entry.sNewPassword) ? Verdict::Accepted : Verdict::TooWeak;
}

bool IsStrong(const QString &sPassword)
{
    bool bDigit = false;
    bool bUpper = false;
    bool bLower = false;
    bool bSpecial = false;
    for (const QChar ch : sPassword) {
        const char16_t c = ch.unicode();
        const bool bAsciiLetter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        if (c >= u'0' && c <= u'9')
            bDigit = true;
        else if (ch.isUpper())
            bUpper = true;
        else if (ch.isLower())
            bLower = true;
        else if (!bAsciiLetter)
            bSpecial = true;
    }
    // "Abc12!" just passes with its 6 characters; "Abcde1" fails for want of a special one.
    return sPassword.size() >= 6 && bDigit && bUpper && bLower && bSpecial;
}

} // namespace PasswordRules
