#pragma once

#include <QPointer>
#include <QWidget>

class EmbeddedBrowser;
class QLabel;
class QLineEdit;

// The window a page's browser is detached into (frmExtendedBrowser): the
// browser fills it, maximized, until the agent restores it to its page.
class TfrmExtendedBrowser : public QWidget
{
public:
    TfrmExtendedBrowser();

    // The controls of the page the browser came from.
    struct TBrowserHome {
        QPointer<QWidget> panel;
        QPointer<QWidget> addressBar;
        QPointer<QWidget> detachImage;
        QPointer<QLabel> restoreLabel;
        QPointer<EmbeddedBrowser> browser;
    };

    // Moves the browser here: a browser detached before goes back home
    // first. Nothing while the address box reads "about:blank".
    void BrowserExtended(QLineEdit *txtURLBrowser, QWidget *imgExtendedBrowser, QWidget *pnlURLBrowser,
                         QLabel *lblNavigateBrowser, EmbeddedBrowser *webBrowser);
    // Puts the detached browser back into its page and closes the window.
    void imgBrowserRestoreClick();
    // The browser detached from that page, or null when the page keeps its own.
    EmbeddedBrowser *HeldBrowserOf(const QWidget *panel) const;

    QLineEdit *txtURLBrowser = nullptr;
    QWidget *pnlBrowser = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void PutBack();

    TBrowserHome home;
};

// The one detached-browser window of the run, made at its first use.
TfrmExtendedBrowser &frmExtendedBrowser();
