/*
 * Takes the login through its version check, with the published version set in the database and
 * the setup and its digest served by a scripted server. When the versions differ, the login may
 * ask the agent, then downloads the setup, compares it with the .sha256 beside it and either
 * starts it or keeps it for the administrator. A verified setup ends the program, and so does a
 * mandatory update that fails; an optional one that is declined or fails lets the login go on. The
 * results are read from boxes, log lines, recorded requests and the count of end requests, which
 * are cleared where one test logs in repeatedly.
 */
#include "LoginCheckFixture.h"
#include "support/FramingWindowManager.h"
#include "support/ScriptedHttpServer.h"

#include "core/records/Variables.h"
#include "login/login/UpdateDigest.h"
#include "login/login/frmUpdate.h"
#include "login/DemoAgentLogin.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

// The version in the name must match the default of Publish and the file name in StoredSetup.
const QByteArray sSetupPath = "/setup/Setup_QuorvelKytAgent-9.9.9.exe";
// The control bytes at the end make the comparison with the stored file notice any change made to
// binary content.
const QByteArray sSetup = "MZ pretend setup program \x01\x02\x03";

// SHA-256 gives 32 bytes, so this is 64 lower-case hexadecimal characters.
QByteArray DigestOf(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
}

class UpdateTest : public LoginCheckFixture
{
protected:
    // The published version differs from this build's; acao 0 makes the update mandatory.
    void Publish(int nAcao, const char *sNotify, const char *sVersion = "9.9.9")
    {
        // The first arg() fills %1, the lowest number. The second call then fills %2, %3 and %4 in
        // the order of its arguments, so the version comes last although its place stands first in
        // the statement. The cleanup publishes 1.0.0 again, the version the boxes name as
        // installed, so no difference remains for later tests.
        ExecWithCleanup(QStringLiteral("UPDATE tovi_sist_software_versao_conf SET versao = '%4', acao = %1, "
                                       "notificar_versao_act = '%2', update_host = '%3' WHERE id = 1")
                            .arg(nAcao)
                            .arg(QLatin1StringView(sNotify), server.Url("/setup"), QLatin1StringView(sVersion)),
                        QStringLiteral("UPDATE tovi_sist_software_versao_conf SET versao = '1.0.0', acao = 0, "
                                       "notificar_versao_act = 'N', update_host = 'http://127.0.0.1:51380/setup/' "
                                       "WHERE id = 1"));
    }
    QString StoredSetup() const
    {
        // The path is joined without a separator, so sUserHomePath has to end with one. The name
        // is fixed to 9.9.9; a test that publishes another version builds its own path.
        return MyAppInfo.sUserHomePath + QStringLiteral("TempFiles/Update/Setup_QuorvelKytAgent-9.9.9.exe");
    }

    ScriptedHttpServer server;
};

TEST_F(UpdateTest, VerifiedSetupThisPlatformCannotRunIsKeptForTheAdministratorAndTheProgramEnds)
{
    server.Script(sSetupPath, {200, sSetup});
    // Digest, two spaces and the file name: the layout sha256sum writes. Only the first part is
    // the digest.
    server.Script(sSetupPath + ".sha256", {200, DigestOf(sSetup) + "  Setup_QuorvelKytAgent-9.9.9.exe\n"});
    Publish(0, "N");
    // The password is right, but the login still gives false because the program is about to end.
    EXPECT_FALSE(Login(QStringLiteral("checagem"), sDemoPassword));
    QFile stored(StoredSetup());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), sSetup);
    // One box tells where the verified file was kept and sends the agent to the administrator; the
    // log must show no attempt to start it.
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes().value(0).contains(StoredSetup()));
    EXPECT_TRUE(Boxes().value(0).contains(QStringLiteral("administrador")));
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Executing Setup file")).isEmpty());
    EXPECT_EQ(nProgramEndRequests, 1);
    EXPECT_FALSE(MyAppInfo.bForceAppTerminate) << "the recorder stands in for the real end";
}

TEST_F(UpdateTest, VerifiedSetupThisPlatformRunsIsStartedSilentlyAndTheProgramEnds)
{
    // The setup writes the switches it was given beside itself.
    const QByteArray sScript = "#!/bin/sh\nprintf '%s' \"$*\" > \"$0.args\"\n";
    // Unlike the setup of the test before, this one is a shell script the system can run. It
    // writes to its own path plus ".args", which is the file read back below.
    server.Script(sSetupPath, {200, sScript});
    server.Script(sSetupPath + ".sha256", {200, DigestOf(sScript)});
    Publish(0, "N");
    EXPECT_FALSE(Login(QStringLiteral("checagem"), sDemoPassword));
    QFile args(StoredSetup() + QStringLiteral(".args"));
    // The setup runs as a process of its own, so the file appears some time after Login returns.
    // The shell creates it before printf fills it, hence the wait for a size above zero.
    ASSERT_TRUE(QTest::qWaitFor([&] { return args.exists() && args.size() > 0; }, 10000))
        << "the setup never wrote its switches";
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    // The whole content is compared: the setup gets this one switch and nothing else.
    EXPECT_EQ(args.readAll(), "/verysilent");
    EXPECT_EQ(LogLinesWith(QStringLiteral("Executing Setup file: ") + StoredSetup()).size(), 1);
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(nProgramEndRequests, 1);
    // A file left here would satisfy the wait above at once in a later run, even if the setup had
    // not been started.
    args.remove();
}

TEST_F(UpdateTest, SetupWithAWrongOrMissingDigestIsRefusedAndAMandatoryUpdateEndsTheProgram)
{
    Publish(0, "N");
    // Three ways to fail: a well-formed digest of other content, text that is no digest, and a
    // missing digest file answered with 404. The setup itself is served correctly each time, so
    // the digest alone causes the refusal.
    for (const QByteArray &published : {DigestOf("another file"), QByteArray("not a digest"), QByteArray()}) {
        server.Script(sSetupPath, {200, sSetup});
        server.Script(sSetupPath + ".sha256", {published.isEmpty() ? 404 : 200, published});
        notifier->messages.clear();
        // Reset in each round so that the check below counts the end request of this login only.
        nProgramEndRequests = 0;
        nLoginAttempts = 0;
        EXPECT_FALSE(Login(QStringLiteral("checagem"), sDemoPassword));
        EXPECT_FALSE(QFile::exists(StoredSetup()));
        // Two boxes in a fixed order: first 2081 for the failed download, then 2056 with both
        // versions and the advice to call the supervisor. The size is asserted first because both
        // are examined.
        ASSERT_EQ(Boxes().size(), 2) << Boxes().join('|').toStdString();
        EXPECT_TRUE(Boxes().value(0).startsWith(QStringLiteral("2081 - ")));
        EXPECT_TRUE(Boxes().value(1).startsWith(QStringLiteral("2056 - ")));
        EXPECT_TRUE(Boxes().value(1).contains(QStringLiteral("Versão instalada: 1.0.0\r\rVersão disponibilizada: "
                                                             "9.9.9\r\rEntre em contato com seu supervisor.")));
        EXPECT_EQ(nProgramEndRequests, 1);
    }
}

TEST_F(UpdateTest, OptionalUpdateIsAskedAndAFailedDownloadLetsTheLoginGoOn)
{
    Publish(1, "Y");
    // Button 7 declines: nothing is requested from the server and the login succeeds.
    notifier->scriptedButtons = {7};
    EXPECT_TRUE(Login(QStringLiteral("checagem"), sDemoPassword));
    EXPECT_TRUE(Boxes().value(0).endsWith(QStringLiteral("\r\rDeseja atualizar agora?")));
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_EQ(nProgramEndRequests, 0);

    notifier->messages.clear();
    // Button 6 accepts. No answer is scripted for the setup, so the download fails at its first
    // request and the digest is not asked for, which leaves one request in all.
    notifier->scriptedButtons = {6};
    nLoginAttempts = 0;
    EXPECT_TRUE(Login(QStringLiteral("checagem"), sDemoPassword));
    EXPECT_EQ(server.requests.size(), 1);
    // Index 0 holds the question again, so the failure is the second box. With acao 1 it does not
    // end the program.
    EXPECT_TRUE(Boxes().value(1).startsWith(QStringLiteral("2081 - ")));
    EXPECT_EQ(nProgramEndRequests, 0);
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Before calling GetRotasSaidaConf process.")).isEmpty());
}

// An agent who reads English is asked in words which version is installed
// and which is offered, as the Portuguese question asks.
TEST_F(UpdateTest, EnglishAgentIsAskedWhichVersionIsInstalledAndWhichIsOffered)
{
    // The language is changed in the agent's row and not through nLanguage, so the login itself
    // has to pick it up before it asks.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_work_colaborador_conf SET agente_idioma = 2 WHERE id = 908"),
                    QStringLiteral("UPDATE tovi_work_colaborador_conf SET agente_idioma = 1 WHERE id = 908"));
    Publish(1, "Y");
    notifier->scriptedButtons = {7};
    EXPECT_TRUE(Login(QStringLiteral("checagem"), sDemoPassword));
    // Declining adds no box of its own; the question is the only one.
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes().value(0).toStdString(),
              "2056 - The version of this application is not the official production version.\r\rInstalled "
              "version: 1.0.0\r\rAvailable version: 9.9.9\r\rDo you want to update now?");
}

TEST_F(UpdateTest, DifferentVersionWithoutNoticeOrObligationIsLeftAlone)
{
    // With acao 1 and no notice, the difference is written to the log and nothing more: no
    // question, no download.
    Publish(1, "N");
    EXPECT_TRUE(Login(QStringLiteral("checagem"), sDemoPassword));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("My version is not the correct!")).isEmpty());
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Before calling GetRotasSaidaConf process.")).isEmpty());
}

TEST_F(UpdateTest, ANewerInstalledProgramIsBroughtBackToThePublishedOne)
{
    const QByteArray sOlderPath = "/setup/Setup_QuorvelKytAgent-0.9.12.exe";
    server.Script(sOlderPath, {200, sSetup});
    server.Script(sOlderPath + ".sha256", {200, DigestOf(sSetup)});
    // 0.9.12 is lower than the installed 1.0.0, yet it is offered and downloaded all the same: the
    // check looks for a difference, not for a higher number.
    Publish(1, "Y", "0.9.12");
    notifier->scriptedButtons = {6};
    EXPECT_FALSE(Login(QStringLiteral("checagem"), sDemoPassword));
    ASSERT_FALSE(Boxes().isEmpty());
    EXPECT_EQ(Boxes().value(0), QStringLiteral("2056 - A versão desta aplicação não é a versão oficial de produção.\r"
                                               "\rVersão instalada: 1.0.0\r\rVersão disponibilizada: 0.9.12"
                                               "\r\rDeseja atualizar agora?"));
    // StoredSetup names 9.9.9, so the path for this version is spelled out here.
    QFile stored(MyAppInfo.sUserHomePath + QStringLiteral("TempFiles/Update/Setup_QuorvelKytAgent-0.9.12.exe"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), sSetup);
    EXPECT_EQ(nProgramEndRequests, 1);
}

// The update window as the login first builds and shows it, under a window
// manager that frames it: the window system knows it where it stands, so that
// what opens over it (a box, a menu, the pointer's place) opens there. The
// server holds the setup, so the agent's cancel as the window first shows
// meets the download under way: it is ended, nothing is kept and the login
// goes on.
TEST_F(UpdateTest, TheUpdateWindowIsKnownWhereItStandsFromItsFirstShowing)
{
    FramingWindowManager windowManager;
    // The pointer is set to null before the object is deleted, so nothing can reach a dead window
    // through it, and the login has to build a new one.
    delete std::exchange(frmUpdate, nullptr);
    // The setup request is never answered, which keeps the download under way until the agent
    // cancels.
    server.Script(sSetupPath, {200, {}, 0, true});
    server.Script(sSetupPath + ".sha256", {200, DigestOf(sSetup)});
    Publish(1, "Y");
    notifier->scriptedButtons = {6};
    QPoint cancelOnScreen;
    QPoint cancelInWindow;
    QTimer agent;
    // Login does not return while the update window is up, so the click has to come from a timer
    // that runs inside its event loop. The timer starts before Login and tries every 10 ms.
    QObject::connect(&agent, &QTimer::timeout, [&] {
        // The agent clicks once the window is on the screen.
        if (!frmUpdate || !frmUpdate->isVisible() || !frmUpdate->windowHandle()->isExposed())
            return;
        // Stopped before the click, so that the agent cancels once only.
        agent.stop();
        auto *cancel = frmUpdate->findChild<QPushButton *>(QStringLiteral("cmdCancel"));
        // The same corner of the button is worked out in two ways: through mapToGlobal, and as the
        // window's own position plus the button's offset inside it. If the window system places
        // the window elsewhere, say shifted by its frame, the two differ.
        cancelOnScreen = cancel->mapToGlobal(QPoint());
        cancelInWindow = frmUpdate->geometry().topLeft() + cancel->mapTo(frmUpdate, QPoint());
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    agent.start(10);
    EXPECT_TRUE(Login(QStringLiteral("checagem"), sDemoPassword));
    // A null point means the timer never got as far as the click, and comparing two null points
    // below would prove nothing.
    ASSERT_FALSE(cancelInWindow.isNull()) << "the update window never showed";
    EXPECT_EQ(cancelOnScreen, cancelInWindow) << "known at " << cancelOnScreen.x() << "," << cancelOnScreen.y()
                                              << ", shown at " << cancelInWindow.x() << "," << cancelInWindow.y();
    // Only the setup may have been asked for. A request for the digest would mean the download
    // carried on after the cancel.
    for (const ScriptedHttpServer::Request &request : std::as_const(server.requests))
        EXPECT_EQ(request.path, sSetupPath) << "the digest of a cancelled download was fetched";
    EXPECT_TRUE(Boxes().value(1).startsWith(QStringLiteral("2081 - ")));
    EXPECT_FALSE(QFile::exists(StoredSetup()));
}

// An English agent reads what the update asks and why it stops: both versions,
// the question, the supervisor; and the update window's captions.
TEST_F(UpdateTest, AnEnglishAgentReadsTheVersionsTheQuestionAndTheWindowInEnglish)
{
    ExecWithCleanup(QStringLiteral("UPDATE tovi_work_colaborador_conf SET agente_idioma = 2 WHERE login = 'checagem'"),
                    QStringLiteral("UPDATE tovi_work_colaborador_conf SET agente_idioma = 1 WHERE login = 'checagem'"));
    // The question and the later refusal open with the same text and differ only in their last
    // sentence.
    const QString sVersions = QStringLiteral("2056 - The version of this application is not the official production "
                                             "version.\r\rInstalled version: 1.0.0\r\rAvailable version: 9.9.9");
    Publish(1, "Y");
    notifier->scriptedButtons = {7};
    EXPECT_TRUE(Login(QStringLiteral("checagem"), sDemoPassword));
    EXPECT_EQ(Boxes().value(0).toStdString(), (sVersions + QStringLiteral("\r\rDo you want to update now?")).toStdString());

    // A demanded update whose setup is missing.
    server.Script(sSetupPath, {404, {}});
    // This replaces the optional update published above by a mandatory one, so the missing setup
    // now ends the program instead of letting the login go on.
    Publish(0, "N");
    notifier->messages.clear();
    nLoginAttempts = 0;
    QStringList vCaptions;
    QTimer reader;
    // The captions can be read only while the window is showing, which is during Login, so a timer
    // collects them from its event loop.
    QObject::connect(&reader, &QTimer::timeout, [&] {
        if (!frmUpdate || !frmUpdate->isVisible())
            return;
        // Stopped at the first sight of the window; further ticks would append the captions again
        // and break the comparison below.
        reader.stop();
        for (const char *sCaption : {"lblCurrentVersionDesc", "lblNewVersionDesc"})
            vCaptions.append(frmUpdate->findChild<QLabel *>(QString::fromLatin1(sCaption))->text());
    });
    reader.start(10);
    EXPECT_FALSE(Login(QStringLiteral("checagem"), sDemoPassword));
    EXPECT_EQ(vCaptions.join(QLatin1Char('|')).toStdString(), "Installed Version|Available Version");
    // Joining the boxes checks their number, order and full text in one comparison.
    EXPECT_EQ(Boxes().join(QLatin1Char('|')).toStdString(),
              (QStringLiteral("2081 - The download of the new version failed.\rContact the system administrator.|") +
               sVersions + QStringLiteral("\r\rContact your supervisor."))
                  .toStdString());
    EXPECT_EQ(nProgramEndRequests, 1);
}

TEST(UpdateDigestTest, OnlyAWellFormedEqualDigestMatches)
{
    const QByteArray content = "setup";
    const QByteArray digest = DigestOf(content);
    // Accepted forms: the bare digest, capitals with a line end, and a checksum line with leading
    // spaces, a file name and a Windows line end.
    EXPECT_TRUE(UpdateDigest::Matches(content, digest));
    EXPECT_TRUE(UpdateDigest::Matches(content, digest.toUpper() + "\n"));
    EXPECT_TRUE(UpdateDigest::Matches(content, "  " + digest + " *Setup.exe\r\n"));
    // The length must be exactly 64: the first 63 characters are not enough, and one more digit
    // after a correct digest spoils it.
    EXPECT_FALSE(UpdateDigest::Matches(content, digest.left(63)));
    EXPECT_FALSE(UpdateDigest::Matches(content, digest + "0"));
    // One added space in the content changes the digest, so the published one no longer matches.
    EXPECT_FALSE(UpdateDigest::Matches(content + " ", digest));
    EXPECT_FALSE(UpdateDigest::Matches(content, QByteArray()));
    EXPECT_FALSE(UpdateDigest::Matches(content, "<html>404</html>"));
    // The digest address is the setup's address with .sha256 appended, so the extension .exe stays
    // in it.
    EXPECT_EQ(UpdateDigest::DigestAddress(QStringLiteral("http://h/a.exe")), QStringLiteral("http://h/a.exe.sha256"));
}

} // namespace
