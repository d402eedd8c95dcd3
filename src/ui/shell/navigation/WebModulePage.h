#pragma once

#include <QObject>
#include <QString>

class EmbeddedBrowser;
class QLabel;
class QLineEdit;
class QWidget;

// A module tab that is a web page of the platform: a read-only address box
// (shown only where bAddressShown) with the detach image above the browser
// area, and the label that brings a detached browser back. The controls are named after the
// tab's stem (pnl<stem>Browser, txt<stem>Browser, img<stem>BrowserExtended,
// pnl<stem>MainBrowser, lbl<stem>BrowserRestore, or lbl<stem>MainBrowserRestore
// where bAddressShown). The page is loaded at the
// first opening only; the agent may browse from there.
class WebModulePage : public QObject
{
public:
    WebModulePage(QWidget &tab, const QString &sStem, bool bAddressShown = false);

    // The first opening, while the address box still reads "about:blank":
    // the address is loaded. An address the browser refuses (anything but
    // http or https) leaves the page blank, and the next opening tries again.
    void FirstOpen(const QString &sAddress);
    // At each login: the page emptied, the detach image's hint and the restore
    // label in the agent's language.
    void SetWindowLanguage();
    void imgBrowserExtendedClick();
    // The restore label's click: the detached browser comes back.
    void lblBrowserRestoreClick();

    QWidget *pnlBrowser = nullptr;
    QLineEdit *txtBrowser = nullptr;
    QLabel *imgBrowserExtended = nullptr;
    QWidget *pnlMainBrowser = nullptr;
    QLabel *lblBrowserRestore = nullptr;
    EmbeddedBrowser *webBrowser = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Centred in the browser area.
    void CentreRestoreLabel();
    // The address box at the bar's left, the detach image 7 right of it.
    void PlaceAddressBar();

    const QString sName;
    int nImageTop = 0;
};
