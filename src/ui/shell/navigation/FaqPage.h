#pragma once

#include <QObject>

class EmbeddedBrowser;
class QLabel;
class QLineEdit;
class QWidget;

// The FAQ tab: a read-only address box with the detach image above the
// browser area, and the label that brings a detached browser back. The page
// is loaded at the first opening only; the agent may browse from there.
class FaqPage : public QObject
{
public:
    explicit FaqPage(QWidget &tabFaq);

    // The first opening, while the address box still reads "about:blank":
    // the configured FAQ address is loaded.
    void FirstOpen();
    void imgFaqBrowserExtendedClick();
    // The restore label's click: the detached browser comes back.
    void lblFaqBrowserRestoreClick();

    QWidget *pnlFaqBrowser = nullptr;
    QLineEdit *txtFaqBrowser = nullptr;
    QLabel *imgFaqBrowserExtended = nullptr;
    QWidget *pnlFaqMainBrowser = nullptr;
    QLabel *lblFaqBrowserRestore = nullptr;
    EmbeddedBrowser *webFaqBrowser = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
