/*
 * Lends a page's browser to a separate window and gives it back. BrowserExtended returns any
 * browser held before, records the page's controls in home and moves the new browser into
 * pnlMainBrowser. Restoring and closing both end in closeEvent, where PutBack reads home, returns
 * the browser and empties the record. home therefore describes the current loan, and it must be
 * filled before the browser leaves its page.
 */
#include "ui/shell/navigation/BrowserDetach.h"

#include "core/records/Translate.h"
#include "platform/ui/browser/EmbeddedBrowser.h"
#include "platform/ui/controls/ClickWatch.h"
#include "ui/shell/window/frmPrincipal.h"
#include "ui/texts/LayoutRules.h"
#include "ui/texts/WindowTextApplier.h"
#include "platform/ui/controls/PlainText.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int nRestoreSide = 21;
inline constexpr TTextTriple HINT_RESTORE{{u"Restaurar", u"Restore", u"Restaurar"}};

// The restore picture: two windows, one over the other; darker under the mouse.
QPixmap RestorePicture(bool bHover)
{
    QPixmap pixmap(nRestoreSide, nRestoreSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(bHover ? QColor(0x33, 0x33, 0x33) : QColor(0x77, 0x77, 0x77), 2));
    painter.drawRect(3, 7, 10, 10);
    // The back window is left open between (13, 13) and (7, 7), the corner covered by the front
    // one, so no line runs through the front square.
    painter.drawPolyline(QPolygon{QPoint(7, 7), QPoint(7, 3), QPoint(17, 3), QPoint(17, 13), QPoint(13, 13)});
    return pixmap;
}

} // namespace

QPixmap DetachPicture()
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(0x77, 0x77, 0x77), 2));
    painter.drawRect(3, 6, 10, 10);
    painter.drawPolyline(QPolygon{QPoint(10, 3), QPoint(17, 3), QPoint(17, 10)});
    painter.drawLine(9, 11, 17, 3);
    return pixmap;
}

void ShowRestoreLabelHover(QLabel &restore, bool bOver)
{
    QFont font = restore.font();
    font.setBold(bOver);
    restore.setFont(font);
    // Bold text is wider, so the label is resized before its new width is used for centring; its
    // height in the panel stays.
    restore.adjustSize();
    if (const QWidget *holder = restore.parentWidget())
        restore.move(LayoutRules::Half(holder->width()) - LayoutRules::Half(restore.width()), restore.y());
}

std::optional<int> DetachedScreen(const QList<QRect> &vScreens, int nMainScreen)
{
    if (vScreens.size() < 2)
        return std::nullopt;
    // With two screens and the main window on 1 the result is 0, and with it on 0 the result is 1.
    // An index of -1, for a main screen not in the list, matches nothing and gives 0.
    for (int n = 0; n < vScreens.size(); ++n)
        if (n != nMainScreen)
            return n;
    return std::nullopt;
}

// The window has no parent and does not delete itself on close, so closing hides it and the next
// detach uses it again.
TfrmExtendedBrowser::TfrmExtendedBrowser() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("frmExtendedBrowser"));
    setWindowTitle(Tr(untTranslate::PROGRAM_TITLE) + QStringLiteral(" - ") + Tr(untTranslate::WEB_BROWSER_TITLE));
    pnlCommands = new QWidget(this);
    pnlCommands->setObjectName(QStringLiteral("pnlCommands"));
    pnlCommands->setAttribute(Qt::WA_StyledBackground);
    pnlCommands->setStyleSheet(QStringLiteral("#pnlCommands { background: #F3F3F3; }"));
    txtBrowser = new QLineEdit(QStringLiteral("about:blank"), pnlCommands);
    txtBrowser->setObjectName(QStringLiteral("txtBrowser"));
    txtBrowser->setReadOnly(true);
    WindowTextApplier::SetStyle(*txtBrowser, {8, TTextStyle::Regular, 0x777777});
    txtBrowser->move(7, 7);
    imgBrowserRestore = PlainText::Label(pnlCommands);
    imgBrowserRestore->setObjectName(QStringLiteral("imgBrowserRestore"));
    imgBrowserRestore->setPixmap(RestorePicture(false));
    imgBrowserRestore->setFixedSize(nRestoreSide, nRestoreSide);
    imgBrowserRestore->setCursor(Qt::PointingHandCursor);
    imgBrowserRestore->setToolTip(Tr(HINT_RESTORE));
    imgBrowserRestore->installEventFilter(this);
    ClickWatch::On(imgBrowserRestore, [this] { imgBrowserRestoreClick(); });
    pnlMainBrowser = new QWidget(this);
    pnlMainBrowser->setObjectName(QStringLiteral("pnlMainBrowser"));
    resize(800, 600);
    LayOutCommands();
}

void TfrmExtendedBrowser::LayOutCommands()
{
    // The text box's own position serves as the margin. At width 800 with margin 7 and a 21 pixel
    // button, the box gets 800 - 21 - 21 = 758 and the button stands at 758 + 14 = 772, ending 7
    // pixels before the edge.
    const int nEditLeft = txtBrowser->x();
    pnlCommands->setGeometry(0, 0, width(), txtBrowser->height() + 2 * txtBrowser->y());
    txtBrowser->resize(pnlCommands->width() - 3 * nEditLeft - imgBrowserRestore->width(), txtBrowser->height());
    imgBrowserRestore->move(txtBrowser->width() + 2 * nEditLeft, txtBrowser->y());
    pnlMainBrowser->setGeometry(0, pnlCommands->height(), width(), height() - pnlCommands->height());
}

void TfrmExtendedBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOutCommands();
}

bool TfrmExtendedBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == imgBrowserRestore) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
            imgBrowserRestore->setPixmap(RestorePicture(event->type() == QEvent::Enter));
    }
    // The hover change does not consume the event, which goes on to the label.
    return QWidget::eventFilter(watched, event);
}

void TfrmExtendedBrowser::BrowserExtended(QLineEdit *txtURL, QWidget *imgExtendedBrowser, QWidget *pnlURLBrowser,
                                          QLabel *lblNavigateBrowser, EmbeddedBrowser *webBrowser)
{
    if (!webBrowser || txtURL->text() == QStringLiteral("about:blank"))
        return;
    // Read before PutBack, which empties home.
    const bool bDetachedBefore = !home.browser.isNull();
    PutBack();
    // An address bar the page shows goes away with the browser; a hidden one stays hidden.
    const bool bAddressShown = txtURL->isVisible();
    pnlURLBrowser->setVisible(!bAddressShown);
    imgExtendedBrowser->setVisible(bAddressShown);
    lblNavigateBrowser->setVisible(true);
    lblNavigateBrowser->raise();
    // While a browser is already detached, the window stays on the screen where the agent has it.
    if (!bDetachedBefore)
        ShowOnAnotherScreen();
    txtBrowser->setText(txtURL->text());
    txtBrowser->setVisible(bAddressShown);
    // The parent is read after PutBack and before MoveTo, so it is the page's panel even when the
    // same browser is detached twice in a row.
    home = {webBrowser->parentWidget(), pnlURLBrowser, imgExtendedBrowser, lblNavigateBrowser, webBrowser};
    webBrowser->MoveTo(pnlMainBrowser);
}

void TfrmExtendedBrowser::ShowOnAnotherScreen()
{
    show();
    const QList<QScreen *> vScreens = QGuiApplication::screens();
    QList<QRect> vGeometries;
    for (const QScreen *screen : vScreens)
        vGeometries.append(screen->geometry());
    const QScreen *mainScreen = frmPrincipal ? frmPrincipal->screen() : QGuiApplication::primaryScreen();
    // The geometry puts the window on the other screen before it is maximized; without another
    // screen it is maximized where it stands.
    if (const auto nScreen = DetachedScreen(vGeometries, static_cast<int>(vScreens.indexOf(mainScreen))))
        setGeometry(vGeometries.at(*nScreen));
    showMaximized();
}

void TfrmExtendedBrowser::PutBack()
{
    // The page may have been destroyed meanwhile, which turns its pointers null, so each control
    // is tested on its own.
    if (home.browser && home.panel)
        home.browser->MoveTo(home.panel);
    if (home.addressBar)
        home.addressBar->setVisible(true);
    if (home.detachImage)
        home.detachImage->setVisible(true);
    if (home.restoreLabel)
        home.restoreLabel->setVisible(false);
    // With the record empty, another PutBack changes nothing.
    home = {};
}

void TfrmExtendedBrowser::imgBrowserRestoreClick()
{
    // The work is left to closeEvent, so the restore button and the window's own close button take
    // the same path.
    close();
}

EmbeddedBrowser *TfrmExtendedBrowser::HeldBrowserOf(const QWidget *panel) const
{
    // Without the null test, a null argument would match a home whose panel has been destroyed.
    return panel && home.panel == panel ? home.browser.data() : nullptr;
}

void TfrmExtendedBrowser::closeEvent(QCloseEvent *event)
{
    PutBack();
    QWidget::closeEvent(event);
}

TfrmExtendedBrowser &frmExtendedBrowser()
{
    static QPointer<TfrmExtendedBrowser> window;
    // The QPointer turns null if the window is ever deleted, and the next call then makes a new
    // one.
    if (!window)
        window = new TfrmExtendedBrowser;
    return *window;
}
