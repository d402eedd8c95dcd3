// A contact view's new appointment opens one datebook view for the contact.
#include "ContactEditFixture.h"

#include "crm/datebook/views/AppointmentViewRecord.h"
#include "crm/datebook/views/DatebookEdit.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/tab/DatebookTab.h"
#include "platform/ui/look/IndexedImage.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Puts a datebook tab beside the open contact view, so that the view's image has somewhere to open
// its appointment. The datebook module is on by default here, and the test of the refusal turns it
// off itself.
class ContactNewAppointmentTest : public ContactEditFixture
{
protected:
    void SetUp() override
    {
        ContactEditFixture::SetUp();
        MyLoginConf.bDatebookAct = true;
        MyLoginConf.sAgenteDesc = QStringLiteral("Agente Um");
        // The datebook records are globals that outlive a test. They are emptied here so that
        // UsedSlots counts just what this test opened and slot 0 is free for it.
        MyDatebook = TDatebook{};
        MyDatebookViewSchedDynamic = {};
        datebookPage = std::make_unique<QWidget>();
        datebookPage->resize(1024, 708);
        datebook = new DatebookTab(*datebookPage);
        SetCurrentDatebookTab(datebook);
        datebook->SetWindowLanguage();
    }
    void TearDown() override
    {
        // The views close while the tab and its page still exist. The current-tab pointer is then
        // cleared before the page goes, so that it does not outlast what it points to.
        DatebookEdit::CloseAll();
        SetCurrentDatebookTab(nullptr);
        datebookPage.reset();
        ContactEditFixture::TearDown();
    }

    // The agent's click on the view's new-appointment image.
    static void ClickNewAppointment()
    {
        IndexedImage *image = View().imgActions[4];
        // An ASSERT in a helper returns from the helper alone, so the tests count the used slots
        // afterwards instead of relying on it.
        ASSERT_TRUE(image && image->isEnabled());
        QTest::mouseClick(image, Qt::LeftButton);
    }

    static int UsedSlots()
    {
        int n = 0;
        for (int nSlot = 0; nSlot < nDatebookViewSlots; ++nSlot)
            n += DatebookEdit::SlotUsed(nSlot) ? 1 : 0;
        return n;
    }

    std::unique_ptr<QWidget> datebookPage;
    DatebookTab *datebook = nullptr;
};

TEST_F(ContactNewAppointmentTest, OpensANewAppointmentForTheContact)
{
    View().vPhones[0].txtValue->setText(QStringLiteral("(11) 3333-4444"));
    ClickNewAppointment();
    ASSERT_EQ(UsedSlots(), 1);
    ASSERT_TRUE(DatebookEdit::SlotUsed(0));
    const TDatebookViewSched &s = MyDatebookViewSchedDynamic[0];
    EXPECT_TRUE(s.bInserting);
    EXPECT_TRUE(s.bContactIndicatedBy);
    EXPECT_TRUE(s.sContactIndicatedByInfo.startsWith(QStringLiteral("81001#")));
    // Five separators make six fields, the contact's id being the first.
    EXPECT_EQ(s.sContactIndicatedByInfo.count(QLatin1Char('#')), 5);
    // The phone arrives as bare digits: "(11) 3333-4444" becomes "1133334444".
    EXPECT_EQ(s.txtDatebookDatebookViewTypeValue->text(), QStringLiteral("1133334444"));
    EXPECT_EQ(s.lnkDatebookDatebookViewIndicatedByValue->toolTip(), QStringLiteral("81001"));
}

TEST_F(ContactNewAppointmentTest, DatebookOffSays7036)
{
    MyLoginConf.bDatebookAct = false;
    ClickNewAppointment();
    EXPECT_EQ(UsedSlots(), 0);
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_TRUE(notifier->trayMessages.last().sText.trimmed().startsWith(QStringLiteral("7036 - ")));
}
