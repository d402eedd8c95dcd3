#include "platform/browser/WebEngineBrowser.h"
#include "platform/ui/browser/BrowserEngine.h"
#include "platform/ui/browser/EmbeddedBrowser.h"

#include "support/ScriptedHttpServer.h"

#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

// The first page of the modern engine starts its page process: seconds, not milliseconds.
constexpr int nLoadTimeoutMs = 60000;

const QByteArray faqPage = "<html><head><title>Perguntas frequentes</title></head>"
                           "<body><h1>Central de ajuda</h1><p>Como pausar o atendimento?</p></body></html>";

// The modern engine installed as the program installs it: before the
// application object exists, which the engine's page module, loaded with the
// first page, finds prepared.
const bool bEngineInstalled = [] {
    WebEngineBrowser::Install();
    BrowserEngine::PrepareApplication();
    return true;
}();

// The browsers as the program makes them: with the modern engine it installs.
class EmbeddedBrowserTest : public ::testing::Test
{
protected:

    void SetUp() override
    {
        window.resize(640, 400);
        panel = new QWidget(&window);
        panel->setGeometry(10, 10, 600, 300);
        window.show();
        EmbeddedBrowser::SetRefusalLog([this](const QString &sText) { logged.append(sText); });
    }
    void TearDown() override { EmbeddedBrowser::SetRefusalLog({}); }

    QWidget window;
    QWidget *panel = nullptr;
    QStringList logged;
};

TEST_F(EmbeddedBrowserTest, StartsBlankFillingItsPanelWithoutAnEngine)
{
    EmbeddedBrowser browser(panel, EmbeddedBrowser::Engine::Modern);
    QSignalSpy loaded(&browser, &EmbeddedBrowser::loadFinished);

    EXPECT_TRUE(browser.Navigate(QStringLiteral("about:blank")));
    ASSERT_TRUE(loaded.wait(1000));

    EXPECT_TRUE(loaded.at(0).at(0).toBool());
    EXPECT_EQ(browser.CurrentAddress(), QUrl(QStringLiteral("about:blank")));
    EXPECT_EQ(browser.geometry(), panel->rect());
    EXPECT_TRUE(browser.findChildren<QWidget *>().isEmpty());
    panel->resize(500, 250);
    EXPECT_EQ(browser.geometry(), QRect(0, 0, 500, 250));
}

// A margin asked for by its first panel holds there only: another panel is
// filled whole, and back home the margin is kept as the panel grows.
TEST_F(EmbeddedBrowserTest, TheHomeMarginHoldsOnlyInTheHomePanel)
{
    EmbeddedBrowser browser(panel, EmbeddedBrowser::Engine::Text);
    browser.SetHomeMargin(2);
    EXPECT_EQ(browser.geometry(), QRect(2, 2, 596, 296));
    QWidget other(&window);
    other.setGeometry(0, 0, 300, 200);
    browser.MoveTo(&other);
    EXPECT_EQ(browser.geometry(), QRect(0, 0, 300, 200));
    browser.MoveTo(panel);
    panel->resize(500, 250);
    EXPECT_EQ(browser.geometry(), QRect(2, 2, 496, 246));
}

TEST_F(EmbeddedBrowserTest, RefusedAddressLoadsNothingAndIsLogged)
{
    EmbeddedBrowser browser(panel, EmbeddedBrowser::Engine::Modern);
    QSignalSpy refused(&browser, &EmbeddedBrowser::addressRefused);
    const QStringList attacks{"JaVaScRiPt:alert(1)", "  javascript:alert(document.cookie)", "file:///etc/passwd",
                              "data:text/html,<script>alert(1)</script>", "javascript:x\n[10:00:00] forged line"};

    for (const QString &sAttack : attacks)
        EXPECT_FALSE(browser.Navigate(sAttack)) << sAttack.toStdString();

    ASSERT_EQ(refused.size(), attacks.size());
    EXPECT_EQ(refused.at(2).at(0).toString(), attacks.at(2));
    ASSERT_EQ(logged.size(), attacks.size());
    EXPECT_EQ(logged.at(2), QStringLiteral("Address refused: file:///etc/passwd"));
    EXPECT_FALSE(logged.at(4).contains(QLatin1Char('\n')));
    EXPECT_EQ(browser.CurrentAddress(), QUrl(QStringLiteral("about:blank")));
    EXPECT_TRUE(browser.findChildren<QWidget *>().isEmpty());
}

// A page that leads elsewhere: a link the agent follows with the keyboard to
// a scheme some program of the desktop answers, a script to another and to a
// local file; none leaves the page and the desktop's handler hears of none.
// Then the agent follows a link to a web page, which is.
TEST_F(EmbeddedBrowserTest, APageLeadsOnlyToWebPages)
{
    if (!BrowserEngine::IsAvailable())
        GTEST_SKIP() << "built without the modern engine";
    // What the desktop would open for the scheme, as a program that answers it would.
    QTextBrowser handler;
    QSignalSpy opened(&handler, &QTextBrowser::sourceChanged);
    QDesktopServices::setUrlHandler(QStringLiteral("kytprobe"), &handler, "setSource");
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("kytprobe")); });
    ASSERT_TRUE(QDesktopServices::openUrl(QUrl(QStringLiteral("kytprobe:control"))));
    ASSERT_EQ(opened.size(), 1);
    ScriptedHttpServer server;
    server.Script("/links", {200,
                             "<html><body><a id=\"a\" href=\"kytprobe:dial?n=1\">a</a> "
                             "<a id=\"b\" href=\"/next\">b</a><script>"
                             "location.href = 'kytprobe:dial?n=2';"
                             "setTimeout(function () { location.href = 'file:///etc/hostname'; }, 50);"
                             "setTimeout(function () { document.getElementById('a').focus(); document.title = 'ready'; }, 100);"
                             "</script></body></html>",
                             0, false, "text/html"});
    server.Script("/next", {200, faqPage, 0, false, "text/html"});
    EmbeddedBrowser browser(panel, EmbeddedBrowser::Engine::Modern);
    QSignalSpy loaded(&browser, &EmbeddedBrowser::loadFinished);
    ASSERT_TRUE(browser.Navigate(server.Url("/links")));
    ASSERT_TRUE(loaded.wait(nLoadTimeoutMs));
    QWidget *surface = nullptr;
    for (QWidget *child : browser.findChildren<QWidget *>())
        if (child->inherits("QWebEngineView"))
            surface = child->focusProxy();
    ASSERT_NE(surface, nullptr);
    for (int n = 0; n < 200 && browser.Title() != QLatin1String("ready"); ++n)
        QTest::qWait(25);
    ASSERT_EQ(browser.Title(), QStringLiteral("ready"));

    // The agent presses Enter on the first link, then Tab to the second and Enter.
    QTest::keyClick(surface, Qt::Key_Return);
    QTest::keyClick(surface, Qt::Key_Tab);
    QTest::keyClick(surface, Qt::Key_Return);
    const auto arrived = [&] {
        return !loaded.isEmpty() && loaded.last().at(0).toBool() && browser.CurrentAddress() == QUrl(server.Url("/next"));
    };
    while (!arrived() && loaded.wait(nLoadTimeoutMs)) {
    }
    ASSERT_TRUE(arrived()) << browser.CurrentAddress().toString().toStdString();
    EXPECT_EQ(opened.size(), 1);
}

// Each engine: the modern one (the text browser where this build has none) and the fallback.
class EmbeddedBrowserEngineTest : public EmbeddedBrowserTest,
                                  public ::testing::WithParamInterface<EmbeddedBrowser::Engine>
{
protected:
    EmbeddedBrowser::Engine Expected() const
    {
        return GetParam() == EmbeddedBrowser::Engine::Modern && BrowserEngine::IsAvailable()
                   ? EmbeddedBrowser::Engine::Modern
                   : EmbeddedBrowser::Engine::Text;
    }
};

TEST_P(EmbeddedBrowserEngineTest, PageArrivesAndStaysWhenTheBrowserMoves)
{
    ScriptedHttpServer server;
    server.Script("/faq", {200, faqPage, 0, false, "text/html; charset=utf-8"});
    EmbeddedBrowser browser(panel, GetParam());
    EXPECT_EQ(browser.ActiveEngine(), Expected());
    QSignalSpy loaded(&browser, &EmbeddedBrowser::loadFinished);

    ASSERT_TRUE(browser.Navigate(server.Url("/faq")));
    ASSERT_TRUE(loaded.wait(nLoadTimeoutMs));

    EXPECT_TRUE(loaded.at(0).at(0).toBool());
    EXPECT_EQ(browser.Title(), QStringLiteral("Perguntas frequentes"));
    EXPECT_EQ(browser.CurrentAddress(), QUrl(server.Url("/faq")));

    // Detached into another window and back: the page is kept, and the browser fills its new panel.
    QWidget detached;
    detached.resize(800, 500);
    detached.show();
    browser.MoveTo(&detached);
    EXPECT_EQ(browser.geometry(), detached.rect());
    browser.MoveTo(panel);
    EXPECT_EQ(browser.geometry(), panel->rect());
    EXPECT_EQ(browser.Title(), QStringLiteral("Perguntas frequentes"));
    EXPECT_EQ(browser.CurrentAddress(), QUrl(server.Url("/faq")));
    EXPECT_EQ(server.requests.size(), 1);

    // A person looks at the page when a folder is named. The modern engine
    // paints the moved page a frame or more later; under Xvfb's software
    // drawing it takes about a second.
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    if (!sFolder.isEmpty()) {
        QTest::qWait(1500);
        EXPECT_TRUE(window.grab().save(QDir(sFolder).filePath(Expected() == EmbeddedBrowser::Engine::Modern
                                                                  ? QStringLiteral("embedded-browser-modern.png")
                                                                  : QStringLiteral("embedded-browser-text.png"))));
    }
}

TEST_P(EmbeddedBrowserEngineTest, UnreachableServerEndsTheLoadAsFailed)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 nPort = closed.serverPort();
    closed.close();
    EmbeddedBrowser browser(panel, GetParam());
    QSignalSpy loaded(&browser, &EmbeddedBrowser::loadFinished);

    ASSERT_TRUE(browser.Navigate(QStringLiteral("http://127.0.0.1:%1/faq").arg(nPort)));
    ASSERT_TRUE(loaded.wait(nLoadTimeoutMs));

    EXPECT_FALSE(loaded.at(0).at(0).toBool());
}

INSTANTIATE_TEST_SUITE_P(BothEngines, EmbeddedBrowserEngineTest,
                         ::testing::Values(EmbeddedBrowser::Engine::Modern, EmbeddedBrowser::Engine::Text),
                         [](const ::testing::TestParamInfo<EmbeddedBrowser::Engine> &engine) {
                             return engine.param == EmbeddedBrowser::Engine::Modern ? "Modern" : "Text";
                         });

TEST_F(EmbeddedBrowserTest, TextPageReachesNoLocalFileAndItsLinksAreChecked)
{
    QTemporaryDir folder;
    QImage secret(8, 8, QImage::Format_RGB32);
    secret.fill(Qt::red);
    const QString sSecret = folder.filePath(QStringLiteral("secret.png"));
    ASSERT_TRUE(secret.save(sSecret));
    const QUrl secretUrl = QUrl::fromLocalFile(sSecret);
    ScriptedHttpServer server;
    server.Script("/page",
                  {200, "<html><body><img src=\"" + secretUrl.toEncoded() + "\"><img src=\"/track\"></body></html>",
                   0, false, "text/html"});
    EmbeddedBrowser browser(panel, EmbeddedBrowser::Engine::Text);
    QSignalSpy loaded(&browser, &EmbeddedBrowser::loadFinished);
    ASSERT_TRUE(browser.Navigate(server.Url("/page")));
    ASSERT_TRUE(loaded.wait(nLoadTimeoutMs));
    auto *text = browser.findChild<QTextBrowser *>();
    ASSERT_NE(text, nullptr);
    text->grab();

    EXPECT_TRUE(text->document()->resource(QTextDocument::ImageResource, secretUrl).isNull());
    EXPECT_EQ(server.requests.size(), 1);

    // A link the agent follows goes through the same check as an address from data.
    emit text->anchorClicked(QUrl(QStringLiteral("JaVaScRiPt:alert(1)")));
    EXPECT_EQ(logged, QStringList{QStringLiteral("Address refused: javascript:alert(1)")});
    EXPECT_EQ(browser.CurrentAddress(), QUrl(server.Url("/page")));
}

} // namespace
