// The 360 view on an offline message's customer-history page, built from
// 1,000 calls, 1,000 chats and 1,000 offline messages of the last 90 days, on
// an offscreen 1024 x 708 page: the step the refresh timer runs once the three
// reads are in (counters, 3,000 bars, three grids), timed on the
// user-interface thread, median and longest of the runs. The rows go through
// the reads' own row layouts. The reads themselves run on threads of their
// own. Target: the build under 100 ms.

#include "core/records/CustomerHistoryRecords.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/tab/OfflineMessageTab.h"
#include "telephony/customer/CustomerHistoryRead.h"
#include "telephony/customer/CustomerHistoryRows.h"
#include "ui/shell/reads/Customer360ViewHooks.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int nRowsEach = 1000;
constexpr int nRuns = 15;

// nRowsEach rows read in vColumns' order, newest first over 90 days, each
// passed through the read's own row layout.
TGeneric360ViewHistoryServices Rows(const QStringList &vColumns, const std::function<QStringList(const QStringList &)> &layout,
                                    const std::function<void(int, QStringList &)> &fill)
{
    TGeneric360ViewHistoryServices list;
    const QDateTime tNow = QDateTime::currentDateTime();
    const qsizetype nDate = vColumns.indexOf(QStringLiteral("Data"));
    const qsizetype nWhen = vColumns.indexOf(QStringLiteral("datahora"));
    for (int n = 0; n < nRowsEach; ++n) {
        QStringList vRead(vColumns.size());
        const QDateTime tWhen = tNow.addSecs(-static_cast<qint64>(n) * 90 * 24 * 3600 / nRowsEach);
        vRead[0] = QString::number(800000 + n);
        vRead[nDate] = tWhen.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        vRead[nWhen] = tWhen.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        fill(n, vRead);
        list.vServices.append(layout(vRead));
    }
    list.nTotal = nRowsEach;
    list.bReadyToRead = true;
    return list;
}

// Sets the column named sName of a row read in vColumns' order.
void Set(const QStringList &vColumns, QStringList &vRead, const char *sName, const QString &sValue)
{
    vRead[vColumns.indexOf(QLatin1String(sName))] = sValue;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetCustomer360ViewHooks({TValidate::CreateGeneric360ViewHistoryServices, TValidate::ClearGeneric360ViewHistoryServices,
                             TValidate::TimelineIndicatorClickFor360ViewHistoryServices});
    ValidateOfflineMessage = new TValidateOfflineMessage();
    QWidget page;
    page.resize(1024, 708);
    auto *tab = new OfflineMessageTab(page);
    SetCurrentOfflineMessageListView(tab);
    page.show();

    const QStringList vCall = CustomerHistoryRead::CallColumns();
    const QStringList vChat = CustomerHistoryRead::ChatColumns();
    const QStringList vOffline = CustomerHistoryRead::OfflineMessageColumns();
    TGenericCustomerHistory &history = MyAppControl.MyOfflineMessageInfo.MyGenericCustomerHistory;
    history.bSearchByContactID = true;
    history.MyCallCustomerHistory = Rows(vCall, CustomerHistoryRows::CallRow, [&](int n, QStringList &v) {
        Set(vCall, v, "Tipo", n % 3 == 0 ? QStringLiteral("Ativa") : QStringLiteral("Receptiva"));
        Set(vCall, v, "Telefone", QStringLiteral("11955501%1").arg(n % 100, 2, 10, QLatin1Char('0')));
        Set(vCall, v, "Nome", QStringLiteral("Cliente Exemplo"));
        Set(vCall, v, "Observacao", QStringLiteral("Retornar a ligação sobre o pedido %1").arg(n));
    });
    history.MyChatCustomerHistory = Rows(vChat, CustomerHistoryRows::ChatRow, [&](int n, QStringList &v) {
        Set(vChat, v, "Tipo", n % 2 == 0 ? QStringLiteral("1") : QStringLiteral("2"));
        Set(vChat, v, "Nome", QStringLiteral("Q2xpZW50ZSBFeGVtcGxv"));
        Set(vChat, v, "Canal", QStringLiteral("1"));
    });
    const QString sBody = QString::fromLatin1(
        QStringLiteral("Bom dia,\r\nsegue o pedido com os itens combinados e o prazo de entrega.\r\nAtenciosamente")
            .toUtf8()
            .toBase64());
    history.MyOfflineMessageCustomerHistory = Rows(vOffline, CustomerHistoryRows::OfflineMessageRow, [&](int n, QStringList &v) {
        Set(vOffline, v, "Tipo", n % 2 == 0 ? QStringLiteral("1") : QStringLiteral("2"));
        Set(vOffline, v, "Canal", QStringLiteral("1"));
        Set(vOffline, v, "Nome", QStringLiteral("Cliente Exemplo"));
        Set(vOffline, v, "EMail", QStringLiteral("cliente@cliente.example"));
        Set(vOffline, v, "Assunto", QStringLiteral("Pedido %1").arg(n));
        Set(vOffline, v, "Mensagem", sBody);
    });

    // The first build also pays what the running program has paid before (fonts, pictures).
    std::vector<qint64> vTimes;
    for (int nRun = 0; nRun <= nRuns; ++nRun) {
        ValidateOfflineMessage->ClearCustomerHistoryOfflineMessage();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        if (!ValidateOfflineMessage->CreateCustomerHistoryOfflineMessage()) {
            std::printf("build failed\n");
            return 1;
        }
        QCoreApplication::processEvents();
        if (nRun > 0)
            vTimes.push_back(timer.elapsed());
    }
    std::sort(vTimes.begin(), vTimes.end());
    const bool bMet = vTimes[vTimes.size() / 2] < 100;
    std::printf("360 view of %d calls, chats and offline messages each: build median %lld ms, longest %lld ms "
                "(target under 100 ms)\n",
                nRowsEach, static_cast<long long>(vTimes[vTimes.size() / 2]), static_cast<long long>(vTimes.back()));
    SetCurrentOfflineMessageListView(nullptr);
    delete std::exchange(ValidateOfflineMessage, nullptr);
    std::printf("target %s\n", bMet ? "met" : "NOT met");
    return bMet ? 0 : 2;
}
