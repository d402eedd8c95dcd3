// The browser page of a position, as the integrations point it.
#include "chat/positions/ValidateChat.h"

#include "chat/positions/ValidateChatGuard.h"
#include "chat/view/tab/ChatPositionView.h"
#include "platform/ui/browser/EmbeddedBrowser.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/BrowserDetach.h"

#include <QLineEdit>

namespace {

const QString sBlank = QStringLiteral("about:blank");

} // namespace

// A browser is detached only with a page in it, so a blank address bar says neither.
bool TValidateChat::BrowserShowsPage(const ChatPositionView &view) const
{
    const QString sShown = view.txtChatViewBrowser->text().trimmed();
    return !sShown.isEmpty() && sShown != sBlank;
}

bool TValidateChat::BrowserNavigate(int nChatPos, const QString &sURL)
{
    return ValidateChatGuard("BrowserNavigate", false, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        if (!view)
            return false;
        TfrmExtendedBrowser &detached = frmExtendedBrowser();
        EmbeddedBrowser *browser = detached.HeldBrowserOf(view->pnlChatViewMainBrowser);
        if (sURL == sBlank) {
            if (browser)
                detached.imgBrowserRestoreClick();
            if (view->webChatViewBrowser)
                view->webChatViewBrowser->Navigate(sBlank);
            view->txtChatViewBrowser->setText(sBlank);
            return true;
        }
        if (!browser)
            browser = view->webChatViewBrowser;
        // An address the browser refuses is not shown as the page's.
        if (!browser || !browser->Navigate(sURL))
            return false;
        view->txtChatViewBrowser->setText(sURL);
        if (view->pgcChatViewInfo->currentIndex() != ChatPositionView::nBrowserPage)
            imgChatViewBrowserClick(nChatPos);
        return true;
    });
}
