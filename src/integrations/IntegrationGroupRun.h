#pragma once

#include "core/records/ConfigListsIntegrations.h"
#include "core/records/Enumerations.h"
#include "integrations/IntegrationVariables.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class HttpExchange;
struct HttpResponse;

// One run of a moment's group: its integrations one after another, each
// started when the one before has ended, all on the user-interface thread.
// The values are taken when the run is made, at the moment itself; only the
// web requests wait in the background. Its start and each step after a web
// answer come through the owned delivery, at the event door: after the
// handler or box running then, once, in order, and only in its own login.
class IntegrationGroupRun : public QObject
{
public:
    IntegrationGroupRun(TIntegrator_OPT tChannel, TIntegratorWhen_OPT tWhen, int nPos01, int nPos02,
                        QObject *parent);
    ~IntegrationGroupRun() override;

    // Called once the last integration has ended or the run was aborted.
    std::function<void()> OnFinished;

    // Begins once the handler running now, and any box it opens, has returned.
    void Start();
    // Ends a running request now; the integrations not yet started are dropped.
    void Abort();
    bool IsRunning() const { return static_cast<bool>(OnFinished); }

private:
    void AtDoor(std::function<void()> step);
    void RunNext();
    void TakeAnswer(const TIntegrationCall &call, const QUrl &url, const HttpResponse &response);
    void Ended();
    bool MomentSwitchOn() const;
    std::optional<TVariableValues> Values() const;
    QString RecordNow() const;
    void Execute(const TIntegrationCall &call);
    void Request(const TIntegrationCall &call, const QUrl &url);
    void ShowInBrowser(const TIntegrationCall &call, const QString &sURL);

    TIntegrator_OPT tChannel;
    TIntegratorWhen_OPT tWhen;
    int nPos01;
    int nPos02;
    const quint64 nLogin;
    TIntegradorConf group;
    int nCount = 0;
    int nInd = 0;
    bool bAborted = false;
    // Empty when the offline message's fields could not be read.
    std::optional<TVariableValues> values;
    // The call or chat the run was made for; its answers are kept only while it lasts.
    QString sRecord;
    QPointer<HttpExchange> exchange;
};
