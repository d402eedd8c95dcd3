// The seven pages of the settings dialog: their controls, their values and
// the window's layout around them.
#include "telephony/settings/frmConfiguration.h"

#include "core/records/ConfigListsIntegrations.h"
#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "telephony/settings/ConfigurationValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The toolbar starts below the 40 pixels of the header. LayOut derives the page's position and the
// window's height from these values.
constexpr int nSettingsToolbarTop = 40;
constexpr int nSettingsToolbarHeight = 90;
constexpr int nSettingsButtonWidth = 90;
constexpr int nSettingsButtonHeight = 28;

// Creates a widget under its parent, which then owns and deletes it, and gives it the name by
// which the fill, text and layout code finds it. The type needs a constructor that takes just the
// parent.
template <typename W>
W *Made(QWidget *parent, const char *sName)
{
    auto *widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(sName));
    return widget;
}

// An outer group filling the page, its inner groups a column 100 narrower.
QGroupBox *OuterGroup(QWidget *tab, const char *sName)
{
    // The group is not put into a layout of the tab; LayOut gives it its position and a height
    // common to the pages. The margins of 50 on the left and right make up the 100 by which the
    // inner groups are narrower.
    auto *outer = Made<QGroupBox>(tab, sName);
    auto *column = new QVBoxLayout(outer);
    column->setContentsMargins(50, 16, 50, 10);
    // Groups keep their own height; what is left of the page stays below them.
    column->setAlignment(Qt::AlignTop);
    return outer;
}

QGroupBox *InnerGroup(QGroupBox *outer, const char *sName)
{
    auto *inner = Made<QGroupBox>(outer, sName);
    // The cast is unchecked, so the outer group has to come from OuterGroup, which gives it a
    // vertical layout.
    static_cast<QVBoxLayout *>(outer->layout())->addWidget(inner);
    return inner;
}

// Gives the group its form layout. Qt accepts one layout for each widget, so this is called once
// for a group, and the result is kept where several rows are to be added.
QFormLayout *Rows(QGroupBox *group)
{
    auto *rows = new QFormLayout(group);
    rows->setLabelAlignment(Qt::AlignLeft);
    return rows;
}

// Read only rather than disabled, so the text can still be selected and scrolled when it is longer
// than the field.
QLineEdit *ReadOnlyEdit(QGroupBox *group, QFormLayout *rows, const char *sLabel, const char *sEdit)
{
    auto *edit = Made<QLineEdit>(group, sEdit);
    edit->setReadOnly(true);
    rows->addRow(Made<QLabel>(group, sLabel), edit);
    return edit;
}

// Qt's check boxes have no read-only mode, so the box is disabled instead; FillValues can still
// set its state.
QCheckBox *ReadOnlyBox(QWidget *group, const char *sName)
{
    auto *box = Made<QCheckBox>(group, sName);
    box->setEnabled(false);
    return box;
}

// The list starts without entries; FillValues adds them through Fill at each showing.
QComboBox *ReadOnlyList(QGroupBox *group, QFormLayout *rows, const char *sLabel, const char *sList)
{
    auto *list = Made<QComboBox>(group, sList);
    list->setEnabled(false);
    rows->addRow(Made<QLabel>(group, sLabel), list);
    return list;
}

// Clears first, so that repeated showings do not pile up entries. An index outside the items
// selects nothing: with the seven QoS names, 6 selects "Highest" while 7 leaves the list blank.
void Fill(QComboBox *list, const QStringList &vItems, int nCurrent)
{
    list->clear();
    list->addItems(vItems);
    list->setCurrentIndex(nCurrent >= 0 && nCurrent < vItems.size() ? nCurrent : -1);
}

} // namespace

void TfrmConfiguration::BuildAccountPage(QWidget *tab)
{
    QGroupBox *outer = OuterGroup(tab, "grpSIPAccount");
    auto *account = InnerGroup(outer, "grpSIPAccountValues");
    QFormLayout *rows = Rows(account);
    ReadOnlyEdit(account, rows, "lblUserName", "txtUserName");
    ReadOnlyEdit(account, rows, "lblDisplayName", "txtDisplayName");
    ReadOnlyEdit(account, rows, "lblAuthLogin", "txtAuthLogin");
    // The password echo hides even the fixed mask text that FillValues puts here.
    ReadOnlyEdit(account, rows, "lblAuthPassword", "txtAuthPassword")->setEchoMode(QLineEdit::Password);
    ReadOnlyEdit(account, rows, "lblDomain", "txtDomain");
    auto *proxy = InnerGroup(outer, "grpSIPProxy");
    QFormLayout *proxyRows = Rows(proxy);
    ReadOnlyEdit(proxy, proxyRows, "lblSIPProxy", "txtSIPProxy");
    // A row made of a single widget spans both columns, which suits a box that carries its own
    // caption.
    proxyRows->addRow(ReadOnlyBox(proxy, "chkRegisterSIPProxy"));
    AddPageButtons(tab, outer);
}

void TfrmConfiguration::BuildCodecsPage(QWidget *tab)
{
    QGroupBox *outer = OuterGroup(tab, "grpCodecsPage");
    auto *codecs = InnerGroup(outer, "grpAudioCodec");
    // The lists and their buttons stand at the top of the group, each caption right above its list.
    auto *column = new QVBoxLayout(codecs);
    auto *row = new QHBoxLayout;
    row->setSpacing(5);
    column->addLayout(row);
    // The stretch takes up spare height, so the lists stay at the top when the group is higher
    // than they need.
    column->addStretch(1);
    auto *available = new QVBoxLayout;
    available->addWidget(Made<QLabel>(codecs, "lblCodecAvailable"));
    available->addWidget(Made<QListWidget>(codecs, "lstCodecAvailable"));
    // The list went straight into its column, so it is fetched again by name to fix its height.
    // Both lists get 110, which keeps them level.
    codecs->findChild<QListWidget *>(QStringLiteral("lstCodecAvailable"))->setFixedHeight(110);
    auto *buttons = new QVBoxLayout;
    // This stretch and the one after the loop hold the two buttons in the middle of the row's
    // height.
    buttons->addStretch();
    for (const char *sButton : {"cmdCodecAdd", "cmdCodecDel"}) {
        // Shown as delivered: the agent cannot change the codecs here.
        auto *button = Made<QPushButton>(codecs, sButton);
        button->setEnabled(false);
        button->setFixedWidth(40);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto *selected = new QVBoxLayout;
    selected->addWidget(Made<QLabel>(codecs, "lblCodecSelected"));
    selected->addWidget(Made<QListWidget>(codecs, "lstCodecSelected"));
    codecs->findChild<QListWidget *>(QStringLiteral("lstCodecSelected"))->setFixedHeight(110);
    // The order of these three calls places the available codecs on the left, the buttons between,
    // and the selected codecs on the right.
    row->addLayout(available);
    row->addLayout(buttons);
    row->addLayout(selected);
    AddPageButtons(tab, outer);
}

void TfrmConfiguration::BuildDevicesPage(QWidget *tab)
{
    QGroupBox *outer = OuterGroup(tab, "grpDevicesPage");
    // Builds one device group and returns its list. The three lists are kept in members because
    // FillDevices and SaveClick work on them directly.
    const auto deviceList = [outer](const char *sGroup, const char *sList) {
        auto *group = InnerGroup(outer, sGroup);
        auto *column = new QVBoxLayout(group);
        auto *list = Made<QListWidget>(group, sList);
        // One device per list: Chosen reads just the current item, so a multiple selection would
        // be lost on saving.
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setFixedHeight(70);
        column->addWidget(list);
        return list;
    };
    lstAudioIn = deviceList("grpAudioIn", "lstAudioIn");
    lstAudioOut = deviceList("grpAudioOut", "lstAudioOut");
    lstAudioRing = deviceList("grpAudioRing", "lstAudioRing");
    AddPageButtons(tab, outer);
}

void TfrmConfiguration::BuildNotificationsPage(QWidget *tab)
{
    QGroupBox *outer = OuterGroup(tab, "grpNotificationsPage");
    const char *vGroups[] = {"grpNotificationsTelephony", "grpNotificationsChat", "grpNotificationsOfflineMessage",
                             "grpNotificationsDatebook"};
    // The boxes in their table's order: telephony two, chat four, offline two, datebook four.
    const int vBoxesPerGroup[] = {2, 4, 2, 4};
    const auto &vBoxes = ConfigurationValues::NotificationBoxes();
    // Runs on across the groups and is not reset: telephony starts at 0, chat at 2, offline
    // messages at 6 and the datebook at 8. The group sizes must add up to the table's 12 entries,
    // or boxes would be left out or read past its end.
    std::size_t nBox = 0;
    for (int nGroup = 0; nGroup < 4; ++nGroup) {
        auto *group = InnerGroup(outer, vGroups[nGroup]);
        auto *grid = new QGridLayout(group);
        for (int n = 0; n < vBoxesPerGroup[nGroup]; ++n, ++nBox) {
            // The click handler keeps this reference after the method has returned, which works
            // because the table is a static object.
            const ConfigurationValues::TNotificationBox &entry = vBoxes[nBox];
            auto *box = Made<QCheckBox>(group, entry.sName);
            // Two boxes to a row: the fourth box of a group, n = 3, lands in row 1, column 1. With
            // the table's order this puts the enable boxes on the left and the audio boxes on the
            // right.
            grid->addWidget(box, n / 2, n % 2);
            // A click takes effect at once; Cancel does not take it back.
            connect(box, &QCheckBox::clicked, this, [&entry](bool bChecked) {
                // The clicked signal is not sent by setChecked, so FillValues can set the boxes
                // without running this handler.
                TNotificationsInfo &switches = MyAppControl.MyNotifications;
                switches.*entry.first = bChecked;
                // The second switch is null for most entries. The telephony audio box has one, so
                // its click sets both bFonePopupAudioAct and bFonePlayHangupBeep.
                if (entry.second)
                    switches.*entry.second = bChecked;
            });
        }
    }
    AddPageButtons(tab, outer);
}

void TfrmConfiguration::BuildAdvancedPage(QWidget *tab)
{
    QGroupBox *outer = OuterGroup(tab, "grpAdvancedPage");
    auto *account = InnerGroup(outer, "grpAdvancedAccount");
    QFormLayout *rows = Rows(account);
    ReadOnlyEdit(account, rows, "lblRegistrationExpiry", "txtRegistrationExpiry");
    // The choice and its time share one row of the form, so they go into a layout of their own
    // that is added as the row's field.
    auto *keepAlive = new QHBoxLayout;
    auto *keepAliveChoice = Made<QComboBox>(account, "cboEnableKeepAlive");
    // Two entries have to exist because FillValues selects the first for on and the second for
    // off; they are created blank here.
    keepAliveChoice->addItems({QString(), QString()});
    keepAliveChoice->setEnabled(false);
    auto *keepAliveTime = Made<QLineEdit>(account, "txtEnableKeepAlive");
    keepAliveTime->setReadOnly(true);
    keepAlive->addWidget(keepAliveChoice);
    keepAlive->addWidget(keepAliveTime);
    rows->addRow(Made<QLabel>(account, "lblEnableKeepAlive"), keepAlive);
    auto *voice = InnerGroup(outer, "grpAdvancedVoice");
    auto *voiceColumn = new QVBoxLayout(voice);
    for (const char *sBox : {"chkEnableEchoNoiseCancellation", "chkEnableAGC", "chkEnableMicBoost"})
        voiceColumn->addWidget(ReadOnlyBox(voice, sBox));
    auto *dtmf = InnerGroup(outer, "rdgDTMF");
    auto *dtmfGrid = new QGridLayout(dtmf);
    const QStringList vDtmf = ConfigurationValues::DtmfNames();
    for (int n = 0; n < vDtmf.size(); ++n) {
        auto *item = Made<QRadioButton>(dtmf, "rdgDTMFItem");
        // Replaces the name given by Made with a numbered one, rdgDTMFItem0 to rdgDTMFItem3, from
        // which FillValues finds the button for a mode.
        item->setObjectName(QStringLiteral("rdgDTMFItem%1").arg(n));
        item->setText(vDtmf.at(n));
        item->setEnabled(false);
        // One choice a row: the longest caption does not fit half the group.
        dtmfGrid->addWidget(item, n, 0);
    }
    AddPageButtons(tab, outer);
}

void TfrmConfiguration::BuildNetworkPage(QWidget *tab)
{
    QGroupBox *outer = OuterGroup(tab, "grpNetworkPage");
    auto *sip = InnerGroup(outer, "grpSIPPort");
    ReadOnlyEdit(sip, Rows(sip), "lblSIPPort", "txtSIPPort");
    auto *rtp = InnerGroup(outer, "grpRTPPort");
    ReadOnlyEdit(rtp, Rows(rtp), "lblRTPPort", "txtRTPPort");
    auto *qos = InnerGroup(outer, "grpQOS");
    // Two rows go into this group, so its layout is kept; the port groups above have one row each
    // and use theirs at once.
    QFormLayout *qosRows = Rows(qos);
    ReadOnlyList(qos, qosRows, "lblCallQOS", "cboCallQOS");
    ReadOnlyList(qos, qosRows, "lblMediaQOS", "cboMediaQOS");
    AddPageButtons(tab, outer);
}

void TfrmConfiguration::BuildGeneralPage(QWidget *tab)
{
    QGroupBox *outer = OuterGroup(tab, "grpGeneralPage");
    auto *tel = InnerGroup(outer, "grpTelURLRequest");
    QFormLayout *telRows = Rows(tel);
    telRows->addRow(ReadOnlyBox(tel, "chkCatchTelURLRequest"));
    ReadOnlyEdit(tel, telRows, "lblPrefixTelURLRequest", "txtPrefixTelURLRequest");
    auto *integrator = InnerGroup(outer, "grpIntegrator");
    QFormLayout *integratorRows = Rows(integrator);
    integratorRows->addRow(ReadOnlyBox(integrator, "chkIntegratorEnabled"));
    ReadOnlyList(integrator, integratorRows, "lblIntegratorMethod", "cboIntegratorMethod");
    ReadOnlyEdit(integrator, integratorRows, "lblIntegratorTarget", "txtIntegratorTarget");
    ReadOnlyEdit(integrator, integratorRows, "lblIntegratorSeparator1", "txtIntegratorSeparator1");
    auto *autoAnswer = InnerGroup(outer, "grpAutoAnswer");
    Rows(autoAnswer)->addRow(ReadOnlyBox(autoAnswer, "chkAutoAnswerEnabled"));
    auto *outgoing = InnerGroup(outer, "grpOutgoingCallsEnabled");
    Rows(outgoing)->addRow(ReadOnlyBox(outgoing, "chkBlockOutgoingCalls"));
    AddPageButtons(tab, outer);
}

// Copies the current records into the controls at each showing. The controls are looked up by name
// and used without a null check, so a name changed in a build method must be changed here as well.
void TfrmConfiguration::FillValues()
{
    using namespace ConfigurationValues;
    const TLoginConf &conf = MyLoginConf;
    const auto edit = [this](const char *sName, const QString &sText) {
        findChild<QLineEdit *>(QString::fromLatin1(sName))->setText(sText);
    };
    const auto box = [this](const char *sName, bool bChecked) {
        findChild<QCheckBox *>(QString::fromLatin1(sName))->setChecked(bChecked);
    };
    const auto list = [this](const char *sName) { return findChild<QComboBox *>(QString::fromLatin1(sName)); };

    // The extension stands in three fields, and the current proxy further down in two, because the
    // record holds one value for each.
    edit("txtUserName", conf.sSipExten);
    edit("txtDisplayName", conf.sSipExten);
    edit("txtAuthLogin", conf.sSipExten);
    // The secret itself never comes into the window: a set one shows as a fixed mask.
    edit("txtAuthPassword", conf.sSipSecret.isEmpty() ? QString() : QStringLiteral("********"));
    edit("txtDomain", conf.sSipProxyCurrent);
    edit("txtSIPProxy", conf.sSipProxyCurrent);
    box("chkRegisterSIPProxy", conf.bRegisterToProxy);

    const TCodecLists codecs = CodecLists(conf.MyCodecsInfo);
    for (const auto &[sList, vNames] : {std::pair{"lstCodecSelected", codecs.vSelected},
                                        std::pair{"lstCodecAvailable", codecs.vAvailable}}) {
        // The list still holds the names from the previous showing, so it is emptied before the
        // new ones are added.
        auto *codecList = findChild<QListWidget *>(QString::fromLatin1(sList));
        codecList->clear();
        codecList->addItems(vNames);
    }

    for (const TNotificationBox &entry : NotificationBoxes()) {
        auto *notification = findChild<QCheckBox *>(QString::fromLatin1(entry.sName));
        // The box shows the switch's present state even when the agent may not change it; the
        // permission decides just whether it can be clicked.
        notification->setChecked(MyAppControl.MyNotifications.*entry.first);
        notification->setEnabled(conf.*entry.permission);
    }

    edit("txtRegistrationExpiry", QString::number(conf.nSipRegisterToProxyTime));
    // The index runs opposite to the flag: on is entry 0 and off is entry 1.
    list("cboEnableKeepAlive")->setCurrentIndex(conf.bSipEnableKeepAlive ? 0 : 1);
    edit("txtEnableKeepAlive", QString::number(conf.nSipKeepAliveTime));
    box("chkEnableEchoNoiseCancellation", conf.bSipEnableEchoNoiseCancellation);
    box("chkEnableAGC", conf.bSipEnableAGC);
    box("chkEnableMicBoost", conf.bSipEnableMicBoost);
    // A mode past the four names falls back to the last one, so a value of 4 checks button 3,
    // "Force SIP Info".
    const int nDtmf = static_cast<int>(conf.tDTMF) < DtmfNames().size() ? static_cast<int>(conf.tDTMF) : 3;
    // Radio buttons with the same parent exclude each other, so checking this one clears the
    // choice of the previous showing.
    findChild<QRadioButton *>(QStringLiteral("rdgDTMFItem%1").arg(nDtmf))->setChecked(true);

    edit("txtSIPPort", QString::number(conf.nSipPort));
    edit("txtRTPPort", QString::number(conf.nRTPPort));
    Fill(list("cboCallQOS"), QosNames(), static_cast<int>(conf.tCallQOS));
    Fill(list("cboMediaQOS"), QosNames(), static_cast<int>(conf.tMediaQOS));

    box("chkCatchTelURLRequest", conf.bFoneClickToCallAct);
    edit("txtPrefixTelURLRequest", conf.sFoneClickToCallPrefix);
    box("chkIntegratorEnabled", conf.bIntegradorStartPhoneAct);
    const TIntegradorConf &start = MyIntegradorPhoneStartConf;
    // When there is no usable kind, -1 leaves the method list without a choice.
    Fill(list("cboIntegratorMethod"), IntegratorMethods(), IntegratorMethodIndex(start).value_or(-1));
    // The target and separator come from columns 2 and 9 of the first integration. A missing row
    // or column gives an empty text, and with a total of 0 the fields are blank whatever the rows
    // hold.
    const bool bLoaded = start.nTotalIntegrador > 0;
    edit("txtIntegratorTarget", bLoaded ? start.vIntegrador.value(0).value(2) : QString());
    edit("txtIntegratorSeparator1", bLoaded ? start.vIntegrador.value(0).value(9) : QString());
    box("chkAutoAnswerEnabled", conf.bFoneAtendimentoAutoAct);
    // The box says that calls are blocked while the record says that the dialpad is allowed, hence
    // the negation.
    box("chkBlockOutgoingCalls", !conf.bFoneDialpadAct);
}

// Works from the inside out: the captions set the toolbar's width, the toolbar sets the page
// width, the tallest page sets the height, and the window is sized last. The texts must be in
// place before this runs.
void TfrmConfiguration::LayOut()
{
    // Each toolbar button as wide as its label or its picture, and 8 more.
    int nLeft = 0;
    for (const TPage &page : vPages) {
        // The labels come in the order of their creation in AddPage, the picture first and the
        // caption second.
        auto *image = page.button->findChildren<QLabel *>().value(0);
        auto *label = page.button->findChildren<QLabel *>().value(1);
        label->adjustSize();
        // A caption 70 wide gives a button of 78, with the 60 wide picture at 9 and the caption at
        // 4. A caption of 40 gives 68, because the picture is then the wider part.
        const int nWidth = 8 + std::max(image->width(), label->width());
        page.button->setGeometry(nLeft, 0, nWidth, nSettingsToolbarHeight);
        image->move((nWidth - image->width()) / 2, 6);
        // The caption starts at 70 and the picture ends at 66, so 4 pixels remain between them.
        label->move((nWidth - label->width()) / 2, nSettingsToolbarHeight - 20);
        nLeft += nWidth;
    }
    const int nToolbarWidth = nLeft;
    tbrConfiguration->setGeometry(0, nSettingsToolbarTop, nToolbarWidth, nSettingsToolbarHeight);
    lblConfigurations->adjustSize();

    // Every page's outer group as high as the tallest page needs.
    int nOuterHeight = 0;
    // The tabs not in front are measured too, so the window keeps its size when the page changes.
    for (const TPage &page : vPages)
        nOuterHeight = std::max(nOuterHeight, page.outer->sizeHint().height());
    const int nPageWidth = nToolbarWidth - 4;
    // From top to bottom: margin, group, gap, buttons, margin. A group 300 high gives a page of
    // 365, with the buttons from 325 to 353.
    const int nPageHeight = 10 + nOuterHeight + 15 + nSettingsButtonHeight + 12;
    for (const TPage &page : vPages) {
        page.outer->setGeometry(10, 10, nPageWidth - 20, nOuterHeight);
        const int nButtonsTop = 10 + nOuterHeight + 15;
        const QString sPage = page.tab->objectName().mid(3);
        auto *cancel = page.tab->findChild<QPushButton *>(QStringLiteral("cmdCancel") + sPage);
        auto *save = page.tab->findChild<QPushButton *>(QStringLiteral("cmdSave") + sPage);
        // The buttons are placed from the right edge: on a page 600 wide Cancel starts at 500 and
        // Save at 400, with 10 between them.
        cancel->setGeometry(nPageWidth - 10 - nSettingsButtonWidth, nButtonsTop, nSettingsButtonWidth,
                            nSettingsButtonHeight);
        save->setGeometry(cancel->x() - 10 - nSettingsButtonWidth, nButtonsTop, nSettingsButtonWidth,
                          nSettingsButtonHeight);
        auto *site = page.tab->findChild<QPushButton *>(QStringLiteral("lnk") + sPage + QStringLiteral("WebSite"));
        site->adjustSize();
        // The link starts 8 below the top of the buttons, which brings its single line nearer to
        // their middle.
        site->move(10, 10 + nOuterHeight + 23);
    }
    pgcConfiguration->setGeometry(2, nSettingsToolbarTop + nSettingsToolbarHeight + 2, nPageWidth, nPageHeight);
    // Qt's bottom() is the last row inside the rectangle, one less than top plus height, so 1 is
    // added to get the full height. The pages start at 132, so a page of 365 gives a window 497
    // high.
    setFixedSize(nPageWidth + 5, pgcConfiguration->geometry().bottom() + 1);
}
