/*
 * Checks the verdict on a new password by calling PasswordRules::Check directly, with no window or
 * database. One table holds the inputs and the expected verdict; rows that break several rules at
 * once fix which verdict wins.
 */
#include "login/password/PasswordRules.h"

#include <gtest/gtest.h>

namespace {

using PasswordRules::Verdict;

// The five inputs stand in the order Check takes them. sWhy names the row when it fails.
struct RuleCase {
    const char *sWhy;
    QString sUser;
    QString sOld;
    QString sNew;
    QString sConfirmation;
    bool bRecovery;
    Verdict tExpected;
};

// Blank fields are reported before the passwords are compared: a blank user wins over an empty new
// password, and a blank old password over an empty confirmation. A mismatch wins over weakness, as
// "abc" against "abd" shows.
TEST(PasswordRulesTest, NewPasswordsAreJudgedInTheOrderTheAgentMeetsTheRules)
{
    const QString sUser = QStringLiteral("agente1");
    const QString sOld = QStringLiteral("Antiga#1");
    // Accepted needs six characters with a capital, a small letter, a digit and a special one.
    // "Ab1#xy" just passes; "A1#b" has the four kinds but is too short. In the row built with
    // replace, "ç" is the sole small letter, so it passes only if accented letters count.
    const QList<RuleCase> cases{
        {"all four kinds in six", sUser, sOld, QStringLiteral("Ab1#xy"), QStringLiteral("Ab1#xy"), false, Verdict::Accepted},
        {"no capital", sUser, sOld, QStringLiteral("ab1#xy"), QStringLiteral("ab1#xy"), false, Verdict::TooWeak},
        {"no small letter", sUser, sOld, QStringLiteral("AB1#XY"), QStringLiteral("AB1#XY"), false, Verdict::TooWeak},
        {"no digit", sUser, sOld, QStringLiteral("Abc#xy"), QStringLiteral("Abc#xy"), false, Verdict::TooWeak},
        {"no special", sUser, sOld, QStringLiteral("Abc1xy"), QStringLiteral("Abc1xy"), false, Verdict::TooWeak},
        {"four kinds in four", sUser, sOld, QStringLiteral("A1#b"), QStringLiteral("A1#b"), false, Verdict::TooWeak},
        {"five characters", sUser, sOld, QStringLiteral("Ab1#x"), QStringLiteral("Ab1#x"), false, Verdict::TooWeak},
        {"accented capital is upper case", sUser, sOld, QStringLiteral("Éb1#xy"), QStringLiteral("Éb1#xy"), false,
         Verdict::Accepted},
        {"accented small letter is lower case", sUser, sOld, QStringLiteral("AÉ1#ÇÃ").replace(u'Ç', u'ç'),
         QStringLiteral("AÉ1#ÇÃ").replace(u'Ç', u'ç'), false, Verdict::Accepted},
        {"accented letters are not special", sUser, sOld, QStringLiteral("Ábc1éx"), QStringLiteral("Ábc1éx"), false,
         Verdict::TooWeak},
        {"a blank is special and kept", sUser, sOld, QStringLiteral(" Ab1xy"), QStringLiteral(" Ab1xy"), false,
         Verdict::Accepted},
        {"a trailing blank makes another password", sUser, sOld, QStringLiteral("Ab1#xy"), QStringLiteral("Ab1#xy "),
         false, Verdict::Mismatch},
        {"mismatch before weakness", sUser, sOld, QStringLiteral("abc"), QStringLiteral("abd"), false,
         Verdict::Mismatch},
        {"same as old in a change", sUser, sOld, sOld, sOld, false, Verdict::SameAsOld},
        {"same as old in a recovery", sUser, sOld, sOld, sOld, true, Verdict::Accepted},
        {"blank user", QStringLiteral("  "), sOld, QString(), QString(), false, Verdict::EmptyUser},
        {"blank old password", sUser, QStringLiteral(" \t"), QStringLiteral("Ab1#xy"), QString(), false,
         Verdict::EmptyOldPassword},
        {"blank new password", sUser, sOld, QStringLiteral("   "), QStringLiteral("   "), false,
         Verdict::EmptyNewPassword},
        {"empty confirmation", sUser, sOld, QStringLiteral("Ab1#xy"), QString(), false, Verdict::EmptyConfirmation},
    };
    // EXPECT lets the loop go on after a failing row, so one run reports all the rows that differ.
    for (const RuleCase &c : cases)
        EXPECT_EQ(PasswordRules::Check({c.sUser, c.sOld, c.sNew, c.sConfirmation, c.bRecovery}), c.tExpected)
            << c.sWhy;
}

} // namespace
