#pragma once

#include "core/records/ConfigListsIntegrations.h"
#include "core/records/Enumerations.h"
#include "integrations/IntegrationVariables.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class HttpExchange;

// One run of a moment's group: its integrations one after another, each
// started when the one before has ended, all on the user-interface thread.
// The values are taken when the run is made, at the moment itself; only the
// web requests wait in the background.
class IntegrationGroupRun : public QObject
{
public:
    IntegrationGroupRun(TIntegrator_OPT tChannel, TIntegratorWhen_OPT tWhen, int nPos01, int nPos02,
                        QObject *parent);
    ~IntegrationGroupRun() override;

    // Called once the last integration has ended or the run was aborted.
    std::function<void()> OnFinished;

    // Begins on the next turn of the event loop.
    void Start();
    // Ends a running request now; the integrations not yet started are dropped.
    void Abort();
    bool IsRunning() const { return static_cast<bool>(OnFinished); }

private:
    void RunNext();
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
