/*
 * Checks the conversion of the stored edit masks to QLineEdit input masks and the round trip of a
 * value through a masked field. The second test puts a stored value in with Apply, compares what
 * the field displays, then reads it back with Text under the same mask.
 */
#include "crm/contact_view/rows/ContactViewMasks.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace ContactViewMasks;

TEST(ContactViewMasks, StoredMasksBecomeQtMasksWithDigitRolesSwapped)
{
    // In a Qt mask 9 is a required digit and 0 an optional one, the reverse of the stored masks.
    // Separators are escaped with a backslash, and the character after the semicolon stands for a
    // blank.
    EXPECT_EQ(QtInputMask(QString::fromLatin1(sPersonDocument)), QStringLiteral("000\\.000\\.000\\-00;_"));
    EXPECT_EQ(QtInputMask(QString::fromLatin1(sPhone)), QStringLiteral("\\(00\\)09999\\-9990;_"));
    EXPECT_EQ(QtInputMask(QString::fromLatin1(sZipCode)), QStringLiteral("99999\\-000; "));
    EXPECT_TRUE(QtInputMask(QString()).isEmpty());
}

TEST(ContactViewMasks, TextsComeBackWithoutLiteralsAsStored)
{
    struct Case {
        const char *sMask;
        QString sStored;
        QString sShown;
        QString sRead;
    };
    const Case cases[] = {
        {sPersonDocument, QStringLiteral("12345678901"), QStringLiteral("123.456.789-01"), QStringLiteral("12345678901")},
        {sCompanyDocument, QStringLiteral("12345678000199"), QStringLiteral("12.345.678/0001-99"),
         QStringLiteral("12345678000199")},
        // Stored 8-digit number padded with three blanks: no area code, no ninth digit.
        {sPhone, QStringLiteral("   12345678"), QStringLiteral("(__)_1234-5678"), QStringLiteral("12345678")},
        {sPhone, QStringLiteral("11 12345678"), QStringLiteral("(11)_1234-5678"), QStringLiteral("1112345678")},
        {sPhone, QStringLiteral("11987654321"), QStringLiteral("(11)98765-4321"), QStringLiteral("11987654321")},
        {sZipCode, QStringLiteral("01310100"), QStringLiteral("01310-100"), QStringLiteral("01310100")},
        {sPersonDocument, QString(), QStringLiteral("___.___.___-__"), QString()},
    };
    for (const Case &c : cases) {
        QLineEdit edit;
        Apply(edit, QString::fromLatin1(c.sMask), c.sStored);
        EXPECT_EQ(edit.displayText(), c.sShown) << c.sMask << " " << c.sStored.toStdString();
        // Blanks are dropped along with the literals, so "11 12345678" reads back as the ten
        // digits 1112345678.
        EXPECT_EQ(Text(edit, QString::fromLatin1(c.sMask)), c.sRead) << c.sMask << " " << c.sStored.toStdString();
    }
}
