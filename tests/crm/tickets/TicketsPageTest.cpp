/*
 * Drives the tickets page inside a real main window, from the menu item to the HTTP request,
 * against a scripted local server. SetUp clears the globals that outlive a test, builds the
 * window, installs the page and enables the CRM button. A test then puts an address in
 * MyLoginConf, triggers the menu item and checks the page shown, the address box and the requests
 * received. The address has to be in place before the menu is triggered. Requests arrive
 * asynchronously, so a test waits for the expected count before it reads their paths.
 */
#include "core/records/Variables.h"
#include "crm/tickets/TicketsPage.h"
#include "platform/ui/browser/EmbeddedBrowser.h"
#include "platform/ui/controls/PageControl.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedHttpServer.h"
#include "ui/shell/navigation/BrowserDetach.h"
#include "ui/shell/navigation/GoBackTrail.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/navigation/WebModulePage.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The main window with the tickets page installed, and the platform's
// tickets page on a local server.
class TicketsPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These are globals, so without the reset a login address, a language or a history
        // position from one test would reach the next. It comes before the window is built, so
        // that the window starts from the cleared values.
        MyAppControl = TAppControl{};
        MyLoginConf = TLoginConf{};
        GoBackTrail::Reset(MyWindowComponentInfo.MyHistoryGoBackInfo);
        nLanguage = LANGUAGE_BR;
        window = std::make_unique<TfrmPrincipal>();
        page = TicketsPage::Install(*window);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use page
        // without checking it for null.
        ASSERT_NE(page, nullptr);
        EnableCRM(true);
        server.Script("/tickets/view/", {200, "<html><body>Tickets</body></html>", 0, false, "text/html"});
        window->resize(1024, 708);
        // The window has to be shown because isVisible() is true only when all the ancestors are
        // visible too. Checks that use isHidden() look at the widget's own flag alone.
        window->show();
    }

    // Telephony and tickets stay enabled in both cases, so the CRM flag alone decides what the
    // menu item does.
    void EnableCRM(bool bEnabled)
    {
        TModuleControls controls;
        controls.bTelephony = controls.bTickets = true;
        controls.bCRM = bEnabled;
        window->moduleButtons->Enable(controls);
    }
    void OpenFromTheMenu() { window->moduleButtons->MenuItem("mniTickets")->trigger(); }
    QString ShownPage() const { return window->pgcMain->currentWidget()->objectName(); }
    // Counts what reached the server, so an unchanged number shows that an opening or a detach did
    // not load the page again.
    int Requests() const { return static_cast<int>(server.requests.size()); }

    // Members are destroyed in reverse order: the window goes first, while the server, the
    // notifier and the program folder still exist. The page pointer is only borrowed and is not
    // deleted here.
    ScratchProgramFolder program;
    RecordingNotifier notifier;
    ScriptedHttpServer server;
    std::unique_ptr<TfrmPrincipal> window;
    WebModulePage *page = nullptr;
};

// The first opening of the run loads the configured page; a later one shows
// the page as the agent left it, without a request.
TEST_F(TicketsPageTest, TheMenuLoadsTheTicketsPageOnceAndKeepsItAfterwards)
{
    const QString sAddress = server.Url("/tickets/view/?agent=4901");
    MyLoginConf.sTicketURLNavigateView = sAddress;
    OpenFromTheMenu();
    EXPECT_EQ(ShownPage(), QStringLiteral("tabTickets"));
    EXPECT_EQ(window->moduleButtons->pnlCmdCRM->Tag, 1);
    EXPECT_EQ(MyWindowComponentInfo.MyHistoryGoBackInfo.nCurrentPos, 0);
    EXPECT_EQ(page->txtBrowser->text(), sAddress);
    EXPECT_FALSE(page->pnlMainBrowser->isHidden());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Requests() == 1; }, 5000));
    EXPECT_EQ(server.requests.first().path, QByteArray("/tickets/view/?agent=4901"));

    // Telephony is shown in between so that the second opening really changes pages. The new
    // address must then be ignored: the box and the browser keep the first one and the count stays
    // at 1.
    window->navigation->cmdTelephonyClick();
    MyLoginConf.sTicketURLNavigateView = server.Url("/tickets/view/?agent=other");
    OpenFromTheMenu();
    EXPECT_EQ(ShownPage(), QStringLiteral("tabTickets"));
    EXPECT_EQ(page->txtBrowser->text(), sAddress);
    EXPECT_EQ(page->webBrowser->CurrentAddress(), QUrl(sAddress));
    EXPECT_EQ(Requests(), 1);

    // The next login in the run leaves nothing of this agent's page: the first
    // opening loads the new agent's address.
    page->SetWindowLanguage();
    // SetWindowLanguage is what makes the next opening a first one again. It puts both the box and
    // the browser back to about:blank, and the address is read afresh when the menu is next used.
    EXPECT_EQ(page->txtBrowser->text(), QStringLiteral("about:blank"));
    EXPECT_EQ(page->webBrowser->CurrentAddress(), QUrl(QStringLiteral("about:blank")));
    const QString sNext = server.Url("/tickets/view/?agent=4902");
    MyLoginConf.sTicketURLNavigateView = sNext;
    window->navigation->cmdTelephonyClick();
    OpenFromTheMenu();
    EXPECT_EQ(page->txtBrowser->text(), sNext);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Requests() == 2; }, 5000));
    EXPECT_EQ(server.requests.last().path, QByteArray("/tickets/view/?agent=4902"));
}

TEST_F(TicketsPageTest, WithTheCRMButtonDisabledTheMenuDoesNothing)
{
    // The address is a good one, so only the disabled button can be what keeps the page blank.
    MyLoginConf.sTicketURLNavigateView = server.Url("/tickets/view/");
    EnableCRM(false);
    OpenFromTheMenu();
    EXPECT_NE(ShownPage(), QStringLiteral("tabTickets"));
    EXPECT_EQ(page->txtBrowser->text(), QStringLiteral("about:blank"));
}

// An address from the configuration that is not a web page is refused: the
// page stays blank, and an opening with a web address loads it.
TEST_F(TicketsPageTest, AnAddressThatIsNotAWebPageLeavesThePageBlank)
{
    // A spy records only what is emitted after it was made, so it has to exist before the first
    // opening.
    QSignalSpy refused(page->webBrowser, &EmbeddedBrowser::addressRefused);
    // A local file, a script, inline data, a scheme that is not the web's, and no address at all.
    const QString vRefused[] = {QStringLiteral("file:///etc/passwd"), QStringLiteral("javascript:alert(document.cookie)"),
                                QStringLiteral("data:text/html,<script>alert(1)</script>"),
                                QStringLiteral("ftp://127.0.0.1/tickets"), QString()};
    for (const QString &sAddress : vRefused) {
        MyLoginConf.sTicketURLNavigateView = sAddress;
        OpenFromTheMenu();
        EXPECT_EQ(ShownPage(), QStringLiteral("tabTickets")) << sAddress.toStdString();
        EXPECT_EQ(page->txtBrowser->text(), QStringLiteral("about:blank")) << sAddress.toStdString();
        EXPECT_TRUE(page->pnlMainBrowser->isHidden()) << sAddress.toStdString();
        // Leaves the tickets page so that the next address gets an opening of its own.
        window->navigation->cmdTelephonyClick();
    }
    // Five addresses give five refusals, one for each opening, and none of them reaches the
    // server.
    EXPECT_EQ(refused.size(), std::size(vRefused));
    EXPECT_EQ(Requests(), 0);

    MyLoginConf.sTicketURLNavigateView = server.Url("/tickets/view/");
    OpenFromTheMenu();
    EXPECT_FALSE(page->pnlMainBrowser->isHidden());
    EXPECT_TRUE(QTest::qWaitFor([this] { return Requests() == 1; }, 5000));
}

// The detach image moves the loaded page into the detached window and shows
// the restore label; the label brings the same page back.
TEST_F(TicketsPageTest, DetachAndRestoreKeepThePage)
{
    const QString sAddress = server.Url("/tickets/view/");
    MyLoginConf.sTicketURLNavigateView = sAddress;
    OpenFromTheMenu();
    // The page must have been requested before the detach, or the single request counted at the
    // end would not show that moving the browser loads nothing.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Requests() == 1; }, 5000));

    QTest::mouseClick(page->imgBrowserExtended, Qt::LeftButton);
    TfrmExtendedBrowser &detached = frmExtendedBrowser();
    EXPECT_TRUE(detached.isVisible());
    // The browser widget itself changes parent and no second one is made, so the page moves with
    // it.
    EXPECT_EQ(page->webBrowser->parentWidget(), detached.pnlMainBrowser);
    EXPECT_EQ(detached.txtBrowser->text(), sAddress);
    EXPECT_TRUE(page->lblBrowserRestore->isVisible());

    // The pointer over the restore label makes it bold, still centred in the browser area.
    const int nCentre = page->pnlMainBrowser->width() / 2;
    // Sent straight to the label, so the check does not depend on where the real pointer is;
    // sendEvent returns after the label has handled it.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(page->lblBrowserRestore, &enter);
    EXPECT_TRUE(page->lblBrowserRestore->font().bold());
    // Bold text is wider, so the label has to be centred again on entering and on leaving. One
    // pixel of tolerance covers the rounding of odd widths.
    EXPECT_NEAR(page->lblBrowserRestore->geometry().center().x(), nCentre, 1);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(page->lblBrowserRestore, &leave);
    EXPECT_FALSE(page->lblBrowserRestore->font().bold());
    EXPECT_NEAR(page->lblBrowserRestore->geometry().center().x(), nCentre, 1);

    QTest::mouseClick(page->lblBrowserRestore, Qt::LeftButton);
    EXPECT_FALSE(detached.isVisible());
    EXPECT_EQ(page->webBrowser->parentWidget(), page->pnlMainBrowser);
    EXPECT_FALSE(page->lblBrowserRestore->isVisible());
    EXPECT_EQ(page->webBrowser->CurrentAddress(), QUrl(sAddress));
    EXPECT_EQ(Requests(), 1);
}

// The detach image's hint and the restore label follow the window's
// language; with KYT_SCREENSHOT_DIR set, the loaded page and the page whose
// browser is detached are saved there in the three languages.
TEST_F(TicketsPageTest, ThePageInTheThreeLanguages)
{
    // When the variable is unset the name is empty and no picture is saved, but the checks still
    // run.
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    MyLoginConf.sTicketURLNavigateView = server.Url("/tickets/view/");
    QSignalSpy loaded(page->webBrowser, &EmbeddedBrowser::loadFinished);
    OpenFromTheMenu();
    // Waits for the end of the load, not just for the request, since the server sees a request
    // before the browser has its answer.
    ASSERT_TRUE(QTest::qWaitFor([&loaded] { return !loaded.isEmpty(); }, 5000));
    // Portuguese and Spanish share the hint, so the restore label's text is what tells those two
    // apart.
    const struct {
        int nLang;
        const char *sCode;
        const char16_t *sRestore;
        const char16_t *sHint;
    } vLanguages[] = {{LANGUAGE_BR, "br", u"Click para restaurar o seu navegador", u"Maximizar"},
                      {LANGUAGE_US, "us", u"Click to restore your browser", u"Maximize"},
                      {LANGUAGE_ES, "es", u"Click para restaurar su navegador", u"Maximizar"}};
    for (const auto &language : vLanguages) {
        nLanguage = language.nLang;
        page->SetWindowLanguage();
        EXPECT_EQ(page->lblBrowserRestore->text(), QString::fromUtf16(language.sRestore)) << language.sCode;
        EXPECT_EQ(page->imgBrowserExtended->toolTip(), QString::fromUtf16(language.sHint)) << language.sCode;
        if (!sFolder.isEmpty())
            window->grab().save(QDir(sFolder).filePath(QStringLiteral("tickets-%1.png").arg(QLatin1String(language.sCode))));
        QTest::mouseClick(page->imgBrowserExtended, Qt::LeftButton);
        if (!sFolder.isEmpty())
            window->grab().save(
                QDir(sFolder).filePath(QStringLiteral("tickets-detached-%1.png").arg(QLatin1String(language.sCode))));
        // Brings the browser back so that the next language starts from the attached state.
        QTest::mouseClick(page->lblBrowserRestore, Qt::LeftButton);
    }
}

} // namespace
