// Memory of the program through an agent's day, offscreen: resident memory and
// heap at the login window, after the demo agent's login, after every module
// page has been opened once, after twenty more rounds of opening them all (the
// growth between the two says whether views opened again are kept), and after
// ten calls dialled from the telephony tab and classified; then, in a run of
// the chat agent, after ten chats taken, ended and classified. Each run is the
// program's own start-up in a process of its own with a scripted agent and a
// copy of the built program folder pointed at the development platform;
// the figures are the medians of the runs (three, or the number given).
//   bench_memory [RUNS]

#include "BenchProgramFolder.h"
#include "ProcessMemory.h"

#include "DriverScript.h"
#include "DriverTools.h"
#include "WorkingAgent.h"

#include "chat/positions/ValidateChat.h"
#include "chat/view/tab/ChatPositionView.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/navigation/ModuleButton.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr char sRunVariable[] = "KYT_BENCH_MEMORY_RUN";

// The module pages as the agent opens them: a toolbar button or a menu item.
struct ModuleOpening {
    const char *sControl;
    bool bMenuItem;
};

constexpr ModuleOpening vModules[] = {
    {"pnlCmdChat", false},     {"pnlCmdOfflineMessage", false}, {"pnlCmdDatebook", false},
    {"mniContacts", true},     {"mniLeads", true},              {"mniProposals", true},
    {"mniTickets", true},      {"mniHistory", true},            {"mniSystemInfo", true},
    {"pnlCmdFaq", false},      {"pnlCmdTelephony", false},
};

constexpr int nRounds = 20;
constexpr int nCalls = 10;
constexpr int nChats = 10;
// The chat agent's rooms.
constexpr int nChatRooms = 3;

using DriverTools::Say;
using WorkingAgent::Click;
using WorkingAgent::InState;

// Restarted by every action of the script: a stage is measured once the
// program has had a quiet while after the last action.
QElapsedTimer quiet;

std::function<bool()> QuietFor(int nMs, std::function<bool()> ready = [] { return true; })
{
    return [=] { return ready() && quiet.elapsed() >= nMs; };
}

void Act(const std::function<void()> &action)
{
    action();
    quiet.restart();
}

void Report(const char *sStage)
{
    const ProcessMemory memory = MeasureProcessMemory();
    Say(QStringLiteral("FIGURE %1 %2 %3").arg(memory.nResidentKb).arg(memory.nHeapKb).arg(QLatin1String(sStage)));
}

void Open(const ModuleOpening &module)
{
    if (!module.bMenuItem) {
        if (auto *button = WorkingAgent::Control<ModuleButton>(module.sControl); button && button->isEnabled())
            Click(module.sControl);
        return;
    }
    QWidget *window = WorkingAgent::MainWindow();
    auto *item = window ? window->findChild<QAction *>(QString::fromLatin1(module.sControl)) : nullptr;
    if (item && item->isEnabled())
        item->trigger();
}

void OpenEveryModule(std::vector<Step> &vSteps, int nSettleMs)
{
    for (const ModuleOpening &module : vModules)
        vSteps.push_back({module.sControl, QuietFor(nSettleMs), [&module] { Act([&] { Open(module); }); }});
}

void DialACall(std::vector<Step> &vSteps)
{
    vSteps.push_back({"dial", QuietFor(1000, [] { return InState(STATE_ONLINE) && !WorkingAgent::Classifying(); }),
                      [] {
                          Act([] {
                              Click("imgTelephonyDialPad");
                              for (const QChar c : QStringLiteral("11987654321"))
                                  Click(QStringLiteral("imgTelephonyDPD%1").arg(c).toLatin1().constData());
                              Click("imgTelephonyDialHangup");
                          });
                      }});
    vSteps.push_back({"in-call", QuietFor(1000, [] { return InState(STATE_INCALL); }),
                      [] { Act([] { Click("imgTelephonyDialHangup"); }); }});
    // A call the agent's configuration does not wrap up is over once the line is free.
    vSteps.push_back({"ended",
                      [] {
                          return WorkingAgent::ClassificationPanelReady() ||
                                 (InState(STATE_ONLINE) && !WorkingAgent::Classifying());
                      },
                      [] {
                          Act([] {
                              if (WorkingAgent::ClassificationPanelReady() &&
                                  WorkingAgent::FillClassification(
                                      QStringLiteral("Fila Suporte"), QStringLiteral("Informação"),
                                      QStringLiteral("Dúvida respondida"), QStringLiteral("Medida de memória.")))
                                  Click("cmdTelephonyCallClassSave");
                              WorkingAgent::EndClassification();
                          });
                      }});
}

std::vector<Step> AgentDay()
{
    std::vector<Step> vSteps = {{"login-window-shown", QuietFor(1500, [] {
                                     return DriverTools::ShownWindow("frmLogin") != nullptr;
                                 }),
                                 [] { Report("login-window"); }}};
    for (Step &step : WorkingAgent::StartTheDay([] { quiet.restart(); }))
        vSteps.push_back(std::move(step));
    vSteps.push_back({"idle", QuietFor(3000), [] { Report("after-login"); }});
    OpenEveryModule(vSteps, 1500);
    vSteps.push_back({"opened", QuietFor(1500), [] { Report("every-module-opened"); }});
    for (int nRound = 0; nRound < nRounds; ++nRound)
        OpenEveryModule(vSteps, 200);
    vSteps.push_back({"reopened", QuietFor(1500), [] { Report("every-module-opened-20-more-times"); }});
    for (int nCall = 0; nCall < nCalls; ++nCall)
        DialACall(vSteps);
    vSteps.push_back({"called", QuietFor(1500, [] { return InState(STATE_ONLINE) && !WorkingAgent::Classifying(); }),
                      [] {
                          Report("after-ten-calls");
                          Say(QStringLiteral("DONE"));
                      }});
    return vSteps;
}

// The chat agent's position whose chat is in the state asked; -1 when none is.
int ChatPositionIn(TChatState_OPT tState)
{
    for (int n = 0; n < nChatRooms; ++n)
        if (MyAppControl.MyChatInfo.MyChatControl[n].tChatState == tState)
            return n;
    return -1;
}

bool EveryRoomOffered()
{
    for (int n = 0; n < nChatRooms; ++n)
        if (MyAppControl.MyChatInfo.MyChatControl[n].tChatState != CHAT_STATE_REQUESTED)
            return false;
    return true;
}

// The platform's command that opens a demo customer's chat to the agent; it
// returns once the program has taken the chat.
QProcess *chatCommand = nullptr;

void AnnounceAChat()
{
    delete chatCommand;
    chatCommand = new QProcess;
    chatCommand->setWorkingDirectory(QStringLiteral(KYT_SOURCE_DIR));
    chatCommand->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    chatCommand->start(QStringLiteral(KYT_SOURCE_DIR "/tools/dev-platform"), {QStringLiteral("chat")});
}

// A chat announced, taken by the program, ended by the agent and classified.
void TakeAChat(std::vector<Step> &vSteps)
{
    vSteps.push_back({"chat-offered", QuietFor(500, EveryRoomOffered), [] { Act(AnnounceAChat); }});
    vSteps.push_back({"chat-taken",
                      [] {
                          return chatCommand->state() == QProcess::NotRunning &&
                                 ChatPositionIn(CHAT_STATE_INCHAT) >= 0;
                      },
                      [] {
                          Act([] {
                              const int nPos = ChatPositionIn(CHAT_STATE_INCHAT);
                              QTest::mouseClick(ValidateChat->PositionView(nPos)->imgChatViewDialHangUp, Qt::LeftButton);
                          });
                      }});
    vSteps.push_back({"chat-wrap-up",
                      [] {
                          for (int n = 0; n < nChatRooms; ++n)
                              if (MyAppControl.MyChatInfo.MyChatControl[n].bInChatClassification)
                                  return true;
                          return false;
                      },
                      [] {
                          Act([] {
                              for (int n = 0; n < nChatRooms; ++n) {
                                  if (!MyAppControl.MyChatInfo.MyChatControl[n].bInChatClassification)
                                      continue;
                                  ChatPositionView *view = ValidateChat->PositionView(n);
                                  for (QComboBox *box : {view->cboChatViewClassClassificationValue,
                                                         view->cboChatViewClassSubClassificationValue}) {
                                      const QString sText = box == view->cboChatViewClassClassificationValue
                                                                ? QStringLiteral("Atendimento Chat")
                                                                : QStringLiteral("Resolvido no chat");
                                      const int nIndex = box->findText(sText);
                                      box->setCurrentIndex(nIndex);
                                      emit box->activated(nIndex);
                                  }
                                  QTest::mouseClick(view->cmdChatViewClassSave, Qt::LeftButton);
                              }
                          });
                      }});
}

std::vector<Step> ChatAgentDay()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay([] { quiet.restart(); }, [] {
        DriverTools::LogIn("frmLogin", "pnlLogin", QStringLiteral("conversa"), QStringLiteral("Agente1#2026"));
    });
    vSteps.push_back({"idle", QuietFor(3000), [] { Report("chat-agent-after-login"); }});
    for (int nChat = 0; nChat < nChats; ++nChat)
        TakeAChat(vSteps);
    vSteps.push_back({"chatted", QuietFor(1500, EveryRoomOffered), [] {
                          Report("after-ten-chats");
                          Say(QStringLiteral("DONE"));
                      }});
    return vSteps;
}

void StartMeasuring()
{
    if (!qEnvironmentVariableIsSet(sRunVariable))
        return;
    quiet.start();
    const bool bChats = qEnvironmentVariable(sRunVariable) == QLatin1String("chats");
    RunSteps(bChats ? ChatAgentDay() : AgentDay(), 50,
             [] { Say(QStringLiteral("STATE %1").arg(WorkingAgent::Tel().tSIPState)); });
}

// One run of the program, of the day given ("day" or "chats"); answers its
// figures by stage, empty when it did not reach the end.
QMap<QString, ProcessMemory> MeasureOneRun(const QString &sSelf, const QString &sDay)
{
    QTemporaryDir desktop;
    QTemporaryDir home;
    CopyProgramFolder(BuiltProgramFolder(), home.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(sRunVariable), sDay);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), desktop.path());
    environment.insert(QStringLiteral("KYTAGENT_HOME"), home.path());
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(sSelf, {});
    QMap<QString, ProcessMemory> figures;
    bool bDone = false;
    while (!bDone && run.waitForReadyRead(120000)) {
        while (run.canReadLine()) {
            const QString sLine = QString::fromUtf8(run.readLine()).trimmed();
            const QStringList vWords = sLine.split(u' ');
            if (vWords.value(0) == QLatin1String("FIGURE") && vWords.size() == 4) {
                figures.insert(vWords[3], {vWords[1].toLongLong(), vWords[2].toLongLong()});
                std::fprintf(stderr, "%s\n", qPrintable(sLine));
            }
            else if (sLine == QLatin1String("DONE"))
                bDone = true;
            else if (sLine.startsWith(QLatin1String("STUCK")) || sLine.startsWith(QLatin1String("BOX")) ||
                     sLine.startsWith(QLatin1String("STATE")))
                std::fprintf(stderr, "%s\n", qPrintable(sLine));
        }
    }
    // The program's own end of session: the agent's logout is recorded.
    run.terminate();
    if (!run.waitForFinished(30000))
        run.kill();
    return bDone ? figures : QMap<QString, ProcessMemory>{};
}

qint64 Median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartMeasuring)

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(sRunVariable))
        return DriverTools::RunProgram(argc, argv);
    QCoreApplication app(argc, argv);
    const int nRuns = std::max(1, argc > 1 ? QByteArray(argv[1]).toInt() : 3);
    std::vector<QMap<QString, ProcessMemory>> vRuns;
    for (int nRun = 0; nRun < nRuns; ++nRun) {
        QMap<QString, ProcessMemory> figures;
        for (const QString &sDay : {QStringLiteral("day"), QStringLiteral("chats")}) {
            const QMap<QString, ProcessMemory> dayFigures = MeasureOneRun(QCoreApplication::applicationFilePath(), sDay);
            if (dayFigures.isEmpty()) {
                std::fprintf(stderr, "run %d (%s) did not reach its end\n", nRun + 1, qPrintable(sDay));
                return 1;
            }
            figures.insert(dayFigures);
        }
        vRuns.push_back(figures);
    }
    const char *vStages[] = {"login-window", "after-login", "every-module-opened", "every-module-opened-20-more-times",
                             "after-ten-calls", "chat-agent-after-login", "after-ten-chats"};
    std::printf("memory, %s, median of %d runs:\n", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : "as set",
                nRuns);
    for (const char *sStage : vStages) {
        std::vector<qint64> vResident;
        std::vector<qint64> vHeap;
        for (const auto &figures : vRuns) {
            vResident.push_back(figures.value(QLatin1String(sStage)).nResidentKb);
            vHeap.push_back(figures.value(QLatin1String(sStage)).nHeapKb);
        }
        std::printf("  %-36s resident %6.1f MB, heap %6.1f MB\n", sStage, Median(vResident) / 1024.0,
                    Median(vHeap) / 1024.0);
    }
    std::vector<qint64> vGrowth;
    for (const auto &figures : vRuns)
        vGrowth.push_back(figures.value(QStringLiteral("every-module-opened-20-more-times")).nHeapKb -
                          figures.value(QStringLiteral("every-module-opened")).nHeapKb);
    std::printf("  heap growth over %d more rounds of opening every module: %+.1f MB\n", nRounds,
                Median(vGrowth) / 1024.0);
    return 0;
}
