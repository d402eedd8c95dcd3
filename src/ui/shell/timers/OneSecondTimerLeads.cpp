// The lead countdowns of the one-second timer: the automatic opening of the
// next lead of the list and the automatic dial of the open lead.

#include "ui/shell/timers/OneSecondTimer.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "platform/os/DoorTimer.h"
#include "platform/os/NestedLoop.h"
#include "ui/shell/timers/TimerOperations.h"
#include "ui/shell/timers/TimerTexts.h"

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

namespace {

constexpr int nTitleLeft = 17;

bool LeadMayDial()
{
    const TPauseControl &pause = MyAppControl.MyPauseControl;
    return pause.tState == PAUSE_UNPAUSED || pause.bPauseCanDial;
}

bool LineFree()
{
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    return tel.tSIPState == STATE_ONLINE && tel.MyTransferCallInfo.tTransferState == TRANSFER_NONE &&
           !tel.bInCallClassification && !tel.bInCallAutoClassification && LeadMayDial();
}

bool MayOpenNextLead()
{
    const TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
    const auto &shown = CurrentTimerOperations().LeadViewShown;
    return !(shown && shown()) && leads.MyLeadsListDynamic.nTotalListNotContacted > 0 && LineFree() &&
           !leads.bUpdatingList && !leads.bBlockingList && leads.tGettingMoreStep == CRM_LEAD_GETTINGMORE_NONE;
}

struct Countdown {
    QProgressBar *progress;
    QLabel *title;
};

Countdown Controls(QWidget *window, const char *sProgress, const char *sTitle)
{
    if (!window)
        return {nullptr, nullptr};
    return {window->findChild<QProgressBar *>(QLatin1StringView(sProgress)),
            window->findChild<QLabel *>(QLatin1StringView(sTitle))};
}

void StopAutoOpen(const Countdown &controls)
{
    if (controls.progress) {
        controls.progress->setValue(0);
        controls.progress->hide();
    }
    if (controls.title)
        controls.title->move(nTitleLeft, controls.title->y());
    MyAppControl.MyCRMInfo.MyLeads.MyLeadsListDynamic.bAutoOpenTimer = false;
}

} // namespace

void OneSecondTimer::LeadAutoOpen()
{
    const QString sTag = QStringLiteral("MyAppControl.MyCRMInfo.MyLeads.MyLeadsListDynamic.bAutoOpenTimer");
    const Countdown controls = Controls(window, "prbLeadsLeadsListMainAutoOpen", "lblLeadsLeadsListTitle");
    TCRMLeadsListDynamic &list = MyAppControl.MyCRMInfo.MyLeads.MyLeadsListDynamic;
    Step(sTag, [&] {
        if (!MyLoginConf.bLeadsAct || !MyLoginConf.bAgendaLeadAutoOpenAct)
            return;
        const bool bMayOpen = MayOpenNextLead();
        if (list.bAutoOpenTimer && !bMayOpen) {
            StopAutoOpen(controls);
        } else if (!list.bAutoOpenTimer && bMayOpen) {
            list.nAutoOpenProgressPos = 0;
            if (controls.progress) {
                controls.progress->setMaximum(MyLoginConf.nAgendaLeadAutoOpenTmp);
                controls.progress->setValue(0);
                controls.progress->move(nTitleLeft, controls.title ? controls.title->y() - 10 : 0);
                controls.progress->show();
                controls.progress->raise();
                if (controls.title)
                    controls.title->move(controls.progress->width() + 34, controls.title->y());
            }
            list.bAutoOpenTimer = true;
        }
    });
    Step(sTag, [&] {
        if (!MyLoginConf.bLeadsAct)
            return;
        const int nMaximum = controls.progress ? controls.progress->maximum() : MyLoginConf.nAgendaLeadAutoOpenTmp;
        if (!list.bAutoOpenTimer) {
            list.nAutoOpenProgressPos = 0;
        } else if (list.nAutoOpenProgressPos < nMaximum) {
            ++list.nAutoOpenProgressPos;
        } else if (!CallTimerOperation(CurrentTimerOperations().LeadEditAtLeadsAutoOpen,
                                       "TValidateCRM.LeadEditAtLeadsAutoOpen")) {
            StopAutoOpen(controls);
            WriteLog(QStringLiteral("TfrmPrincipal.tmrOneSecTimer"), LOG_TYPE_APP, LOG_LEVEL_INTENSIVE,
                     Tr(untTranslateTimers::MSG_0044));
        }
        if (controls.progress)
            controls.progress->setValue(list.nAutoOpenProgressPos);
    });
}

void OneSecondTimer::LeadAutoDialCountdown()
{
    Step(QStringLiteral("MyAppControl.MyCRMInfo.MyLeads.MyLeadsViewDynamic.bAutoDialTimer"), [this] {
        if (!MyLoginConf.bLeadsAct)
            return;
        // A question open over the lead (its save's, its delete's) holds the
        // countdown where it stands until the agent has answered: the ticks
        // that came meanwhile and step after it do not count either.
        if (NestedLoop::Holding() || DoorTimer::CatchingUp())
            return;
        TLeadsViewDynamicState &view = MyAppControl.MyCRMInfo.MyLeadsViewDynamic;
        const Countdown controls = Controls(window, "prbLeadsLeadsViewMainAutoDial", "lblLeadsLeadsViewMainInfoTitle");
        if (view.bAutoDialTimer && LineFree()) {
            const int nMaximum = controls.progress ? controls.progress->maximum() : view.nAutoDialTimeout;
            view.nAutoDialProgressPos = view.nAutoDialProgressPos >= nMaximum ? 0 : view.nAutoDialProgressPos + 1;
            if (controls.progress)
                controls.progress->show();
            if (controls.title && controls.progress)
                controls.title->move(controls.progress->width() + 34, controls.title->y());
        } else {
            if (controls.progress)
                controls.progress->hide();
            if (controls.title)
                controls.title->move(nTitleLeft, controls.title->y());
            view.nAutoDialProgressPos = 0;
        }
        if (controls.progress)
            controls.progress->setValue(view.nAutoDialProgressPos);
    });
}
