// The browser page of a position's view: the address strip with its detach
// image and the browser, which the detached-browser window can borrow.
#include "chat/view/tab/ChatPositionView.h"

#include "chat/view/pages/ChatViewControls.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "platform/ui/browser/EmbeddedBrowser.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/navigation/BrowserDetach.h"
#include "ui/texts/LayoutRules.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace ChatViewControls;

namespace {

// Used for the strip's left and right margins and for the gap between the address and the image.
constexpr int nAddressEdge = 7;
constexpr int nAddressTop = 14;

} // namespace

// Stacks the address strip over the browser area, which has the stretch and so takes all the
// height the strip leaves. tabChatViewBrowser must exist before the call, because the layout and
// both panels are parented to it.
void ChatPositionView::BuildBrowserPage()
{
    auto *column = new QVBoxLayout(tabChatViewBrowser);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QFrame *strip = Named(ColourPanel(tabChatViewBrowser, Qt::white), "pnlChatViewBrowser");
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(nAddressEdge, nAddressTop, nAddressEdge, nAddressTop);
    row->setSpacing(nAddressEdge);
    txtChatViewBrowser = Named(new QLineEdit(QStringLiteral("about:blank"), strip), "txtChatViewBrowser");
    txtChatViewBrowser->setReadOnly(true);
    row->addWidget(txtChatViewBrowser, 1);
    imgChatViewBrowserExtended = Named(new IndexedImage(strip), "imgChatViewBrowserExtended");
    // The list holds one picture, under key 0, so 0 is the only index that names a picture. The
    // size is taken after that.
    imgChatViewBrowserExtended->SetImages({{0, DetachPicture()}});
    imgChatViewBrowserExtended->SetImageIndex(0);
    imgChatViewBrowserExtended->adjustSize();
    imgChatViewBrowserExtended->setCursor(Qt::PointingHandCursor);
    row->addWidget(imgChatViewBrowserExtended);
    column->addWidget(strip);

    pnlChatViewMainBrowser = Named(ColourPanel(tabChatViewBrowser, Qt::white), "pnlChatViewMainBrowser");
    column->addWidget(pnlChatViewMainBrowser, 1);
    // One flag picks both the engine and the widget's name, so code that looks the browser up by
    // name must reckon with either ending, Edge or Old.
    const bool bModern = MyAppInfo.bHasEdgeBrowser;
    webChatViewBrowser = Named(new EmbeddedBrowser(pnlChatViewMainBrowser, bModern ? EmbeddedBrowser::Engine::Modern
                                                                                   : EmbeddedBrowser::Engine::Text),
                               bModern ? "webChatViewBrowserEdge" : "webChatViewBrowserOld");
    // Neither Tab nor a click gives the browser widget itself the keyboard focus.
    webChatViewBrowser->setFocusPolicy(Qt::NoFocus);
    webChatViewBrowser->Navigate(QStringLiteral("about:blank"));
    lblChatViewBrowserRestore =
        Named(Label(pnlChatViewMainBrowser, 10, QColor(0x77, 0x77, 0x77), false), "lblChatViewBrowserRestore");
    lblChatViewBrowserRestore->setCursor(Qt::PointingHandCursor);
    lblChatViewBrowserRestore->hide();
    // Installed once the restore label exists, since a resize of this panel leads through
    // BrowserPageEvent to CentreRestoreLabel, which uses the label without a null check.
    pnlChatViewMainBrowser->installEventFilter(this);
    ClickWatch::On(lblChatViewBrowserRestore, [] { frmExtendedBrowser().imgBrowserRestoreClick(); });

    connect(imgChatViewBrowserExtended, &IndexedImage::clicked, this, [this] { imgChatViewBrowserExtendedClick(); });
}

// Hands the detached-browser window the address box, the image, the strip, the restore label and
// the browser, so that it can work on this page's own widgets.
void ChatPositionView::imgChatViewBrowserExtendedClick()
{
    guarded(QStringLiteral("TfrmPrincipal.imgChatViewBrowserExtendedClick"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("imgChatViewBrowserExtendedClick")), false, [&] {
                // Unlike the view's other images, this one acts whether enabled or not.
                EmbeddedBrowser *browser = frmExtendedBrowser().HeldBrowserOf(pnlChatViewMainBrowser);
                // The browser area serves as the key: if the window already holds a browser for
                // it, that one is passed again, and the page's own browser is passed only when the
                // answer is null.
                frmExtendedBrowser().BrowserExtended(txtChatViewBrowser, imgChatViewBrowserExtended,
                                                     Find<QWidget>("pnlChatViewBrowser"), lblChatViewBrowserRestore,
                                                     browser ? browser : webChatViewBrowser.data());
                return true;
            });
}

// The restore label stays in the middle of the browser area and brings a detached browser back.
bool ChatPositionView::BrowserPageEvent(QObject *watched, QEvent *event)
{
    if (watched == pnlChatViewMainBrowser && event->type() == QEvent::Resize)
        CentreRestoreLabel();
    // Nothing is reported as consumed, not even the resize that was acted on.
    return false;
}

// Runs on each resize of the browser area, as no layout here manages the label.
void ChatPositionView::CentreRestoreLabel()
{
    // Sized to its present caption first, because both centring sums below use the label's width
    // and height.
    lblChatViewBrowserRestore->adjustSize();
    lblChatViewBrowserRestore->move(
        LayoutRules::CentredLeft(pnlChatViewMainBrowser->width(), lblChatViewBrowserRestore->width()),
        LayoutRules::CentredLeft(pnlChatViewMainBrowser->height(), lblChatViewBrowserRestore->height()));
}
