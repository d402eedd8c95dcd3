#include "platform/ui/browser/TextPageView.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>

namespace {

// A page larger than this is not a page the agent reads in a text browser.
constexpr qint64 nMaxPageBytes = 8 * 1024 * 1024;
constexpr int nTransferTimeoutMs = 30000;

QString Decode(const QByteArray &body, const QByteArray &contentType)
{
    const qsizetype nCharset = contentType.toLower().indexOf("charset=");
    std::optional<QStringConverter::Encoding> encoding;
    if (nCharset >= 0)
        encoding = QStringConverter::encodingForName(contentType.mid(nCharset + 8).split(';').first().trimmed());
    if (!encoding)
        encoding = QStringConverter::encodingForHtml(body);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    return decoder.decode(body);
}

// The document of a fetched page: it loads nothing the page refers to. A
// plain document would read the local files that a page names.
class PageDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

} // namespace

TextPageView::TextPageView(QWidget *parent, PageView::Events pageEvents)
    : QTextBrowser(parent), events(std::move(pageEvents))
{
    setDocument(new PageDocument(this));
    setOpenLinks(false);
    setFrameShape(QFrame::NoFrame);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl &link) { events.linkFollowed(currentAddress.resolved(link)); });
}

void TextPageView::Load(const QUrl &address)
{
    // A load still under way is dropped without a report: its page is no longer wanted.
    if (QPointer<QNetworkReply> previous = std::exchange(pending, nullptr))
        previous->abort();
    currentAddress = address;
    if (address.scheme() == u"about") {
        clear();
        events.loadFinished(true);
        return;
    }

    // Redirects are followed only to http and https, never from https down to http.
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(nTransferTimeoutMs);
    QNetworkReply *reply = network.get(request);
    pending = reply;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 nReceived, qint64) {
        if (nReceived > nMaxPageBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { Show(reply); });
}

void TextPageView::Show(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != pending)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        setPlainText(reply->errorString());
        events.loadFinished(false);
        return;
    }
    currentAddress = reply->url();
    const QByteArray contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    const QString sText = Decode(reply->readAll(), contentType);
    if (contentType.isEmpty() || contentType.toLower().contains("html"))
        setHtml(sText);
    else
        setPlainText(sText);
    events.loadFinished(true);
}

QString TextPageView::Title() const
{
    return document()->metaInformation(QTextDocument::DocumentTitle);
}
