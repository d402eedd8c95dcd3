#pragma once

#include "AgentDayFixture.h"

#include "login/lock/LockWindows.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QWidget>

#include <functional>
#include <memory>

class IndexedImage;

// One pause row of the agent's lists, as the login derives them.
struct PauseRow {
    QString sCod = {};
    QString sDesc = {};
    QString sTipo = QStringLiteral("M");
    QString sChamadaAtiva = QStringLiteral("N");
    QString sBloquear = QStringLiteral("N");
    QString sMinAct = QStringLiteral("N");
    QString sMinTmp = {};
    QString sMaxAct = QStringLiteral("N");
    QString sMaxTmp = {};
    QString sQdeAct = QStringLiteral("N");
    QString sQdeVal = QStringLiteral("0");
    QString sXfer = QStringLiteral("N");
    QString sTotalMax = QStringLiteral("0");
    QString sDuracao = QStringLiteral("0");
};

// The agent-day fixture with the pause controls of a main window made of
// plain widgets, a clock the test moves, scripted lock windows and the pause
// control initialised (unpaused) with the pauses "Almoço" (101), "Banheiro"
// (102) and "Treino" (103, not chosen by hand).
class PauseFixture : public AgentDayFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    static void SetPauses(const QList<PauseRow> &rows);
    // Selects the item (added when missing) and asks for the action as the images do.
    bool Ask(const QString &sPause, TPauseActions_OPT tAction);
    // The image's click: the selector's current item.
    bool Click(TPauseActions_OPT tAction, bool bScheduledPause = false);
    void Advance(qint64 nMSecs);
    // What spAgentStateMachine recorded since the test began, as "action:id1:id2:param3".
    QStringList Recorded() const;
    QString Caption() const;
    int PauseImage() const;

    QDateTime now;
    std::unique_ptr<QWidget> window;
    QComboBox *cboPause = nullptr;
    IndexedImage *imgPauseControl = nullptr;
    IndexedImage *imgPauseRefreshControl = nullptr;
    QLabel *lblPauseDuration = nullptr;
    QLabel *lblPauseMaxDuration = nullptr;
    QWidget *pnlPauseInfo = nullptr;
    // What the scripted lock windows do and answer.
    std::function<LockWindowResult()> unlockWindow;
    std::function<LockWindowResult(TLockApp_OPT)> expiredWindow;
    QStringList lockWindowsShown;
    // What the unlock window's duration label was given.
    QStringList unlockDurations;
};
