/*
 * Holds BrowserAddress to its rules with tables of addresses: Loadable returns the QUrl to open,
 * or an empty one as its refusal, and ForLog returns a form of the address fit for a single log
 * line. The tests share no state and open no window.
 */
#include "platform/ui/browser/BrowserAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(BrowserAddressTest, WebPagesAndTheBlankPageAreLoaded)
{
    const std::vector<std::pair<QString, QString>> cases{
        {"http://127.0.0.1:8080/faq", "http://127.0.0.1:8080/faq"},
        {"  HTTPS://Plataforma.example/tickets?id=5 ", "https://plataforma.example/tickets?id=5"},
        {"www.example.com/faq", "http://www.example.com/faq"},
        {"about:blank", "about:blank"},
        {" ABOUT:BLANK\t", "about:blank"},
    };
    for (const auto &[sAddress, sLoaded] : cases)
        EXPECT_EQ(BrowserAddress::Loadable(sAddress), QUrl(sLoaded)) << sAddress.toStdString();
}

TEST(BrowserAddressTest, OtherSchemesAreRefusedInTheFormsAnAttackerUses)
{
    const QStringList attacks{
        "javascript:alert(1)",
        "JaVaScRiPt:alert(document.cookie)",
        "   javascript:alert(1)",
        "\t\njavascript:alert(1)",
        "java\tscript:alert(1)",
        "java\nscript:alert(1)",
        QStringLiteral("\x01javascript:alert(1)"),
        "vbscript:msgbox(1)",
        "file:///etc/passwd",
        "  FILE:///etc/passwd",
        "file://localhost/etc/passwd",
        "/etc/passwd",
        "../../etc/passwd",
        "data:text/html,<script>alert(1)</script>",
        "DATA:text/html;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg==",
        "about:srcdoc",
        "about:blank#x",
        "view-source:http://example.com/",
        "ftp://example.com/file",
        "qrc:/images/logo.png",
        "http://",
        "",
        "   ",
    };
    for (const QString &sAttack : attacks)
        EXPECT_TRUE(BrowserAddress::Loadable(sAttack).isEmpty()) << sAttack.toStdString();
}

TEST(BrowserAddressTest, LoggedAddressCannotForgeLinesAndIsCut)
{
    const QString sShown = BrowserAddress::ForLog(QStringLiteral("javascript:x\r\n[10:00:00] ERROR[000] forged") +
                                                  QString(500, QLatin1Char('a')));
    // CR and LF each become one question mark, so the 542 characters given here are still 542
    // before the cut to 200.
    EXPECT_TRUE(sShown.startsWith(QStringLiteral("javascript:x??[10:00:00]")));
    EXPECT_EQ(sShown.size(), 200);
}

} // namespace
