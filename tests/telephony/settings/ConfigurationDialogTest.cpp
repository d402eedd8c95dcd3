/*
 * Drives the settings dialog through simulated clicks and keys, then checks its controls, the
 * global settings and the Config.ini it writes. The fixture builds a scratch folder, a recorder
 * for messages and a dialog, and feeds the dialog device lists through two replaceable functions.
 * State flows from the globals into the controls when the dialog is shown, and back into the
 * globals and the file on a save, so tests change globals first and call show afterwards. Because
 * those globals outlive a test, the fixture copies several of them in SetUp and puts them back in
 * TearDown.
 */
#include "../host/FakeSipUserAgent.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"

#include "core/records/ConfigListsIntegrations.h"
#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "platform/ui/browser/DesktopOpener.h"
#include "telephony/host/Vax.h"
#include "telephony/settings/ConfigurationValues.h"
#include "telephony/settings/frmConfiguration.h"
#include "support/WindowClicks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLayout>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Order matters here: the positions set in SetUp index these lists, so input 1 is "Microfone
// interno", output 2 is "HDMI" and ringing 0 is "Fone USB".
const QStringList vInputs{QStringLiteral("Microfone USB"), QStringLiteral("Microfone interno")};
const QStringList vOutputs{QStringLiteral("Fone USB"), QStringLiteral("Alto-falantes"), QStringLiteral("HDMI")};

// GoogleTest builds a new fixture for each test, so the dialog, the folder and the recorded
// messages start fresh; what carries over is the global state, which SetUp and TearDown handle.
class ConfigurationDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These copies must be taken before the first change below, or TearDown would put back
        // test values.
        savedLogin = MyLoginConf;
        savedConfig = MyConfigInfo;
        savedNotifications = MyAppControl.MyNotifications;
        savedStart = MyIntegradorPhoneStartConf;
        // Opening a QFile for writing creates the file but not its directory, so Lib has to exist
        // before WriteConfig runs.
        QDir(folder.Path()).mkpath(QStringLiteral("Lib"));
        // [AUDIO] sits between two other sections and holds one of the three device keys. A save
        // therefore has to replace a value, add two keys and leave both neighbours alone.
        WriteConfig(QStringLiteral("[BD]\nDNAME=kyt\n[AUDIO]\nDeviceIn=old in\n[PANEL]\nLANGUAGE=0\n"));
        // "old" is in neither device list, so finding it later proves a device was not stored, and
        // finding anything else proves it was.
        MyConfigInfo.sAudioDeviceIn = MyConfigInfo.sAudioDeviceOut = MyConfigInfo.sAudioDeviceRing =
            QStringLiteral("old");
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        tel.nAudioDeviceIn = 1;
        tel.nAudioDeviceOut = 2;
        tel.nAudioDeviceRing = 0;
        // The functions read the members at call time, so a test can change or empty the lists
        // after SetUp and the next reading gets the new content.
        dialog.GetListAudioDeviceIn = [this] { return vHostInputs; };
        dialog.GetListAudioDeviceOut = [this] { return vHostOutputs; };
    }
    // The language returns to 0 rather than to a saved copy, so a test that switches to English or
    // Spanish does not change the captions and messages of the next one.
    void TearDown() override
    {
        MyLoginConf = savedLogin;
        MyConfigInfo = savedConfig;
        MyAppControl.MyNotifications = savedNotifications;
        MyIntegradorPhoneStartConf = savedStart;
        nLanguage = 0;
    }

    // WriteOnly empties an existing file first, and the QFile destructor closes and flushes it on
    // return. A failed ASSERT leaves this helper only; the calling test goes on.
    void WriteConfig(const QString &sText)
    {
        QFile file(folder.Path() + QStringLiteral("/Lib/Config.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sText.toUtf8());
    }
    QString Config() const { return folder.Read(QStringLiteral("Lib/Config.ini")); }

    // Searches the whole widget tree by object name and type; the default QWidget serves where the
    // exact type is irrelevant. It uses EXPECT since ASSERT cannot be used in a function that
    // returns a value, so a missing control is reported and null is still returned.
    template <typename W = QWidget>
    W *Control(const QString &sName)
    {
        W *widget = dialog.findChild<W *>(sName);
        EXPECT_NE(widget, nullptr) << sName.toStdString();
        return widget;
    }
    // On its box, where a click lands whatever the caption's length.
    void Tick(const char *sBox)
    {
        auto *box = Control<QCheckBox>(QString::fromLatin1(sBox));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // Asks the stack for its current page, so the answer does not depend on the dialog being
    // visible.
    QString ShownPage() { return Control<QStackedWidget>(QStringLiteral("pgcConfiguration"))->currentWidget()->objectName(); }

    // Members are built in this order and destroyed in reverse: the folder and the notifier exist
    // before the dialog and outlive it.
    ScratchProgramFolder folder;
    RecordingNotifier notifier;
    // Per-test copies of the constant lists, so a test can alter what the host reports.
    QStringList vHostInputs = vInputs;
    QStringList vHostOutputs = vOutputs;
    TfrmConfiguration dialog;
    TLoginConf savedLogin;
    TConfigInfo savedConfig;
    TNotificationsInfo savedNotifications;
    TIntegradorConf savedStart;
};

// The lists show the host's devices with the current ones chosen; saving
// stores all three in [AUDIO] in one go, keeps the rest of the file, and
// closes with OK.
TEST_F(ConfigurationDialogTest, SaveStoresTheThreeDevicesTogetherAndClosesWithOk)
{
    // The dialog was constructed before SetUp gave it the list functions and positions, so it is
    // this show that has to bring them into the lists.
    dialog.show();
    EXPECT_EQ(ShownPage(), QStringLiteral("tabDevices"));
    auto *in = Control<QListWidget>(QStringLiteral("lstAudioIn"));
    auto *ring = Control<QListWidget>(QStringLiteral("lstAudioRing"));
    EXPECT_EQ(in->count(), 2);
    EXPECT_EQ(ring->count(), 3) << "the ringing list shows the output devices";
    EXPECT_EQ(in->currentItem()->text(), vInputs.at(1));
    // Moves ringing from the host's position 0 to 1. The saved value can then come only from the
    // list, while input and output keep the choice made on show.
    ring->setCurrentRow(1);

    QTest::mouseClick(Control<QPushButton>(QStringLiteral("cmdSaveDevices")), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(notifier.messages.isEmpty());
    EXPECT_EQ(MyConfigInfo.sAudioDeviceIn, vInputs.at(1));
    EXPECT_EQ(MyConfigInfo.sAudioDeviceOut, vOutputs.at(2));
    EXPECT_EQ(MyConfigInfo.sAudioDeviceRing, vOutputs.at(1));
    const QString sConfig = Config();
    // One contiguous match checks the key order, that "old in" was replaced and that nothing else
    // slipped in between.
    EXPECT_TRUE(sConfig.contains(QStringLiteral("[AUDIO]\nDeviceIn=Microfone interno\nDeviceOut=HDMI\n"
                                                 "DeviceRing=Alto-falantes\n")))
        << sConfig.toStdString();
    EXPECT_TRUE(sConfig.contains(QStringLiteral("[BD]\nDNAME=kyt\n")));
    // Ending in [PANEL] shows that the new keys went into the existing section and were not
    // appended to the file.
    EXPECT_TRUE(sConfig.endsWith(QStringLiteral("[PANEL]\nLANGUAGE=0\n")));
}

// A list without a choice stops the save with its message on the Devices
// page, from whatever page the agent saved. The devices of the lists before it
// stay kept; nothing reaches the file.
TEST_F(ConfigurationDialogTest, AListWithoutAChoiceStopsTheSaveAndKeepsTheDevicesBeforeIt)
{
    // Lists are checked in the order input, output, ringing, so the two flags say which devices
    // were stored before the stop. Each row also uses another page's save button, showing that
    // those buttons run the same device check.
    const struct {
        const char *sList;
        const char *sCode;
        const char *sSaveButton;
        bool bInKept, bOutKept;
        const char *sEnglish;
    } vCases[] = {{"lstAudioIn", "2127", "cmdSaveAccount", false, false, "2127 - You must select an Input Device."},
                  {"lstAudioOut", "2128", "cmdSaveCodecs", true, false, "2128 - You must select an Output Device."},
                  {"lstAudioRing", "2129", "cmdSaveGeneral", true, true, "2129 - You must select a Ringing Device."}};
    dialog.show();
    const QString sBefore = Config();
    for (const auto &c : vCases) {
        for (const int nLang : {LANGUAGE_BR, LANGUAGE_US}) {
            SCOPED_TRACE(std::string(c.sList) + (nLang == LANGUAGE_US ? " in English" : ""));
            nLanguage = nLang;
            // Undoes what the previous pass stored; otherwise a device kept earlier would pass for
            // one kept now.
            MyConfigInfo.sAudioDeviceIn = MyConfigInfo.sAudioDeviceOut = MyConfigInfo.sAudioDeviceRing =
                QStringLiteral("old");
            // After the first pass the dialog was closed by reject, so this show restores the
            // choices from the host's positions and takes up the new language.
            dialog.show();
            notifier.messages.clear();
            auto *list = Control<QListWidget>(QString::fromLatin1(c.sList));
            // Clearing the selection alone leaves the current item in place, so both are removed
            // to leave the list truly without a choice.
            list->clearSelection();
            list->setCurrentItem(nullptr);
            // Leaves the Devices page, so that finding it shown afterwards can only be the work of
            // the refused save.
            dialog.ShowPage(QStringLiteral("pnlCmdGeneral"));
            QTest::mouseClick(Control<QPushButton>(QString::fromLatin1(c.sSaveButton)), Qt::LeftButton);
            // ASSERT, because reading at(0) from an empty list below would abort the whole run.
            ASSERT_EQ(notifier.messages.size(), 1);
            EXPECT_TRUE(notifier.messages.at(0).sText.startsWith(QLatin1StringView(c.sCode)));
            // The other language is compared by its code alone; the full wording is checked in
            // English.
            if (nLang == LANGUAGE_US)
                EXPECT_EQ(notifier.messages.at(0).sText.toStdString(), c.sEnglish);
            EXPECT_EQ(ShownPage(), QStringLiteral("tabDevices"));
            EXPECT_TRUE(dialog.isVisible());
            // For lstAudioRing, for example, input has become "Microfone interno" and output
            // "HDMI", while ringing is still "old".
            EXPECT_EQ(MyConfigInfo.sAudioDeviceIn, c.bInKept ? vInputs.at(1) : QStringLiteral("old"));
            EXPECT_EQ(MyConfigInfo.sAudioDeviceOut, c.bOutKept ? vOutputs.at(2) : QStringLiteral("old"));
            EXPECT_EQ(MyConfigInfo.sAudioDeviceRing, QStringLiteral("old"));
            EXPECT_EQ(Config(), sBefore);
            // Hides the dialog so that the next pass gets a real show; calling show on a visible
            // window does nothing.
            dialog.reject();
        }
    }
}

// A settings file that cannot be replaced is told, and the save ends with
// "Cancel"; the devices chosen are kept for this run.
TEST_F(ConfigurationDialogTest, ASettingsFileThatCannotBeWrittenIsToldAndTheDialogCloses)
{
    // A directory takes the file's name, which makes writing fail even for a user whom permission
    // bits do not stop, such as root in a container.
    QFile::remove(folder.Path() + QStringLiteral("/Lib/Config.ini"));
    QDir(folder.Path()).mkpath(QStringLiteral("Lib/Config.ini"));
    dialog.show();
    Control<QListWidget>(QStringLiteral("lstAudioRing"))->setCurrentRow(0);
    QTest::mouseClick(Control<QPushButton>(QStringLiteral("cmdSaveDevices")), Qt::LeftButton);
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages.at(0).sText.startsWith(QStringLiteral("Os dispositivos de áudio não foram gravados")));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The global was "old" before the save, so this value shows that the choice was stored in
    // memory although the write failed.
    EXPECT_EQ(MyConfigInfo.sAudioDeviceIn, vInputs.at(1));
}

// Without devices from the host the lists keep what they held; a stored
// position beyond a list chooses nothing.
TEST_F(ConfigurationDialogTest, ListsKeepTheirDevicesWhenTheHostReportsNone)
{
    // The first show fills the lists while the host still reports devices; the reject makes the
    // later show a new one, with nothing reported.
    dialog.show();
    dialog.reject();
    vHostInputs.clear();
    vHostOutputs.clear();
    // The output list has positions 0 to 2, so 7 lies past its end. The list must keep its three
    // entries and select none, rather than fall back to one of them.
    MyAppControl.MyTelephonyInfo.nAudioDeviceOut = 7;
    dialog.show();
    EXPECT_EQ(Control<QListWidget>(QStringLiteral("lstAudioIn"))->count(), 2);
    EXPECT_EQ(Control<QListWidget>(QStringLiteral("lstAudioOut"))->count(), 3);
    EXPECT_TRUE(Control<QListWidget>(QStringLiteral("lstAudioOut"))->selectedItems().isEmpty());
    dialog.reject();
}

// A box takes effect when clicked (the sound boxes of calls and new chats
// set two switches) and Cancel does not undo it; a box the agent has no
// permission for shows its value but cannot be changed.
TEST_F(ConfigurationDialogTest, NotificationBoxesActAtOnceWithinTheirPermissions)
{
    TNotificationsInfo &n = MyAppControl.MyNotifications;
    // Starts with the switches off except one, so a switch found on later was turned on by a
    // click.
    n = {};
    n.bMensageriaPopupInfoAct = true;
    // Each entry carries a pointer to its permission member in the login row. Granting them
    // through the table covers new boxes too, and the one under test is withdrawn right after.
    for (const auto &box : ConfigurationValues::NotificationBoxes())
        MyLoginConf.*box.permission = true;
    MyLoginConf.bControleMensageriaPopupAct = false;
    dialog.show();
    dialog.ShowPage(QStringLiteral("pnlCmdNotifications"));

    auto *locked = Control<QCheckBox>(QStringLiteral("chkNotificationsOfflineMessageEnable"));
    EXPECT_TRUE(locked->isChecked());
    EXPECT_FALSE(locked->isEnabled());
    // The box starts ticked, so a click that got through would turn the switch off and show up in
    // the next check.
    Tick("chkNotificationsOfflineMessageEnable");
    EXPECT_TRUE(n.bMensageriaPopupInfoAct);

    Tick("chkNotificationsTelephonyAudio");
    Tick("chkNotificationsChatNewChatAudio");
    Tick("chkNotificationsDatebookFutureEnable");
    // Escape makes a QDialog reject, which stands for Cancel here; the switches are examined after
    // it on purpose.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(n.bFonePopupAudioAct && n.bFonePlayHangupBeep);
    EXPECT_TRUE(n.bChatPopupNovasAudioAct && n.bChatPlayHangupBeep);
    EXPECT_TRUE(n.bDatebookPopupFuturosInfoAct);
    // A neighbouring switch that was not clicked stays off, so the boxes above did not reach
    // beyond their own pair.
    EXPECT_FALSE(n.bChatPopupRespostasAudioAct);
}

// The configuration row is shown read only; the SIP secret never reaches any
// control of the window.
TEST_F(ConfigurationDialogTest, TheRowIsShownReadOnlyWithoutTheSipSecret)
{
    MyLoginConf.sSipExten = QStringLiteral("4021");
    MyLoginConf.sSipSecret = QStringLiteral("S3gr3do-SIP");
    MyLoginConf.sSipProxyCurrent = QStringLiteral("10.1.2.3");
    // Five slots with G729 twice and two empty ones. The selected list must drop the repeat and
    // the empty slots, giving G729 and G711 A-LAW, and the other three codecs must appear as
    // available.
    MyLoginConf.MyCodecsInfo = {CODEC_G729, CODEC_G711ALAW, CODEC_G729, CODEC_NULL, CODEC_NULL};
    MyLoginConf.tCallQOS = QOS_HIGH;
    // The box shows the opposite of this switch: dialling not allowed means "block outgoing calls"
    // is ticked.
    MyLoginConf.bFoneDialpadAct = false;
    MyIntegradorPhoneStartConf = {1, {{QStringLiteral("True"), QStringLiteral("1"), QStringLiteral("/opt/crm/abrir"),
                                       QString(), QString(), QString(), QString(), QString(), QString(),
                                       QStringLiteral("&")}},
                                  {}};
    dialog.show();

    for (const QLineEdit *edit : dialog.findChildren<QLineEdit *>()) {
        EXPECT_FALSE(edit->text().contains(QStringLiteral("S3gr3do"))) << edit->objectName().toStdString();
        // Edits with other names, such as those Qt creates inside its own controls, are searched
        // for the secret but not required to be read only.
        if (edit->objectName().startsWith(QLatin1Char('t'))) {
            EXPECT_TRUE(edit->isReadOnly()) << edit->objectName().toStdString();
        }
    }
    EXPECT_EQ(Control<QLineEdit>(QStringLiteral("txtAuthLogin"))->text(), QStringLiteral("4021"));
    // The field must show something, yet the loop above has proved that it is not the secret.
    EXPECT_FALSE(Control<QLineEdit>(QStringLiteral("txtAuthPassword"))->text().isEmpty());
    EXPECT_EQ(Control<QLineEdit>(QStringLiteral("txtSIPProxy"))->text(), QStringLiteral("10.1.2.3"));
    EXPECT_EQ(Control<QComboBox>(QStringLiteral("cboCallQOS"))->currentText(), QStringLiteral("High"));
    EXPECT_TRUE(Control<QCheckBox>(QStringLiteral("chkBlockOutgoingCalls"))->isChecked());
    EXPECT_EQ(Control<QComboBox>(QStringLiteral("cboIntegratorMethod"))->currentText(), QStringLiteral("EXE"));
    EXPECT_EQ(Control<QLineEdit>(QStringLiteral("txtIntegratorTarget"))->text(), QStringLiteral("/opt/crm/abrir"));
    const auto items = [this](const char *sList) {
        QStringList vItems;
        auto *list = Control<QListWidget>(QString::fromLatin1(sList));
        for (int n = 0; n < list->count(); ++n)
            vItems << list->item(n)->text();
        return vItems;
    };
    EXPECT_EQ(items("lstCodecSelected"), (QStringList{QStringLiteral("G729"), QStringLiteral("G711 A-LAW")}));
    EXPECT_EQ(items("lstCodecAvailable"),
              (QStringList{QStringLiteral("GSM 6.10"), QStringLiteral("iLBC"), QStringLiteral("G711 U-LAW")}));
    dialog.reject();
}

// Needs no window, so it runs without the fixture. Kinds "0" and "2" map to their own number, the
// non-numeric "x" falls to 2, and "5" gives no method, as does a group without entries.
TEST(ConfigurationValuesTest, IntegratorMethodFollowsTheFirstStartIntegrationsKind)
{
    const struct {
        const char *sKind;
        std::optional<int> nMethod;
    } vCases[] = {{"0", 0}, {"2", 2}, {"x", 2}, {"5", std::nullopt}};
    for (const auto &c : vCases) {
        // The second string of the entry is the kind; fields left out of the braces are
        // default-initialised.
        const TIntegradorConf group{1, {{QStringLiteral("True"), QString::fromLatin1(c.sKind)}}, {}};
        EXPECT_EQ(ConfigurationValues::IntegratorMethodIndex(group), c.nMethod) << c.sKind;
    }
    EXPECT_EQ(ConfigurationValues::IntegratorMethodIndex(TIntegradorConf{}), std::nullopt);
}

// A page button shows its page wherever the agent clicks it (its picture, its
// caption or around them); pressing it and moving the mouse never drags the window.
TEST_F(ConfigurationDialogTest, APageButtonShowsItsPageAndNeverDragsTheWindow)
{
    dialog.show();
    // The window system may still place the window until it is exposed, so the position is
    // recorded only after that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();
    const struct {
        const char *sButton;
        const char *sTab;
    } vPages[] = {{"pnlCmdCodecs", "tabCodecs"}, {"pnlCmdGeneral", "tabGeneral"}, {"pnlCmdAccount", "tabAccount"},
                  {"pnlCmdNetwork", "tabNetwork"}};
    for (const auto &page : vPages) {
        auto *button = Control(QString::fromLatin1(page.sButton));
        // Qt delivers a mouse event to the child under the pointer, so the picture and the caption
        // are pressed directly as well as the button itself.
        QList<QWidget *> vTargets{button};
        vTargets += button->findChildren<QWidget *>();
        for (QWidget *target : vTargets) {
            // Going back to Devices before each press keeps the previous target's page from
            // passing as this one's result.
            dialog.ShowPage(QStringLiteral("pnlCmdDevices"));
            const QPoint centre = target->rect().center();
            QTest::mousePress(target, Qt::LeftButton, {}, centre);
            // Moves with the button held, as a drag would, and lets go at the same shifted point.
            // Had the window followed the mouse, its position would differ from start.
            QTest::mouseMove(target, centre + QPoint(3, 2));
            QTest::mouseRelease(target, Qt::LeftButton, {}, centre + QPoint(3, 2));
            EXPECT_EQ(ShownPage(), QLatin1StringView(page.sTab)) << page.sButton << " " << target->objectName().toStdString();
            EXPECT_EQ(dialog.pos(), start) << page.sButton << " " << target->objectName().toStdString();
        }
    }
}

// A press slid off a page button, or a click of another mouse button, shows
// no page: only the left button let go over the button does.
TEST_F(ConfigurationDialogTest, APageButtonLetGoElsewhereOrClickedWithAnotherButtonShowsNothing)
{
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto *button = Control(QStringLiteral("pnlCmdCodecs"));
    auto *caption = Control(QStringLiteral("lblCmdCodecs"));
    dialog.ShowPage(QStringLiteral("pnlCmdDevices"));
    // 40 pixels past the right edge, in the button's coordinates.
    const QPoint outside(button->width() + 40, button->height() / 2);
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    QTest::mouseRelease(button, Qt::LeftButton, {}, outside);
    EXPECT_EQ(ShownPage(), QStringLiteral("tabDevices"));
    QTest::mousePress(caption, Qt::LeftButton, {}, caption->rect().center());
    // The release point must be in the caption's own coordinates. mapFrom requires the button to
    // be an ancestor of the caption and yields the same spot outside as before.
    QTest::mouseRelease(caption, Qt::LeftButton, {}, caption->mapFrom(button, outside));
    EXPECT_EQ(ShownPage(), QStringLiteral("tabDevices"));
    QTest::mouseClick(button, Qt::RightButton, {}, button->rect().center());
    EXPECT_EQ(ShownPage(), QStringLiteral("tabDevices"));
    // A proper click at the end shows the button does work, so the three checks above did not pass
    // on a dead control.
    QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
    EXPECT_EQ(ShownPage(), QStringLiteral("tabCodecs"));
}

// A press slid off a page button, onto another, shows neither page.
TEST_F(ConfigurationDialogTest, APressSlidOffAPageButtonShowsNoPage)
{
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Devices belongs to neither of the two buttons, so a switch to either page would be noticed.
    dialog.ShowPage(QStringLiteral("pnlCmdDevices"));
    const QString sShown = ShownPage();
    WindowClicks::SlideOff(Control(QStringLiteral("pnlCmdCodecs")),
                           WindowClicks::InWindow(Control(QStringLiteral("pnlCmdGeneral"))));
    EXPECT_EQ(ShownPage(), sShown);
}

// Measures the gap from the caption's text to the top of its list and allows 0 to 10 pixels, so
// spare height in the group must not end up between them.
TEST_F(ConfigurationDialogTest, EachCodecCaptionStandsRightAboveItsList)
{
    dialog.show();
    QTest::mouseClick(Control(QStringLiteral("lblCmdCodecs")), Qt::LeftButton);
    ASSERT_EQ(ShownPage(), u"tabCodecs");
    // The group is as tall as the tallest page's, far taller than the lists.
    auto *group = Control<QGroupBox>(QStringLiteral("grpAudioCodec"));
    group->setFixedHeight(400);
    // Applies the new height at once; otherwise the geometry read below would wait for the event
    // loop.
    group->layout()->activate();
    for (const char *sList : {"Available", "Selected"}) {
        const auto *label = Control<QLabel>(QStringLiteral("lblCodec") + QLatin1StringView(sList));
        const auto *list = Control<QListWidget>(QStringLiteral("lstCodec") + QLatin1StringView(sList));
        // From the caption's text, drawn in the middle of its label, to the list.
        const int nTextBottom = label->height() / 2 + label->fontMetrics().height() / 2;
        // Both ends are mapped to the dialog, since label and list positions are relative to their
        // own parents. With a label 20 high and a font height of 16, the text ends 10 + 8 = 18
        // below the label's top.
        const int nGap = list->mapTo(&dialog, QPoint()).y() - label->mapTo(&dialog, QPoint(0, nTextBottom)).y();
        EXPECT_GE(nGap, 0) << sList;
        EXPECT_LE(nGap, 10) << sList;
    }
}

// With KYT_SCREENSHOT_DIR set, every page in the three languages is saved there.
TEST_F(ConfigurationDialogTest, EveryPageInTheThreeLanguages)
{
    // Empty when the variable is unset; the fit checks run either way and just the saving is
    // skipped.
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    MyLoginConf.sSipExten = QStringLiteral("4021");
    MyLoginConf.sSipSecret = QStringLiteral("x");
    MyLoginConf.MyCodecsInfo = {CODEC_G711ULAW, CODEC_G729, CODEC_NULL, CODEC_NULL, CODEC_NULL};
    const char *vLanguages[] = {"br", "us", "es"};
    for (int nLang = 0; nLang < 3; ++nLang) {
        nLanguage = nLang;
        dialog.show();
        for (const char *sButton : {"pnlCmdAccount", "pnlCmdCodecs", "pnlCmdDevices", "pnlCmdNotifications",
                                    "pnlCmdAdvanced", "pnlCmdNetwork", "pnlCmdGeneral"}) {
            dialog.ShowPage(QString::fromLatin1(sButton));
            // Every control fits inside the window.
            for (const QWidget *child : dialog.findChildren<QWidget *>()) {
                // The stack hides the pages not shown, so their controls, which may not be laid
                // out yet, are left out.
                if (child->isVisible()) {
                    EXPECT_TRUE(dialog.rect().contains(QRect(child->mapTo(&dialog, QPoint()), child->size())))
                        << sButton << " " << child->objectName().toStdString();
                }
            }
            // Adding 6 skips the "pnlCmd" prefix: "pnlCmdAccount" in the first language is saved
            // as settings-br-Account.png.
            if (!sFolder.isEmpty())
                dialog.grab().save(QDir(sFolder).filePath(
                    QStringLiteral("settings-%1-%2.png").arg(QLatin1StringView(vLanguages[nLang]),
                                                             QLatin1StringView(sButton + 6))));
        }
        // Closes the dialog so that the next round's show picks up the next language.
        dialog.reject();
    }
}

// The lists are the SIP host's: the default device first, under the caption
// of the agent's language, then the devices. Choosing it stores the caption,
// which the host reads as the default device in any language.
TEST_F(ConfigurationDialogTest, DefaultDeviceIsListedFirstAndStoredByItsCaption)
{
    // The global host is set before a second dialog is created. The fixture's own dialog would not
    // do, as SetUp replaced its list functions with fixed lists.
    Vax = new TVax(std::make_unique<FakeSipUserAgent>());
    TfrmConfiguration hostDialog;
    nLanguage = 1;
    hostDialog.show();
    // Besides returning the texts, this chooses row 0. The three calls below therefore leave the
    // default device chosen in each list, which the save relies on.
    const auto items = [&hostDialog](const char *sList) {
        QStringList vItems;
        auto *list = hostDialog.findChild<QListWidget *>(QString::fromLatin1(sList));
        for (int n = 0; n < list->count(); ++n)
            vItems << list->item(n)->text();
        list->setCurrentRow(0);
        return vItems;
    };
    EXPECT_EQ(items("lstAudioIn"), QStringList({"Default Device", "Mic A", "Mic B"}));
    EXPECT_EQ(items("lstAudioOut"), QStringList({"Default Device", "Spk A", "Spk B"}));
    EXPECT_EQ(items("lstAudioRing"), QStringList({"Default Device", "Spk A", "Spk B"}));
    QTest::mouseClick(hostDialog.findChild<QPushButton *>(QStringLiteral("cmdSaveDevices")), Qt::LeftButton);
    EXPECT_EQ(hostDialog.result(), QDialog::Accepted);
    EXPECT_TRUE(Config().contains(QStringLiteral("DeviceIn=Default Device\nDeviceOut=Default Device\n"
                                                 "DeviceRing=Default Device\n")))
        << Config().toStdString();
    // The stored caption is English while the language is now Spanish; position 0 shows that it is
    // still recognised as the default device.
    nLanguage = 2;
    EXPECT_EQ(Vax->GetIDAudioDeviceIn(MyConfigInfo.sAudioDeviceIn), 0);
    EXPECT_EQ(Vax->GetIDAudioDeviceOut(MyConfigInfo.sAudioDeviceRing), 0);
    // The test owns the host it created, and clearing the pointer keeps later tests from reaching
    // a deleted object.
    delete Vax;
    Vax = nullptr;
}

// Every page links the product's site, captioned in the agent's language; a
// click hands the site's address to the browser.
TEST_F(ConfigurationDialogTest, EveryPageLinksTheProductSite)
{
    QList<QUrl> vOpened;
    // Replaces the opener with a recorder, so clicks start no real browser. It holds a reference
    // to the local list and must be removed before the test returns.
    DesktopOpener::SetOpener([&vOpened](const QUrl &url) {
        vOpened << url;
        return true;
    });
    // Indexed by the language number: 0 Portuguese, 1 English, 2 Spanish.
    const char *vCaptions[] = {"Visite o site do Kyt Agent", "Visit the Kyt Agent website",
                               "Visite el sitio de Kyt Agent"};
    for (int nLang = 0; nLang < 3; ++nLang) {
        nLanguage = nLang;
        dialog.show();
        for (const char *sPage : {"Account", "Codecs", "Devices", "Notifications", "Advanced", "Network", "General"}) {
            dialog.ShowPage(QStringLiteral("pnlCmd") + QLatin1StringView(sPage));
            auto *link = Control<QPushButton>(QStringLiteral("lnk%1WebSite").arg(QLatin1StringView(sPage)));
            // Stops the test here, as the lines below use the pointer.
            ASSERT_NE(link, nullptr);
            EXPECT_TRUE(link->isVisible()) << sPage;
            EXPECT_EQ(link->text(), QString::fromUtf8(vCaptions[nLang])) << sPage;
            QTest::mouseClick(link, Qt::LeftButton);
        }
        dialog.reject();
    }
    DesktopOpener::SetOpener({});
    // Three languages times seven pages make 21 clicks. Comparing whole lists also catches a click
    // that opens nothing or opens twice.
    EXPECT_EQ(vOpened, QList<QUrl>(21, QUrl(QStringLiteral("https://www.kytagent.com/"))));
}

} // namespace
