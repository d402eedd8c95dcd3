#pragma once

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>

class EmbeddedBrowser;
class QLabel;
class QLineEdit;

// The window a page's browser is detached into (frmExtendedBrowser): the
// address and the restore button on top, the browser filling the rest,
// maximized on another screen when there is one, until the agent restores
// the browser to its page.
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

    QWidget *pnlCommands = nullptr;
    QLineEdit *txtBrowser = nullptr;
    QLabel *imgBrowserRestore = nullptr;
    QWidget *pnlMainBrowser = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PutBack();
    void LayOutCommands();
    void ShowOnAnotherScreen();

    TBrowserHome home;
};

// The picture of a page's detach (extend) button.
QPixmap DetachPicture();

// A page's restore label under the pointer: bold while over it, centred in
// its panel either way.
void ShowRestoreLabelHover(QLabel &restore, bool bOver);

// The one detached-browser window of the run, made at its first use.
TfrmExtendedBrowser &frmExtendedBrowser();

// The screen a detached browser opens on: the first, in the system's order,
// that is not the main window's; nothing with a single screen.
std::optional<int> DetachedScreen(const QList<QRect> &vScreens, int nMainScreen);
