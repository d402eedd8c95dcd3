#include "ui/shell/navigation/FaqPage.h"

#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "platform/ui/EmbeddedBrowser.h"
#include "ui/shell/navigation/BrowserDetach.h"
#include "ui/shell/navigation/NavigationTexts.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString sBlank = QStringLiteral("about:blank");

template <typename Widget>
Widget *NamedFaqControl(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}


} // namespace

FaqPage::FaqPage(QWidget &tabFaq) : QObject(&tabFaq)
{
    auto *layout = new QVBoxLayout(&tabFaq);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnlFaqBrowser = NamedFaqControl(new QWidget(&tabFaq), "pnlFaqBrowser");
    pnlFaqBrowser->setFixedHeight(44);
    auto *bar = new QHBoxLayout(pnlFaqBrowser);
    bar->setContentsMargins(7, 7, 7, 7);
    txtFaqBrowser = NamedFaqControl(new QLineEdit(sBlank, pnlFaqBrowser), "txtFaqBrowser");
    txtFaqBrowser->setReadOnly(true);
    txtFaqBrowser->setVisible(false);
    imgFaqBrowserExtended = NamedFaqControl(new QLabel(pnlFaqBrowser), "imgFaqBrowserExtended");
    imgFaqBrowserExtended->setPixmap(DetachPicture());
    imgFaqBrowserExtended->setCursor(Qt::PointingHandCursor);
    imgFaqBrowserExtended->setToolTip(Tr(untTranslateNavigation::HINT_MAXIMIZE));
    bar->addWidget(txtFaqBrowser, 1);
    bar->addStretch();
    bar->addWidget(imgFaqBrowserExtended);
    pnlFaqMainBrowser = NamedFaqControl(new QWidget(&tabFaq), "pnlFaqMainBrowser");
    pnlFaqMainBrowser->setVisible(false);
    layout->addWidget(pnlFaqBrowser);
    layout->addWidget(pnlFaqMainBrowser, 1);

    webFaqBrowser = new EmbeddedBrowser(pnlFaqMainBrowser, MyAppInfo.bHasEdgeBrowser ? EmbeddedBrowser::Engine::Modern
                                                                                     : EmbeddedBrowser::Engine::Text);
    webFaqBrowser->setObjectName(QStringLiteral("webFaqBrowser"));
    lblFaqBrowserRestore = NamedFaqControl(new QLabel(Tr(untTranslateNavigation::CAPTION_RESTORE_BROWSER), pnlFaqMainBrowser),
                                 "lblFaqBrowserRestore");
    lblFaqBrowserRestore->setStyleSheet(QStringLiteral("color: #777777; font: 10pt \"Open Sans\";"));
    lblFaqBrowserRestore->setCursor(Qt::PointingHandCursor);
    lblFaqBrowserRestore->setVisible(false);
    imgFaqBrowserExtended->installEventFilter(this);
    lblFaqBrowserRestore->installEventFilter(this);
    pnlFaqMainBrowser->installEventFilter(this);
}

void FaqPage::FirstOpen()
{
    if (txtFaqBrowser->text() != sBlank)
        return;
    txtFaqBrowser->setText(MyLoginConf.sWfaqURLNavigate);
    pnlFaqMainBrowser->setVisible(true);
    webFaqBrowser->Navigate(txtFaqBrowser->text());
}

void FaqPage::imgFaqBrowserExtendedClick()
{
    guarded(QStringLiteral("TfrmPrincipal.imgFaqBrowserExtendedClick"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("imgFaqBrowserExtendedClick")), false, [this] {
                frmExtendedBrowser().BrowserExtended(txtFaqBrowser, imgFaqBrowserExtended, pnlFaqBrowser,
                                                     lblFaqBrowserRestore, webFaqBrowser);
                return true;
            });
}

void FaqPage::lblFaqBrowserRestoreClick()
{
    frmExtendedBrowser().imgBrowserRestoreClick();
}

bool FaqPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == imgFaqBrowserExtended)
            imgFaqBrowserExtendedClick();
        else if (watched == lblFaqBrowserRestore)
            lblFaqBrowserRestoreClick();
    } else if (watched == pnlFaqMainBrowser && event->type() == QEvent::Resize) {
        // Centred in the browser area.
        lblFaqBrowserRestore->adjustSize();
        const auto half = [](int nLength) { return static_cast<int>(std::nearbyint(nLength / 2.0)); };
        lblFaqBrowserRestore->move(half(pnlFaqMainBrowser->width()) - half(lblFaqBrowserRestore->width()),
                                   half(pnlFaqMainBrowser->height()) - half(lblFaqBrowserRestore->height()));
    }
    return QObject::eventFilter(watched, event);
}
