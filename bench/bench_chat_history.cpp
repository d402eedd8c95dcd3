// The history page of a chat position built from 1,000 earlier chats, and
// the conversation of an earlier chat of 2,000 messages drawn, on an
// offscreen view of 1024 x 708: what each holds the user-interface thread,
// median and longest of the runs. The reads themselves run on threads of
// their own. Target: each under 100 ms.

#include "chat/view/pages/ChatConversationText.h"
#include "chat/view/pages/ChatHistoryPage.h"
#include "chat/view/tab/ChatPositionView.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QTextBrowser>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int nChats = 1000;
constexpr int nMessages = 2000;
// An odd number, so that the median is a run's real middle value: index 3 of the seven sorted
// times.
constexpr int nRuns = 7;

// Rows as the chat list holds them once read: 36 columns, newest first.
TGeneric360ViewHistoryServices Chats()
{
    // Builds the list in memory, so no database read enters the timing. The columns not set here
    // stay empty.
    TGeneric360ViewHistoryServices list;
    const QDateTime tLast(QDate(2026, 12, 14), QTime(18, 0));
    for (int n = 0; n < nChats; ++n) {
        QStringList v(36);
        // Each chat lies one hour before the one above it: row 0 is at 18:00 on 14 December, row
        // 19 at 23:00 on the 13th. The same moment fills both date columns, once for display and
        // once in sortable form.
        const QDateTime tWhen = tLast.addSecs(-3600LL * n);
        v[0] = QStringLiteral("%1").arg(880000 + n, 10, 10, QLatin1Char('0'));
        v[1] = tWhen.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        v[2] = tWhen.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        v[3] = QStringLiteral("5511900008801");
        v[4] = QStringLiteral("Helena Histórico");
        v[5] = QStringLiteral("helena@88.example");
        for (int k = 8; k < 28; ++k)
            v[k] = QStringLiteral("valor %1").arg(k);
        // One row in ten gets a long note, so the page has to lay out texts of unequal length.
        v[28] = n % 10 == 0 ? QStringLiteral("Cliente pediu retorno na semana que vem depois das dez horas da manhã.")
                            : QStringLiteral("Atendido.");
        v[29] = QStringLiteral("Agente Um");
        v[30] = QStringLiteral("Atendimento");
        v[31] = QStringLiteral("Resolvido");
        v[32] = v[33] = QStringLiteral(" - ");
        v[34] = QStringLiteral("101");
        v[35] = QStringLiteral("R");
        list.vServices.append(v);
    }
    list.nTotal = nChats;
    return list;
}

// Both figures are in whole milliseconds, so a run below 1 ms shows as 0.
struct TFigures {
    qint64 nMedian = 0;
    qint64 nLongest = 0;
};

// Runs the work nRuns times on the calling thread and keeps the median and the longest run. The
// first run is counted like the others, so any one-time set-up cost can show in the longest
// figure.
TFigures Time(const std::function<void()> &run)
{
    std::vector<qint64> vTimes;
    for (int nRun = 0; nRun < nRuns; ++nRun) {
        QElapsedTimer timer;
        timer.start();
        run();
        // Layout and painting that the work only posted to the event loop are carried out here,
        // inside the timed span; without this the figure would miss them.
        QCoreApplication::processEvents();
        vTimes.push_back(timer.elapsed());
    }
    std::sort(vTimes.begin(), vTimes.end());
    return {vTimes[vTimes.size() / 2], vTimes.back()};
}

} // namespace

int main(int argc, char **argv)
{
    // Has to precede the QApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget tab;
    tab.resize(1024, 708 - 90);
    // Declared after tab, so the view is destroyed before the widget it was given.
    ChatPositionView view(0, &tab, true, false, true);
    tab.show();
    view.show();
    ChatHistoryPage &page = *view.pnlChatViewInfoHistory;
    page.pnlChatViewInfoHistoryScroll->show();
    // An empty list for the two other history arguments, so that the chats are the only rows
    // handed over.
    const TGeneric360ViewHistoryServices none;
    const TGeneric360ViewHistoryServices chats = Chats();
    // Lives outside the timed lambda and is captured by reference, so each run starts with the
    // value the previous run left.
    int nTimelineSize = 0;
    const TFigures build = Time([&] {
        TValidate::CreateGeneric360ViewHistoryServices(M360VIEW_CHAT, false, none, chats, none, page.Controls(),
                                                       nTimelineSize);
    });

    QTextBrowser &box = *page.rtfChatViewInfoHistoryText;
    const TFigures draw = Time([&] {
        // Every run starts from an empty box; without this the seventh would end with 14,000
        // messages instead of 2,000. From the second run on, the time includes clearing the
        // previous run's text.
        box.clear();
        for (int n = 0; n < nMessages; ++n) {
            TChatDrawnMessage message;
            // The minutes wrap after 59, so message 61 is stamped 10:01:00 again; the stamps are
            // not in ascending order throughout.
            message.sDate = QStringLiteral("10:%1:00").arg(n % 60, 2, 10, QLatin1Char('0'));
            message.tChatType = n % 2 == 0 ? CHAT_TYPE_CUSTOMER : CHAT_TYPE_AGENT;
            message.sSenderLabel = n % 2 == 0 ? QStringLiteral("Cliente") : QStringLiteral("Agente");
            // Every seventh message carries a web address, 286 of the 2,000, so that the drawing
            // of links is part of the figure.
            message.sText = n % 7 == 0 ? QStringLiteral("veja https://example.com/pedido/%1 por favor").arg(n)
                                       : QStringLiteral("Mensagem número %1 da conversa anterior.").arg(n);
            AppendChatMessage(box, message);
        }
    });
    std::printf("history page from %d chats: median %lld ms, longest %lld ms (target < 100 ms)\n", nChats,
                static_cast<long long>(build.nMedian), static_cast<long long>(build.nLongest));
    std::printf("past conversation of %d messages: median %lld ms, longest %lld ms (target < 100 ms)\n", nMessages,
                static_cast<long long>(draw.nMedian), static_cast<long long>(draw.nLongest));
    // The target is only printed beside the figures; a slow run still exits with 0.
    return 0;
}
