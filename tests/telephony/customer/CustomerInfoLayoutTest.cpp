// The customer page laid out for its width: the value columns, the custom
// pairs and where the Edit, Save and Cancel buttons land.
#include "telephony/customer/TelephonyCustomerInfoPanel.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Makes nCount fields as ShownFields would deliver them, numbered from 0 and captioned from "Campo
// 1", without gaps between the numbers.
std::vector<CustomerFields::TShownField> Fields(int nCount)
{
    std::vector<CustomerFields::TShownField> vFields(static_cast<std::size_t>(nCount));
    for (int n = 0; n < nCount; ++n) {
        vFields[static_cast<std::size_t>(n)].nField = n;
        vFields[static_cast<std::size_t>(n)].field.sDescription = QStringLiteral("Campo %1").arg(n + 1);
        vFields[static_cast<std::size_t>(n)].field.sValue = QStringLiteral("valor");
    }
    return vFields;
}

// Gives each test a fresh panel, shown at a fixed size. The expected positions and widths are
// worked out from the 631 pixels of its sub-pages, so SetUp stops the test if that width differs.
class CustomerInfoLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel.resize(665, 700);
        panel.show();
        // The sub-pages of the example: 631 wide.
        ASSERT_EQ(panel.findChild<QStackedWidget *>(QStringLiteral("pgcTelephonyCustomerInfo"))->width(), 631);
    }
    int Width(const char *sName) const { return panel.findChild<QWidget *>(QString::fromLatin1(sName))->width(); }
    QPushButton *Button(const char *sName) const { return panel.findChild<QPushButton *>(QString::fromLatin1(sName)); }
    TelephonyCustomerInfoPanel panel{nullptr};
};

TEST_F(CustomerInfoLayoutTest, TheMainColumnsFollowTheWidthOfThePage)
{
    // Half of 631 rounds to the even 316.
    const std::pair<const char *, int> vWidths[] = {
        {"txtTelephonyCustomerInfoDID", 179},          {"txtTelephonyCustomerInfoCod", 179},
        {"txtTelephonyCustomerInfoPhoneNumber", 161},  {"txtTelephonyCustomerInfoMailingInfo", 161},
        {"txtTelephonyCustomerInfoName", 477},         {"txtTelephonyCustomerInfoExternalCod", 477},
        {"lblTelephonyCustomerInfoMailingTitle", 580}, {"lblTelephonyCustomerInfoMainTitle", 580},
    };
    // The widths fit together: the full rows take 631 - 154 = 477, the left column 316 - 137 =
    // 179, the right column the remaining 477 - 316 = 161, and the titles 477 + 103 = 580.
    for (const auto &[sName, nWidth] : vWidths)
        EXPECT_EQ(Width(sName), nWidth) << sName;
    const auto *external = panel.findChild<QWidget *>(QStringLiteral("txtTelephonyCustomerInfoExternalCod"));
    const auto *name = panel.findChild<QWidget *>(QStringLiteral("txtTelephonyCustomerInfoName"));
    const auto *phone = panel.findChild<QWidget *>(QStringLiteral("txtTelephonyCustomerInfoPhoneNumber"));
    EXPECT_EQ(external->x(), 120);
    // The right column and the full rows end together, and Cancel ends with them.
    EXPECT_EQ(phone->geometry().right(), name->geometry().right());
    const QPushButton *cancel = Button("cmdTelephonyCustomerInfoMainCancel");
    const QPushButton *save = Button("cmdTelephonyCustomerInfoMainSave");
    const QPushButton *edit = Button("cmdTelephonyCustomerInfoMainEdit");
    EXPECT_EQ(cancel->geometry().right(), external->geometry().right());
    // right() is the last pixel inside the button, so the 1 steps past its edge and 15 is the free
    // gap before the next button.
    EXPECT_EQ(save->geometry().right() + 1 + 15, cancel->x());
    EXPECT_EQ(edit->geometry().right() + 1 + 15, save->x());
}

// Below the external code, or below the survey's justification when the
// values are a survey's.
TEST_F(CustomerInfoLayoutTest, TheMainButtonsStand42BelowTheLastLabelOfThePage)
{
    const auto *external = panel.findChild<QLabel *>(QStringLiteral("lblTelephonyCustomerInfoExternalCod"));
    const auto *justification = panel.findChild<QLabel *>(QStringLiteral("lblTelephonyCustomerNPSJustification"));
    const auto *memo = panel.findChild<QWidget *>(QStringLiteral("memTelephonyCustomerNPSJustification"));
    const auto *subReason = panel.findChild<QWidget *>(QStringLiteral("txtTelephonyCustomerNPSSubClass2"));
    // The last case returns from a survey to plain values, so the buttons must also move back up.
    for (const bool bSurvey : {false, true, false}) {
        SCOPED_TRACE(bSurvey);
        panel.ShowMainValues(QStringList(25, QStringLiteral("9")), bSurvey);
        panel.BuildCustomFields({});
        // The justification's box is taller than a one-line field, so the buttons go down by the
        // difference as well: if the box were 60 high and a field 25, they would stand 35 + 42 =
        // 77 below the label.
        const int nTop = bSurvey ? justification->y() + memo->height() - subReason->height() + 42 : external->y() + 42;
        for (const char *sButton :
             {"cmdTelephonyCustomerInfoMainEdit", "cmdTelephonyCustomerInfoMainSave", "cmdTelephonyCustomerInfoMainCancel"})
            EXPECT_EQ(Button(sButton)->y(), nTop) << sButton;
    }

    // The agent's settings hide the external code: the buttons follow the last field shown.
    auto *order = panel.findChild<QLabel *>(QStringLiteral("lblTelephonyCustomerInfoOrder"));
    for (const char *sHidden : {"lblTelephonyCustomerInfoExternalCod", "txtTelephonyCustomerInfoExternalCod"})
        panel.findChild<QWidget *>(QString::fromLatin1(sHidden))->hide();
    // The fields were hidden directly, so this call is the one relied on to place the buttons
    // again, now measured from the order label.
    panel.BuildCustomFields({});
    EXPECT_EQ(Button("cmdTelephonyCustomerInfoMainEdit")->y(), order->y() + 42);
}

TEST_F(CustomerInfoLayoutTest, TheCustomPairsStandUnderTheirTitleAndTheButtonsBelowTheLast)
{
    const QPushButton *edit = Button("cmdTelephonyCustomerInfoCustomEdit");
    const QPushButton *save = Button("cmdTelephonyCustomerInfoCustomSave");
    const QPushButton *cancel = Button("cmdTelephonyCustomerInfoCustomCancel");
    // With no pairs built the buttons stand at the top, at 17; the end of the test comes back to
    // this value.
    EXPECT_EQ(edit->y(), 17);

    panel.BuildCustomFields(Fields(3));
    const QLabel *title = panel.findChild<QLabel *>(QStringLiteral("lblTelephonyCustomerInfoCustomTitle"));
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const QLabel *label = panel.findChild<QLabel *>(QStringLiteral("lblCustomField%1").arg(n));
        const QLineEdit *value = panel.CustomEdit(n);
        // Each pair stands 37 below the one before, so the three labels are 40, 77 and 114 under
        // the title; each value starts 5 above its label.
        EXPECT_EQ(label->pos(), QPoint(17, title->y() + 40 + 37 * n));
        EXPECT_EQ(value->pos(), QPoint(120, label->y() - 5));
        // No scroll bar: the values take the width less 137.
        EXPECT_EQ(value->width(), 631 - 137);
    }
    // 103 is the distance from the labels at 17 to the values at 120, so the title spans both
    // columns: 494 + 103 = 597.
    EXPECT_EQ(title->width(), 631 - 137 + 103);
    const QLabel *last = panel.findChild<QLabel *>(QStringLiteral("lblCustomField2"));
    EXPECT_EQ(edit->y(), last->y() + 42);
    // The values run from 120 for 494 pixels, so they and Cancel both end at 614.
    EXPECT_EQ(cancel->geometry().right() + 1, 120 + 631 - 137);
    EXPECT_EQ(save->geometry().right() + 1 + 15, cancel->x());
    EXPECT_EQ(edit->geometry().right() + 1 + 15, save->x());

    // Enough pairs for a scroll bar: the values leave it room.
    panel.BuildCustomFields(Fields(30));
    // The scroll bar costs the values 17 pixels more, 154 in place of 137, which leaves them 477
    // wide and moves Cancel's end from 614 to 597.
    EXPECT_EQ(panel.CustomEdit(29)->width(), 631 - 154);
    EXPECT_EQ(cancel->geometry().right() + 1, 120 + 631 - 154);

    // Going from thirty pairs to none must bring the buttons back to the top, with no trace of the
    // last pair's position.
    panel.BuildCustomFields({});
    EXPECT_EQ(edit->y(), 17);
}

} // namespace
