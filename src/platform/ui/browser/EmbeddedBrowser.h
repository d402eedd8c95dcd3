#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

class PageView;

// A web browser placed in a panel of a window: it fills the panel (less the
// margin its first panel may ask for) and follows its size. Its page engine is
// made when the first page other than "about:blank" is shown, so a browser
// that is never used costs nothing. The modern engine is used when asked for
// and available, else a text browser.
class EmbeddedBrowser : public QWidget
{
    Q_OBJECT

public:
    enum class Engine { Modern, Text };

    EmbeddedBrowser(QWidget *panel, Engine requested);

    // Loads an address from data; false, loading nothing, when the address is
    // refused (see BrowserAddress.h).
    bool Navigate(const QString &sAddress);
    QUrl CurrentAddress() const;
    QString Title() const;
    // The engine that shows (or will show) the pages.
    Engine ActiveEngine() const { return activeEngine; }

    // Moves the browser, with its page, into another panel, which it then fills.
    void MoveTo(QWidget *panel);
    // In the panel it was made in, the browser leaves nPixels free on every side.
    void SetHomeMargin(int nPixels);

    // Where refused addresses are reported for the log; installed once by the program.
    static void SetRefusalLog(std::function<void(const QString &sText)> log);

signals:
    void loadFinished(bool bOk);
    void addressRefused(const QString &sAddress);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PageView *Page();
    // Takes the panel's whole room, less the margin in the home panel.
    void Fit();

    Engine activeEngine;
    PageView *page = nullptr;
    QUrl blankAddress;
    QWidget *home = nullptr;
    int nHomeMargin = 0;
};
