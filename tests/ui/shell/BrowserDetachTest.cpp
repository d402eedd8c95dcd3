#include "platform/ui/browser/EmbeddedBrowser.h"
#include "ui/shell/navigation/BrowserDetach.h"
#include "support/WindowClicks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(DetachedScreenTest, TheFirstScreenThatIsNotTheMainWindowsIsChosen)
{
    const QRect a(0, 0, 1920, 1080), b(1920, 0, 1280, 1024), c(3200, 0, 1024, 768);
    const struct {
        QList<QRect> vScreens;
        int nMain;
        std::optional<int> nChosen;
    } vCases[] = {{{a}, 0, std::nullopt}, {{a, b}, 0, 1}, {{a, b}, 1, 0}, {{a, b, c}, 0, 1}, {{a, b, c}, 2, 0}};
    for (const auto &screens : vCases)
        EXPECT_EQ(DetachedScreen(screens.vScreens, screens.nMain), screens.nChosen)
            << screens.vScreens.size() << " " << screens.nMain;
}

// A module page as the main window builds one: its address bar with the
// address and the extend button, the browser area with the browser and the
// hidden restore label.
struct ModulePage {
    explicit ModulePage(const QString &sAddress)
    {
        auto *column = new QVBoxLayout(&page);
        bar = new QWidget(&page);
        auto *row = new QHBoxLayout(bar);
        address = new QLineEdit(sAddress, bar);
        extend = new QLabel(QStringLiteral("+"), bar);
        row->addWidget(address);
        row->addWidget(extend);
        area = new QWidget(&page);
        restore = new QLabel(QStringLiteral("restore"), area);
        restore->hide();
        column->addWidget(bar);
        column->addWidget(area, 1);
        browser = new EmbeddedBrowser(area, EmbeddedBrowser::Engine::Text);
        page.resize(400, 300);
        page.show();
    }
    void Detach() { frmExtendedBrowser().BrowserExtended(address, extend, bar, restore, browser); }

    QWidget page;
    QWidget *bar;
    QLineEdit *address;
    QLabel *extend;
    QWidget *area;
    QLabel *restore;
    EmbeddedBrowser *browser;
};

// Detaching moves the browser with its address into the window and shows the
// page's restore label; a second page's browser sends the first one home;
// the window's restore button brings the browser back and closes it.
TEST(BrowserDetachTest, BrowsersMoveIntoTheWindowAndBack)
{
    TfrmExtendedBrowser &window = frmExtendedBrowser();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kyt Agent - Web Browser"));
    EXPECT_EQ(window.imgBrowserRestore->toolTip(), QStringLiteral("Restaurar"));

    ModulePage blank(QStringLiteral("about:blank"));
    blank.Detach();
    EXPECT_EQ(blank.browser->parentWidget(), blank.area) << "a blank page stays";
    EXPECT_FALSE(window.isVisible());

    ModulePage telephony(QStringLiteral("https://crm.example.com/ficha?id=7"));
    telephony.Detach();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(telephony.browser->parentWidget(), window.pnlMainBrowser);
    EXPECT_EQ(window.HeldBrowserOf(telephony.area), telephony.browser);
    EXPECT_EQ(window.txtBrowser->text(), QStringLiteral("https://crm.example.com/ficha?id=7"));
    EXPECT_TRUE(telephony.restore->isVisible());
    EXPECT_FALSE(telephony.bar->isVisible());
    // The address edit beside the restore button, both 7 from the edges.
    EXPECT_EQ(window.txtBrowser->width(), window.pnlCommands->width() - 3 * 7 - window.imgBrowserRestore->width());
    EXPECT_EQ(window.imgBrowserRestore->x(), window.txtBrowser->width() + 2 * 7);

    ModulePage chat(QStringLiteral("https://crm.example.com/chat"));
    chat.Detach();
    EXPECT_EQ(telephony.browser->parentWidget(), telephony.area);
    EXPECT_FALSE(telephony.restore->isVisible());
    EXPECT_TRUE(telephony.bar->isVisible());
    EXPECT_EQ(chat.browser->parentWidget(), window.pnlMainBrowser);
    EXPECT_TRUE(window.isVisible());

    // Only a whole left click restores: not another button, nor a press slid off.
    WindowClicks::Click(window.imgBrowserRestore, {}, Qt::RightButton);
    WindowClicks::SlideOff(window.imgBrowserRestore, WindowClicks::InWindow(window.txtBrowser));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(chat.browser->parentWidget(), window.pnlMainBrowser);
    WindowClicks::Click(window.imgBrowserRestore);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(chat.browser->parentWidget(), chat.area);
    EXPECT_EQ(chat.browser->geometry(), chat.area->rect());
    EXPECT_FALSE(chat.restore->isVisible());
    EXPECT_EQ(window.HeldBrowserOf(chat.area), nullptr);
}

} // namespace
