// The browser panel that lies over a contact view while a ticket of the
// contact is inserted or edited; hidden after the build.

#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "crm/contact_view/build/ContactViewBuild.h"
#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/contact_view/build/ContactViewTexts.h"
#include "crm/contact_view/build/ContactViewWidgets.h"
#include "platform/ui/browser/EmbeddedBrowser.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/texts/LayoutRules.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using namespace ContactViewWidgets;
namespace T = ContactViewTexts;

// The telephony browser bar's design values the bar copies.
constexpr int nAddressLeft = 7;
constexpr int nAddressTop = 14;
// Only reserves space when the address width is worked out; the images are placed by their real
// width.
constexpr int nImageWidth = 21;
constexpr int nOverlayMargin = 17;
// The browser stands 2 pixels inside its grey area.
constexpr int nBrowserMargin = 2;

} // namespace

namespace ContactViewBuild {

// Builds the panel as a column, with a bar of fixed height above and the browser area below.
void Browser(TContactViewBuild &b)
{
    TContactsViewDynamic &c = b.c;
    QWidget *main = Panel(c.pnlContactsContactsView, b.Name("pnlContactsContactsBrowserMain"), Qt::white);
    c.pnlContactsContactsBrowserMain = main;
    // The margin is kept on both sides, so a view 834 wide gives 800. A very narrow view gives 100
    // at least: 120 would leave 86.
    main->setGeometry(nOverlayMargin, nOverlayMargin, std::max(b.nViewWidth - 2 * nOverlayMargin, 100), 400);
    main->hide();
    auto *column = new QVBoxLayout(main);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QWidget *bar = Panel(main, b.Name("pnlContactsContactsBrowser"), QColor(0xF3, 0xF3, 0xF3));
    c.pnlContactsContactsBrowser = bar;
    // For a panel 800 wide the address gets 800 - 28 - 42 = 730, which leaves room for two images
    // and the gaps.
    auto *address = Edit(bar, b.Name("txtContactsContactsBrowser"), nAddressLeft, nAddressTop + 5,
                         main->width() - 4 * nAddressLeft - 2 * nImageWidth, QStringLiteral("about:blank"));
    address->setReadOnly(true);
    // Hidden, but its geometry still places the two images and sets the bar's height.
    address->hide();
    c.txtContactsContactsBrowser = address;
    // With an address of 730 at 7 this is 744. An image 21 wide puts the close image at 772, and
    // it ends at 793, 7 short of the panel's edge.
    const int nExtendedLeft = address->x() + address->width() + nAddressLeft;
    c.imgContactsContactsBrowserExtended = Image(bar, b.Name("imgContactsContactsBrowserExtended"),
                                                 ContactViewImages::BrowserBar(), 0, Tr(T::BROWSER_MAXIMISE),
                                                 nExtendedLeft, nAddressTop);
    c.imgContactsContactsBrowserClose =
        Image(bar, b.Name("imgContactsContactsBrowserClose"), ContactViewImages::BrowserBar(), 4, Tr(T::BROWSER_CLOSE),
              nExtendedLeft + c.imgContactsContactsBrowserExtended->width() + nAddressLeft, nAddressTop);
    // The bar's children are placed by hand and not by a layout, so the column would have no
    // height to go by.
    bar->setFixedHeight(address->height() + 2 * nAddressTop);
    column->addWidget(bar);

    QWidget *area = Panel(main, b.Name("pnlContactsContactsMainBrowser"), QColor(0xF3, 0xF3, 0xF3));
    c.pnlContactsContactsMainBrowser = area;
    // The stretch gives the area all the height that the bar leaves.
    column->addWidget(area, 1);
    // The engine is chosen once, here, and the object name below follows the same flag.
    auto *browser = new EmbeddedBrowser(area, MyAppInfo.bHasEdgeBrowser ? EmbeddedBrowser::Engine::Modern
                                                                        : EmbeddedBrowser::Engine::Text);
    browser->setObjectName(b.Name(MyAppInfo.bHasEdgeBrowser ? "webContactsContactsBrowserEdge"
                                                            : "webContactsContactsBrowserOld"));
    // Keeps the browser from taking the input focus by click or Tab.
    browser->setFocusPolicy(Qt::NoFocus);
    browser->SetHomeMargin(nBrowserMargin);
    browser->Navigate(QStringLiteral("about:blank"));
    c.webContactsContactsBrowser = browser;

    // A child of the browser area and not of the bar, and hidden at first.
    QLabel *restore = Label(area, b.Name("lblContactsContactsBrowserRestore"), Tr(T::BROWSER_RESTORE), 0, 0, 10, false,
                            QColor(0x77, 0x77, 0x77));
    restore->setCursor(Qt::PointingHandCursor);
    restore->hide();
    c.lblContactsContactsBrowserRestore = restore;
}

} // namespace ContactViewBuild
