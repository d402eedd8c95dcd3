// The appointment views over the datebook tab on a page of its own: opening
// from the views' entries and for new appointments, the ten slots, the rules
// that mask, lock and enable, the strip, closing and reopening.
#include "EntryDoubleClick.h"

#include "core/records/ConfigListsCRM.h"
#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/datebook/views/AppointmentViewHandlers.h"
#include "crm/datebook/views/AppointmentViewRecord.h"
#include "crm/datebook/views/AppointmentViewTexts.h"
#include "crm/datebook/views/DatebookEdit.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/list/DatebookList.h"
#include "crm/datebook/list/DatebookRows.h"
#include "crm/datebook/tab/DatebookTab.h"
#include "crm/datebook/tab/DatebookTabHandlers.h"
#include "platform/ui/look/ApplicationStyle.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "support/DayDigitsClick.h"
#include "support/DroppedListClicks.h"
#include "support/RecordingNotifier.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

using namespace DatebookRows;
namespace T = untAppointmentViewTexts;

class AppointmentViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nLanguage = LANGUAGE_BR;
        notifier = std::make_unique<RecordingNotifier>();
        MyLoginConf = TLoginConf{};
        MyLoginConf.bDatebookAct = true;
        MyLoginConf.bDatebookReabrirAct = true;
        MyLoginConf.sAgenteCod = QStringLiteral("2");
        MyLoginConf.sAgenteDesc = QStringLiteral("Agente Um");
        MyLoginConf.tSYSDataHora = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
        MyAppControl.MyCRMInfo = TCRMInfo{};
        MyDatebook = TDatebook{};
        MyDatebookViewSchedDynamic = {};
        MyDatebookConf = TDatebookConf{};
        // Colleague 5 lets the agent see, add and change; colleague 9 only see.
        MyDatebookConf.MyDatebookShareConf.nTotalShare = 2;
        MyDatebookConf.MyDatebookShareConf.vShare = {
            {QStringLiteral("5"), QStringLiteral("9")},        {QStringLiteral("Colega Cinco"), QStringLiteral("Colega Nove")},
            {QStringLiteral("11"), QStringLiteral("12")},      {QStringLiteral("True"), QStringLiteral("True")},
            {QStringLiteral("True"), QStringLiteral("False")}, {QStringLiteral("True"), QStringLiteral("False")},
            {QStringLiteral("30"), QStringLiteral("-1")},      {QStringLiteral("160"), QStringLiteral("-1")},
            {QStringLiteral("60"), QStringLiteral("-1")},      {QStringLiteral("True"), QStringLiteral("True")}};
        ValidateCRM = new TValidateCRM();
        page = std::make_unique<QWidget>();
        page->resize(1024, 708);
        tab = new DatebookTab(*page);
        SetCurrentDatebookTab(tab);
        tab->SetWindowLanguage();
        page->show();
    }
    void TearDown() override
    {
        DatebookEdit::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetCurrentDatebookTab(nullptr);
        page.reset();
        delete std::exchange(ValidateCRM, nullptr);
    }

    int Add(const char *sStart, const char *sEnd, const char *sSubject, const char *sAgent = "2",
            const char *sActive = "Y", const char *sPrivate = "0", const char *sMotivo = "2")
    {
        QStringList vRow(nColumns);
        vRow[COL_ID] = QString::number(100 + vRows.size());
        vRow[COL_ACTIVE] = QString::fromLatin1(sActive);
        vRow[COL_MOTIVO] = QString::fromLatin1(sMotivo);
        vRow[COL_DATA] = DayText(QDate(2026, 12, 15));
        vRow[COL_HORAINICIO] = QString::fromLatin1(sStart);
        vRow[COL_HORATERMINO] = QString::fromLatin1(sEnd);
        vRow[COL_ASSUNTO] = QString::fromUtf8(sSubject);
        vRow[COL_LOCAL] = QStringLiteral("Sala 2");
        vRow[COL_ANOTACAO] = QStringLiteral("Levar contrato");
        vRow[COL_TIPO] = QStringLiteral("1");
        vRow[COL_DADO] = QStringLiteral("11987654321");
        vRow[COL_AGENT] = QString::fromLatin1(sAgent);
        vRow[COL_CRIADO_POR] = QString::fromLatin1(sAgent);
        vRow[COL_PUBLICO_PRIVADO] = QString::fromLatin1(sPrivate);
        vRow[COL_QUEUE] = QStringLiteral("3");
        vRows.append(vRow);
        return static_cast<int>(vRows.size()) - 1;
    }

    void Fill()
    {
        const std::lock_guard lock(ValidateCRM->crsDatebook);
        MyDatebook.vDatebookList = vRows;
        MyDatebook.MyDatebookDBInfo = QList<TCRMGenericDBInfo>(vRows.size(), TCRMGenericDBInfo{false, true});
        MyDatebook.nTotalDatebookList = static_cast<int>(vRows.size());
    }

    bool Held(int nRow)
    {
        const std::lock_guard lock(ValidateCRM->crsDatebook);
        return MyDatebook.MyDatebookDBInfo.at(nRow).bUsedByOpenedTab;
    }

    void OpenRow(int nRow) { DoubleClickEntry("pnlDatebookListSchedOpen_", nRow); }

    static int UsedSlots()
    {
        int n = 0;
        for (int nSlot = 0; nSlot < nDatebookViewSlots; ++nSlot)
            n += DatebookEdit::SlotUsed(nSlot) ? 1 : 0;
        return n;
    }

    // An appointment of the agent's with lead 44, as a lead or the automatic execution hands it over.
    static TAppointmentValues LeadAppointment()
    {
        TAppointmentValues values;
        values.sAgentID = QStringLiteral("2");
        values.sCreatedByID = QStringLiteral("2");
        values.bHasLead = true;
        values.sLeadID = QStringLiteral("0000000044");
        values.sLeadShown = QStringLiteral("Lead (0000000044)");
        values.tDate = QDate(2026, 12, 15);
        values.tStart = QTime(10, 0);
        values.tEnd = QTime(10, 30);
        return values;
    }

    static TDatebookViewSched &Slot(int n) { return MyDatebookViewSchedDynamic[static_cast<std::size_t>(n)]; }
    static bool Modified(int n) { return MyAppControl.MyCRMInfo.MyDatebookViewSchedDynamic[static_cast<std::size_t>(n)].bModified; }

    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<QWidget> page;
    DatebookTab *tab = nullptr;
    QList<QStringList> vRows;
};

TEST_F(AppointmentViewTest, EntryOpensItsAppointmentOnceAndHoldsItsRow)
{
    Add("09:00:00", "09:30:00", "Ligar para Maria");
    const int nRow = Add("00:00:00", "23:59:00", "Plantão");
    Fill();
    OpenRow(nRow);
    ASSERT_TRUE(DatebookEdit::SlotUsed(0));
    TDatebookViewSched &s = Slot(0);
    EXPECT_EQ(s.sSchedID, QStringLiteral("101"));
    EXPECT_EQ(s.nSchedQueueCod, 3);
    EXPECT_TRUE(Held(nRow));
    EXPECT_EQ(tab->pgcDatebookDatebook->currentWidget(), tab->tabDatebookDatebookView);
    EXPECT_EQ(s.lblDatebookDatebookViewTitle->text(), QStringLiteral("EDITAR COMPROMISSO"));
    EXPECT_EQ(s.txtDatebookDatebookViewSubjectValue->text(), QStringLiteral("Plantão"));
    // Stored as 00:00 to 23:59: the whole day, the hours closed.
    EXPECT_TRUE(s.chkDatebookDatebookViewAllDayValue->isChecked());
    EXPECT_FALSE(s.txtDatebookDatebookViewHourStartValue->isEnabled());
    // Save waits for a change; the change shows on the strip.
    EXPECT_FALSE(s.imgDatebookDatebookViewSave->isEnabled());
    EXPECT_EQ(MyDatebookTabControlDynamic.imgDatebookDatebookTabControl[0]->ImageIndex(), 6);
    QTest::keyClicks(s.txtDatebookDatebookViewPlaceValue, QStringLiteral(" B"));
    EXPECT_TRUE(Modified(0));
    EXPECT_TRUE(s.imgDatebookDatebookViewSave->isEnabled());
    EXPECT_EQ(MyDatebookTabControlDynamic.imgDatebookDatebookTabControl[0]->ImageIndex(), 7);

    // A second opening shows the same view; the back image shows the list with the strip on it. The
    // clicked image is rebuilt away, but only once its own click is done.
    QPointer<IndexedImage> back = MyDatebookTabControlDynamic.imgDatebookDatebookBackControl.data();
    ASSERT_TRUE(back);
    QTest::mouseClick(back, Qt::LeftButton);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(back);
    EXPECT_EQ(tab->pgcDatebookDatebook->currentWidget(), tab->tabDatebookDatebookList);
    EXPECT_EQ(MyDatebookTabControlDynamic.imgDatebookDatebookTabControl[0]->parentWidget(),
              tab->pnlDatebookDatebookListActions);
    OpenRow(nRow);
    EXPECT_EQ(UsedSlots(), 1);
    EXPECT_TRUE(DatebookEdit::SlotShown(0));

    // Cancel with changes asks; "No" keeps the view, "Yes" closes it and frees its row.
    notifier->scriptedButtons = {7};
    AppointmentViewHandlers::imgDatebookDatebookViewCancelClick(0);
    ASSERT_EQ(notifier->messages.size(), 1);
    EXPECT_EQ(notifier->messages.at(0).sText, TextIn(T::MSG_7015, LANGUAGE_BR));
    EXPECT_TRUE(DatebookEdit::SlotUsed(0));
    notifier->scriptedButtons = {6};
    AppointmentViewHandlers::imgDatebookDatebookViewCancelClick(0);
    EXPECT_FALSE(DatebookEdit::SlotUsed(0));
    EXPECT_EQ(Slot(0).sSchedID, QStringLiteral("-99"));
    EXPECT_FALSE(Held(nRow));
    EXPECT_EQ(tab->pgcDatebookDatebook->currentWidget(), tab->tabDatebookDatebookList);
}

TEST_F(AppointmentViewTest, CancelWithoutChangesAsksNothing)
{
    const int nRow = Add("09:00:00", "09:30:00", "Ligar para Maria");
    Fill();
    OpenRow(nRow);
    AppointmentViewHandlers::imgDatebookDatebookViewCancelClick(0);
    EXPECT_TRUE(notifier->messages.isEmpty());
    EXPECT_FALSE(DatebookEdit::SlotUsed(0));
}

TEST_F(AppointmentViewTest, EleventhViewIsRefused)
{
    for (int n = 0; n < 11; ++n)
        Add("09:00:00", "09:30:00", "Retorno");
    Fill();
    for (int n = 0; n < 10; ++n)
        OpenRow(n);
    EXPECT_EQ(UsedSlots(), 10);
    EXPECT_EQ(DatebookEdit::FindFree_DatebookViewDynamic(), -1);
    OpenRow(10);
    EXPECT_EQ(UsedSlots(), 10);
    ASSERT_FALSE(notifier->trayMessages.isEmpty());
    EXPECT_TRUE(notifier->trayMessages.last().sText.endsWith(TextIn(T::MSG_7013, LANGUAGE_BR)));
    EXPECT_EQ(tab->pgcDatebookDatebook->currentWidget(), tab->tabDatebookDatebookList);
    EXPECT_FALSE(Held(10));
    // Slot 9's image sits next to the refresh image, slot 0's furthest left.
    const int nRight = tab->pnlDatebookDatebookListActions->width() - tab->imgDatebookDatebookListRefresh->width() - 7;
    EXPECT_EQ(MyDatebookTabControlDynamic.imgDatebookDatebookTabControl[9]->x(), nRight - 37);
    EXPECT_EQ(MyDatebookTabControlDynamic.imgDatebookDatebookTabControl[0]->x(), nRight - 37 - 32 - 8 * 27);
}

TEST_F(AppointmentViewTest, MaskedAndLockedViews)
{
    const int nPrivate = Add("09:00:00", "09:30:00", "Segredo", "9", "Y", "1");
    const int nCompleted = Add("10:00:00", "10:30:00", "Feito", "2", "N", "0", "1");
    const int nNoEditRight = Add("11:00:00", "11:30:00", "Da colega", "9");
    const int nEditRight = Add("12:00:00", "12:30:00", "Da colega", "5");
    // Both made by the agent in the colleagues' agendas.
    vRows[nNoEditRight][COL_CRIADO_POR] = QStringLiteral("2");
    vRows[nEditRight][COL_CRIADO_POR] = QStringLiteral("2");
    vRows[nCompleted][COL_CONTACT_ID] = QStringLiteral("0000000012");
    vRows[nCompleted][COL_CONTACT_NAME] = QStringLiteral("Maria");
    Fill();

    OpenRow(nPrivate);
    const TDatebookViewSched &hidden = Slot(0);
    EXPECT_EQ(hidden.txtDatebookDatebookViewSubjectValue->text(), QStringLiteral("*******"));
    EXPECT_EQ(hidden.txtDatebookDatebookViewPlaceValue->text(), QStringLiteral("******"));
    EXPECT_EQ(hidden.memDatebookDatebookViewNotesValue->toPlainText(), QStringLiteral("*** Conteúdo Privado ***"));
    EXPECT_FALSE(hidden.txtDatebookDatebookViewSubjectValue->isEnabled());
    EXPECT_FALSE(hidden.imgDatebookDatebookViewCancelAppointment->isEnabled());
    EXPECT_FALSE(hidden.imgDatebookDatebookViewMarkAsCompleted->isEnabled());
    // Made by the colleague: the creator shows, the agent list stays closed.
    ASSERT_TRUE(hidden.txtDatebookDatebookViewCreatedByValue);
    EXPECT_FALSE(hidden.cboDatebookDatebookViewAgentValue->isEnabled());

    OpenRow(nCompleted);
    const TDatebookViewSched &done = Slot(1);
    EXPECT_EQ(done.lblDatebookDatebookViewInfo1Value->text(), QStringLiteral("Concluído"));
    for (QWidget *input : std::initializer_list<QWidget *>{done.txtDatebookDatebookViewSubjectValue,
                                                            done.txtDatebookDatebookViewDateValue,
                                                            done.chkDatebookDatebookViewAutoExecValue,
                                                            done.cboDatebookDatebookViewNotifyValue})
        EXPECT_FALSE(input->isEnabled()) << input->objectName().toStdString();
    EXPECT_TRUE(done.lnkDatebookDatebookViewIndicatedByValue->isEnabled());
    EXPECT_TRUE(done.imgDatebookDatebookViewIndicatedByExecute->isEnabled());
    EXPECT_EQ(done.lnkDatebookDatebookViewIndicatedByValue->toolTip(), QStringLiteral("0000000012"));
    EXPECT_FALSE(done.imgDatebookDatebookViewReopen->isEnabled());

    // Colleague 9's agenda may be seen, not changed; colleague 5's may be changed.
    OpenRow(nNoEditRight);
    EXPECT_FALSE(Slot(2).txtDatebookDatebookViewSubjectValue->isEnabled());
    EXPECT_EQ(Slot(2).cboDatebookDatebookViewAgentValue->currentText(), QStringLiteral("Colega Nove"));
    OpenRow(nEditRight);
    EXPECT_TRUE(Slot(3).txtDatebookDatebookViewSubjectValue->isEnabled());
    EXPECT_TRUE(Slot(3).cboDatebookDatebookViewAgentValue->isEnabled());
    EXPECT_EQ(Slot(3).cboDatebookDatebookViewAgentValue->currentData().toString(), QStringLiteral("5"));
    EXPECT_FALSE(Slot(3).txtDatebookDatebookViewCreatedByValue);
}

// The main window's go-back button covers the first 37 pixels of the list's action bar.
TEST_F(AppointmentViewTest, TheNewAppointmentImageLiesClearOfTheGoBackButtonAndOpensAView)
{
    IndexedImage *image = tab->imgDatebookDatebookListNewAppointment;
    EXPECT_GE(image->x(), 37);
    QTest::mouseClick(image, Qt::LeftButton);
    ASSERT_EQ(UsedSlots(), 1);
    EXPECT_EQ(Slot(0).sSchedID, QStringLiteral("-1"));
    EXPECT_EQ(tab->pgcDatebookDatebook->currentWidget(), tab->tabDatebookDatebookView);
}

// The agent clicks the image that changes the appointment's type and its list
// drops down: her first click on the list's box shows it.
TEST_F(AppointmentViewTest, AClickOnTheTypeListThatDroppedDownShowsIt)
{
    // The program's own style: its lists drop down below their box.
    ApplicationStyle::Install();
    QTest::mouseClick(tab->imgDatebookDatebookListNewAppointment, Qt::LeftButton);
    ASSERT_EQ(UsedSlots(), 1);
    IndexedImage *edit = Slot(0).imgDatebookDatebookViewTypeDescChangeEdit;
    ASSERT_TRUE(edit->isVisible());
    QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, edit->mapTo(page.get(), edit->rect().center()));
    DroppedListClicks::ExpectTheFirstClickShowsTheDroppedList(Slot(0).cboDatebookDatebookViewTypeDescChangeOpt);
}

// The view's state block wears the picture of the list's counters: same
// kind of control, same size and place in its block.
TEST_F(AppointmentViewTest, TheViewsStateBlockShowsThePictureOfTheListsCounters)
{
    QTest::mouseClick(tab->imgDatebookDatebookListNewAppointment, Qt::LeftButton);
    ASSERT_EQ(UsedSlots(), 1);
    const QWidget *listPicture = tab->findChild<QWidget *>(QStringLiteral("imgDatebookDatebookListInfo1"));
    const QWidget *viewPicture = tab->findChild<QWidget *>(QStringLiteral("imgDatebookDatebookViewInfo1_0"));
    ASSERT_NE(listPicture, nullptr);
    ASSERT_NE(viewPicture, nullptr);
    EXPECT_STREQ(viewPicture->metaObject()->className(), listPicture->metaObject()->className());
    EXPECT_EQ(viewPicture->geometry(), listPicture->geometry());
    EXPECT_EQ(Slot(0).lblDatebookDatebookViewInfo1Value->text(), QStringLiteral("Ativo"));
    // The view's header is as high as the list's.
    const QWidget *listHeader = tab->findChild<QWidget *>(QStringLiteral("pnlDatebookDatebookListMainInfo"));
    const QWidget *viewHeader = tab->findChild<QWidget *>(QStringLiteral("pnlDatebookDatebookViewMainInfo_0"));
    ASSERT_NE(listHeader, nullptr);
    ASSERT_NE(viewHeader, nullptr);
    EXPECT_EQ(listHeader->height(), 70);
    EXPECT_EQ(viewHeader->height(), 70);
}

// The alert and automatic-execution boxes stand in the input column, 3 below their captions' tops.
TEST_F(AppointmentViewTest, TheAlertAndAutoExecutionBoxesStandThreeBelowTheirCaptions)
{
    QTest::mouseClick(tab->imgDatebookDatebookListNewAppointment, Qt::LeftButton);
    ASSERT_EQ(UsedSlots(), 1);
    const QWidget *body = Slot(0).txtDatebookDatebookViewDateValue->parentWidget();
    for (const char *sRow : {"Notify", "AutoExec"}) {
        SCOPED_TRACE(sRow);
        const auto *caption = body->findChild<QLabel *>(QStringLiteral("lblDatebookDatebookView%1Desc_0").arg(QLatin1String(sRow)));
        const auto *box = body->findChild<QCheckBox *>(QStringLiteral("chkDatebookDatebookView%1Value_0").arg(QLatin1String(sRow)));
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->pos(), QPoint(120, caption->y() + 3));
    }
}

// In English the view reads English captions and reminder choices, never blanks.
TEST_F(AppointmentViewTest, InEnglishTheViewReadsEnglishWords)
{
    nLanguage = LANGUAGE_US;
    QTest::mouseClick(tab->imgDatebookDatebookListNewAppointment, Qt::LeftButton);
    ASSERT_EQ(UsedSlots(), 1);
    const TDatebookViewSched &view = Slot(0);
    EXPECT_EQ(view.lblDatebookDatebookViewTitle->text(), QStringLiteral("ADD APPOINTMENT"));
    EXPECT_EQ(view.lblDatebookDatebookViewAgentDesc->text(), QStringLiteral("User"));
    EXPECT_EQ(view.lblDatebookDatebookViewNotifyDesc->text(), QStringLiteral("Enable Alert"));
    EXPECT_EQ(view.cboDatebookDatebookViewNotifyValue->itemText(0), QStringLiteral("None"));
    EXPECT_EQ(view.cboDatebookDatebookViewNotifyValue->itemText(23), QStringLiteral("2 weeks"));
    nLanguage = LANGUAGE_BR;
}

// A click inside the date's day puts the cursor between its two digits; the
// digits typed next replace the day instead of being refused.
TEST_F(AppointmentViewTest, DigitsTypedAfterAClickInTheDateReplaceThePartClicked)
{
    QTest::mouseClick(tab->imgDatebookDatebookListNewAppointment, Qt::LeftButton);
    ASSERT_EQ(UsedSlots(), 1);
    QDateEdit *date = Slot(0).txtDatebookDatebookViewDateValue;
    date->setDate(QDate(2026, 12, 17));
    QWidget *window = date->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ClickInsideTheDayAndType(*date, QStringLiteral("19"));
    EXPECT_EQ(date->date(), QDate(2026, 12, 19));
}

// The alert's 24 lead times open as a list of ten rows that scrolls, not as a
// column of all of them over and past the window.
TEST_F(AppointmentViewTest, TheAlertsLeadTimesOpenTenRowsAtATime)
{
    QTest::mouseClick(tab->imgDatebookDatebookListNewAppointment, Qt::LeftButton);
    ASSERT_EQ(UsedSlots(), 1);
    QComboBox *leads = Slot(0).cboDatebookDatebookViewNotifyValue;
    ASSERT_EQ(leads->count(), 24);
    leads->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(leads->window()));
    QTest::mouseClick(leads, Qt::LeftButton);
    QAbstractItemView *list = leads->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    EXPECT_LE(list->height() / list->sizeHintForRow(0), 10);
    EXPECT_GT(list->verticalScrollBar()->maximum(), 0);
    list->window()->hide();
}

// Each caption of the appointment ends before the inputs, in every language
// ("Hora de Finalización" ran under the end time's field).
TEST_F(AppointmentViewTest, EveryCaptionEndsBeforeTheInputsInEachLanguage)
{
    for (const int nLang : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        SCOPED_TRACE(nLang);
        nLanguage = nLang;
        tab->SetWindowLanguage();
        QTest::mouseClick(tab->imgDatebookDatebookListNewAppointment, Qt::LeftButton);
        ASSERT_EQ(UsedSlots(), 1);
        const int nInputLeft = Slot(0).txtDatebookDatebookViewDateValue->x();
        const QWidget *body = Slot(0).txtDatebookDatebookViewDateValue->parentWidget();
        for (const QLabel *caption : body->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^lbl.*Desc_0$"))))
            EXPECT_LT(caption->x() + caption->fontMetrics().horizontalAdvance(caption->text()), nInputLeft)
                << caption->text().toStdString();
        EXPECT_EQ(Slot(0).txtDatebookDatebookViewHourEndValue->x(), nInputLeft);
        // The type changed and confirmed: the data field goes back to the input column.
        QLineEdit *data = Slot(0).txtDatebookDatebookViewTypeValue;
        const QRect before = data->geometry();
        for (QWidget *image : {static_cast<QWidget *>(Slot(0).imgDatebookDatebookViewTypeDescChangeEdit),
                               static_cast<QWidget *>(Slot(0).imgDatebookDatebookViewTypeDescChangeConfirm)}) {
            // The type list drops open by itself: the agent closes it before clicking on.
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            ASSERT_TRUE(image->isVisible());
            QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, image->mapTo(page.get(), image->rect().center()));
        }
        EXPECT_EQ(data->geometry(), before);
        DatebookEdit::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AppointmentViewTest, NewAppointmentsFromTheDayView)
{
    MyDatebook.tCurrentDate = QDate(2026, 12, 18);
    DatebookTabHandlers::NewAppointment(QStringLiteral("14"));
    DatebookTabHandlers::NewAppointment(QStringLiteral("FULLDAY"));
    ASSERT_EQ(UsedSlots(), 2);
    const TDatebookViewSched &hour = Slot(0);
    EXPECT_EQ(hour.sSchedID, QStringLiteral("-1"));
    EXPECT_EQ(hour.lblDatebookDatebookViewTitle->text(), QStringLiteral("ADICIONAR COMPROMISSO"));
    EXPECT_EQ(hour.txtDatebookDatebookViewHourStartValue->text(), QStringLiteral("14:00"));
    EXPECT_EQ(hour.txtDatebookDatebookViewHourEndValue->text(), QStringLiteral("15:00"));
    EXPECT_EQ(hour.txtDatebookDatebookViewDateValue->date(), QDate(2026, 12, 18));
    EXPECT_TRUE(hour.imgDatebookDatebookViewSave->isEnabled());
    EXPECT_FALSE(hour.imgDatebookDatebookViewCancelAppointment->isEnabled());
    EXPECT_EQ(hour.cboDatebookDatebookViewNotifyValue->currentIndex(), 3);
    // A new appointment may go to colleague 5's agenda only.
    EXPECT_EQ(hour.cboDatebookDatebookViewAgentValue->count(), 2);
    const TDatebookViewSched &allDay = Slot(1);
    EXPECT_TRUE(allDay.chkDatebookDatebookViewAllDayValue->isChecked());
    EXPECT_FALSE(allDay.txtDatebookDatebookViewHourEndValue->isEnabled());
    EXPECT_TRUE(DatebookEdit::SlotShown(1));
    EXPECT_FALSE(DatebookEdit::SlotShown(0));
    // Unticking the whole day opens the hours; the notify box drives its list.
    allDay.chkDatebookDatebookViewAllDayValue->click();
    EXPECT_TRUE(allDay.txtDatebookDatebookViewHourStartValue->isEnabled());
    allDay.chkDatebookDatebookViewNotifyValue->click();
    EXPECT_FALSE(allDay.cboDatebookDatebookViewNotifyValue->isEnabled());
    EXPECT_EQ(allDay.cboDatebookDatebookViewNotifyValue->currentIndex(), 0);
}

TEST_F(AppointmentViewTest, ReopeningACancelledAppointmentOnlyOpensTheView)
{
    const int nRow = Add("09:00:00", "09:30:00", "Cancelado", "2", "N", "0", "2");
    Fill();
    OpenRow(nRow);
    TDatebookViewSched &s = Slot(0);
    ASSERT_TRUE(s.imgDatebookDatebookViewReopen->isEnabled());
    EXPECT_FALSE(s.txtDatebookDatebookViewSubjectValue->isEnabled());
    notifier->scriptedButtons = {6};
    AppointmentViewHandlers::imgDatebookDatebookViewReopenClick(0);
    EXPECT_EQ(notifier->messages.last().sText, TextIn(T::MSG_7102, LANGUAGE_BR));
    EXPECT_TRUE(s.txtDatebookDatebookViewSubjectValue->isEnabled());
    EXPECT_TRUE(s.imgDatebookDatebookViewSave->isEnabled());
    EXPECT_FALSE(s.imgDatebookDatebookViewReopen->isEnabled());
    // Nothing was written: the only message was the question.
    EXPECT_EQ(notifier->messages.size(), 1);
    EXPECT_TRUE(notifier->trayMessages.isEmpty());
}

TEST_F(AppointmentViewTest, AutomaticExecutionKeepsUnsavedChangesOfSlotZero)
{
    DatebookTabHandlers::NewAppointment(QString());
    ASSERT_TRUE(Modified(0));
    const TAppointmentValues values = LeadAppointment();
    int nSlot = -1;
    ASSERT_TRUE(DatebookEdit::DatebookViewAtAutoExec(QStringLiteral("120"), values, nSlot));
    EXPECT_EQ(nSlot, 1);
    EXPECT_EQ(Slot(0).sSchedID, QStringLiteral("-1"));
    EXPECT_EQ(Slot(1).sSchedID, QStringLiteral("120"));
    EXPECT_EQ(Slot(1).sLeadIndicatedByInfo, QStringLiteral("0000000044"));
    // A view without changes in slot 0 gives way.
    DatebookEdit::DatebookCancelEdit(0);
    DatebookEdit::DatebookCancelEdit(1);
    OpenRow(Add("09:00:00", "09:30:00", "Retorno"));
    Fill();
    ASSERT_TRUE(DatebookEdit::DatebookViewAtAutoExec(QStringLiteral("121"), values, nSlot));
    EXPECT_EQ(nSlot, 0);
    EXPECT_EQ(UsedSlots(), 1);
}

// "Cancel all old" and the list read leave out every appointment open in a
// view, however it was opened; a new one being typed has no id yet.
TEST_F(AppointmentViewTest, TheAppointmentsOfOpenViewsAreSparedHoweverTheyWereOpened)
{
    const TAppointmentValues values = LeadAppointment();
    int nSlot = -1;
    ASSERT_TRUE(DatebookEdit::DatebookViewAtAutoExec(QStringLiteral("131"), values, nSlot));
    const int nRow = Add("09:00:00", "09:30:00", "Retorno");
    Fill();
    OpenRow(nRow);
    ASSERT_TRUE(DatebookEdit::DatebookViewAtContactsList(QStringLiteral("130"), values));
    ASSERT_TRUE(DatebookEdit::DatebookViewAtLeadsList(QStringLiteral("132"), values));
    DatebookTabHandlers::NewAppointment(QString());
    ASSERT_EQ(UsedSlots(), 5);
    EXPECT_EQ(DatebookList::OpenViewSchedIds(), QStringLiteral("131, 100, 130, 132"));
}

// Not a check: a new and an opened appointment in the three languages, for a look.
TEST_F(AppointmentViewTest, ScreenshotsInEveryLanguage)
{
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    if (sFolder.isEmpty())
        GTEST_SKIP() << "KYT_SCREENSHOT_DIR names no folder";
    const int nRow = Add("14:00:00", "15:00:00", "Apresentar proposta");
    vRows[nRow][COL_CONTACT_ID] = QStringLiteral("0000000012");
    vRows[nRow][COL_CONTACT_NAME] = QStringLiteral("Maria");
    vRows[nRow][COL_CONTACT_SECOND_NAME] = QStringLiteral("Souza");
    vRows[nRow][COL_AVISAR] = QStringLiteral("4");
    Fill();
    const char *const languages[] = {"BR", "US", "ES"};
    for (int nLang = 0; nLang < 3; ++nLang) {
        nLanguage = nLang;
        tab->SetWindowLanguage();
        DatebookTabHandlers::NewAppointment(QStringLiteral("9"));
        QTest::qWait(50);
        page->grab().save(QDir(sFolder).filePath(QStringLiteral("appointment-new-%1.png").arg(QLatin1String(languages[nLang]))));
        OpenRow(nRow);
        QTest::qWait(50);
        page->grab().save(QDir(sFolder).filePath(QStringLiteral("appointment-edit-%1.png").arg(QLatin1String(languages[nLang]))));
        DatebookEdit::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Picking another type in the view's type list is a change like any other:
// Save lights up and ✗ asks before the change is dropped.
TEST_F(AppointmentViewTest, PickingATypeMarksTheViewModified)
{
    ApplicationStyle::Install();
    const int nRow = Add("09:00:00", "09:30:00", "Ligar para Maria");
    Fill();
    OpenRow(nRow);
    TDatebookViewSched &s = Slot(0);
    ASSERT_FALSE(Modified(0));
    IndexedImage *edit = s.imgDatebookDatebookViewTypeDescChangeEdit;
    QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, edit->mapTo(page.get(), edit->rect().center()));
    QComboBox *types = s.cboDatebookDatebookViewTypeDescChangeOpt;
    ASSERT_TRUE(types->view()->isVisible());
    DroppedListClicks::PickRow(types, 2);
    ASSERT_EQ(types->currentIndex(), 2);
    EXPECT_TRUE(Modified(0));
    EXPECT_TRUE(s.imgDatebookDatebookViewSave->isEnabled());
    EXPECT_EQ(MyDatebookTabControlDynamic.imgDatebookDatebookTabControl[0]->ImageIndex(), 7);

    notifier->scriptedButtons = {7};
    IndexedImage *cancel = s.imgDatebookDatebookViewCancel;
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, cancel->mapTo(page.get(), cancel->rect().center()));
    ASSERT_EQ(notifier->messages.size(), 1);
    EXPECT_EQ(notifier->messages.at(0).sText, TextIn(T::MSG_7015, LANGUAGE_BR));
    EXPECT_TRUE(DatebookEdit::SlotUsed(0));
}

// While the agent's question is open the automatic execution opens its own
// view and dials from it: "Yes" closes the agent's view and leaves that one
// in front, not the list over it.
TEST_F(AppointmentViewTest, YesAfterABoxLeavesInFrontTheViewTheAutomaticExecutionOpened)
{
    DatebookTabHandlers::NewAppointment(QString());
    ASSERT_TRUE(DatebookEdit::SlotShown(0));
    notifier->scriptedButtons = {6};
    notifier->whileOpen = [] {
        int nSlot = -1;
        ASSERT_TRUE(DatebookEdit::DatebookViewAtAutoExec(QStringLiteral("140"), LeadAppointment(), nSlot));
        ASSERT_EQ(nSlot, 1);
    };
    IndexedImage *cancel = Slot(0).imgDatebookDatebookViewCancel;
    QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, cancel->mapTo(page.get(), cancel->rect().center()));
    ASSERT_EQ(notifier->messages.size(), 1);
    EXPECT_FALSE(DatebookEdit::SlotUsed(0));
    EXPECT_TRUE(DatebookEdit::SlotShown(1));
    EXPECT_EQ(tab->pgcDatebookDatebook->currentWidget(), tab->tabDatebookDatebookView);
}

// A new appointment asked from elsewhere (a lead) goes back there at ✗; one
// asked in the datebook goes back to the list.
TEST_F(AppointmentViewTest, CancellingANewAppointmentGoesBackWhereItWasAskedFrom)
{
    int nBack = 0;
    TAppointmentValues values = LeadAppointment();
    values.backTo = [&nBack] { ++nBack; };
    ASSERT_TRUE(DatebookEdit::DatebookViewAtDatebookList(CRM_DATEBOOK_VIEW_INSERT, QString(), values, nullptr));
    ASSERT_TRUE(DatebookEdit::SlotShown(0));
    notifier->scriptedButtons = {6, 6};
    IndexedImage *cancel = Slot(0).imgDatebookDatebookViewCancel;
    QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, cancel->mapTo(page.get(), cancel->rect().center()));
    EXPECT_FALSE(DatebookEdit::SlotUsed(0));
    EXPECT_EQ(nBack, 1);

    QTest::mouseClick(tab->imgDatebookDatebookListNewAppointment, Qt::LeftButton);
    ASSERT_TRUE(DatebookEdit::SlotShown(0));
    cancel = Slot(0).imgDatebookDatebookViewCancel;
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, cancel->mapTo(page.get(), cancel->rect().center()));
    EXPECT_FALSE(DatebookEdit::SlotUsed(0));
    EXPECT_EQ(nBack, 1);
    EXPECT_EQ(tab->pgcDatebookDatebook->currentWidget(), tab->tabDatebookDatebookList);
}
