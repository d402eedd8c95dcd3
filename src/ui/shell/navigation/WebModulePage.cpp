/*
 * Builds a tab holding an embedded web page, with a bar above it for the address and the detach
 * image. The constructor makes the controls, wires their clicks and resize events, and leaves the
 * browser area hidden; FirstOpen loads the page and shows that area. The address box's text
 * doubles as the state: while it reads about:blank no page has been loaded, and SetWindowLanguage
 * puts it back so that the next FirstOpen loads again. Detaching and restoring the browser are
 * handed to frmExtendedBrowser.
 */
#include "ui/shell/navigation/WebModulePage.h"

#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "platform/ui/browser/EmbeddedBrowser.h"
#include "ui/shell/navigation/BrowserDetach.h"
#include "ui/shell/navigation/NavigationTexts.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/controls/PlainText.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// FirstOpen compares the address box with this text, so whatever empties the page must write
// exactly this.
const QString sBlank = QStringLiteral("about:blank");
// The address box's margin from the bar's edges, and the detach image's top
// in a bar whose address box is hidden.
constexpr int nEdge = 7;
constexpr int nBarImageTop = 12;

void ShowBold(QLabel &label, bool bBold)
{
    label.setStyleSheet(bBold ? QStringLiteral("color: #777777; font: bold 10pt \"Open Sans\";")
                              : QStringLiteral("color: #777777; font: 10pt \"Open Sans\";"));
}

template <typename Widget>
Widget *Named(Widget *widget, const QString &sName)
{
    widget->setObjectName(sName);
    return widget;
}

} // namespace

WebModulePage::WebModulePage(QWidget &tab, const QString &sStem, bool bAddressShown) : QObject(&tab), sName(sStem)
{
    auto *layout = new QVBoxLayout(&tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnlBrowser = Named(new QWidget(&tab), QStringLiteral("pnl%1Browser").arg(sStem));
    txtBrowser = Named(new QLineEdit(sBlank, pnlBrowser), QStringLiteral("txt%1Browser").arg(sStem));
    txtBrowser->setReadOnly(true);
    txtBrowser->setVisible(bAddressShown);
    txtBrowser->setFont(QFont(QStringLiteral("Open Sans"), 8));
    txtBrowser->setStyleSheet(QStringLiteral("color: #777777;"));
    // Taken after the font and style are set, since the hint's height follows them.
    txtBrowser->setFixedHeight(txtBrowser->sizeHint().height());
    txtBrowser->move(nEdge, nEdge);
    // The bar is as high as the box and its margins, shown or not.
    pnlBrowser->setFixedHeight(txtBrowser->height() + 2 * nEdge);
    imgBrowserExtended = Named(PlainText::Label(pnlBrowser), QStringLiteral("img%1BrowserExtended").arg(sStem));
    imgBrowserExtended->setPixmap(DetachPicture());
    imgBrowserExtended->adjustSize();
    imgBrowserExtended->setCursor(Qt::PointingHandCursor);
    nImageTop = bAddressShown ? nEdge : nBarImageTop;
    pnlMainBrowser = Named(new QWidget(&tab), QStringLiteral("pnl%1MainBrowser").arg(sStem));
    pnlMainBrowser->setVisible(false);
    layout->addWidget(pnlBrowser);
    layout->addWidget(pnlMainBrowser, 1);
    // While no page shows, the bar stays at the top.
    layout->addStretch(0);

    webBrowser = new EmbeddedBrowser(pnlMainBrowser, MyAppInfo.bHasEdgeBrowser ? EmbeddedBrowser::Engine::Modern
                                                                               : EmbeddedBrowser::Engine::Text);
    webBrowser->setObjectName(QStringLiteral("web%1Browser").arg(sStem));
    // Inside a message's information block the label is named after the browser panel.
    const QString sRestoreName = bAddressShown ? QStringLiteral("lbl%1MainBrowserRestore") : QStringLiteral("lbl%1BrowserRestore");
    lblBrowserRestore = Named(PlainText::Label(pnlMainBrowser), sRestoreName.arg(sStem));
    ShowBold(*lblBrowserRestore, false);
    lblBrowserRestore->setCursor(Qt::PointingHandCursor);
    lblBrowserRestore->setVisible(false);
    ClickWatch::On(imgBrowserExtended, [this] { imgBrowserExtendedClick(); });
    ClickWatch::On(lblBrowserRestore, [this] { lblBrowserRestoreClick(); });
    lblBrowserRestore->installEventFilter(this);
    pnlMainBrowser->installEventFilter(this);
    pnlBrowser->installEventFilter(this);
    // Both calls need the finished controls: the first sizes the bar's contents, the second fills
    // in the texts and centres the label.
    PlaceAddressBar();
    SetWindowLanguage();
}

void WebModulePage::SetWindowLanguage()
{
    // Each login dresses the window anew: the last agent's page is dropped,
    // and the next opening loads this agent's address.
    txtBrowser->setText(sBlank);
    webBrowser->Navigate(sBlank);
    imgBrowserExtended->setToolTip(Tr(untTranslateNavigation::HINT_MAXIMIZE));
    lblBrowserRestore->setText(Tr(untTranslateNavigation::CAPTION_RESTORE_BROWSER));
    CentreRestoreLabel();
}

void WebModulePage::CentreRestoreLabel()
{
    // The label must take the size of its present text and font before its width is halved.
    lblBrowserRestore->adjustSize();
    // In its default mode nearbyint sends a half to the even neighbour: an area 801 wide gives 400
    // and one 803 wide gives 402. With a label 200 wide, the left edge lands at 300 and 302.
    const auto half = [](int nLength) { return static_cast<int>(std::nearbyint(nLength / 2.0)); };
    lblBrowserRestore->move(half(pnlMainBrowser->width()) - half(lblBrowserRestore->width()),
                            half(pnlMainBrowser->height()) - half(lblBrowserRestore->height()));
}

// The box fills the bar but for the margins and the detach image at its right.
void WebModulePage::PlaceAddressBar()
{
    const int nImageWidth = imgBrowserExtended->width();
    // Three margins are taken off: left of the box, between box and image, and right of the image.
    // A bar 800 wide with an image 16 wide gives a box of 763 and puts the image at 777, ending 7
    // short of the edge. The lower limit of 0 keeps a narrow bar from giving a negative width.
    txtBrowser->resize(std::max(0, pnlBrowser->width() - 3 * nEdge - nImageWidth), txtBrowser->height());
    imgBrowserExtended->move(txtBrowser->x() + txtBrowser->width() + nEdge, nImageTop);
}

void WebModulePage::FirstOpen(const QString &sAddress)
{
    if (txtBrowser->text() != sBlank)
        return;
    if (!webBrowser->Navigate(sAddress))
        return;
    // Written only after the browser accepts the address, as this text is what stops later
    // openings from loading again.
    txtBrowser->setText(sAddress);
    pnlMainBrowser->setVisible(true);
}

void WebModulePage::imgBrowserExtendedClick()
{
    // A stem of Faq gives imgFaqBrowserExtendedClick, the name under which a failure is logged.
    const QString sHandler = QStringLiteral("img%1BrowserExtendedClick").arg(sName);
    guarded(QStringLiteral("TfrmPrincipal.") + sHandler, LOG_TYPE_APP, duringProcess(sHandler), false, [this] {
        frmExtendedBrowser().BrowserExtended(txtBrowser, imgBrowserExtended, pnlBrowser, lblBrowserRestore, webBrowser);
        return true;
    });
}

void WebModulePage::lblBrowserRestoreClick()
{
    frmExtendedBrowser().imgBrowserRestoreClick();
}

bool WebModulePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblBrowserRestore && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        // The pointer over the label makes it bold; it stays centred.
        ShowBold(*lblBrowserRestore, event->type() == QEvent::Enter);
        // Bold text is wider, so the label is measured again both on entering and on leaving.
        CentreRestoreLabel();
    } else if (watched == pnlMainBrowser && event->type() == QEvent::Resize) {
        CentreRestoreLabel();
    } else if (watched == pnlBrowser && event->type() == QEvent::Resize) {
        PlaceAddressBar();
    }
    // The base answers false, so the watched widgets still receive these events themselves.
    return QObject::eventFilter(watched, event);
}
