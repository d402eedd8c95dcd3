#pragma once

#include "platform/ui/browser/PageView.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QTextBrowser>

class QNetworkReply;

// The fallback engine: fetches a page over http or https and shows its HTML
// as rich text. It runs no script and loads nothing the page refers to
// (images, style sheets, frames); links go back to the browser to be checked.
class TextPageView : public QTextBrowser, public PageView
{
public:
    TextPageView(QWidget *parent, PageView::Events events);

    QWidget *Widget() override { return this; }
    void Load(const QUrl &address) override;
    QUrl Address() const override { return currentAddress; }
    QString Title() const override;

private:
    void Show(QNetworkReply *reply);

    PageView::Events events;
    QNetworkAccessManager network;
    QPointer<QNetworkReply> pending;
    QUrl currentAddress;
};
