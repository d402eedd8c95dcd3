/*
 * Runs the settings dialog: it builds the frame and pages once, refills them each time the hidden
 * dialog is shown, and handles page changes, hovering, dragging and saving. Showing goes through
 * setVisible to FormShow, which sets texts, fills lists and values, picks the Devices page and
 * lays everything out last. The pages share vPages, which AddPage fills and AddPageButtons
 * completes; both must have run for a page before LayOut measures it. SaveClick copies the chosen
 * devices to MyConfigInfo and writes them to the file, and after an accepted dialog
 * imgTelephonyConfigClick passes the same fields on for validation.
 */
#include "telephony/settings/frmConfiguration.h"
#include "platform/os/NestedLoop.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/ProductSite.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "login/windows/SmallWindowLook.h"
#include "platform/ui/browser/DesktopOpener.h"
#include "platform/ui/controls/ClickWatch.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/host/Vax.h"
#include "telephony/settings/ConfigurationTexts.h"
#include "telephony/settings/ConfigurationValues.h"
#include "ui/texts/WindowTextApplier.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QUrl>

TfrmConfiguration *frmConfiguration = nullptr;

namespace T = untConfigurationTexts;

namespace {

// The side of the square picture label. The picture itself is scaled to 40, which leaves 10 free
// on each side.
constexpr int nButtonImage = 60;

// The look of one toolbar button. AddPage takes the picture's name and icon from here but the tab,
// button and label names from its arguments, so the two sources must be kept in step.
struct TPageButton {
    const char *sTab;
    const char *sButton;
    const char *sImage;
    const char *sLabel;
    QStyle::StandardPixmap tPicture;
};

// The constructor picks a row by its position, 0 to 6, so a row moved here needs its number
// changed there too.
constexpr TPageButton vPageButtons[] = {
    {"tabAccount", "pnlCmdAccount", "imgCmdAccount", "lblCmdAccount", QStyle::SP_DirHomeIcon},
    {"tabCodecs", "pnlCmdCodecs", "imgCmdCodecs", "lblCmdCodecs", QStyle::SP_MediaVolume},
    {"tabDevices", "pnlCmdDevices", "imgCmdDevices", "lblCmdDevices", QStyle::SP_ComputerIcon},
    {"tabNotifications", "pnlCmdNotifications", "imgCmdNotifications", "lblCmdNotifications",
     QStyle::SP_MessageBoxInformation},
    {"tabAdvanced", "pnlCmdAdvanced", "imgCmdAdvanced", "lblCmdAdvanced", QStyle::SP_FileDialogDetailedView},
    {"tabNetwork", "pnlCmdNetwork", "imgCmdNetwork", "lblCmdNetwork", QStyle::SP_DriveNetIcon},
    {"tabGeneral", "pnlCmdGeneral", "imgCmdGeneral", "lblCmdGeneral", QStyle::SP_FileDialogListView},
};

// Logs a standard exception under the handler's name and ends it here, because Qt does not support
// exceptions thrown through its event delivery. Exceptions of other types still pass through.
void SwallowErrors(const char *sHandler, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        WriteLog(QStringLiteral("TfrmConfiguration.") + QLatin1StringView(sHandler), LOG_TYPE_APP, LOG_LEVEL_ERROR,
                 QStringLiteral("Error: ") + QString::fromUtf8(e.what()) + QStringLiteral(" during ") +
                     QLatin1StringView(sHandler) + QStringLiteral(" Process."));
    }
}

// Only a web address goes to the browser.
void OpenProductSite()
{
    // Strict parsing makes a malformed address invalid instead of letting Qt repair it. An address
    // that fails the test is dropped without a message.
    const QUrl url(QString::fromLatin1(sProductSite), QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        DesktopOpener::Open(url);
}

std::optional<QString> Chosen(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    // An item can stay current after its selection is cleared, for example by a Ctrl click, so
    // being current is not enough to count as a choice.
    if (!item || !item->isSelected())
        return std::nullopt;
    return item->text();
}

} // namespace

TfrmConfiguration::TfrmConfiguration(QWidget *parent) : SmallWindow(parent)
{
    setObjectName(QStringLiteral("frmConfiguration"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#frmConfiguration { background: #ffffff; }"));
    // Both device sources ask for the host when they are called, not when they are set. The dialog
    // can therefore be built before Vax exists; until then the answer is an empty list, and
    // FillDevices leaves the lists' content as it is.
    GetListAudioDeviceIn = [] {
        QStringList vNames;
        if (Vax)
            Vax->GetListAudioDeviceIn(vNames);
        return vNames;
    };
    GetListAudioDeviceOut = [] {
        QStringList vNames;
        if (Vax)
            Vax->GetListAudioDeviceOut(vNames);
        return vNames;
    };
    // The header and toolbar come first because AddPage parents its widgets to tbrConfiguration
    // and pgcConfiguration. The order of the AddPage calls is also the order of the buttons from
    // left to right.
    BuildHeader();
    BuildToolbar();
    BuildAccountPage(AddPage("tabAccount", "pnlCmdAccount", 0, "lblCmdAccount"));
    BuildCodecsPage(AddPage("tabCodecs", "pnlCmdCodecs", 1, "lblCmdCodecs"));
    BuildDevicesPage(AddPage("tabDevices", "pnlCmdDevices", 2, "lblCmdDevices"));
    BuildNotificationsPage(AddPage("tabNotifications", "pnlCmdNotifications", 3, "lblCmdNotifications"));
    BuildAdvancedPage(AddPage("tabAdvanced", "pnlCmdAdvanced", 4, "lblCmdAdvanced"));
    BuildNetworkPage(AddPage("tabNetwork", "pnlCmdNetwork", 5, "lblCmdNetwork"));
    BuildGeneralPage(AddPage("tabGeneral", "pnlCmdGeneral", 6, "lblCmdGeneral"));
}

void TfrmConfiguration::BuildHeader()
{
    imgConfigLogo = SmallWindowLook::NewLabel(this, "imgConfigLogo");
    imgConfigLogo->setPixmap(style()->standardPixmap(QStyle::SP_ComputerIcon).scaled(28, 28));
    imgConfigLogo->setGeometry(10, 6, 28, 28);
    lblConfigurations = SmallWindowLook::NewLabel(this, "lblConfigurations");
    lblConfigurations->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: bold; color: #1d2733;"));
    lblConfigurations->move(46, 10);
    // The picture and the caption cover part of the window, so eventFilter watches them and lets
    // the window be dragged by them as well.
    imgConfigLogo->installEventFilter(this);
    lblConfigurations->installEventFilter(this);
}

void TfrmConfiguration::BuildToolbar()
{
    tbrConfiguration = new QWidget(this);
    tbrConfiguration->setObjectName(QStringLiteral("tbrConfiguration"));
    tbrConfiguration->setStyleSheet(QStringLiteral("#tbrConfiguration { background: #000000; }"));
    tbrConfiguration->setAttribute(Qt::WA_StyledBackground);
    pgcConfiguration = new QStackedWidget(this);
    pgcConfiguration->setObjectName(QStringLiteral("pgcConfiguration"));
}

// Creates a toolbar button with its picture and caption, and the empty tab it opens, and returns
// the tab for the page's build method to fill. The index is not checked here and must lie within
// vPageButtons.
QWidget *TfrmConfiguration::AddPage(const char *sTab, const char *sButton, int nImage, const char *sLabel)
{
    const TPageButton &look = vPageButtons[nImage];
    auto *button = new QWidget(tbrConfiguration);
    button->setObjectName(QString::fromLatin1(sButton));
    button->setAttribute(Qt::WA_StyledBackground);
    // Tag is 1 on the button of the shown page and 0 on the others; ShowPage sets it and
    // PaintButtons reads it.
    button->setProperty("Tag", 0);
    // The picture must be created before the caption: LayOut takes the button's first label child
    // as the picture and the second as the caption.
    auto *image = SmallWindowLook::NewLabel(button, look.sImage);
    image->setPixmap(style()->standardPixmap(look.tPicture).scaled(nButtonImage - 20, nButtonImage - 20));
    image->setAlignment(Qt::AlignCenter);
    image->resize(nButtonImage, nButtonImage);
    auto *label = SmallWindowLook::NewLabel(button, sLabel);
    label->setStyleSheet(QStringLiteral("color: #ffffff; font-size: 12px;"));
    for (QObject *part : {static_cast<QObject *>(button), static_cast<QObject *>(image),
                          static_cast<QObject *>(label)})
        part->installEventFilter(this);
    // The button keeps its presses: they would start dragging the window.
    ClickWatch::On(button, [this, button] { SwallowErrors("PageClick", [&] { ShowPage(button->objectName()); }); });

    auto *tab = new QWidget(pgcConfiguration);
    tab->setObjectName(QString::fromLatin1(sTab));
    pgcConfiguration->addWidget(tab);
    // The page's outer group is still null here; AddPageButtons fills it in once the page's
    // controls exist.
    vPages.append(TPage{button, tab});
    return tab;
}

void TfrmConfiguration::AddPageButtons(QWidget *tab, QGroupBox *outer)
{
    // Dropping the three letters "tab" gives the suffix of the page's own controls: tabAccount
    // leads to cmdCancelAccount, cmdSaveAccount and lnkAccountWebSite. LayOut builds the same
    // names to find them again.
    const QString sPage = tab->objectName().mid(3);
    auto *cancel = new QPushButton(tab);
    cancel->setObjectName(QStringLiteral("cmdCancel") + sPage);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *save = new QPushButton(tab);
    save->setObjectName(QStringLiteral("cmdSave") + sPage);
    connect(save, &QPushButton::clicked, this, [this] { SaveClick(); });
    // The product's site, as a link on every page (lnkAccountWebSite and its twins).
    auto *site = new QPushButton(tab);
    site->setObjectName(QStringLiteral("lnk") + sPage + QStringLiteral("WebSite"));
    site->setFlat(true);
    site->setCursor(Qt::PointingHandCursor);
    site->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; color: #0e55bf; "
                                       "text-decoration: underline; text-align: left; padding: 0; }"));
    connect(site, &QPushButton::clicked, this, [] { SwallowErrors("lnkWebSiteClick", OpenProductSite); });
    // LayOut uses the outer group of each page without a null check, so each page's build method
    // has to end up here.
    for (TPage &page : vPages)
        if (page.tab == tab)
            page.outer = outer;
}

void TfrmConfiguration::setVisible(bool bVisible)
{
    // Filling happens just on the change from hidden to shown; a repeated show call on an open
    // dialog must not discard the choices being made. If filling fails, the error is logged and
    // the dialog still opens.
    if (bVisible && !isVisible())
        SwallowErrors("FormShow", [this] { FormShow(); });
    SmallWindow::setVisible(bVisible);
}

// The order matters: captions are set and lists filled before LayOut, because its widths and
// heights come from the size of the texts and controls.
void TfrmConfiguration::FormShow()
{
    TValidate::SetWindowCustomImages(this);
    setWindowTitle(Tr(T::TITLE) + QStringLiteral(" - ") + Tr(untTranslate::PROGRAM_TITLE));
    WindowTextApplier::Apply(*this, ConfigurationTextRows(), nLanguage);
    // Each page has its own Save and Cancel button, so they are matched by the start of their
    // names rather than by one fixed name.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        if (button->objectName().startsWith(QLatin1StringView("cmdSave")))
            button->setText(Tr(T::SAVE));
        else if (button->objectName().startsWith(QLatin1StringView("cmdCancel")))
            button->setText(Tr(T::CANCEL));
    }
    FillDevices();
    FillValues();
    ShowPage(QStringLiteral("pnlCmdDevices"));
    LayOut();
}

void TfrmConfiguration::FillDevices()
{
    // A list keeps its earlier content when the host reports no device.
    const QStringList vIn = GetListAudioDeviceIn();
    // The output devices serve two lists, since ringing is played on an output device too.
    const QStringList vOut = GetListAudioDeviceOut();
    const auto refill = [](QListWidget *list, const QStringList &vNames, int nCurrent) {
        if (!vNames.isEmpty()) {
            list->clear();
            list->addItems(vNames);
        }
        // A list that kept its old rows also kept its old choice, so that is cleared before the
        // stored one is set. With three rows, index 2 selects the last one, while -1 or 3 leaves
        // no choice, and SaveClick will then ask for one.
        list->clearSelection();
        list->setCurrentItem(nullptr);
        if (nCurrent >= 0 && nCurrent < list->count())
            list->setCurrentRow(nCurrent);
    };
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    refill(lstAudioIn, vIn, tel.nAudioDeviceIn);
    refill(lstAudioOut, vOut, tel.nAudioDeviceOut);
    refill(lstAudioRing, vOut, tel.nAudioDeviceRing);
}

// Marks the button with the given name and brings its tab to the front. An unknown name leaves the
// current tab in place but no button marked.
void TfrmConfiguration::ShowPage(const QString &sButton)
{
    for (const TPage &page : vPages) {
        const bool bShown = page.button->objectName() == sButton;
        page.button->setProperty("Tag", bShown ? 1 : 0);
        if (bShown)
            pgcConfiguration->setCurrentWidget(page.tab);
    }
    PaintButtons(nullptr);
}

// Lights the shown page's button and the hovered one, and gives the others the normal colour; null
// means that no button is hovered. The rule is bound to the button's object name so that its
// picture and caption do not take on the background.
void TfrmConfiguration::PaintButtons(const QWidget *hovered)
{
    for (const TPage &page : vPages) {
        const bool bLit = page.button->property("Tag").toInt() == 1 || page.button == hovered;
        page.button->setStyleSheet(QLatin1Char('#') + page.button->objectName() + QStringLiteral(" { background: ") +
                                   SmallWindowLook::CssColour(bLit ? MyThemeColors.nToolbarHover
                                                                   : MyThemeColors.nToolbarNormal) +
                                   QStringLiteral("; }"));
    }
}

// Maps a button, or a picture or caption directly inside it, to the button, so that hovering over
// any of the three counts as hovering over the button. Null means the object belongs to no page
// button.
QWidget *TfrmConfiguration::PageButtonOf(QObject *watched) const
{
    for (const TPage &page : vPages)
        if (watched == page.button || watched->parent() == page.button)
            return page.button;
    return nullptr;
}

bool TfrmConfiguration::eventFilter(QObject *watched, QEvent *event)
{
    if (QWidget *button = PageButtonOf(watched)) {
        if (event->type() == QEvent::Enter)
            SwallowErrors("PageMouseEnter", [&] { PaintButtons(button); });
        else if (event->type() == QEvent::Leave)
            SwallowErrors("PageMouseLeave", [&] { PaintButtons(nullptr); });
        // Returning here keeps the toolbar's events away from the dragging below. The base class's
        // answer is passed on, so watching does not itself consume the event.
        return QDialog::eventFilter(watched, event);
    }
    if (watched == imgConfigLogo || watched == lblConfigurations)
        SmallWindowLook::FollowDrag(MyWindowComponentInfo.MyWindowConfigurationComponentInfo, this, event);
    return QDialog::eventFilter(watched, event);
}

void TfrmConfiguration::mousePressEvent(QMouseEvent *event)
{
    // Starts a drag with the left button alone. Press, move and release, and FollowDrag for the
    // header, work on the same window record, so a drag begun in one handler is continued and
    // ended by the others.
    if (event->button() == Qt::LeftButton)
        SmallWindowLook::BeginDrag(MyWindowComponentInfo.MyWindowConfigurationComponentInfo, this,
                                   event->globalPosition().toPoint());
    QDialog::mousePressEvent(event);
}

void TfrmConfiguration::mouseMoveEvent(QMouseEvent *event)
{
    SmallWindowLook::DragTo(MyWindowComponentInfo.MyWindowConfigurationComponentInfo, this,
                            event->globalPosition().toPoint());
    QDialog::mouseMoveEvent(event);
}

void TfrmConfiguration::mouseReleaseEvent(QMouseEvent *event)
{
    SmallWindowLook::EndDrag(MyWindowComponentInfo.MyWindowConfigurationComponentInfo, this);
    QDialog::mouseReleaseEvent(event);
}

// Rounds the corners again after each change of size, because their position depends on the
// window's width and height.
void TfrmConfiguration::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Corners of an ellipse 11 pixels wide and high.
    SmallWindowLook::RoundCorners(this, 5.5);
}

void TfrmConfiguration::RefuseSave(const QString &sMessage, QListWidget *list)
{
    ShowAppMessage(MSG_KIND_ERROR, sMessage);
    // Save can be pressed on any page, so the Devices page is brought forward before the focus
    // goes to the list that lacks a choice.
    ShowPage(QStringLiteral("pnlCmdDevices"));
    list->setFocus();
}

void TfrmConfiguration::SaveClick()
{
    // Each device is kept as its list passes; the first list without a choice stops
    // the save there, and the devices kept before it stay kept.
    const std::pair<QListWidget *, const TTextTriple *> vSteps[] = {
        {lstAudioIn, &T::MSG_2127}, {lstAudioOut, &T::MSG_2128}, {lstAudioRing, &T::MSG_2129}};
    // Runs parallel to vSteps: the same index gives the list, its message and the field that takes
    // the choice.
    QString *vKept[] = {&MyConfigInfo.sAudioDeviceIn, &MyConfigInfo.sAudioDeviceOut, &MyConfigInfo.sAudioDeviceRing};
    QString sError;
    try {
        for (std::size_t n = 0; n < std::size(vSteps); ++n) {
            // With an input chosen but no output, the input field is already set when the message
            // for the output list appears. The dialog then stays open and the file is not written.
            const std::optional<QString> sChosen = Chosen(vSteps[n].first);
            if (!sChosen)
                return RefuseSave(Tr(*vSteps[n].second), vSteps[n].first);
            *vKept[n] = *sChosen;
        }
        // Written now, so that the next start opens the same devices.
        sError = ConfigurationValues::WriteAudioDevices();
    } catch (const std::exception &e) {
        // A thrown error joins the text returned by WriteAudioDevices, so both kinds of failure
        // take the same way out below.
        sError = QString::fromUtf8(e.what());
    }
    // Accepted is the result that makes imgTelephonyConfigClick go on to validate the devices.
    if (sError.isEmpty())
        return accept();
    WriteLog(QStringLiteral("TfrmConfiguration.cmdSaveClick"), LOG_TYPE_APP, LOG_LEVEL_ERROR,
             QStringLiteral("Error: ") + sError + QStringLiteral(" during cmdSaveClick Process."));
    ShowAppMessage(MSG_KIND_ERROR, Tr(T::DEVICES_NOT_STORED) + sError);
    // Closing with reject after a failed write keeps the caller from passing the devices on for
    // validation.
    reject();
}

void imgTelephonyConfigClick()
{
    guarded(QStringLiteral("TfrmPrincipal.imgTelephonyConfigClick"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("imgTelephonyConfigClick")), false, [] {
                // Built on its first opening; the program's end frees it.
                if (!frmConfiguration)
                    frmConfiguration = new TfrmConfiguration();
                // Hiding a dialog ends its exec without an accepted result, so when this callback
                // runs, the code below takes the same path as after Cancel.
                const NestedLoop loop([] { frmConfiguration->hide(); });
                // The dialog runs before the two null checks, so the settings can be viewed and
                // saved without a telephony host; just the validation is then left out.
                if (frmConfiguration->exec() != QDialog::Accepted || !ValidateTelephony || !Vax)
                    return false;
                return ValidateTelephony->ValidateAudioDevices(MyConfigInfo.sAudioDeviceIn,
                                                               MyConfigInfo.sAudioDeviceOut,
                                                               MyConfigInfo.sAudioDeviceRing);
            });
}
