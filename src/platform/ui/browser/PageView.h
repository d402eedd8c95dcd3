#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// One engine's page inside an embedded browser: the widget that shows it,
// loading an address already checked by BrowserAddress, and what it shows.
class PageView
{
public:
    // What the page tells its browser: a load ended (true when the page
    // arrived), and a link the agent followed, to be checked and loaded.
    struct Events {
        std::function<void(bool bOk)> loadFinished;
        std::function<void(const QUrl &link)> linkFollowed;
    };

    virtual ~PageView() = default;

    virtual QWidget *Widget() = 0;
    virtual void Load(const QUrl &address) = 0;
    virtual QUrl Address() const = 0;
    virtual QString Title() const = 0;
};
