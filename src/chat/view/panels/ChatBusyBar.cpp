/*
 * Builds the track and its inner bar on the first call and finds the track by its object name on
 * later ones, so a repeated call makes no second pair. The geometry is set on each call, which
 * lets a call after a resize fit the track to the tab again.
 */
#include "chat/view/panels/ChatBusyBar.h"

#include "core/util/ThemeColours.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/window/frmPrincipal.h"

namespace {

constexpr int nTop = 44;
constexpr int nHeight = 3;

} // namespace

void PlaceChatBusyBar(TfrmPrincipal &window)
{
    if (!window.pgcMain)
        return;
    auto *tab = window.pgcMain->findChild<QWidget *>(QStringLiteral("tabChat"));
    if (!tab)
        return;
    auto *track = tab->findChild<QWidget *>(QStringLiteral("pnlChatHistoryConversationProgressBack"));
    if (!track) {
        track = new QWidget(tab);
        track->setObjectName(QStringLiteral("pnlChatHistoryConversationProgressBack"));
        track->setStyleSheet(
            QStringLiteral("background: %1;").arg(ThemeColour(MyThemeColors.nProgressBarBackground).name()));
        auto *bar = new QWidget(track);
        bar->setObjectName(QStringLiteral("pnlChatHistoryConversationProgressBar"));
        bar->setStyleSheet(QStringLiteral("background: %1;").arg(ThemeColour(MyThemeColors.nProgressBarBar).name()));
        // With width 0 the bar stays unseen until it is widened, even when the track is shown.
        bar->setGeometry(0, 0, 0, nHeight);
        track->hide();
    }
    track->setGeometry(0, nTop, tab->width(), nHeight);
}
