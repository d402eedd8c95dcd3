// The customer page laid out for its width: the value columns of the main
// sub-page and the custom pairs with their buttons.
#include "telephony/customer/TelephonyCustomerInfoPanel.h"

#include "telephony/customer/CustomerInfoLayout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

namespace L = CustomerInfoLayout;

namespace {

// The title, the pairs and the buttons of the custom page are all measured from this top, so
// changing it moves the whole column together.
constexpr int nCustomTitleTop = 10;

// Finds each widget by its object name at any depth below the page. A name that matches nothing is
// passed over silently, so a widget renamed where it is built keeps its old width until its name
// is changed in these lists too.
void SetWidths(const QWidget *page, std::initializer_list<const char *> vNames, int nWidth)
{
    for (const char *sName : vNames)
        if (auto *w = page->findChild<QWidget *>(QString::fromLatin1(sName)))
            w->setFixedWidth(nWidth);
}

// Edit, Save and Cancel right-aligned, Cancel ending at nRight.
void PlaceButtons(const std::array<QPushButton *, 3> &vButtons, int nRight, int nTop)
{
    // Holds the right edge of the next button to place. With nRight 500, buttons 80 wide and a gap
    // of 10, Cancel would start at 420, Save at 330 and Edit at 240.
    int nLeft = nRight;
    // Walked backwards because the array runs Edit, Save, Cancel while the placing starts from the
    // right.
    for (auto it = vButtons.rbegin(); it != vButtons.rend(); ++it) {
        nLeft -= (*it)->width();
        (*it)->move(nLeft, nTop);
        // Taken off after the move, so no gap is left to the right of Cancel.
        nLeft -= L::nButtonGap;
    }
}

} // namespace

void TelephonyCustomerInfoPanel::PlaceMainButtons(const QWidget &mainPage, QGridLayout &grid)
{
    // 42 below the external code's label or, with the survey shown, as far
    // below its justification as the justification reaches below its row.
    // The rows the agent's settings hide take no room: then the last field
    // shown stands for the external code.
    const auto *justification = mainPage.findChild<QLabel *>(QStringLiteral("lblTelephonyCustomerNPSJustification"));
    const auto *subReason = mainPage.findChild<QWidget *>(QStringLiteral("txtTelephonyCustomerNPSSubClass2"));
    // Rows may have been shown or hidden since the last layout pass. Forcing one here makes the
    // tops and heights read below the current ones.
    grid.invalidate();
    grid.activate();
    int nLastLabelTop = 0;
    for (const char *sLabel : {"lblTelephonyCustomerInfoDID", "lblTelephonyCustomerInfoCampaign",
                               "lblTelephonyCustomerInfoCod", "lblTelephonyCustomerInfoName",
                               "lblTelephonyCustomerInfoEMail", "lblTelephonyCustomerInfoDocument",
                               "lblTelephonyCustomerInfoOrder", "lblTelephonyCustomerInfoExternalCod"})
        if (const auto *label = mainPage.findChild<QLabel *>(QString::fromLatin1(sLabel));
            label && label->isVisibleTo(&mainPage))
            nLastLabelTop = std::max(nLastLabelTop, label->y());
    // With the justification's label at 400, its box 90 high and the sub-class edit 25 high, the
    // buttons go to 400 + 90 - 25 = 465 plus the usual distance. Visibility is asked relative to
    // the page, so the answer also holds while the page itself is not on screen.
    const int nWanted = justification->isVisibleTo(&mainPage)
                            ? justification->y() + memTelephonyCustomerNPSJustification->height() -
                                  subReason->height() + L::nButtonsBelowLastLabel
                            : nLastLabelTop + L::nButtonsBelowLastLabel;
    // Takes off the margin set by the previous call, or it would be counted again at every resize.
    // A button at 320 under a margin of 20 gives a row top of 300; for a wanted top of 342 the
    // margin becomes 42, and a repeated call finds 300 again.
    const int nRowTop = vButtons[0]->y() - mainButtonsRow->contentsMargins().top();
    mainButtonsRow->setContentsMargins(0, std::max(0, nWanted - nRowTop), 0, 0);
    grid.activate();
}

// The order matters: the number of custom fields gives the buttons' top, that gives the page
// height, and the height decides which widths are asked for. Custom pairs get their place and size
// here, so newly built ones need another call.
void TelephonyCustomerInfoPanel::ResizeCustomerInfo()
{
    auto *mainScroll = findChild<QScrollArea *>(QStringLiteral("tabTelephonyCustomerInfoMain"));
    auto *customScroll = findChild<QScrollArea *>(QStringLiteral("tabTelephonyCustomerInfoCustom"));
    mainScroll->verticalScrollBar()->setValue(0);
    customScroll->verticalScrollBar()->setValue(0);

    const int nFields = CustomFieldCount();
    const int nButtonsTop = L::CustomButtonsTop(nCustomTitleTop, nFields);
    // The page reaches below the Edit button, so that the box scrolls down to it.
    const int nPageHeight = nButtonsTop + vButtons[1]->height() + L::nButtonsTopWithoutFields;
    pnlCustomFields->setMinimumHeight(nPageHeight);
    const int nWidth = pgcTelephonyCustomerInfo->width();
    // The flag says whether the custom page is too tall for the view: with a view 400 high it
    // turns true from a page height of 384.
    const L::TWidths w = L::Widths(nWidth, nPageHeight > pgcTelephonyCustomerInfo->height() - 17);

    const QWidget *mainPage = mainScroll->widget();
    // The cast is unchecked, so the main page's layout must stay a QGridLayout.
    auto *grid = static_cast<QGridLayout *>(mainPage->layout());
    PlaceMainButtons(*mainPage, *grid);
    // Columns 1 and 3 hold the values. Their minimum widths keep the columns in place even where a
    // row's edits are hidden.
    grid->setColumnMinimumWidth(1, w.nLeft);
    grid->setColumnMinimumWidth(3, w.nRight);
    // Titles start over the labels, hence the label column on top of the full value width.
    SetWidths(mainPage,
              {"lblTelephonyCustomerInfoMailingTitle", "lblTelephonyCustomerInfoMainTitle",
               "lblTelephonyCustomerInfoNPSTitle"},
              w.nFull + L::nLabelColumn);
    SetWidths(mainPage,
              {"txtTelephonyCustomerInfoDID", "txtTelephonyCustomerInfoCampaign", "txtTelephonyCustomerInfoCod",
               "txtTelephonyCustomerNPSNote", "txtTelephonyCustomerNPSSubClass1"},
              w.nLeft);
    SetWidths(mainPage,
              {"txtTelephonyCustomerInfoCallType", "txtTelephonyCustomerInfoPhoneNumber",
               "txtTelephonyCustomerInfoMailingInfo", "txtTelephonyCustomerInfoOrder", "txtTelephonyCustomerNPSClass",
               "txtTelephonyCustomerNPSSubClass2"},
              w.nRight);
    SetWidths(mainPage,
              {"txtTelephonyCustomerInfoName", "txtTelephonyCustomerInfoEMail", "txtTelephonyCustomerInfoDocument",
               "txtTelephonyCustomerInfoExternalCod", "memTelephonyCustomerNPSJustification"},
              w.nFull);

    lblTelephonyCustomerInfoCustomTitle->setGeometry(L::nLabelLeft, nCustomTitleTop, w.nCustom + L::nLabelColumn,
                                                     lblTelephonyCustomerInfoCustomTitle->sizeHint().height());
    // Label n and edit n belong together, so both vectors must keep the same length and order.
    for (int n = 0; n < nFields; ++n) {
        QLabel *label = vCustomLabels[static_cast<std::size_t>(n)];
        QLineEdit *edit = vCustomEdits[static_cast<std::size_t>(n)];
        const int nTop = L::CustomLabelTop(nCustomTitleTop, n);
        label->setGeometry(L::nLabelLeft, nTop, L::nLabelColumn - 3, label->sizeHint().height());
        edit->setGeometry(L::nValueLeft, nTop - L::nCustomValueAboveLabel, w.nCustom, edit->sizeHint().height());
    }
    // The odd entries are the custom page's Edit, Save and Cancel. Their right limit is the edits'
    // left plus their width, so Cancel ends flush with the edits above it.
    PlaceButtons({vButtons[1], vButtons[3], vButtons[5]}, w.nCustom + L::nValueLeft, nButtonsTop);
}
