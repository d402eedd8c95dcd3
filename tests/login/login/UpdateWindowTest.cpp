#include "support/RecordingNotifier.h"
#include "support/ScriptedHttpServer.h"

#include "core/records/Variables.h"
#include "login/login/frmUpdate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace {

const QByteArray sWindowSetupPath = "/setup/Setup_QuorvelKytAgent-9.9.9.exe";

QByteArray SetupBytes(int nSize)
{
    QByteArray bytes(nSize, '\0');
    for (int n = 0; n < nSize; ++n)
        bytes[n] = static_cast<char>(n * 31 % 251);
    return bytes;
}

// Reports the text of a label each time it is painted.
class PaintWatch : public QObject
{
public:
    PaintWatch(QLabel *label, std::function<void(const QString &)> seen) : watched(label), onPaint(std::move(seen))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == watched && event->type() == QEvent::Paint)
            onPaint(watched->text());
        return false;
    }

private:
    QLabel *watched;
    std::function<void(const QString &)> onPaint;
};

class UpdateWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The update runs at login, in a running program.
        MyAppInfo.bIsRunning = true;
    }
    void TearDown() override
    {
        nLanguage = 0;
        MyAppInfo.bIsRunning = false;
    }

    QString Dest() const { return folder.filePath(QStringLiteral("Setup_QuorvelKytAgent-9.9.9.exe")); }
    QString Progress() const { return window.findChild<QLabel *>(QStringLiteral("lblProgressInfo"))->text(); }
    void PublishDigest(const QByteArray &content)
    {
        server.Script(sWindowSetupPath + ".sha256",
                      {200, QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex() + "\n"});
    }
    // Runs the download; once ready() holds while it runs, whileHeld looks at
    // the window (and cancels).
    bool Run(const std::function<bool()> &ready = {}, const std::function<void()> &whileHeld = {})
    {
        if (ready) {
            auto *poll = new QTimer(&window);
            poll->setInterval(5);
            QObject::connect(poll, &QTimer::timeout, &window, [this, poll, ready, whileHeld] {
                if (!window.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->isEnabled() || !ready())
                    return;
                poll->stop();
                whileHeld();
            });
            poll->start();
        }
        return window.SetUpdate(QStringLiteral("1.0.0"), QStringLiteral("9.9.9"), server.Url(sWindowSetupPath), Dest());
    }
    bool BarBusy() const
    {
        return window.findChild<QProgressBar *>(QStringLiteral("pgbUpdateProcess"))->maximum() == 0;
    }
    QStringList FolderFiles() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder;
    ScriptedHttpServer server;
    RecordingNotifier notifier;
    TfrmUpdate window;
};

// The verified setup is streamed to its file and kept under its name; the
// window ends on its last stage text.
TEST_F(UpdateWindowTest, AVerifiedSetupIsStreamedToItsFile)
{
    const QByteArray setup = SetupBytes(3 * 1024 * 1024 + 17);
    server.Script(sWindowSetupPath, {200, setup, 0, false, "application/octet-stream"});
    PublishDigest(setup);
    ASSERT_TRUE(Run());
    QFile stored(Dest());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), setup);
    EXPECT_EQ(FolderFiles(), QStringList{QStringLiteral("Setup_QuorvelKytAgent-9.9.9.exe")});
    EXPECT_EQ(Progress(), QStringLiteral("Iniciando Atualização..."));
}

// A digest server that trickles a byte at a time never falls silent: the
// window gives up on it within its bound and keeps no file.
TEST_F(UpdateWindowTest, ATricklingDigestServerIsGivenUpWithinTheBound)
{
    const QByteArray setup = SetupBytes(1000);
    server.Script(sWindowSetupPath, {200, setup, 0, false, "application/octet-stream"});
    ScriptedHttpServer::Answer digest{200, QCryptographicHash::hash(setup, QCryptographicHash::Sha256).toHex() + "\n"};
    digest.body += QByteArray(1000, ' ');
    digest.nTrickleMs = 100;
    server.Script(sWindowSetupPath + ".sha256", digest);
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(Run());
    EXPECT_LT(elapsed.elapsed(), 20000);
    EXPECT_TRUE(FolderFiles().isEmpty()) << FolderFiles().join(u',').toStdString();
}

// A file that differs from its digest, or an error answer, leaves nothing
// behind: neither the file nor a partial copy.
TEST_F(UpdateWindowTest, AFailedDownloadLeavesNoFile)
{
    const QByteArray setup = SetupBytes(200000);
    for (const auto &[nStatus, published] : {std::pair{200, QByteArray("other")}, std::pair{404, setup}}) {
        server.Script(sWindowSetupPath, {nStatus, setup, 0, false, "application/octet-stream"});
        PublishDigest(published);
        EXPECT_FALSE(Run()) << nStatus;
        EXPECT_TRUE(FolderFiles().isEmpty()) << FolderFiles().join(u',').toStdString();
    }
}

// With a known size the stage text gives the percentage; Cancel ends the
// running download at once and deletes the destination file, an earlier
// one too.
TEST_F(UpdateWindowTest, CancelAbortsTheRunningDownloadAndDeletesTheFile)
{
    {
        QFile earlier(Dest());
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier setup");
    }
    const QByteArray setup = SetupBytes(400000);
    ScriptedHttpServer::Answer held{200, setup, 0, false, "application/octet-stream"};
    held.nSendOnly = 100000;
    server.Script(sWindowSetupPath, held);
    PublishDigest(setup);
    QString sWhileHeld;
    EXPECT_FALSE(Run([this] { return Progress() == QStringLiteral("Download (25%)"); }, [&] {
        sWhileHeld = Progress();
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    }));
    EXPECT_EQ(sWhileHeld, QStringLiteral("Download (25%)"));
    EXPECT_EQ(Progress(), QStringLiteral("Cancelando Download..."));
    EXPECT_TRUE(FolderFiles().isEmpty()) << FolderFiles().join(u',').toStdString();
    EXPECT_EQ(server.requests.size(), 1) << "no digest is asked after a cancel";
}

// A chunked answer announces no size: the text stays on its first stage while
// the bar shows work going on; Esc cancels like the button.
TEST_F(UpdateWindowTest, AChunkedDownloadKeepsItsStageTextAndEscCancels)
{
    const QByteArray setup = SetupBytes(300000);
    ScriptedHttpServer::Answer held{200, setup, 0, false, "application/octet-stream"};
    held.nChunkBytes = 16384;
    held.nSendOnly = 100000;
    server.Script(sWindowSetupPath, held);
    QString sWhileHeld;
    EXPECT_FALSE(Run([this] { return BarBusy(); }, [&] {
        sWhileHeld = Progress();
        QTest::keyClick(&window, Qt::Key_Escape);
    }));
    EXPECT_EQ(sWhileHeld, QStringLiteral("Iniciando Download..."));
    EXPECT_TRUE(FolderFiles().isEmpty());
}

// The start, saving and last stage texts are each painted and stay a second
// on screen, and nothing else of the program runs meanwhile: a timer due
// during a stage's second fires only after it.
TEST_F(UpdateWindowTest, EachStageTextIsPaintedAndStaysASecondWithNothingElseRunning)
{
    const QByteArray setup = SetupBytes(1000);
    server.Script(sWindowSetupPath, {200, setup, 0, false, "application/octet-stream"});
    PublishDigest(setup);
    QElapsedTimer elapsed;
    // Each text the window painted, when it painted it first, and the
    // timer's ticks until then.
    struct Painted {
        QString sText;
        qint64 nAt;
        int nTicks;
    };
    QList<Painted> painted;
    int nTicks = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] { ++nTicks; });
    PaintWatch watch(window.findChild<QLabel *>(QStringLiteral("lblProgressInfo")), [&](const QString &sText) {
        if (painted.isEmpty() || painted.last().sText != sText)
            painted.append({sText, elapsed.elapsed(), nTicks});
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    tick.start();
    elapsed.start();
    ASSERT_TRUE(Run());
    painted.append({QString(), elapsed.elapsed(), nTicks});
    for (const QString &sStage : {QStringLiteral("Iniciando Download..."), QStringLiteral("Salvando arquivo..."),
                                  QStringLiteral("Iniciando Atualização...")}) {
        const auto shown =
            std::find_if(painted.cbegin(), painted.cend(), [&](const Painted &p) { return p.sText == sStage; });
        ASSERT_NE(shown, painted.cend()) << sStage.toStdString();
        EXPECT_GE(std::next(shown)->nAt - shown->nAt, 900) << sStage.toStdString();
    }
    // The saving and the last stage follow the download with no event between them.
    EXPECT_EQ(painted.constLast().nTicks, painted[painted.size() - 3].nTicks);
}

// Nothing answers during the first second: a cancel pressed then is taken as
// the download starts, which it ends at once; no digest is asked, no file
// kept, and the cancel's own text stays its second.
TEST_F(UpdateWindowTest, ACancelPressedInTheFirstSecondEndsTheDownloadAsItStarts)
{
    const QByteArray setup = SetupBytes(400000);
    ScriptedHttpServer::Answer held{200, setup, 0, false, "application/octet-stream"};
    held.nSendOnly = 100000;
    server.Script(sWindowSetupPath, held);
    PublishDigest(setup);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The press and release reach the window while its first stage waits.
    auto *cancel = window.findChild<QPushButton *>(QStringLiteral("cmdCancel"));
    const QPointF at = cancel->mapTo(&window, cancel->rect().center());
    for (const QEvent::Type tType : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(window.windowHandle(),
                                    new QMouseEvent(tType, at, window.mapToGlobal(at), Qt::LeftButton,
                                                    tType == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                    Qt::NoModifier));
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(Run());
    EXPECT_GE(elapsed.elapsed(), 1900) << "the first stage's second, then the cancel's";
    EXPECT_EQ(Progress(), QStringLiteral("Cancelando Download..."));
    EXPECT_TRUE(FolderFiles().isEmpty()) << FolderFiles().join(u',').toStdString();
    EXPECT_LE(server.requests.size(), 1) << "no digest is asked after a cancel";
    EXPECT_FALSE(cancel->isEnabled());
}

// The window's size and texts in the three languages; with KYT_SCREENSHOT_DIR
// set each look is saved there.
TEST_F(UpdateWindowTest, WindowInTheThreeLanguages)
{
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    const QByteArray setup = SetupBytes(400000);
    ScriptedHttpServer::Answer held{200, setup, 0, false, "application/octet-stream"};
    held.nSendOnly = 260000;
    server.Script(sWindowSetupPath, held);
    const char *vLanguages[] = {"br", "us", "es"};
    const char *vTitles[] = {"ATUALIZAR APLICAÇÃO", "UPDATE APPLICATION", "ACTUALIZAR APLICACIÓN"};
    for (int nLang = 0; nLang < 3; ++nLang) {
        nLanguage = nLang;
        Run([this] { return Progress() == QStringLiteral("Download (65%)"); }, [&] {
            EXPECT_EQ(window.size(), QSize(460, 490));
            EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("lblModule"))->text(),
                      QString::fromUtf8(vTitles[nLang]));
            for (const QWidget *child : window.findChildren<QWidget *>()) {
                if (child->isVisible()) {
                    EXPECT_TRUE(window.rect().contains(child->geometry())) << child->objectName().toStdString();
                }
            }
            if (!sFolder.isEmpty())
                window.grab().save(QDir(sFolder).filePath(
                    QStringLiteral("update-window-%1.png").arg(QLatin1StringView(vLanguages[nLang]))));
            QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        });
    }
}

} // namespace
