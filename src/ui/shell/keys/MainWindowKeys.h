#pragma once

#include "ui/shell/keys/KeyMapping.h"
#include "ui/shell/keys/MainWindowKeyHooks.h"

#include <QObject>

#include <functional>
#include <optional>

class PageControl;
class QUrl;
class QWidget;
struct TWindowControlComponentInfo;

// The main window's keyboard: it sees every key of the window before the
// focused control and turns it into the click handler of the module shown.
// Installs itself as an application event filter for that window.
class MainWindowKeys : public QObject
{
public:
    MainWindowKeys(QWidget &window, const PageControl &pgcMain);

    TMainWindowKeyHooks Hooks;
    // F1's web page goes to the desktop's browser through this.
    std::function<void(const QUrl &)> OpenWebPage;

    // Each takes the key as the window sees it; a key set to nothing is
    // swallowed and never reaches the focused control.
    void FormKeyDown(int &nKey, TKeyShift tShift);
    void FormKeyPress(QChar &cKey);
    void FormKeyUp(int &nKey, TKeyShift tShift);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The dial pad of the tab shown, when the tab has one and lets keys through.
    struct TOpenDialPad {
        const TDialPadKeyHooks &hooks;
        TWindowControlComponentInfo &info;
        int nPosition;
        bool bChat;
    };

    QString TabShown() const;
    std::optional<TOpenDialPad> OpenDialPad() const;
    void TypeDialPadCharacter(const TOpenDialPad &pad, QChar &cKey);
    void SendFocusedChatMessages();
    bool ClickTabRow(const QString &sTab, int nKey, TKeyShift tShift);

    QWidget &window;
    const PageControl &pgcMain;
};
