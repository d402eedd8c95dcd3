/*
 * Runs a list of steps from a repeating timer on the application's event loop, so RunSteps returns
 * at once and needs the application object to exist already. Each tick answers open message boxes,
 * then tests only the current step.
 */
#include "DriverScript.h"

#include "DriverTools.h"
#include "SlowRunFactor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>

void RunSteps(std::vector<Step> vSteps, int nPollMs, std::function<void()> sayWhyStuck)
{
    auto *timer = new QTimer(qApp);
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    auto steps = std::make_shared<std::vector<Step>>(std::move(vSteps));
    // Shared pointers keep the position and the clock alive after RunSteps returns, and let the
    // const lambda change them.
    auto next = std::make_shared<std::size_t>(0);
    QObject::connect(timer, &QTimer::timeout, [=] {
        DriverTools::AnswerBoxes();
        if (*next >= steps->size())
            return;
        const Step &step = (*steps)[*next];
        if (step.ready()) {
            DriverTools::Say(QStringLiteral("STEP ") + QString::fromLatin1(step.sName));
            // Advanced before the action runs, so ticks inside a modal loop it opens already wait
            // for the next step.
            ++*next;
            elapsed->restart();
            QMetaObject::invokeMethod(qApp, step.act, Qt::QueuedConnection);
        } else if (elapsed->elapsed() > SlowRunScaled(step.nLimitMs)) {
            DriverTools::Say(QStringLiteral("STUCK ") + QString::fromLatin1(step.sName));
            if (sayWhyStuck)
                sayWhyStuck();
            *next = steps->size();
        }
    });
    timer->start(nPollMs);
}
