// The pages of Qt WebEngine, in a module of its own that the program loads
// when it first shows a page: the engine's libraries are not loaded into a
// start that shows none.
#include "platform/ui/PageView.h"

#include <QWebEngineView>

namespace {

class ModernPageView : public QWebEngineView, public PageView
{
public:
    ModernPageView(QWidget *parent, const PageView::Events &events) : QWebEngineView(parent)
    {
        connect(this, &QWebEngineView::loadFinished, this, [events](bool bOk) { events.loadFinished(bOk); });
    }

    QWidget *Widget() override { return this; }
    void Load(const QUrl &address) override { load(address); }
    QUrl Address() const override { return url(); }
    QString Title() const override { return title(); }
};

} // namespace

extern "C" Q_DECL_EXPORT PageView *KytCreateWebEnginePage(QWidget *parent, const PageView::Events &events)
{
    return new ModernPageView(parent, events);
}
