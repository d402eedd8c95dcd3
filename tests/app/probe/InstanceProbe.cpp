// Plays one side of the single-instance hand-off and prints what happens:
//   running [answer]   holds the title and listens as a main window, answering
//                      a hand-off with our marker with answer (default 1)
//   title-only         holds the title only, like an instance still starting
//   starting <ms>      holds the title and, after ms, listens as "running" does
//   ending <ms>        holds the title only and ends after ms
//   start <params...>  runs a start's single-instance test
//   send <socket> <params...>  one hand-off to a socket, printing the answer
//   listen <folder>    listens in an arbitrary folder, like "running"
//   agent [dial] [busy <ms>] [params...]  the program's own main window and
//                      hand-off socket, with click-to-call allowed and telephony
//                      on, printing what reaches the agent; with "dial" the
//                      telephony takes click-to-calls; with "busy" the interface
//                      thread is held for ms after READY (as by a statement the
//                      database holds), then "FREE" is said

#include "app/SingleInstance.h"
#include "core/records/InstanceIdentity.h"
#include "platform/os/HandOffChannel.h"
#include "platform/os/HandOffMessage.h"
#include "platform/os/InstanceLock.h"
#include "core/records/Variables.h"
#include "core/util/ClickToCall.h"
#include "core/util/Util.h"
#include "core/util/machine/CommandLinePassword.h"
#include "support/RecordingNotifier.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QApplication>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

void Say(const QString &sLine)
{
    std::printf("%s\n", sLine.toUtf8().constData());
    std::fflush(stdout);
}

HandOffServer *NewProbeServer(qint32 nAnswer)
{
    return new HandOffServer(
        [nAnswer](quint32 nMessage, quint32 nMarker, const QByteArray &block) -> HandOffServer::Reply {
            if (nMessage != nMessageCopyData) {
                Say(QStringLiteral("NOTICE %1").arg(nMessage, 0, 16));
                return {};
            }
            if (nMarker != InstanceIdentity::nHandOffMarker) {
                Say(QStringLiteral("REFUSED"));
                return {};
            }
            Say(QStringLiteral("PARAMS ") + DecodeParameterBlock(block).join(QLatin1Char('|')));
            return {nAnswer};
        });
}

int Listen(QCoreApplication &app, const QString &sPath, qint32 nAnswer)
{
    const std::unique_ptr<HandOffServer> server(NewProbeServer(nAnswer));
    if (!server->Listen(sPath))
        return 2;
    Say(QStringLiteral("READY"));
    return app.exec();
}

// Says every tray notice as it is shown.
class SayingNotifier : public RecordingNotifier
{
public:
    void ShowTrayMessage(TrayKind kind, const QString &sTitle, const QString &sText, int nTimeoutMs) override
    {
        RecordingNotifier::ShowTrayMessage(kind, sTitle, sText, nTimeoutMs);
        Say(QStringLiteral("TRAY ") + trayMessages.constLast().sKind + QLatin1Char(' ') + sText.trimmed());
    }
};

int RunAgent(QApplication &app, InstanceLock &title, bool bDial, int nBusyMs)
{
    if (title.TryAcquire() != InstanceLock::Result::Acquired)
        return 2;
    SayingNotifier notifier;
    MyLoginConf.bFoneClickToCallAct = true;
    MyLoginConf.bFoneAct = true;
    if (bDial)
        ClickToCall::SetDial([](const QString &sNumber) {
            Say(QStringLiteral("DIAL ") + sNumber);
            return true;
        });
    const auto process = [](const QString &sParam) {
        if (!TUtil::ProcessParam(sParam))
            Say(QStringLiteral("REFUSED ") + sParam);
    };
    // As the program does: its own command line first, then the window that
    // takes a later start's.
    for (const QString &sParam : CommandLinePassword::Resolve(QCoreApplication::arguments().mid(1)))
        process(sParam);
    TfrmPrincipal window;
    SingleInstance::ListenForLaterStarts(
        &TfrmPrincipal::WMCopyData,
        [process](const QStringList &vParams) {
            QMetaObject::invokeMethod(
                qApp,
                [process, vParams] {
                    for (const QString &sParam : vParams)
                        process(sParam);
                },
                Qt::QueuedConnection);
        },
        &window);
    if (nBusyMs > 0)
        QTimer::singleShot(0, &app, [nBusyMs] {
            QThread::msleep(static_cast<unsigned long>(nBusyMs));
            Say(QStringLiteral("FREE"));
        });
    const TAppStartByParams &start = MyAppStartByParams;
    if (start.bStartByParams)
        Say(QStringLiteral("LOGIN %1 %2 %3").arg(start.sUsernameParam, start.sPasswordParam).arg(start.nProxyParam));
    Say(QStringLiteral("READY"));
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    const bool bAgent = argc > 1 && qstrcmp(argv[1], "agent") == 0;
    const std::unique_ptr<QCoreApplication> application(bAgent ? new QApplication(argc, argv)
                                                               : new QCoreApplication(argc, argv));
    QCoreApplication &app = *application;
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString sMode = args.value(0);

    InstanceLock title(InstanceIdentity::TitleLockPath());
    if (bAgent) {
        const bool bDial = args.value(1) == QLatin1String("dial");
        const int nBusyMs = args.value(bDial ? 2 : 1) == QLatin1String("busy") ? args.value(bDial ? 3 : 2).toInt() : 0;
        return RunAgent(static_cast<QApplication &>(app), title, bDial, nBusyMs);
    }
    if (sMode == QLatin1String("running")) {
        if (title.TryAcquire() != InstanceLock::Result::Acquired)
            return 2;
        return Listen(app, InstanceIdentity::MainWindowSocketPath(), args.value(1, QStringLiteral("1")).toInt());
    }
    if (sMode == QLatin1String("listen"))
        return Listen(app, args.value(1) + QStringLiteral("/probe.sock"), 1);
    if (sMode == QLatin1String("title-only")) {
        if (title.TryAcquire() != InstanceLock::Result::Acquired)
            return 2;
        Say(QStringLiteral("READY"));
        return app.exec();
    }
    if (sMode == QLatin1String("starting") || sMode == QLatin1String("ending")) {
        if (title.TryAcquire() != InstanceLock::Result::Acquired)
            return 2;
        const std::unique_ptr<HandOffServer> server(NewProbeServer(1));
        QTimer::singleShot(args.value(1).toInt(), &app, [&] {
            if (sMode == QLatin1String("ending") || !server->Listen(InstanceIdentity::MainWindowSocketPath()))
                app.exit(sMode == QLatin1String("ending") ? 0 : 2);
        });
        Say(QStringLiteral("READY"));
        return app.exec();
    }
    if (sMode == QLatin1String("start")) {
        RecordingNotifier notifier;
        const auto decision = SingleInstance::Run(args.mid(1), title);
        for (const auto &shown : notifier.messages)
            Say(QStringLiteral("BOX ") + shown.sKind + QLatin1Char(' ') + shown.sText);
        Say(QStringLiteral("DECISION %1").arg(static_cast<int>(decision)));
        return 0;
    }
    if (sMode == QLatin1String("send")) {
        const auto answer = HandOffClient::Send(args.value(1), nMessageCopyData, InstanceIdentity::nHandOffMarker,
                                                EncodeParameterBlock(args.mid(2)), 3000);
        Say(answer ? QStringLiteral("ANSWER %1").arg(*answer) : QStringLiteral("NOANSWER"));
        return 0;
    }
    return 2;
}
