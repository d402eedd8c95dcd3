#include "ui/shell/navigation/BrowserDetach.h"

#include "platform/ui/EmbeddedBrowser.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfrmExtendedBrowser::TfrmExtendedBrowser() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("frmExtendedBrowser"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(7, 7, 7, 7);
    txtURLBrowser = new QLineEdit(this);
    txtURLBrowser->setObjectName(QStringLiteral("txtURLBrowser"));
    txtURLBrowser->setReadOnly(true);
    pnlBrowser = new QWidget(this);
    pnlBrowser->setObjectName(QStringLiteral("pnlBrowser"));
    layout->addWidget(txtURLBrowser);
    layout->addWidget(pnlBrowser, 1);
}

void TfrmExtendedBrowser::BrowserExtended(QLineEdit *txtURL, QWidget *imgExtendedBrowser, QWidget *pnlURLBrowser,
                                          QLabel *lblNavigateBrowser, EmbeddedBrowser *webBrowser)
{
    if (!webBrowser || txtURL->text() == QStringLiteral("about:blank"))
        return;
    const bool bDetachedBefore = !home.browser.isNull();
    PutBack();
    // An address bar the page shows goes away with the browser; a hidden one stays hidden.
    const bool bAddressShown = txtURL->isVisible();
    pnlURLBrowser->setVisible(!bAddressShown);
    imgExtendedBrowser->setVisible(bAddressShown);
    lblNavigateBrowser->setVisible(true);
    lblNavigateBrowser->raise();
    home = {webBrowser->parentWidget(), pnlURLBrowser, imgExtendedBrowser, lblNavigateBrowser, webBrowser};
    txtURLBrowser->setText(txtURL->text());
    webBrowser->MoveTo(pnlBrowser);
    if (!bDetachedBefore)
        showMaximized();
}

void TfrmExtendedBrowser::PutBack()
{
    if (home.browser && home.panel)
        home.browser->MoveTo(home.panel);
    if (home.addressBar)
        home.addressBar->setVisible(true);
    if (home.detachImage)
        home.detachImage->setVisible(true);
    if (home.restoreLabel)
        home.restoreLabel->setVisible(false);
    home = {};
}

void TfrmExtendedBrowser::imgBrowserRestoreClick()
{
    close();
}

EmbeddedBrowser *TfrmExtendedBrowser::HeldBrowserOf(const QWidget *panel) const
{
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
    if (!window)
        window = new TfrmExtendedBrowser;
    return *window;
}
