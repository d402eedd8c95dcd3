/*
 * Sets up the pause control on plain widgets and lets a test drive it without waiting or real lock
 * windows. The program reads the time through a clock bound to the member now, which Advance
 * moves. Ask and Click send requests to TValidate::PauseControl, and Recorded reads back what
 * reached the state machine. Widgets, lock windows and clock are global registrations that point
 * into the fixture, so TearDown removes them before the window goes.
 */
#include "PauseFixture.h"

#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/agentday/ModuleHooks.h"
#include "login/pause/PauseWidgets.h"
#include "platform/os/Clock.h"
#include "platform/ui/look/IndexedImage.h"

#include <QHBoxLayout>

void PauseFixture::SetUp()
{
    AgentDayFixture::SetUp();
    nLanguage = LANGUAGE_BR;
    MyAppInfo.bIsRunning = true;
    MyAppInfo.bForceAppTerminate = false;
    MyOneSecTimer = {};
    MyMainTimer = {};
    now = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    // The clock reads the member at each call, so changing now is enough to move the program's
    // time.
    Clock::SetForTests([this] { return now; });

    window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("frmPrincipal"));
    window->setWindowTitle(QStringLiteral("Kyt Agent"));
    // The window owns this panel and the panel owns the controls, so window.reset() deletes them
    // together; the fixture's raw pointers own nothing.
    pnlPauseInfo = new QWidget(window.get());
    auto *layout = new QHBoxLayout(pnlPauseInfo);
    imgPauseControl = new IndexedImage(pnlPauseInfo);
    cboPause = new QComboBox(pnlPauseInfo);
    imgPauseRefreshControl = new IndexedImage(pnlPauseInfo);
    lblPauseDuration = new QLabel(pnlPauseInfo);
    lblPauseMaxDuration = new QLabel(pnlPauseInfo);
    for (QWidget *widget : std::initializer_list<QWidget *>{imgPauseControl, cboPause, imgPauseRefreshControl,
                                                            lblPauseDuration, lblPauseMaxDuration})
        layout->addWidget(widget);
    // The last entry puts the placeholder in the selector when nothing is selected. It is added
    // once and found again later, so repeated calls do not pile up items.
    SetPauseWidgets({window.get(), cboPause, imgPauseControl, imgPauseRefreshControl, lblPauseDuration,
                     lblPauseMaxDuration, pnlPauseInfo, [this] {
                         if (cboPause->currentIndex() != -1)
                             return;
                         const QString sPlaceholder = QStringLiteral("-- Selecione --");
                         if (cboPause->findText(sPlaceholder) < 0)
                             cboPause->addItem(sPlaceholder);
                         cboPause->setCurrentIndex(cboPause->findText(sPlaceholder));
                     }});
    // Each scripted window notes its call first, then runs the test's function or, when none is
    // set, answers Released. An expired pause is noted with its reason, as "expired:" and the
    // number.
    SetLockWindows({[this] {
                        lockWindowsShown.append(QStringLiteral("unlock"));
                        return unlockWindow ? unlockWindow() : LockWindowResult::Released;
                    },
                    [this](TLockApp_OPT tReason) {
                        lockWindowsShown.append(QStringLiteral("expired:") + QString::number(tReason));
                        return expiredWindow ? expiredWindow(tReason) : LockWindowResult::Released;
                    },
                    [this](const QString &sDuration) { unlockDurations.append(sDuration); }});
    SetModuleHooks({});

    // The list must be filled before the selector and the pause control are initialised. A failing
    // ASSERT in SetUp keeps the test body from running on a half-built state.
    SetPauses({{QStringLiteral("101"), QStringLiteral("Almoço")},
               {QStringLiteral("102"), QStringLiteral("Banheiro")},
               {QStringLiteral("103"), QStringLiteral("Treino"), QStringLiteral("A")}});
    MyPausasAgendadas = {};
    ASSERT_TRUE(TValidate::SetWindowPause());
    ASSERT_TRUE(TValidate::PauseControl(QString(), -1, PAUSE_ACTION_PAUSEUNPAUSE, false, false, false));
}

void PauseFixture::TearDown()
{
    // The registered functions capture this and the widgets, so they are withdrawn while both
    // still exist.
    SetLockWindows({});
    SetPauseWidgets({});
    Clock::SetForTests({});
    window.reset();
    AgentDayFixture::TearDown();
}

// Replaces the list by columns, not rows: vPausa[column][row]. The order of vCells is therefore
// the column order the program reads; sDuracao, the seconds already used, is column 14. The
// selector is not refilled, so a new pause is absent there until Ask adds it.
void PauseFixture::SetPauses(const QList<PauseRow> &rows)
{
    MyPausas = {};
    MyPausas.vPausa = TBidimensionalStringArray(16);
    for (const PauseRow &row : rows) {
        const QStringList vCells{row.sCod,    row.sDesc,   row.sTipo,   QStringLiteral("1"), row.sChamadaAtiva,
                                 row.sBloquear, row.sMinAct, row.sMinTmp, row.sMaxAct,       row.sMaxTmp,
                                 row.sQdeAct,  row.sQdeVal, row.sXfer,   row.sTotalMax,      row.sDuracao,
                                 QStringLiteral("12")};
        // Each row adds one cell to each of the 16 columns, which keeps them the same length, and
        // nTotalPausa keeps step with it.
        for (int nColumn = 0; nColumn < vCells.size(); ++nColumn)
            MyPausas.vPausa[nColumn].append(vCells[nColumn]);
        ++MyPausas.nTotalPausa;
    }
}

// True means that the request went through, not that a pause began: one refused by a limit also
// returns true. Check tState for the outcome.
bool PauseFixture::Ask(const QString &sPause, TPauseActions_OPT tAction)
{
    int nIndex = cboPause->findText(sPause);
    if (nIndex < 0) {
        cboPause->addItem(sPause);
        nIndex = cboPause->count() - 1;
    }
    cboPause->setCurrentIndex(nIndex);
    return Click(tAction);
}

bool PauseFixture::Click(TPauseActions_OPT tAction, bool bScheduledPause)
{
    return TValidate::PauseControl(cboPause->currentText(), cboPause->currentIndex(), tAction, bScheduledPause, false,
                                   false);
}

// Moves the time alone. No timer duty runs by itself, so a test that expects one calls
// RunPauseTimerDuties.
void PauseFixture::Advance(qint64 nMSecs)
{
    now = now.addMSecs(nMSecs);
}

QStringList PauseFixture::Recorded() const
{
    QStringList vRecorded;
    // value() gives an empty string for a parameter that is absent, so the colons stay in place: a
    // change from pause 1 to 2 reads "10:1:2:".
    for (const QStringList &call : CallsOf(QStringLiteral("spAgentStateMachine")))
        vRecorded.append(QStringList{call.value(1), call.value(7), call.value(8), call.value(9)}.join(':'));
    return vRecorded;
}

QString PauseFixture::Caption() const
{
    return window->windowTitle();
}

int PauseFixture::PauseImage() const
{
    return imgPauseControl->ImageIndex();
}
