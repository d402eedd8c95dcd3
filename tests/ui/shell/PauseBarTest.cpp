#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/pause/PauseEntry.h"
#include "login/pause/PausePanel.h"
#include "platform/ui/look/IndexedImage.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"
#include "support/WindowClicks.h"
#include "ui/shell/pause/PauseBar.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PauseBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MyAppControl = TAppControl{};
        MyPausas = {};
        nLanguage = LANGUAGE_BR;
        window = std::make_unique<TfrmPrincipal>();
        bar = window->pnlPauseInfo;
        selector = bar->findChild<QComboBox *>(QStringLiteral("cboPause"));
        image = bar->findChild<IndexedImage *>(QStringLiteral("imgPauseControl"));
        change = bar->findChild<IndexedImage *>(QStringLiteral("imgPauseRefreshControl"));
    }

    ScratchProgramFolder program;
    RecordingNotifier notifier;
    std::unique_ptr<TfrmPrincipal> window;
    PauseBar *bar = nullptr;
    QComboBox *selector = nullptr;
    IndexedImage *image = nullptr;
    IndexedImage *change = nullptr;
};

TEST_F(PauseBarTest, CloseUpSelectsThePlaceholderOnceAndAClickOnItAsksForAPause)
{
    selector->addItem(QStringLiteral("Almoço"));
    selector->setCurrentIndex(-1);
    bar->cboPauseCloseUp();
    bar->cboPauseCloseUp();
    EXPECT_EQ(selector->count(), 2);
    EXPECT_EQ(selector->currentText(), QStringLiteral("-- Selecione --"));

    window->show();
    // As the start of the working day does: the controls initialised, the placeholder selected.
    ASSERT_TRUE(TValidate::PauseControl(QString(), -1, PAUSE_ACTION_PAUSEUNPAUSE, false, false, false));
    EXPECT_EQ(image->ImageIndex(), 6);
    EXPECT_EQ(image->toolTip(), QStringLiteral("Entrar em Pausa"));
    QTest::mouseClick(image, Qt::LeftButton);
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_EQ(notifier.messages[0].sText, QStringLiteral("1001 - Favor selecionar o tipo de pausa."));
}

// The agent opens the list with a click: it drops below the selector with
// every pause on a whole row, though nothing is chosen while it is open.
TEST_F(PauseBarTest, TheOpenListShowsEveryPauseOnAWholeRow)
{
    const QStringList vPauses{QStringLiteral("Café"),  QStringLiteral("Banheiro"),    QStringLiteral("Discagem"),
                              QStringLiteral("Almoço"), QStringLiteral("Treinamento"), QStringLiteral("Feedback")};
    selector->addItems(vPauses);
    window->show();
    ASSERT_TRUE(TValidate::PauseControl(QString(), -1, PAUSE_ACTION_PAUSEUNPAUSE, false, false, false));
    ASSERT_EQ(selector->currentText(), QStringLiteral("-- Selecione --"));

    QTest::mouseClick(selector, Qt::LeftButton);
    QAbstractItemView *list = selector->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    ASSERT_EQ(selector->count(), vPauses.size());
    for (int nRow = 0; nRow < selector->count(); ++nRow) {
        const QRect row = list->visualRect(list->model()->index(nRow, 0));
        EXPECT_GE(row.top(), 0) << selector->itemText(nRow).toStdString();
        EXPECT_LE(row.bottom(), list->viewport()->rect().bottom()) << selector->itemText(nRow).toStdString();
    }
    EXPECT_GE(list->window()->y(), selector->mapToGlobal(QPoint(0, selector->height())).y() - 1)
        << "the list opens below the selector";
    selector->hidePopup();
}

// The end of the login pause leaves the focus on the selector. The list
// taking the focus as it opens is no leaving of the selector: its first
// opening shows pauses only, with nothing chosen, like every later one.
TEST_F(PauseBarTest, TheListOpenedFromTheFocusedSelectorShowsPausesOnly)
{
    const QStringList vPauses{QStringLiteral("Café"), QStringLiteral("Banheiro"), QStringLiteral("Discagem")};
    selector->addItems(vPauses);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(TValidate::PauseControl(QString(), -1, PAUSE_ACTION_PAUSEUNPAUSE, false, false, false));
    for (int nOpening = 1; nOpening <= 2; ++nOpening) {
        SCOPED_TRACE(nOpening);
        selector->setFocus();
        WindowClicks::Click(selector);
        ASSERT_TRUE(selector->view()->isVisible());
        EXPECT_EQ(selector->count(), vPauses.size()) << "the placeholder came back into the open list";
        EXPECT_EQ(selector->currentIndex(), -1);
        QTest::keyClick(selector->view(), Qt::Key_Escape);
        EXPECT_EQ(selector->currentText(), QStringLiteral("-- Selecione --"));
    }
}

// The selector is no tab stop: the Tab key walks past it, a click still opens it.
TEST_F(PauseBarTest, TheTabKeyWalksPastTheSelector)
{
    selector->addItem(QStringLiteral("Almoço"));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto *before = new QLineEdit(window->centralWidget());
    auto *after = new QLineEdit(window->centralWidget());
    QWidget::setTabOrder(before, selector);
    QWidget::setTabOrder(selector, after);
    before->show();
    after->show();
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_FALSE(selector->hasFocus());
    EXPECT_TRUE(after->hasFocus());

    QTest::mouseClick(selector, Qt::LeftButton);
    EXPECT_TRUE(selector->view()->isVisible());
    selector->hidePopup();
}

// The change image, clicked with the mouse, opens a change of the running
// pause and, clicked again, cancels it; the login pause leaves the selector
// and comes back as its last item.
TEST_F(PauseBarTest, ChangeImageClickedOpensAndCancelsAChange)
{
    selector->addItem(QStringLiteral("Almoço"));
    window->show();
    ASSERT_TRUE(TValidate::PauseControl(QString(), -1, PAUSE_ACTION_PAUSEUNPAUSE, false, false, false));
    // The agent is in the login pause, as the start of the working day leaves it.
    PausePanel::AddAndSelectItem(QStringLiteral("Login"));
    TPauseControl &pause = MyAppControl.MyPauseControl;
    pause.tState = PAUSE_PAUSED;
    pause.sPauseName = QStringLiteral("Login");
    pause.sPauseID = QStringLiteral("10001");
    pause.nPauseIndex = selector->currentIndex();
    PausePanel::ShowPaused(pause.sPauseName, 0, false);
    ASSERT_TRUE(change->isVisible());

    QTest::mouseClick(change, Qt::LeftButton);
    EXPECT_EQ(pause.tState, PAUSE_CHANGING_PAUSE);
    EXPECT_EQ(selector->findText(QStringLiteral("Login")), -1);
    EXPECT_EQ(change->toolTip(), QStringLiteral("Cancelar Troca de Pausa"));
    selector->hidePopup();

    QTest::mouseClick(change, Qt::LeftButton);
    EXPECT_EQ(pause.tState, PAUSE_PAUSED);
    EXPECT_EQ(selector->currentText(), QStringLiteral("Login"));
    EXPECT_EQ(change->toolTip(), QStringLiteral("Trocar de Pausa"));
}

// A pause asked from outside the selector (a server command) that could not
// start leaves the selector on the placeholder, never blank.
TEST_F(PauseBarTest, APauseThatDidNotStartLeavesThePlaceholder)
{
    window->show();
    const struct {
        int nLanguage;
        const char *sPlaceholder;
    } vCases[] = {{LANGUAGE_BR, "-- Selecione --"}, {LANGUAGE_US, "-- Select --"}, {LANGUAGE_ES, "-- Seleccione --"}};
    for (const auto &c : vCases) {
        nLanguage = c.nLanguage;
        selector->clear();
        selector->addItem(QStringLiteral("Almoço"));
        ASSERT_TRUE(TValidate::PauseControl(QString(), -1, PAUSE_ACTION_PAUSEUNPAUSE, false, false, false));
        // "Almoço" is not among the pauses the login read, so it cannot start.
        EXPECT_FALSE(EnterPauseFromUnpaused(QStringLiteral("Almoço"), 0));
        EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_UNPAUSED);
        EXPECT_EQ(selector->currentText(), QString::fromUtf8(c.sPlaceholder)) << c.nLanguage;
        EXPECT_TRUE(bar->isEnabled());
    }
    nLanguage = LANGUAGE_BR;
}

// Each look of the pause panel in each language; with KYT_SCREENSHOT_DIR set,
// the toolbar is saved there as a picture for a person to look at.
TEST_F(PauseBarTest, PanelShowsEachPauseStateInEachLanguage)
{
    struct Look {
        const char *name;
        std::function<void()> show;
        int nImage;
        int nChangeImage;
        bool bSelectorEditable;
    };
    const QList<Look> looks{
        {"unpaused", [] { PausePanel::ShowUnpaused(); }, 6, -1, true},
        {"paused", [] { PausePanel::ShowPaused(QStringLiteral("Almoço"), 600, false); }, 7, 8, false},
        {"scheduled", [] { PausePanel::ShowPaused(QStringLiteral("Almoço"), 0, true); }, 7, -1, false},
        {"changing", [] { PausePanel::ShowChanging(); }, 10, 9, true},
    };
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    window->resize(1024, 708);
    window->show();
    for (int nLang : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        nLanguage = nLang;
        selector->clear();
        selector->addItem(QStringLiteral("Almoço"));
        for (const Look &look : looks) {
            SCOPED_TRACE(std::string(look.name) + " " + std::to_string(nLang));
            if (std::string_view(look.name) == "paused")
                selector->setCurrentIndex(0);
            look.show();
            EXPECT_EQ(image->ImageIndex(), look.nImage);
            EXPECT_FALSE(image->pixmap().isNull());
            EXPECT_EQ(change->ImageIndex(), look.nChangeImage);
            EXPECT_EQ(selector->isEnabled(), look.bSelectorEditable);
            if (!sFolder.isEmpty())
                window->tbrMain->grab().save(QDir(sFolder).filePath(
                    QStringLiteral("pausebar-%1-%2.png").arg(QString::fromLatin1(look.name)).arg(nLang)));
        }
    }
}

} // namespace
