/*
 * Builds leads in memory, lets ValidateCRM turn them into the lead view page, then reads the
 * page's widgets back by object name or through LeadViewPage. Data goes from the packed text made
 * by Phone, Phones and Lead into MyLeadsModule, and from there into rows, hints, countdown and
 * grids. The login settings, language, theme and module records are globals shared by all tests,
 * so the fixture resets most of them before it makes a tab. A setting must be in its global before
 * the tab or the lead that depends on it is built.
 */
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"
#include "core/util/ThemeColours.h"
#include "crm/ValidateCRM.h"
#include "crm/contacts/list/ContactsListTable.h"
#include "crm/leads/view/LeadViewGrids.h"
#include "crm/leads/view/LeadViewLook.h"
#include "crm/leads/view/LeadViewPage.h"
#include "crm/leads/view/RingProgressBar.h"
#include "crm/leads/list/LeadsListTable.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsTab.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStyle>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The countdown rings draw in the theme's progress-bar colour, whatever it is.
TEST(RingProgressBarTest, TheRingTakesTheThemesProgressBarColour)
{
    // The theme colours are global and outlive the test, so they are copied here and put back
    // below, before the check.
    const TThemeColors saved = MyThemeColors;
    MyThemeColors.nProgressBarBar = 0xCC3311;
    RingProgressBar ring;
    ring.setRange(0, 60);
    ring.setValue(30);
    // grab() paints the ring at once, so the changed colour must still be in place here; putting
    // the theme back afterwards no longer touches the image.
    const QImage shown = ring.grab().toImage();
    MyThemeColors = saved;
    // Just right of the top, where the ring starts.
    EXPECT_EQ(shown.pixelColor(30, 5), ThemeColour(0xCC3311));
}

// A packed phone item: active flag, id, number, last dial, dial count, class, sub-class.
QString Phone(int nId, const char *sNumber, int nRetry = 0, bool bActive = true)
{
    // The two closing marks leave class and sub-class empty. Phone(7, "33960001") gives
    // "Y#7#33960001##0##", which splits into seven fields, the last dial being empty because the
    // dial count is 0.
    return QStringLiteral("%1#%2#%3#%4#%5##")
        .arg(bActive ? QStringLiteral("Y") : QStringLiteral("N"))
        .arg(nId)
        .arg(QString::fromLatin1(sNumber))
        .arg(nRetry ? QStringLiteral("2026-12-14 10:30:00") : QString())
        .arg(nRetry);
}

// Gives nCount active phones with ids from 100 up, joined by "|". The dial counts alternate, so
// Phones(3) holds ids 100, 101 and 102 dialled 0, 1 and 0 times. A count of 0 gives an empty
// string, which stands for a lead without phones.
QString Phones(int nCount)
{
    QStringList v;
    for (int k = 0; k < nCount; ++k)
        v.append(Phone(100 + k, "11999990001", k % 2));
    return v.join(u'|');
}

// A workable lead that the tests take as their base and then change in the one or two fields they
// are about. The id is stored as given, so a test can pass it with or without its leading zeros.
TLeadsViewValues Lead(const QString &sID, const QString &sPhones)
{
    TLeadsViewValues values;
    values.nTotalLeadPersonalValue = 1;
    auto &v = values.vLeadPersonalValue;
    v[LEAD_VIEW_COD] = sID;
    v[LEAD_VIEW_ACTIVE] = QStringLiteral("Y");
    v[LEAD_VIEW_NOME] = QStringLiteral("Renata Lopes");
    v[LEAD_VIEW_EMAIL] = QStringLiteral("renata@exemplo.com");
    v[LEAD_VIEW_CPF] = QStringLiteral("12345678909");
    v[LEAD_VIEW_MAILING_DESC] = QStringLiteral("Mailing Dezembro");
    v[LEAD_VIEW_CAMPANHA_DESC] = QStringLiteral("Campanha Preview");
    // The lead's own retry count, 1, stays under the mailing's limit of 5, so its phones can be
    // dialled. Tests on blocking raise the first or lower the second.
    v[LEAD_VIEW_PERSISTENCIA] = QStringLiteral("1");
    v[LEAD_VIEW_MAILING_PERSISTENCIA] = QStringLiteral("5");
    v[LEAD_VIEW_CADASTRADO] = QStringLiteral("100");
    v[LEAD_VIEW_STATUS_1] = QStringLiteral("1000");
    v[LEAD_VIEW_ORIGEM] = QStringLiteral("2");
    v[LEAD_VIEW_CONTATADO] = QStringLiteral("N");
    v[LEAD_VIEW_CLASS_DESC] = QStringLiteral("Venda");
    // Longer than the other card values on purpose of the layout test, which checks that the label
    // holding it stays within its card.
    v[LEAD_VIEW_SUBCLASS_DESC] = QStringLiteral("Retornar amanhã cedo para fechar a proposta");
    v[LEAD_VIEW_LAST_DIAL] = QStringLiteral("2026-12-14 10:30:00");
    v[LEAD_VIEW_CODIGO_EXTERNO] = QStringLiteral("EXT-9");
    v[LEAD_VIEW_TELEFONES] = sPhones;
    // A custom field is packed as flag, label and value. The fields at offsets 0 and 4 have a
    // label and get a row; the one at 5 is plain text without a label and gets none, so this lead
    // shows two custom rows.
    v[LEAD_VIEW_FIRST_CUSTOM] = QStringLiteral("Y#Plano#Ouro");
    v[LEAD_VIEW_FIRST_CUSTOM + 4] = QStringLiteral("Y#Vencimento#10");
    v[LEAD_VIEW_FIRST_CUSTOM + 5] = QStringLiteral("bare value");
    return values;
}

// The leads tab on a page of its own, the size of the main window's tab.
class LeadViewPageTest : public ::testing::Test
{
protected:
    // Fresh records replace whatever the test before left in the globals. The permissions must be
    // set before the tab is made and the lead built, and ValidateCRM must exist before the first
    // call to Build.
    void SetUp() override
    {
        nLanguage = LANGUAGE_BR;
        MyLoginConf = TLoginConf{};
        MyLoginConf.bLeadsAct = true;
        MyLoginConf.bAgendaLeadManualDialAct = true;
        MyLoginConf.bFoneXFerLeadAct = true;
        MyLoginConf.sAgenteCod = QStringLiteral("4901");
        MyAppControl.MyCRMInfo = TCRMInfo{};
        MyLeadsModule = TLeadsModule{};
        ValidateCRM = new TValidateCRM();
        BuildTab();
    }

    // The leads tab as the login dresses it, on its view page.
    void BuildTab()
    {
        // The current-tab pointer is cleared first, because the assignment below destroys the
        // former window when a test calls this a second time. Until the new tab is registered, no
        // one can reach the old one through that pointer.
        SetCurrentLeadsTab(nullptr);
        window = std::make_unique<QWidget>();
        window->resize(1024, 708);
        tab = new LeadsTab(*window);
        SetCurrentLeadsTab(tab);
        // Run after the tab is registered and before the window is shown, so the captions of the
        // language in nLanguage are in place when a test first looks.
        tab->SetWindowLanguage();
        window->show();
        tab->pgcLeadsLeads->setCurrentWidget(tab->tabLeadsLeadsView);
    }
    void TearDown() override
    {
        // Taken down in the reverse order of the set-up: the tab is unregistered, the window goes,
        // and ValidateCRM goes last.
        SetCurrentLeadsTab(nullptr);
        window.reset();
        MyLoginConf.bLeadsAct = false;
        // The global is null before the destructor runs, so code that tests the pointer during or
        // after the delete finds nothing there.
        delete std::exchange(ValidateCRM, nullptr);
    }

    // Puts the record into the module and has the page built from it, the way the tests show a
    // lead. It can be called again without closing the lead before, and several tests rely on that
    // to see what is left over.
    bool Build(const TLeadsViewValues &values, bool bInactive = false)
    {
        MyLeadsModule.MyLeadsViewValues = values;
        MyLeadsModule.sLeadID = values.vLeadPersonalValue[LEAD_VIEW_COD];
        // The -1 says that the lead comes from no slot of the leads list. The cancel test calls
        // the builder itself with slot 2, because it needs a list row to be marked as in use.
        return ValidateCRM->BuildTab_LeadsViewDynamic(-1, bInactive);
    }

    LeadViewPage &View() const { return *tab->ViewPage(); }
    bool Enabled(const char *sAction) const { return View().Action(sAction)->isEnabled(); }
    // Asks whether the widget would show if the view page did, so the answer does not depend on
    // which page is in front. A null widget counts as not shown, which covers the add link when
    // the page has none.
    bool Shown(const QWidget *widget) const { return widget && widget->isVisibleTo(&View()); }
    int Countdown() const { return MyAppControl.MyCRMInfo.MyLeadsViewDynamic.nAutoDialTimeout; }

    std::unique_ptr<QWidget> window;
    LeadsTab *tab = nullptr;
};

// Dressed, before any lead is shown: the title in place and the state images
// 44 pixels apart, each named by its hint, in each language.
TEST_F(LeadViewPageTest, TheDressedStripNamesItsStateImages)
{
    // The order matters: the index ties each name to its hint in the tables below and to its place
    // in the strip.
    const char *const vImages[] = {"imgLeadsLeadsViewInfoLead",       "imgLeadsLeadsViewInfoOrigin",
                                   "imgLeadsLeadsViewInfoVisualized", "imgLeadsLeadsViewInfoContacted",
                                   "imgLeadsLeadsViewInfoIndication", "imgLeadsLeadsViewInfoProposal",
                                   "imgLeadsLeadsViewInfoPinned"};
    const struct {
        int nLanguage;
        const char *sTitle;
        const char *vHints[7];
    } vCases[] = {
        {LANGUAGE_BR, "DADOS DO LEAD", {"Potencial do Contato", "Origem do Contato", "Visualizado", "Contatado", "Indicado",
                                        "Sem Proposta", "Fixo ao Topo"}},
        {LANGUAGE_US, "LEAD DATA", {"Contact Potential", "Contact Origin", "Viewed", "Contacted", "Referred", "No Proposal",
                                    "Pinned to the Top"}},
        {LANGUAGE_ES, "DATOS DEL LEAD", {"Potencial del Contacto", "Origen del Contacto", "Visualizado", "Contactado",
                                         "Indicado", "Sin Propuesta", "Fijo en la Cima"}},
    };
    for (const auto &c : vCases) {
        // SetWindowLanguage takes no argument, so the global has to be changed before the call.
        nLanguage = c.nLanguage;
        tab->SetWindowLanguage();
        auto *title = View().findChild<QLabel *>(QStringLiteral("lblLeadsLeadsViewMainInfoTitle"));
        EXPECT_EQ(title->text(), QString::fromUtf8(c.sTitle));
        EXPECT_EQ(title->pos(), QPoint(17, 17));
        EXPECT_EQ(title->font().pointSize(), 16);
        for (int n = 0; n < 7; ++n) {
            auto *image = View().findChild<QWidget *>(QString::fromLatin1(vImages[n]));
            // The first image stands at 15 and the seventh at 15 + 44 * 6 = 279.
            EXPECT_EQ(image->pos(), QPoint(15 + 44 * n, 13)) << vImages[n];
            EXPECT_EQ(image->toolTip(), QString::fromUtf8(c.vHints[n])) << vImages[n];
        }
    }
}

// The leads are built one over the other, with 10, 9 and 1 phones, so the later cases also show
// that surplus rows go away. Ten is the most rows a lead gets here with the add link gone.
TEST_F(LeadViewPageTest, EachPhoneGetsARowAndTheAddLinkShowsUnderTen)
{
    const struct {
        int nPhones;
        int nRows;
        bool bAdd;
    } vCases[] = {{10, 10, false}, {9, 9, true}, {1, 1, true}};
    for (const auto &c : vCases) {
        ASSERT_TRUE(Build(Lead(QStringLiteral("0000920001"), Phones(c.nPhones))));
        // Stops the test on a wrong count, because the row index taken from it below would
        // otherwise point past the rows.
        ASSERT_EQ(View().PhoneRowCount(), c.nRows) << c.nPhones;
        EXPECT_EQ(Shown(View().AddLink()), c.bAdd) << c.nPhones;
        const TLeadPhoneRow &last = View().PhoneRow(c.nRows - 1);
        // The caption counts from 01; the hint carries the phone's id for the save.
        EXPECT_EQ(last.lblLeadsLeadsViewMainInfoPhoneDesc->text(),
                  QStringLiteral("Telefone  %1").arg(c.nRows, 2, 10, QLatin1Char('0')));
        // Phones numbers its ids from 100, so the last of n phones has id 99 + n: 109 for ten
        // phones, 100 for one.
        EXPECT_EQ(last.lblLeadsLeadsViewMainInfoPhoneDesc->toolTip(), QString::number(99 + c.nRows));
        if (c.bAdd) {
            // The add link ends where the edit ends, and the row's remove link has to fit to the
            // left of it.
            const int nEditRight = last.txtLeadsLeadsViewMainInfoPhoneValue->geometry().right();
            EXPECT_EQ(View().AddLink()->geometry().right(), nEditRight);
            EXPECT_LT(last.lnkLeadsLeadsViewMainInfoPhoneDel->geometry().right(), View().AddLink()->x());
        }
        // Every phone of a stored lead is read-only and shows a dial image.
        for (int n = 0; n < c.nRows; ++n) {
            EXPECT_TRUE(View().PhoneRow(n).txtLeadsLeadsViewMainInfoPhoneValue->isReadOnly());
            EXPECT_TRUE(Shown(View().PhoneRow(n).imgLeadsLeadsViewMainInfoPhoneExecute));
        }
        // The notes sit below the last row.
        EXPECT_GT(View().Notes()->y(), last.txtLeadsLeadsViewMainInfoPhoneValue->geometry().bottom());
    }
    // Opening another lead frees the rows of the one before: no doubled controls.
    EXPECT_EQ(View().findChildren<QLineEdit *>(QStringLiteral("txtLeadsLeadsViewMainInfoPhoneValue0")).size(), 1);
    // The rows' controls carry the row number at the end of their names. The last lead built has
    // one phone, so there must be one edit ending in 0 and none ending in 1. A control merely
    // marked for later deletion would still be a child and be found.
    EXPECT_TRUE(View().findChildren<QLineEdit *>(QStringLiteral("txtLeadsLeadsViewMainInfoPhoneValue1")).isEmpty());
}

// An empty phone list still gives a row, so the agent has somewhere to type the first number.
// Unlike the rows of stored phones, it can be edited.
TEST_F(LeadViewPageTest, ALeadWithoutPhonesGetsOneEmptyEditableRow)
{
    ASSERT_TRUE(Build(Lead(QStringLiteral("920002"), QString())));
    ASSERT_EQ(View().PhoneRowCount(), 1);
    const TLeadPhoneRow &row = View().PhoneRow(0);
    EXPECT_FALSE(row.txtLeadsLeadsViewMainInfoPhoneValue->isReadOnly());
    // With an input mask, text() still holds the mask's brackets and dash, so an empty phone is
    // not an empty string. The tests compare what PhoneDigits leaves instead.
    EXPECT_TRUE(LeadViewLook::PhoneDigits(row.txtLeadsLeadsViewMainInfoPhoneValue->text()).isEmpty());
    // An empty hint means that the row has no stored phone id behind it.
    EXPECT_TRUE(row.lblLeadsLeadsViewMainInfoPhoneDesc->toolTip().isEmpty());
    EXPECT_TRUE(Shown(View().AddLink()));
    // A number typed goes through the mask and is read back as digits only.
    row.txtLeadsLeadsViewMainInfoPhoneValue->setText(QStringLiteral("11987654321"));
    EXPECT_EQ(LeadViewLook::PhoneDigits(row.txtLeadsLeadsViewMainInfoPhoneValue->text()), QStringLiteral("11987654321"));
}

// A phone edit keeps the width its row was made with while digits are typed
// and erased, whether its dial image comes or goes: an added row leaves the
// dial image room from the start, like the editable row of a lead without phones.
TEST_F(LeadViewPageTest, APhoneEditKeepsItsWidthWhileDigitsComeAndGo)
{
    // The campaign edit in the other column is the yardstick for the phone edit's width, so the
    // test holds no fixed number of its own for it.
    const auto *campaign = View().findChild<QLineEdit *>(QStringLiteral("txtLeadsLeadsViewMainInfoCampaign"));
    ASSERT_NE(campaign, nullptr);
    const struct {
        const char *sCase;
        int nPhones;
        bool bAdd;
    } vCases[] = {{"added row", 1, true}, {"lead without phones", 0, false}};
    for (const auto &c : vCases) {
        SCOPED_TRACE(c.sCase);
        ASSERT_TRUE(Build(Lead(QStringLiteral("920003"), c.nPhones ? Phones(c.nPhones) : QString())));
        // A real click on the link runs the same path as the agent's, where other tests call
        // AddPhoneRow directly.
        if (c.bAdd)
            QTest::mouseClick(View().AddLink(), Qt::LeftButton, {}, View().AddLink()->rect().center());
        // Looked up after the click, because the added row is then the last one. For the lead
        // without phones, it is the single empty row.
        const TLeadPhoneRow &row = View().PhoneRow(View().PhoneRowCount() - 1);
        QLineEdit *edit = row.txtLeadsLeadsViewMainInfoPhoneValue;
        // The phone edit is 47 narrower than the campaign edit; the dial image stands in that
        // room, 5 right of the edit.
        const int nWidth = campaign->width() - 47;
        ASSERT_EQ(edit->width(), nWidth);
        // A click 10 short of the right edge gives the edit the focus where an agent would click,
        // past the end of the number.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 10, edit->height() / 2));
        // The width is checked after each digit, as a change at the moment the dial image appears
        // would be missed by a check at the end.
        for (const char *sDigit : {"1", "1", "9", "8", "7"}) {
            QTest::keyClicks(edit, QString::fromLatin1(sDigit));
            EXPECT_EQ(edit->width(), nWidth) << LeadViewLook::PhoneDigits(edit->text()).toStdString();
        }
        // The image is checked only once all five digits are in, so the test does not fix the
        // digit at which it appears.
        EXPECT_TRUE(Shown(row.imgLeadsLeadsViewMainInfoPhoneExecute));
        EXPECT_EQ(row.imgLeadsLeadsViewMainInfoPhoneExecute->x(), edit->x() + nWidth + 5);
        // As many Backspaces as digits typed, so the number ends empty and the dial image has to
        // go again.
        for (int k = 0; k < 5; ++k) {
            QTest::keyClick(edit, Qt::Key_Backspace);
            EXPECT_EQ(edit->width(), nWidth) << LeadViewLook::PhoneDigits(edit->text()).toStdString();
        }
        EXPECT_FALSE(Shown(row.imgLeadsLeadsViewMainInfoPhoneExecute));
        // The add link stays at the edit's right edge.
        EXPECT_EQ(View().AddLink()->geometry().right(), edit->geometry().right());
    }
}

// The agent clicks into the edit where it is, usually right of the number:
// the digits typed still go in, after the number's last digit.
TEST_F(LeadViewPageTest, DigitsTypedAfterAClickRightOfTheNumberGoIn)
{
    // The first two cases click far right of the text, the third close to the left edge. With
    // "1198" already there, a click at 300 and "7654" typed must give "11987654": the cursor goes
    // behind the last digit, not to the end of the mask.
    const struct {
        const char *sBefore;
        QPoint tClick;
        const char *sTyped;
        const char *sAfter;
    } vCases[] = {{"", {300, 13}, "11987654321", "11987654321"},
                  {"1198", {300, 13}, "7654", "11987654"},
                  {"", {2, 13}, "119", "119"}};
    for (const auto &c : vCases) {
        ASSERT_TRUE(Build(Lead(QStringLiteral("920002"), QString())));
        QLineEdit *edit = View().PhoneRow(0).txtLeadsLeadsViewMainInfoPhoneValue;
        // Filled before the click, because the place the cursor takes depends on the digits
        // already in the mask.
        edit->setText(QString::fromLatin1(c.sBefore));
        QTest::mouseClick(edit, Qt::LeftButton, {}, c.tClick);
        QTest::keyClicks(edit, QString::fromLatin1(c.sTyped));
        EXPECT_EQ(LeadViewLook::PhoneDigits(edit->text()), QString::fromLatin1(c.sAfter)) << c.sBefore << "+" << c.sTyped;
    }
}

// The blanks go where digits are missing, not simply to the left. Of eight digits, the area code
// and the leading ninth digit are missing; of nine, only the area code; of ten, only the digit
// after the area code, so the blank falls between "(11)" and "3396".
TEST_F(LeadViewPageTest, PaddedNumbersShowInThePhoneMask)
{
    // The blanks of the padding stand in the mask's optional digits.
    const std::pair<const char *, const char *> vCases[] = {{"33960001", "(  ) 3396-0001"},
                                                            {"933960001", "(  )93396-0001"},
                                                            {"1133960001", "(11) 3396-0001"},
                                                            {"11933960001", "(11)93396-0001"}};
    for (const auto &[sNumber, sShown] : vCases) {
        ASSERT_TRUE(Build(Lead(QStringLiteral("920001"), Phone(7, sNumber))));
        const QLineEdit *edit = View().PhoneRow(0).txtLeadsLeadsViewMainInfoPhoneValue;
        // displayText() shows the mask with its blanks, as the agent sees it. The digits are then
        // read back through PhoneDigits, which must return the stored number without any padding.
        EXPECT_EQ(edit->displayText(), QString::fromLatin1(sShown)) << sNumber;
        EXPECT_EQ(LeadViewLook::PhoneDigits(edit->text()), QString::fromLatin1(sNumber)) << sNumber;
    }
}

// Builds the same record twice, first as inactive and then as active. The second half shows that
// the locks of an inactive lead do not stay on the page for the next one.
TEST_F(LeadViewPageTest, AnInactiveLeadIsShownOnlyAndTheNextActiveOneIsEditableAgain)
{
    // Switched on so that a countdown of 0 below can come only from the lead being inactive: the
    // same values arm it in the second half.
    MyLoginConf.bAgendaLeadAutoDialAct = true;
    TLeadsViewValues values = Lead(QStringLiteral("920003"), Phones(2));
    values.vLeadPersonalValue[LEAD_VIEW_CONTACT_ID] = QStringLiteral("92001");
    ASSERT_TRUE(Build(values, true));
    // The actions that work on the lead itself are off, while cancelling and adding a contact stay
    // possible.
    for (const char *sAction : {"imgLeadsLeadsViewSave", "imgLeadsLeadsViewNewAppointment", "imgLeadsLeadsViewNewProposal",
                                "imgLeadsLeadsViewDeleteLead", "imgLeadsLeadsViewFwdLead"})
        EXPECT_FALSE(Enabled(sAction)) << sAction;
    EXPECT_TRUE(Enabled("imgLeadsLeadsViewCancel"));
    EXPECT_TRUE(Enabled("imgLeadsLeadsViewAddContact"));
    EXPECT_TRUE(View().Notes()->isReadOnly());
    EXPECT_FALSE(Shown(View().AddLink()));
    for (int n = 0; n < View().PhoneRowCount(); ++n) {
        EXPECT_TRUE(View().PhoneRow(n).txtLeadsLeadsViewMainInfoPhoneValue->isReadOnly());
        EXPECT_FALSE(Shown(View().PhoneRow(n).imgLeadsLeadsViewMainInfoPhoneExecute));
    }
    EXPECT_EQ(Countdown(), 0);

    ASSERT_TRUE(Build(values, false));
    for (const char *sAction : {"imgLeadsLeadsViewSave", "imgLeadsLeadsViewNewAppointment", "imgLeadsLeadsViewNewProposal",
                                "imgLeadsLeadsViewDeleteLead", "imgLeadsLeadsViewFwdLead"})
        EXPECT_TRUE(Enabled(sAction)) << sAction;
    EXPECT_FALSE(View().Notes()->isReadOnly());
    EXPECT_TRUE(Shown(View().AddLink()));
    // The login's seconds are left at their default, and the countdown then takes 60.
    EXPECT_EQ(Countdown(), 60);
}

// The first case arms the countdown, and every other case changes one thing in it. A blocked first
// phone stops it even though the second could be dialled, so the countdown does not move on to the
// next phone. A retry count of 9 is over the limit of 5 that Lead sets. The empty row of a lead
// without phones is not a blocked phone, so it still arms.
TEST_F(LeadViewPageTest, TheAutoDialCountdownArmsOnlyForAFreshLeadWithAFirstPhoneToDial)
{
    const struct {
        const char *sCase;
        bool bAutoDial;
        int nSeconds;
        const char *sContacted;
        QString sPhones;
        const char *sRetry;
        int nCountdown;
    } vCases[] = {
        {"configured seconds", true, 25, "N", Phones(2), "1", 25},
        {"unset seconds give 60", true, 0, "N", Phones(2), "1", 60},
        {"automatic dialling off", false, 25, "N", Phones(2), "1", 0},
        {"already contacted", true, 25, "Y", Phones(2), "1", 0},
        {"first phone blocked", true, 25, "N", Phone(1, "11999990001", 0, false) + u'|' + Phone(2, "11999990002"), "1", 0},
        {"retries exceeded", true, 25, "N", Phones(2), "9", 0},
        {"no phone: the empty row", true, 25, "N", QString(), "1", 25},
    };
    // The page is reused from case to case. As an armed lead comes just before "automatic dialling
    // off", that case also shows that the next lead stops a countdown already running.
    for (const auto &c : vCases) {
        MyLoginConf.bAgendaLeadAutoDialAct = c.bAutoDial;
        MyLoginConf.nAgendaLeadAutoDialTmp = c.nSeconds;
        TLeadsViewValues values = Lead(QStringLiteral("920004"), c.sPhones);
        values.vLeadPersonalValue[LEAD_VIEW_CONTATADO] = QString::fromLatin1(c.sContacted);
        values.vLeadPersonalValue[LEAD_VIEW_PERSISTENCIA] = QString::fromLatin1(c.sRetry);
        ASSERT_TRUE(Build(values));
        EXPECT_EQ(Countdown(), c.nCountdown) << c.sCase;
        // The timer flag and the ring must agree with the seconds; a ring left on show without a
        // timer would count nothing.
        EXPECT_EQ(MyAppControl.MyCRMInfo.MyLeadsViewDynamic.bAutoDialTimer, c.nCountdown > 0) << c.sCase;
        auto *ring = View().findChild<QProgressBar *>(QStringLiteral("prbLeadsLeadsViewMainAutoDial"));
        EXPECT_EQ(Shown(ring), c.nCountdown > 0) << c.sCase;
        // The ring's maximum matters only while it is shown; in the other cases it may still be
        // that of a lead built earlier.
        if (c.nCountdown > 0) {
            EXPECT_EQ(ring->maximum(), c.nCountdown) << c.sCase;
        }
    }
}

// The limit is compared with the lead's retry count, not with each phone's own. At 3 against 2 all
// three phones are blocked, though they were dialled only 0, 1 and 0 times.
TEST_F(LeadViewPageTest, PhonesOverTheMailingsLimitAreStruckOutAndCannotBeDialled)
{
    TLeadsViewValues values = Lead(QStringLiteral("920005"), Phones(3));
    values.vLeadPersonalValue[LEAD_VIEW_PERSISTENCIA] = QStringLiteral("3");
    values.vLeadPersonalValue[LEAD_VIEW_MAILING_PERSISTENCIA] = QStringLiteral("2");
    ASSERT_TRUE(Build(values));
    ASSERT_EQ(View().PhoneRowCount(), 3);
    for (int n = 0; n < 3; ++n) {
        const QLineEdit *edit = View().PhoneRow(n).txtLeadsLeadsViewMainInfoPhoneValue;
        EXPECT_TRUE(edit->font().strikeOut());
        EXPECT_EQ(edit->toolTip(), QStringLiteral("Telefone bloqueado!"));
        EXPECT_FALSE(Shown(View().PhoneRow(n).imgLeadsLeadsViewMainInfoPhoneExecute));
    }
}

// Calls LeadViewLook::Phone on a hand-made record, without the page. Phone 0 was never dialled,
// phone 1 was dialled twice, and phone 2 is inactive.
TEST_F(LeadViewPageTest, PhoneLooksTellNewDialledAndBlockedPhonesApart)
{
    TLeadsViewDynamic view;
    view.bPhoneActive = {true, true, false};
    view.nPhoneRetry = {0, 2, 4};
    view.sPhoneLastDialDate[1] = QStringLiteral("2026-12-14 10:30:00");
    view.sClassDesc[1] = QStringLiteral("Venda");
    view.sSubClassDesc[1] = QStringLiteral("Retornar");
    const TLeadPhoneLook fresh = LeadViewLook::Phone(view, 0);
    EXPECT_EQ(fresh.nBackground, 0xB3FFA5);
    EXPECT_EQ(fresh.sHint, QStringLiteral("Telefone novo (nunca discado)!"));
    const TLeadPhoneLook dialled = LeadViewLook::Phone(view, 1);
    EXPECT_EQ(dialled.nBackground, 0xFFFFFF);
    EXPECT_FALSE(dialled.bStruck);
    // The stored date reads as the program shows dates.
    EXPECT_EQ(dialled.sHint, QStringLiteral("Telefone já discado 2 vez(es). Última discagem em 14/12/2026 10:30:00.\r\n"
                                            "Classificação: Venda\r\nSub-Classificação: Retornar"));
    // Being inactive outweighs the dial count: this phone was dialled 4 times, but it gets the
    // blocked look and not that of a dialled one.
    const TLeadPhoneLook blocked = LeadViewLook::Phone(view, 2);
    EXPECT_TRUE(blocked.bStruck);
    EXPECT_EQ(blocked.nFont, 0xE0A9A9);
}

TEST_F(LeadViewPageTest, TheStripAndFieldsShowTheLeadsValues)
{
    MyXferGenericExtenConf.nTotalXfer = 2;
    // The targets are stored by column: ten lists, each with one entry for each of the two
    // colleagues. List 1 holds the names and list 7 says who takes leads, so only the first
    // colleague reaches the combo box. All of it must be set before the lead is built.
    MyXferGenericExtenConf.vXfer = QList<QStringList>(10, QStringList(2));
    MyXferGenericExtenConf.vXfer[1] = {QStringLiteral("Colega Leads"), QStringLiteral("Colega Contatos")};
    MyXferGenericExtenConf.vXfer[7] = {QStringLiteral("Y"), QStringLiteral("N")};
    TLeadsViewValues values = Lead(QStringLiteral("920001"), Phones(1));
    values.vLeadPersonalValue[LEAD_VIEW_PINNED] = QStringLiteral("Y");
    ASSERT_TRUE(Build(values));
    // The id was given as 920001 and is shown filled up to ten digits.
    EXPECT_EQ(View().findChild<QLabel *>(QStringLiteral("lblLeadsLeadsViewMainInfoCodValue"))->text(),
              QStringLiteral("0000920001"));
    EXPECT_EQ(View().findChild<QLineEdit *>(QStringLiteral("txtLeadsLeadsViewMainInfoName"))->text(),
              QStringLiteral("Renata Lopes"));
    EXPECT_TRUE(View().Pin()->isChecked());
    // The image index follows the record: the pinned "Y" set above gives 28, and the origin "2"
    // from Lead gives 8.
    EXPECT_EQ(View().findChild<IndexedImage *>(QStringLiteral("imgLeadsLeadsViewInfoPinned"))->ImageIndex(), 28);
    EXPECT_EQ(View().findChild<IndexedImage *>(QStringLiteral("imgLeadsLeadsViewInfoOrigin"))->ImageIndex(), 8);
    // Only labelled custom fields get a row, in field order.
    ASSERT_EQ(View().CustomRowCount(), 2);
    EXPECT_EQ(View().CustomRow(0).lblLeadsLeadsViewMainInfoCustomFieldDesc->text(), QStringLiteral("Plano"));
    EXPECT_EQ(View().CustomRow(1).txtLeadsLeadsViewMainInfoCustomFieldValue->text(), QStringLiteral("10"));
    // nField is the field's offset from LEAD_VIEW_FIRST_CUSTOM, not its row. Row 1 belongs to
    // field 4, because fields 1 to 3 have no label and are left out.
    EXPECT_EQ(View().CustomRow(1).nField, 4);
    // Forward targets: the colleagues who take leads.
    const auto *targets = View().findChild<QComboBox *>(QStringLiteral("cboLeadsLeadsViewMainFwd"));
    ASSERT_EQ(targets->count(), 1);
    EXPECT_EQ(targets->itemText(0), QStringLiteral("Colega Leads"));
    // SetUp does not reset this record, so the test empties it for those that follow.
    MyXferGenericExtenConf = {};
}

// The five info boxes stand centred as a row, 5 apart, each with its line 1
// right of it, and follow the window's width; a long value stays in its box.
// The side bar's images stand 50 apart.
TEST_F(LeadViewPageTest, TheInfoBoxesStandCentredAsARowWithALineRightOfEach)
{
    ASSERT_TRUE(Build(Lead(QStringLiteral("920001"), Phones(1))));
    // The side bar's images stand from 5, 50 apart.
    const char *const vSide[] = {"imgLeadsLeadsViewMain", "imgLeadsLeadsViewHistory", "imgLeadsLeadsViewEvents",
                                 "imgLeadsLeadsViewDatebook"};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(View().findChild<QWidget *>(QString::fromLatin1(vSide[n]))->geometry(), QRect(0, 5 + 50 * n, 50, 50)) << vSide[n];
    const char *const vBoxes[] = {"pnlLeadsLeadsViewMainInfoCod", "pnlLeadsLeadsViewMainInfoPhoneRetry",
                                  "pnlLeadsLeadsViewMainInfoClassification",
                                  "pnlLeadsLeadsViewMainInfoSubClassification", "pnlLeadsLeadsViewMainInfoLastDial"};
    // Two widths, one even and one odd, so that both the move to a new size and the rounding of
    // the centre are covered.
    for (const int nWindowWidth : {1024, 1301}) {
        window->resize(nWindowWidth, 708);
        // Lets pending resize and layout events run, so the positions read below are those for the
        // new width.
        QCoreApplication::processEvents();
        const auto *strip = View().findChild<QWidget *>(QStringLiteral("pnlLeadsLeadsViewMainInfoMain"));
        ASSERT_NE(strip, nullptr);
        std::vector<QRect> vRects;
        for (const char *sBox : vBoxes) {
            // Direct children only, because the boxes' positions are compared with the strip's
            // width and must be in its coordinates.
            const auto *box = strip->findChild<QWidget *>(QString::fromLatin1(sBox), Qt::FindDirectChildrenOnly);
            ASSERT_NE(box, nullptr) << sBox;
            const auto *line = strip->findChild<QWidget *>(QString::fromLatin1(sBox) + QStringLiteral("Line"));
            ASSERT_NE(line, nullptr) << sBox;
            EXPECT_EQ(line->x(), box->x() + box->width() + 1) << sBox;
            EXPECT_EQ(line->width(), 1) << sBox;
            vRects.push_back(box->geometry());
        }
        const int nWidth = vRects[0].width();
        // Five boxes and four gaps of 5 take 5 * width + 20, and half of what is left goes before
        // the first box. nearbyint rounds a half to the even number: with boxes of 178, a strip of
        // 1003 leaves 93, and 46.5 becomes 46, where usual rounding would give 47.
        EXPECT_EQ(vRects[0].x(), static_cast<int>(std::nearbyint((strip->width() - 5 * nWidth - 20) / 2.0)))
            << nWindowWidth;
        for (std::size_t n = 1; n < vRects.size(); ++n) {
            EXPECT_EQ(vRects[n].width(), nWidth);
            EXPECT_EQ(vRects[n].x(), vRects[n - 1].x() + nWidth + 5) << n;
        }
        // The margins left and right may differ by the one pixel that an odd rest leaves over,
        // such as 46 and 47.
        EXPECT_LE(std::abs(vRects[0].x() - (strip->width() - vRects[4].x() - nWidth)), 1) << nWindowWidth;
        const auto *subClass = strip->findChild<QLabel *>(QStringLiteral("lblLeadsLeadsViewMainInfoSubClassificationValue"));
        ASSERT_NE(subClass, nullptr);
        // The value stands from a pixel left of its card, as wide as the card.
        EXPECT_TRUE(QRect(QPoint(-1, 0), vRects[3].size()).contains(subClass->geometry())) << nWindowWidth;
    }
}

// Each card is 178 by 90 with its accent line along its top, its caption at
// (11, 7) and its value centred under it; 19 below the cards the tab bar, 40
// high, holds its labels from 34, each with its line 17 wider on either side;
// the action images stand side by side.
// The lead view's card top lines, section bars and chosen tab line take the
// button colour of the agent's theme, not a fixed one.
TEST_F(LeadViewPageTest, TheAccentLinesTakeTheThemesButtonColour)
{
    const TThemeColors shipped = MyThemeColors;
    // The guard puts the theme back even when an ASSERT leaves the test early, so the next tests
    // do not run in this colour.
    const auto restore = qScopeGuard([shipped] { MyThemeColors = shipped; });
    MyThemeColors.nButtonNormal = 0x00A05020;
    // SetUp has already made a tab under the shipped colours, so a new one is made now that the
    // theme has changed.
    BuildTab();
    ASSERT_TRUE(Build(Lead(QStringLiteral("920001"), Phones(1))));
    QCoreApplication::processEvents();
    const QColor themed = ThemeColour(MyThemeColors.nButtonNormal);
    for (const char *sName : {"pnlLeadsLeadsViewMainInfoCodTop", "pnlLeadsLeadsViewMainInfoMainLineMain",
                              "pnlLeadsLeadsViewMainInfoMailingTitle", "pnlLeadsLeadsViewMainInfoCustomTitle"}) {
        auto *line = View().findChild<QWidget *>(QString::fromLatin1(sName));
        ASSERT_NE(line, nullptr) << sName;
        // Without autoFillBackground, Qt would not fill the line with its palette colour, and the
        // colour check alone would pass on a line nobody sees.
        EXPECT_TRUE(line->autoFillBackground()) << sName;
        EXPECT_EQ(line->palette().color(line->backgroundRole()), themed) << sName;
    }
    // The additional data's title has the 2-pixel bar of every form title, 1 under it.
    const auto *title = View().findChild<QWidget *>(QStringLiteral("lblLeadsLeadsViewMainInfoCustomTitle"));
    const auto *bar = View().findChild<QWidget *>(QStringLiteral("pnlLeadsLeadsViewMainInfoCustomTitle"));
    // bottom() is the title's last row of pixels, so + 2 leaves one free row between. A title at
    // 17 and 20 high ends at row 36, row 37 stays free, and the bar starts at 38.
    EXPECT_EQ(bar->y(), title->geometry().bottom() + 2);
    EXPECT_EQ(bar->x(), title->x());
    EXPECT_EQ(bar->height(), 2);
}

TEST_F(LeadViewPageTest, TheCardsAndTheTabBarStandInTheirPlaces)
{
    ASSERT_TRUE(Build(Lead(QStringLiteral("920001"), Phones(1))));
    QCoreApplication::processEvents();
    const auto *strip = View().findChild<QWidget *>(QStringLiteral("pnlLeadsLeadsViewMainInfoMain"));
    ASSERT_NE(strip, nullptr);
    // One pixel more than the 90 of the cards.
    EXPECT_EQ(strip->height(), 91);
    const struct {
        const char *sCard, *sDesc, *sValue;
        int nValuePoints;
    } cards[] = {{"pnlLeadsLeadsViewMainInfoCod", "lblLeadsLeadsViewMainInfoCodDesc", "lblLeadsLeadsViewMainInfoCodValue", 16},
                 {"pnlLeadsLeadsViewMainInfoClassification", "lblLeadsLeadsViewMainInfoClassificationDesc",
                  "lblLeadsLeadsViewMainInfoClassificationValue", 10}};
    for (const auto &c : cards) {
        const auto *card = strip->findChild<QWidget *>(QString::fromLatin1(c.sCard), Qt::FindDirectChildrenOnly);
        const auto *top = strip->findChild<QWidget *>(QString::fromLatin1(c.sCard) + QStringLiteral("Top"));
        const auto *desc = card->findChild<QLabel *>(QString::fromLatin1(c.sDesc));
        const auto *value = card->findChild<QLabel *>(QString::fromLatin1(c.sValue));
        ASSERT_TRUE(top && desc && value) << c.sCard;
        EXPECT_EQ(card->size(), QSize(178, 90)) << c.sCard;
        // The line starts one row above the strip, which cuts that row off, so at most 2 of its 3
        // rows show. It is also 3 narrower than the card.
        EXPECT_EQ(top->geometry(), QRect(card->x(), -1, 175, 3)) << c.sCard;
        EXPECT_EQ(desc->pos(), QPoint(11, 7)) << c.sCard;
        // The value fills the card from the caption's bottom to 17 above the card's own. With a
        // caption 15 high, it starts at 22 and is 90 - 7 - 15 - 17 = 51 high, ending at 73.
        EXPECT_EQ(value->geometry(), QRect(-1, desc->y() + desc->height(), 178, 90 - desc->y() - desc->height() - 17)) << c.sCard;
        EXPECT_EQ(value->font().pointSize(), c.nValuePoints) << c.sCard;
    }
    // The action images one image width apart from the left (no go-back panel here), at top -1.
    const char *const actions[] = {"imgLeadsLeadsViewSave", "imgLeadsLeadsViewCancel", "imgLeadsLeadsViewNewAppointment"};
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(View().Action(actions[n])->pos(), QPoint(44 * n, -1)) << actions[n];
    const auto *bar = View().findChild<QWidget *>(QStringLiteral("pnlLeadsLeadsViewMainInfoMainActions"));
    ASSERT_NE(bar, nullptr);
    // The bar starts at 110: the strip's 91 and then the gap of 19.
    EXPECT_EQ(bar->geometry(), QRect(0, 91 + 19, strip->width(), 40));
    const auto *main = bar->findChild<QLabel *>(QStringLiteral("lblLeadsLeadsViewMainInfoMain"));
    const auto *custom = bar->findChild<QLabel *>(QStringLiteral("lblLeadsLeadsViewMainInfoCustom"));
    const auto *line = bar->findChild<QWidget *>(QStringLiteral("pnlLeadsLeadsViewMainInfoMainLineCustom"));
    const auto *base = bar->findChild<QWidget *>(QStringLiteral("pnlLeadsLeadsViewMainInfoMainBaseLine"));
    ASSERT_TRUE(main && custom && line && base);
    EXPECT_EQ(main->pos(), QPoint(34, 10));
    // The 34 between the labels is twice the 17 by which a line reaches past its label, so
    // neighbouring lines meet without overlapping. If the first label is 60 wide, its line runs
    // from 17 to 111, the second label stands at 128, and its line starts at 111.
    EXPECT_EQ(custom->pos(), QPoint(34 + main->width() + 34, 10));
    // At 37 and 3 high, the line ends with the bar's bottom at 40 and so covers the one-pixel base
    // line in row 39 along its own width.
    EXPECT_EQ(line->geometry(), QRect(custom->x() - 17, 37, custom->width() + 34, 3));
    // Starts at 17 and ends 34 before the bar's right edge, which makes the 51.
    EXPECT_EQ(base->geometry(), QRect(17, 39, bar->width() - 51, 1));
}

// The form in two columns: the lead's fields at 120 ending 17 short of the
// middle, the phones right of the middle under their title on the first
// title's top, each title with its bar; the notes, in bold, span the form less 51.
TEST_F(LeadViewPageTest, TheFormStandsInTwoColumnsWithTheNotesUnderBoth)
{
    ASSERT_TRUE(Build(Lead(QStringLiteral("920001"), Phones(2))));
    QCoreApplication::processEvents();
    const auto *form = View().findChild<QScrollArea *>(QStringLiteral("pnlLeadsLeadsViewMain"));
    ASSERT_NE(form, nullptr);
    // The viewport's width is what the form can use; the scroll area's own width would include a
    // scroll bar if there is one.
    const int nWidth = form->viewport()->width();
    // Rounded in the same way as the layout rounds, since an odd width would otherwise put every
    // position in the right column one off.
    const int nMiddle = static_cast<int>(std::nearbyint(nWidth / 2.0));
    const auto named = [this](const char *sName) { return View().findChild<QWidget *>(QString::fromLatin1(sName)); };
    const QWidget *name = named("txtLeadsLeadsViewMainInfoName");
    EXPECT_EQ(name->x(), 120);
    EXPECT_EQ(name->x() + name->width(), nMiddle - 17);
    const QWidget *mailingBar = named("pnlLeadsLeadsViewMainInfoMailingTitle");
    // From 17 and nMiddle - 34 wide, the bar ends at nMiddle - 17, in line with the right edge of
    // the name edit above.
    EXPECT_EQ(mailingBar->geometry(), QRect(17, named("lblLeadsLeadsViewMainInfoMailingTitle")->geometry().bottom() + 2,
                                            nMiddle - 34, 2));
    const QWidget *phones = named("lblLeadsLeadsViewMainInfoPhonesTitle");
    EXPECT_EQ(phones->pos(), QPoint(nMiddle + 17, 17));
    const QLineEdit *phone = View().PhoneRow(0).txtLeadsLeadsViewMainInfoPhoneValue;
    EXPECT_EQ(phone->x(), nMiddle + 120);
    EXPECT_EQ(View().PhoneRow(0).lblLeadsLeadsViewMainInfoPhoneDesc->x(), nMiddle + 17);
    // The first row starts 40 under the title's top, and the edit stands 5 above that: with the
    // title at 17, the edit is at 52.
    EXPECT_EQ(phone->y() + 5, phones->y() + 40);
    EXPECT_EQ(View().Notes()->geometry().x(), 17);
    EXPECT_EQ(View().Notes()->width(), nWidth - 51);
    EXPECT_TRUE(View().Notes()->font().bold());
}

// A full lead with a running countdown comes first, so that each zero below shows something
// cleared and not merely something that was never filled.
TEST_F(LeadViewPageTest, ALeadWithoutDataLeavesNothingOfTheLeadBefore)
{
    MyLoginConf.bAgendaLeadAutoDialAct = true;
    ASSERT_TRUE(Build(Lead(QStringLiteral("920001"), Phones(4))));
    ASSERT_EQ(Countdown(), 60);
    // The builder succeeds on a record without a lead: it empties the page, marks no lead as open
    // and brings the list to the front. A true result therefore does not mean that a lead is
    // shown.
    ASSERT_TRUE(Build(TLeadsViewValues{}));
    EXPECT_EQ(View().PhoneRowCount(), 0);
    EXPECT_EQ(View().CustomRowCount(), 0);
    EXPECT_EQ(MyLeadsModule.sLeadID, sNoOpenLeadID);
    EXPECT_EQ(Countdown(), 0);
    EXPECT_FALSE(MyAppControl.MyCRMInfo.MyLeadsViewDynamic.bAutoDialTimer);
    EXPECT_EQ(tab->pgcLeadsLeads->currentWidget(), tab->tabLeadsLeadsList);
}

// Fills the grids straight from hand-made records, without building a lead. The order of the
// record's entries is not that of the columns: the user is an event's fourth entry but the second
// column, and the event code is its second entry but the third column.
TEST_F(LeadViewPageTest, GridsShowTheRecordsRowsAndAnEmptiedRecordEmptiesThem)
{
    auto *events = View().findChild<QTableWidget *>(QStringLiteral("grdLeadsLeadsViewEvents"));
    auto *notes = View().findChild<QTableWidget *>(QStringLiteral("grdLeadsLeadsViewHistory"));
    ASSERT_TRUE(events && notes);
    TLeadsViewEvents read;
    read.nTotalLeadEvents = 2;
    read.vLeadEventsValue = {{QStringLiteral("2026-12-15 10:00:00"), QStringLiteral("viewData"), QString(), QStringLiteral("Ana")},
                             {QStringLiteral("2026-12-14 09:00:00"), QStringLiteral("odd"), QStringLiteral("x"), QStringLiteral("Bia")}};
    LeadViewGrids::FillEvents(*events, read);
    ASSERT_EQ(events->rowCount(), 2);
    EXPECT_EQ(events->item(0, 1)->text(), QStringLiteral("Ana"));
    // The date as the program shows dates everywhere.
    EXPECT_EQ(events->item(0, 0)->text(), QStringLiteral("15/12/2026 10:00:00"));
    EXPECT_EQ(events->item(0, 2)->text(), QStringLiteral("Visualizou os Dados do Contato"));
    // Whole, with the cell's margins: the view draws it in the cell less its text margins, to the fraction of a
    // pixel, and shortens it with "…" when it does not fit.
    const int nTextMargin = events->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, events) + 1;
    const QRect cell = events->visualRect(events->model()->index(0, 2));
    EXPECT_LE(QFontMetricsF(events->font()).horizontalAdvance(events->item(0, 2)->text()),
              cell.width() - 2 * nTextMargin);
    // An unknown code shows itself.
    EXPECT_EQ(events->item(1, 2)->text(), QStringLiteral("odd"));
    TLeadsViewHistory history;
    history.nTotalLeadHistory = 1;
    // Backslash, quotes and line break must reach the cell unchanged. The note is the second entry
    // here and the third column in the grid.
    history.vLeadHistoryValue = {{QStringLiteral("2026-12-15 10:00:00"), QStringLiteral("a \\ \"b\"\r\nc"), QStringLiteral("Ana")}};
    LeadViewGrids::FillHistory(*notes, history);
    EXPECT_EQ(notes->item(0, 2)->text(), QStringLiteral("a \\ \"b\"\r\nc"));
    // A default-made record has no rows, so filling from it is also the way to empty a grid.
    LeadViewGrids::FillEvents(*events, TLeadsViewEvents{});
    LeadViewGrids::FillHistory(*notes, TLeadsViewHistory{});
    // Emptied, each keeps one blank row under its titles.
    for (const QTableWidget *grid : {events, notes}) {
        ASSERT_EQ(grid->rowCount(), 1);
        // The blank row has no items at all, so code that reads a cell has to reckon with a null
        // item and cannot tell an empty grid by its row count.
        EXPECT_EQ(grid->item(0, 0), nullptr);
    }
}

// The notes and events grids carry their column titles in each language.
TEST_F(LeadViewPageTest, TheNotesAndEventsGridsNameTheirColumns)
{
    const struct {
        int nLanguage;
        QStringList vNotes;
        QStringList vEvents;
    } vCases[] = {
        {LANGUAGE_BR, {"Data / Hora", "Usuário", "Anotação"}, {"Data / Hora", "Usuário", "Evento", "Dados"}},
        {LANGUAGE_US, {"Date / Time", "User", "Note"}, {"Date / Time", "User", "Event", "Data"}},
        {LANGUAGE_ES, {"Fecha / Hora", "Usuario", "Anotación"}, {"Fecha / Hora", "Usuario", "Evento", "Datos"}},
    };
    const auto titles = [](const QTableWidget *grid) {
        QStringList v;
        for (int c = 0; c < grid->columnCount(); ++c)
            v.append(grid->horizontalHeaderItem(c) ? grid->horizontalHeaderItem(c)->text() : QStringLiteral("<none>"));
        return v;
    };
    for (const auto &c : vCases) {
        nLanguage = c.nLanguage;
        tab->SetWindowLanguage();
        // Grid 1 is the notes grid and grid 2 the events grid.
        EXPECT_EQ(titles(View().Grid(1)), c.vNotes) << c.nLanguage;
        EXPECT_EQ(titles(View().Grid(2)), c.vEvents) << c.nLanguage;
    }
    nLanguage = LANGUAGE_BR;
}

// The list's slots 0 to 2: a blocked lead, an inactive one, a workable one.
class LeadViewOpeningTest : public LeadViewPageTest
{
protected:
    // The base set-up comes first, because the list is placed through ValidateCRM and shown on the
    // tab. A failed ASSERT in here keeps the test's body from running on a half-made list.
    void SetUp() override
    {
        LeadViewPageTest::SetUp();
        QList<TLeadsListRow> vRows;
        for (int k = 0; k < 3; ++k) {
            QStringList v(nLeadsListColumns);
            // The ids run from 0000970001 to 0000970003, so slot 2 holds the lead that the cancel
            // test opens.
            v[LEADS_LIST_COD] = ContactsListTable::TenDigits(QString::number(970001 + k));
            v[LEADS_LIST_NOME] = QStringLiteral("Lead %1").arg(k);
            // Slot 0 is active but expired, which blocks it; slot 1 is inactive but not expired;
            // slot 2 is neither, so it can be worked on.
            v[LEADS_LIST_ACTIVE] = k == 1 ? QStringLiteral("N") : QStringLiteral("Y");
            v[LEADS_LIST_EXPIRED] = k == 0 ? QStringLiteral("True") : QStringLiteral("False");
            v[LEADS_LIST_VISUALIZADO] = QStringLiteral("N");
            vRows.append({v, true});
        }
        {
            // The list is written under crsLeads, and the inner block gives the lock back before
            // LeadsList is called.
            std::lock_guard lock(ValidateCRM->crsLeads);
            LeadsListTable::Place(MyLeadsModule, vRows, false, 0, QDateTime());
        }
        // The rows are already in the module, so LeadsList is entered at its second step with the
        // updating flag set by hand.
        MyAppControl.MyCRMInfo.MyLeads.bUpdatingList = true;
        ASSERT_TRUE(ValidateCRM->LeadsList(false, {}, false, {}, CRM_LEAD_READ_SECONDSTEP));
        // An open lead the refusals must leave alone.
        ASSERT_TRUE(Build(Lead(QStringLiteral("920001"), Phones(2))));
    }
};

// LeadEditAtLeadsList returns true for a refusal too, so the result does not tell whether a lead
// was opened. The open lead's id and its two phone rows do.
TEST_F(LeadViewOpeningTest, BlockedInactiveAndMissingEntriesOpenNothing)
{
    // Slot 7 lies within the list but only slots 0 to 2 were filled, while -1 and the last case
    // lie outside it. The right to search inactive leads does not open a blocked one.
    const struct {
        const char *sCase;
        int nSlot;
        bool bMaySearchInactive;
    } vCases[] = {
        {"blocked", 0, false}, {"blocked, inactive allowed", 0, true}, {"inactive", 1, false},
        {"no entry", 7, false}, {"out of range", -1, false}, {"past the end", nLeadsListRows + 5, false},
    };
    for (const auto &c : vCases) {
        MyLoginConf.bAgendaLeadPesquisarInativosAct = c.bMaySearchInactive;
        EXPECT_TRUE(ValidateCRM->LeadEditAtLeadsList(c.nSlot)) << c.sCase;
        EXPECT_EQ(MyLeadsModule.sLeadID, QStringLiteral("920001")) << c.sCase;
        EXPECT_EQ(View().PhoneRowCount(), 2) << c.sCase;
    }
    // After the refusals the list is in front, though the lead opened in SetUp is still loaded.
    EXPECT_EQ(tab->pgcLeadsLeads->currentWidget(), tab->tabLeadsLeadsList);
}

// The unsaved note is the witness: building the lead again would fill the notes anew and lose it.
// As the open lead is recognised by its id, nothing is read or rebuilt.
TEST_F(LeadViewOpeningTest, OpeningTheLeadAlreadyOpenByIdKeepsItAsItIs)
{
    View().Notes()->setPlainText(QStringLiteral("não salvo"));
    EXPECT_TRUE(ValidateCRM->LeadsViewAtIndicationsList(QStringLiteral("920001")));
    EXPECT_EQ(View().Notes()->toPlainText(), QStringLiteral("não salvo"));
    // A blank id is refused and leaves the open lead too.
    EXPECT_TRUE(ValidateCRM->LeadsViewAtIndicationsList(QStringLiteral("  ")));
    EXPECT_EQ(MyLeadsModule.sLeadID, QStringLiteral("920001"));
}

// Opens the lead of slot 2, changes it and lets go of it, then checks each thing that opening had
// set: the row's mark, the open id, the rows, the modified flag, the countdown and the page in
// front.
TEST_F(LeadViewOpeningTest, CancelReleasesTheListRowAndLeavesNothingOfTheLead)
{
    MyLoginConf.bAgendaLeadAutoDialAct = true;
    MyLeadsModule.MyLeadsViewValues = Lead(QStringLiteral("0000970003"), Phones(3));
    MyLeadsModule.sLeadID = QStringLiteral("0000970003");
    // The slot is passed here, which marks its row as used by an open tab. Build would pass -1 and
    // leave no row to release.
    ASSERT_TRUE(ValidateCRM->BuildTab_LeadsViewDynamic(2, false));
    ASSERT_TRUE(MyLeadsModule.MyLeadsDBInfo[2].bUsedByOpenedTab);
    // Setting the text counts as an edit and raises bModified, so the check after the cancel has
    // something to clear.
    View().Notes()->setPlainText(QStringLiteral("nota"));
    ASSERT_TRUE(MyAppControl.MyCRMInfo.MyLeadsViewDynamic.bModified);

    EXPECT_TRUE(ValidateCRM->LeadCancelEdit(false));
    EXPECT_FALSE(MyLeadsModule.MyLeadsDBInfo[2].bUsedByOpenedTab);
    EXPECT_EQ(MyLeadsModule.sLeadID, sNoOpenLeadID);
    EXPECT_EQ(View().PhoneRowCount(), 0);
    EXPECT_EQ(View().CustomRowCount(), 0);
    // After a cancel the page has no add link at all, not a hidden one, so callers must test the
    // pointer.
    EXPECT_FALSE(View().AddLink());
    EXPECT_FALSE(MyAppControl.MyCRMInfo.MyLeadsViewDynamic.bModified);
    EXPECT_FALSE(MyAppControl.MyCRMInfo.MyLeadsViewDynamic.bAutoDialTimer);
    // Shown judges against the view page, so this does not pass merely because the list is now in
    // front.
    EXPECT_FALSE(Shown(View().findChild<QProgressBar *>(QStringLiteral("prbLeadsLeadsViewMainAutoDial"))));
    EXPECT_EQ(tab->pgcLeadsLeads->currentWidget(), tab->tabLeadsLeadsList);
}

// With KYT_SCREENSHOT_DIR set, the view of a lead with phones and custom
// fields, its custom page, and an inactive lead are saved in each language.
// Rows built in one language, one of them added by the agent, follow a change
// of language: captions, hints of the phones and of the dial image, links.
TEST_F(LeadViewPageTest, PhoneRowsFollowALanguageChange)
{
    // One phone already dialled and one never dialled, so both kinds of hint are there to be
    // translated; the row added next has no stored id.
    ASSERT_TRUE(Build(Lead(QStringLiteral("920001"), Phone(1, "11999990001", 2) + u'|' + Phone(2, "33960001"))));
    View().AddPhoneRow();
    ASSERT_EQ(View().PhoneRowCount(), 3);
    const struct {
        int nLanguage;
        const char *sCaption;
        const char *sDialledHint;
        const char *sNewHint;
        const char *sDial;
        const char *sRemove;
        const char *sAdd;
    } vLanguages[] = {
        {LANGUAGE_US, "Phone  03", "Phone already dialled 2 time(s).", "New phone (never dialled)!", "Dial", "- Remove", "+ Add"},
        {LANGUAGE_ES, "Teléfono  03", "Teléfono ya discado 2 vez(ces).", "Teléfono nuevo (nunca discado)!", "Discar",
         "- Eliminar", "+ Agregar"},
        {LANGUAGE_BR, "Telefone  03", "Telefone já discado 2 vez(es).", "Telefone novo (nunca discado)!", "Discar",
         "- Remover", "+ Adicionar"},
    };
    for (const auto &c : vLanguages) {
        nLanguage = c.nLanguage;
        tab->SetWindowLanguage();
        const TLeadPhoneRow &added = View().PhoneRow(2);
        EXPECT_EQ(added.lblLeadsLeadsViewMainInfoPhoneDesc->text(), QString::fromUtf8(c.sCaption));
        EXPECT_EQ(added.txtLeadsLeadsViewMainInfoPhoneValue->toolTip(), QString::fromUtf8(c.sNewHint));
        // Only the start is compared, as the hint goes on with the last dial's date and the class.
        EXPECT_TRUE(View().PhoneRow(0).txtLeadsLeadsViewMainInfoPhoneValue->toolTip().startsWith(QString::fromUtf8(c.sDialledHint)))
            << View().PhoneRow(0).txtLeadsLeadsViewMainInfoPhoneValue->toolTip().toStdString();
        EXPECT_EQ(View().PhoneRow(0).imgLeadsLeadsViewMainInfoPhoneExecute->toolTip(), QString::fromUtf8(c.sDial));
        // The label's text may hold link markup around the caption, so the caption is looked for
        // within it.
        EXPECT_TRUE(added.lnkLeadsLeadsViewMainInfoPhoneDel->text().contains(QString::fromUtf8(c.sRemove)));
        EXPECT_TRUE(View().AddLink()->text().contains(QString::fromUtf8(c.sAdd)));
        // The links keep to the edit's right edge whatever their new width.
        EXPECT_EQ(View().AddLink()->geometry().right(), added.txtLeadsLeadsViewMainInfoPhoneValue->geometry().right());
        EXPECT_LT(added.lnkLeadsLeadsViewMainInfoPhoneDel->geometry().right(), View().AddLink()->x());
        // Pictures are written only when the folder is named in the environment, and only then is
        // it worth waiting for the window to be exposed.
        if (const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR"); !sFolder.isEmpty()) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            window->grab().save(QDir(sFolder).filePath(QStringLiteral("lead-view-rows-switched-%1.png").arg(c.nLanguage)));
        }
    }
    // The stored phones keep the hint the save tells them apart by.
    EXPECT_EQ(View().PhoneRow(1).lblLeadsLeadsViewMainInfoPhoneDesc->toolTip(), QStringLiteral("2"));
}

// Draws three looks in each of three languages. Without a folder the pictures are not saved, but
// each look is still built and drawn at the full window size, so the test also serves as a run
// through all of them.
TEST_F(LeadViewPageTest, LooksInEachLanguage)
{
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    MyLoginConf.bAgendaLeadAutoDialAct = true;
    for (int nLang : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        nLanguage = nLang;
        // Called before the lead is built, so the fixed captions and the new rows come out in the
        // same language.
        tab->SetWindowLanguage();
        const QString sLang = nLang == LANGUAGE_BR ? QStringLiteral("br") : nLang == LANGUAGE_US ? QStringLiteral("us")
                                                                                                   : QStringLiteral("es");
        // Shows the three phone looks side by side: dialled, new and blocked.
        const QString sMixed = Phone(1, "11999990001", 2) + u'|' + Phone(2, "33960001") + u'|' +
                               Phone(3, "1133960001", 1, false);
        const struct {
            const char *sName;
            QString sPhones;
            bool bInactive;
            bool bCustom;
        } vLooks[] = {{"main", sMixed, false, false}, {"custom", sMixed, false, true}, {"inactive", Phones(2), true, false}};
        for (const auto &look : vLooks) {
            ASSERT_TRUE(Build(Lead(QStringLiteral("920001"), look.sPhones), look.bInactive));
            // Called for each look, also with false, because the page is reused and would
            // otherwise stay on the custom fields.
            View().ShowInfoPage(look.bCustom);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            const QImage image = window->grab().toImage();
            // The image's size is in device pixels, so it equals the window's 1024 by 708 at a
            // screen scale of 1.
            EXPECT_EQ(image.size(), QSize(1024, 708));
            if (!sFolder.isEmpty())
                image.save(QDir(sFolder).filePath(QStringLiteral("lead-view-%1-%2.png").arg(QString::fromLatin1(look.sName), sLang)));
        }
    }
    // The loop ends in Spanish, so the global goes back to the language the fixture starts with.
    nLanguage = LANGUAGE_BR;
}

} // namespace
