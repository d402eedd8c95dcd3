/*
 * Puts the telephony tab's call panels into their resting state for a login: which transfer rows
 * the agent sees, how tall the panels become and where their buttons stand. Controls are looked up
 * by name under the tab, and the positions of later controls are mostly derived from earlier ones.
 * PlaceDropDownPanels has to run before LayOutTransferPanels, which sizes the boxes from the panel
 * width set there. LayOutTransferPanels also records in the shared MyTelephonyInfo which transfer
 * panels were found. BuildLeadPhoneRows reads the classification panel's geometry, so that panel
 * needs its final place first.
 */
#include "telephony/tab/TelephonyTabDress.h"

#include "core/records/LoginConf.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "platform/ui/look/IndexedImage.h"
#include "telephony/classification/CallClassificationPanel.h"
#include "telephony/tab/TelephonyTabFind.h"
#include "telephony/tab/TelephonyTabTexts.h"
#include "ui/texts/LayoutRules.h"
#include "ui/texts/TypeScale.h"
#include "ui/texts/WindowTextApplier.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <tuple>
#include <vector>

namespace TelephonyTabDress {

namespace {

using TypeScale::clDropDownPanel;

// The left of a drop-down panel's right-hand button.
constexpr int nRightButtonLeft = 140;

// Panel, its icon, and its size (a height of 0 keeps the panel's own).
struct TDropDown {
    const char *sPanel;
    // Looked up under the action bar, whereas sPanel is looked up under the tab.
    const char *sIcon;
    int nWidth;
    int nHeight;
};

// Height 0 goes with the three transfer panels, whose height LayOutTransferPanels works out from
// the rows the agent may use. The conference and spy panels need their fixed 120 because
// LayOutTransferPanels puts their buttons at top 80.
constexpr TDropDown vDropDowns[] = {
    {"pnlTelephonyBlindTransfer", "imgTelephonyBlindTransfer", 230, 0},
    {"pnlTelephonyAttendedTransfer", "imgTelephonyAttendedTransfer", 230, 0},
    {"pnlTelephonySwappedTransfer", "imgTelephonySwappedTransfer", 230, 0},
    {"pnlTelephonyConference", "imgTelephonyConference", 230, 120},
    {"pnlTelephonySpy", "imgTelephonySpy", 230, 120},
    {"pnlTelephonyAudioControl", "imgTelephonyAudioControl", 260, 245},
    {"pnlTelephonyRoute", "imgTelephonyRoute", 230, 80},
    {"pnlTelephonyDialPad", "imgTelephonyDialPad", 220, 190},
};

// The label and box of each row of a transfer panel, in the order the rows stack.
struct TTransferPanel {
    const char *sPanel;
    std::vector<std::pair<QString, QString>> vRows;
    // One flag for each entry of vRows, at the same index; the two lists must stay equally long
    // and in the same order.
    QList<bool> vShown;
};

// Works in two passes: the first records the present tops and hides the rows, the second places
// and shows the ones StackPanelRows marks as shown. The result also carries the button top and the
// panel height, which the caller applies.
LayoutRules::TPanelRows StackRows(const QWidget &panel, const TTransferPanel &transfer)
{
    std::vector<LayoutRules::TPanelRow> vDesign;
    for (const auto &[sLabel, sBox] : transfer.vRows) {
        const QWidget *label = Find(panel, sLabel);
        const QWidget *box = Find(panel, sBox);
        // The tops are read before anything moves, since they are the input of the stacking. A
        // control that is not found counts as top 0, so the row keeps its index.
        vDesign.push_back({label ? label->y() : 0, box ? box->y() : 0, false});
        SetShown(Find(panel, sLabel), false);
        SetShown(Find(panel, sBox), false);
    }
    const LayoutRules::TPanelRows stacked = LayoutRules::StackPanelRows(vDesign, transfer.vShown);
    for (std::size_t n = 0; n < stacked.vRows.size(); ++n) {
        // The stacked rows are matched to the names by index, so StackPanelRows has to return them
        // in the order it was given them.
        const LayoutRules::TPanelRow &row = stacked.vRows[n];
        if (!row.bShown)
            continue;
        QWidget *label = Find(panel, transfer.vRows[n].first);
        QWidget *box = Find(panel, transfer.vRows[n].second);
        // With a label at x 15 in a panel 230 wide, the box below becomes 230 - 2 * 15 = 200 wide.
        // If either control is missing, the tops alone are set and the box keeps its width.
        SetTop(label, row.nLabelTop);
        // The box stands under its label, as wide as the panel leaves between its margins.
        if (box && label)
            box->setGeometry(label->x(), row.nBoxTop, panel.width() - 2 * label->x(), box->height());
        else
            SetTop(box, row.nBoxTop);
        SetShown(label, true);
        SetShown(box, true);
    }
    return stacked;
}

// The button comes out disabled even when it is shown; enabling it is left to whoever knows the
// state of the call.
void PlaceButton(QWidget &panel, const QString &sName, int nLeft, int nTop, bool bShown)
{
    if (auto *button = Find(panel, sName)) {
        button->move(nLeft, nTop);
        button->setVisible(bShown);
        button->setEnabled(false);
    }
}

// The line choice's items and the chosen one, on the radio buttons it holds.
void SetLineChoice(QWidget &panel, int nTop, bool bConference3)
{
    auto *choice = Find(panel, "optTelephonySwappedTransfer");
    if (!choice)
        return;
    choice->setGeometry(15, nTop, 200, 56);
    choice->setEnabled(false);
    const LayoutRules::TLineChoice lines =
        LayoutRules::SwappedLineChoice(bConference3, Tr(untTelephonyTabTexts::LINE_CHOICE_ALL));
    // Items are matched to radio buttons by child order. Buttons beyond the last item are hidden,
    // so a list of two items on three buttons leaves the third out of sight.
    const QList<QRadioButton *> buttons = choice->findChildren<QRadioButton *>();
    for (int n = 0; n < buttons.size(); ++n) {
        buttons[n]->setVisible(n < lines.vItems.size());
        if (n < lines.vItems.size())
            buttons[n]->setText(lines.vItems[n]);
        // Qt does not let the checked button of an exclusive group be unchecked directly; it is
        // released when the chosen button gets checked, so the loop has to reach that one too.
        buttons[n]->setChecked(n == lines.nChosen);
    }
}

// Rows of a transfer panel: label lbl<Panel><Row>, box cbo<Panel><Row>, the
// typed number in txt<Panel>Dial.
TTransferPanel TransferRows(const char *sPanel, std::initializer_list<const char *> vRows, QList<bool> vShown)
{
    TTransferPanel panel{sPanel, {}, std::move(vShown)};
    // Drops the three-letter prefix: pnlTelephonyBlindTransfer with row Queue gives
    // lblTelephonyBlindTransferQueue and cboTelephonyBlindTransferQueue, while row Dial gives
    // txtTelephonyBlindTransferDial. Renaming a control in the form breaks this lookup.
    const QString sBase = QString::fromLatin1(sPanel).mid(3);
    for (const char *sRow : vRows) {
        const QString sKind = QString::fromLatin1(sRow) == QStringLiteral("Dial") ? QStringLiteral("txt")
                                                                                   : QStringLiteral("cbo");
        panel.vRows.push_back({QStringLiteral("lbl") + sBase + QString::fromLatin1(sRow),
                               sKind + sBase + QString::fromLatin1(sRow)});
    }
    return panel;
}

} // namespace

void PlaceDropDownPanels(QWidget &tab, const QWidget &actionBar)
{
    for (const TDropDown &dropDown : vDropDowns) {
        auto *panel = Find(tab, dropDown.sPanel);
        const auto *icon = Find(actionBar, dropDown.sIcon);
        if (!panel || !icon)
            continue;
        // The icon gives the left and the bar's full height gives the top, both converted to the
        // coordinates of the panel's parent. mapTo needs that parent to be an ancestor of the
        // action bar.
        const QPoint under = actionBar.mapTo(panel->parentWidget(), QPoint(icon->x(), actionBar.height()));
        panel->setGeometry(under.x(), under.y(), dropDown.nWidth,
                           dropDown.nHeight > 0 ? dropDown.nHeight : panel->height());
        Fill(*panel, clDropDownPanel);
        panel->hide();
        // Raised while still hidden, so that a panel shown later lies over its siblings instead of
        // behind them.
        panel->raise();
    }
}

// The blind panel has a single button and is handled on its own; the attended and swapped panels
// share one loop because both have Dial, Cancel and Join. Panel widths are kept and the heights
// follow the visible rows.
void LayOutTransferPanels(QWidget &tab, const TLoginConf &conf)
{
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    // The switches must stand in the same order as the row names: the first belongs to Queue, the
    // last to Dial.
    const TTransferPanel blind = TransferRows(
        "pnlTelephonyBlindTransfer", {"Queue", "Research", "Virtual", "IVR", "Exten", "Dial"},
        {conf.bFoneXFerBlindFilaAct, conf.bFoneXFerBlindPesquisaAct, conf.bFoneXFerBlindRamalVirtualAct,
         conf.bFoneXFerBlindURAAct, conf.bFoneXFerBlindUsuarioAct, conf.bFoneXFerBlindDestinoLivreAct});
    if (auto *panel = Find(tab, blind.sPanel)) {
        const LayoutRules::TPanelRows rows = StackRows(*panel, blind);
        if (auto *button = Find(*panel, "cmdTelephonyBlindTransfer"))
            button->move(nRightButtonLeft, rows.nButtonTop);
        panel->resize(panel->width(), rows.nPanelHeight);
        // Set when the panel exists, even if the agent's switches hide all of its rows.
        tel.bBlindTransferEnabled = true;
    }
    const TTransferPanel attended =
        TransferRows("pnlTelephonyAttendedTransfer", {"Consultation", "Virtual", "Exten", "Dial"},
                     {conf.bFoneXFerAttendedConsultaAct, conf.bFoneXFerAttendedRamalVirtualAct,
                      conf.bFoneXFerAttendedUsuarioAct, conf.bFoneXFerAttendedDestinoLivreAct});
    const TTransferPanel swapped =
        TransferRows("pnlTelephonySwappedTransfer", {"Virtual", "Exten", "Dial"},
                     {conf.bFonePenduloRamalVirtualAct, conf.bFonePenduloUsuarioAct, conf.bFonePenduloDestinoLivreAct});
    for (const TTransferPanel *transfer : {&attended, &swapped}) {
        auto *panel = Find(tab, transfer->sPanel);
        if (!panel)
            continue;
        const LayoutRules::TPanelRows rows = StackRows(*panel, *transfer);
        const QString sBase = QStringLiteral("cmd") + QString::fromLatin1(transfer->sPanel).mid(3);
        // Dial and Join share one spot, so no more than one of them should be visible at a time.
        // At rest that is Dial, with Join and Cancel hidden.
        PlaceButton(*panel, sBase + QStringLiteral("Dial"), nRightButtonLeft, rows.nButtonTop, true);
        PlaceButton(*panel, sBase + QStringLiteral("Cancel"), 15, rows.nButtonTop, false);
        PlaceButton(*panel, sBase + QStringLiteral("Join"), nRightButtonLeft, rows.nButtonTop, false);
        if (transfer == &attended) {
            panel->resize(panel->width(), rows.nPanelHeight);
            tel.bAttendedTransferEnabled = true;
        } else {
            // The line choice goes 40 below the buttons and is 56 high, and the panel ends 70
            // below its top. With buttons at 100 the choice runs from 140 to 196 and the panel is
            // 210 high.
            const int nChoiceTop = rows.nButtonTop + 40;
            SetLineChoice(*panel, nChoiceTop, conf.bFonePenduloConferencia3Act);
            panel->resize(panel->width(), nChoiceTop + 70);
            tel.bSwappedTransferEnabled = true;
        }
    }
    if (auto *conference = Find(tab, "pnlTelephonyConference"))
        PlaceButton(*conference, QStringLiteral("cmdTelephonyConference"), 140, 80, true);
    if (auto *spy = Find(tab, "pnlTelephonySpy")) {
        PlaceButton(*spy, QStringLiteral("cmdTelephonySpyConfidential"), 15, 80, true);
        PlaceButton(*spy, QStringLiteral("cmdTelephonySpyInteractive"), 140, 80, true);
    }
}

// Two switches decide the layout: manual classification shows the rows of lists, date and hour,
// and call quality shows the stars. Whatever is hidden gives its room to the observation box,
// which fills the rest of the panel.
void LayOutClassificationPanel(QWidget &tab, const TLoginConf &conf)
{
    auto *panel = Find(tab, "pnlTelephonyCallClassification");
    if (!panel)
        return;
    const bool bManual = !conf.bFoneClassificacaoAutoAct;
    const bool bQuality = conf.bFoneQualificarChamadaAct;
    const int nRight = panel->width() - 5;
    if (auto *title = Find(*panel, "lblTelephonyCallClassification"))
        title->move(3, 4);
    struct TRow {
        const char *sLabel;
        const char *sBox;
        int nLabelLeft;
        int nBoxLeft;
        int nTop;
    };
    // Tops are those of the labels, 28 apart; the boxes go 5 higher. A box left of 180 also marks
    // the date and hour rows, whose left is computed below, so another row must not use that
    // value.
    constexpr TRow vRows[] = {
        {"lblTelephonyCallClassQueueDesc", "cboTelephonyCallClassQueue", 5, 120, 40},
        {"lblTelephonyCallClassClassificationDesc", "cboTelephonyCallClassClassification", 5, 120, 68},
        {"lblTelephonyCallClassSubClassificationDesc", "cboTelephonyCallClassSubClassification", 5, 120, 96},
        {"lblTelephonyCallClassScheduleDesc", "cboTelephonyCallClassSchedule", 5, 120, 124},
        {"lblTelephonyCallClassDateDesc", "txtTelephonyCallClassDate", 120, 180, 152},
        {"lblTelephonyCallClassHourDesc", "txtTelephonyCallClassHour", 120, 180, 180},
    };
    // Last pixel column taken by the wider of the two captions, which start at 120: a caption 40
    // wide ends at 120 + 40 - 1 = 159. It stays 0 when neither is found.
    int nCaptionsRight = 0;
    for (const char *sCaption : {"lblTelephonyCallClassDateDesc", "lblTelephonyCallClassHourDesc"})
        if (auto *caption = Find(*panel, sCaption))
            nCaptionsRight = std::max(nCaptionsRight, 120 + caption->width() - 1);
    auto *dateBox = Find(*panel, "txtTelephonyCallClassDate");
    for (const TRow &row : vRows) {
        if (auto *label = Find(*panel, row.sLabel)) {
            label->move(row.nLabelLeft, row.nTop);
            label->setVisible(bManual);
        }
        if (auto *box = Find(*panel, row.sBox)) {
            const int nBoxLeft = row.nBoxLeft == 180 && dateBox
                ? CallClassDateLeft(*dateBox, panel->width(), nCaptionsRight) : row.nBoxLeft;
            // The box stretches to the common right edge: in a panel 300 wide, a box at 120
            // becomes 295 - 120 = 175 wide.
            box->setGeometry(nBoxLeft, row.nTop - 5, nRight - nBoxLeft, box->height());
            box->setEnabled(false);
            box->setVisible(bManual);
        }
    }
    if (auto *action = Find(*panel, "imgTelephonyCallClassSubClassificationExecute")) {
        // Placed only: the sub-classification chosen shows it when it has a form.
        action->move(nRight - action->width(), 91);
        if (auto *phones = Find<IndexedImage>(*panel, "imgTelephonyCallClassificationPhoneOpen")) {
            phones->move(action->x() + action->width() + 2, action->y() + 3);
            phones->SetImageIndex(11);
        }
    }
    SetShown(Find(*panel, "imgTelephonyCallClassificationPhoneOpen"), false);
    // The slide bar with the lead phones starts closed at every login.
    SetShown(Find(tab, "pnlTelephonyCallClassificationSlideBar"), false);
    SetTop(Find(*panel, "imgTelephonyCallInfoLine6"), 35 - 5);
    SetTop(Find(*panel, "imgTelephonyCallInfoLine8"), 91 - 5);
    SetShown(Find(*panel, "imgTelephonyCallInfoLine6"), bManual);
    SetShown(Find(*panel, "imgTelephonyCallInfoLine8"), bManual);
    // Stays 9 pixels above the quality caption in both layouts: 198 against 207 with the manual
    // rows, 31 against 40 without them.
    SetTop(Find(*panel, "imgTelephonyCallInfoLine12"), (bManual ? 203 : 36) - 5);
    SetShown(Find(*panel, "imgTelephonyCallInfoLine12"), bQuality);
    const int nQualityTop = bManual ? 207 : 40;
    if (auto *quality = Find(*panel, "lblTelephonyCallClassCallQualityDesc")) {
        quality->move(5, nQualityTop);
        quality->setVisible(bQuality);
    }
    for (int nStar = 1; nStar <= 5; ++nStar) {
        // In a panel 300 wide with stars 16 wide, star 5 starts at 295 - 16 = 279 and star 4 at
        // 295 - 32 - 3 = 260, which leaves the 3-pixel gap between them.
        auto *star = Find(*panel, QStringLiteral("imgTelephonyCallClassCallQuality%1").arg(nStar));
        if (!star)
            continue;
        // Star 5 at the right edge, each lower star one star width and 3 pixels further left.
        star->move(nRight - (6 - nStar) * star->width() - 3 * (5 - nStar), nQualityTop - 4);
        star->setVisible(bQuality);
    }
    // The quality row takes 28 pixels: 207 + 28 = 235 with the manual rows, 40 + 28 = 68 without.
    // When it is hidden the observation moves up to 208 or 40.
    const int nObservationTop = bManual ? (bQuality ? 235 : 208) : (bQuality ? 68 : 40);
    SetTop(Find(*panel, "lblTelephonyCallClassObservationDesc"), nObservationTop);
    // The last 35 pixels are kept for the save button. In a panel 400 high with the caption at
    // 235, the box starts at 255 and is 110 high, so it ends at 365.
    if (auto *memo = Find(*panel, "memTelephonyCallClassObservation"))
        memo->setGeometry(5, nObservationTop + 20, panel->width() - 10,
                          panel->height() - (nObservationTop + 20) - 35);
    if (auto *ask = Find<QAbstractButton>(*panel, "chkTelephonyCallClassAskRecording")) {
        ask->setChecked(false);
        ask->setEnabled(false);
        ask->setVisible(bManual);
    }
    if (auto *save = Find(*panel, "cmdTelephonyCallClassSave")) {
        save->move(panel->width() - save->width() - 5, panel->height() - save->height() - 5);
        save->setEnabled(false);
    }
    // The boxes, the recording check and the save button were also disabled one by one, so
    // enabling the panel later does not enable them: Qt keeps a child disabled when it was
    // disabled explicitly.
    panel->setEnabled(false);
}

// The rows are built first, then the bar is sized from the last one, and finally the controls that
// depend on the bar's width are placed. Calling it again resets the existing rows instead of
// adding new ones.
void BuildLeadPhoneRows(QWidget &tab)
{
    auto *bar = Find(tab, "pnlTelephonyCallClassificationSlideBar");
    if (!bar)
        return;
    auto *title = Find(*bar, "lblTelephonyCallClassificationPhone");
    if (title)
        title->move(10, 10);
    const QMap<int, QPixmap> pictures{
        {13, bar->style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(16, 16)},
        {15, bar->style()->standardIcon(QStyle::SP_TrashIcon).pixmap(16, 16)}};
    // The first row starts at 10 + 37 = 47 with or without the title, and row n at 47 + 37 * n, so
    // row 9 starts at 380.
    int nRadioTop = (title ? title->y() : 10) + 37;
    QWidget *lastBox = nullptr;
    QWidget *lastRemove = nullptr;
    for (int n = 0; n < 10; ++n) {
        const QString sRow = QString::number(n);
        auto *radio = Reused<QRadioButton>(*bar, QStringLiteral("optLeadsPhone_") + sRow,
                                           [bar] { return new QRadioButton(QStringLiteral(" "), bar); });
        radio->setGeometry(17, nRadioTop, 20, radio->sizeHint().height());
        // The four controls of a row carry the same row number, so code that receives one of them
        // can tell which phone it belongs to.
        radio->setProperty("Tag", n);
        radio->setFocusPolicy(Qt::NoFocus);
        radio->setEnabled(false);
        radio->show();
        auto *box = Reused<QLineEdit>(*bar, QStringLiteral("txtLeadsInfoPhoneValue_") + sRow,
                                      [bar] { return new QLineEdit(bar); });
        // In a Qt mask 9 is a required digit and 0 an optional one. A number of ten digits
        // therefore fits with the last place left blank, and one of eleven fills the mask.
        box->setInputMask(QStringLiteral("(00)09999-9990;_"));
        box->clear();
        box->setGeometry(radio->x() + radio->width() + 5, nRadioTop - 3, 110, box->sizeHint().height());
        box->setProperty("Tag", n);
        WindowTextApplier::SetStyle(*box, TypeScale::ValueBox);
        box->show();
        // The radio button ends at 37, the box runs from 42 to 152, the save image starts at 157
        // and the remove image at 178.
        int nImageLeft = box->x() + box->width() + 5;
        for (const auto &[sKind, nImage, hint] :
             {std::tuple{"imgLeadsInfoPhoneSave_", 13, untTelephonyTabTexts::HINT_LEAD_PHONE_SAVE},
              std::tuple{"imgLeadsInfoPhoneRemove_", 15, untTelephonyTabTexts::HINT_LEAD_PHONE_REMOVE}}) {
            auto *image = Reused<IndexedImage>(*bar, QString::fromLatin1(sKind) + sRow,
                                               [bar] { return new IndexedImage(bar); });
            image->SetImages(pictures);
            image->SetImageIndex(nImage);
            image->setGeometry(nImageLeft, box->y() + 3, 16, 16);
            image->setProperty("Tag", n);
            image->setToolTip(Tr(hint));
            image->show();
            nImageLeft = image->x() + image->width() + 5;
            // Overwritten by both images, so after the inner loop it holds the remove image, the
            // rightmost control of the row.
            lastRemove = image;
        }
        lastBox = box;
        nRadioTop += 37;
    }
    const auto *classification = Find(tab, "pnlTelephonyCallClassification");
    const int nHeight = lastBox->y() + lastBox->height() + 10;
    // The bar starts at the right edge of the classification panel and ends 100 pixels above the
    // bottom of its parent. Its width is the remove image's right edge plus 17, here 194 + 17 =
    // 211.
    bar->setGeometry(classification ? classification->geometry().right() : bar->x(),
                     bar->parentWidget()->height() - nHeight - 100, lastRemove->x() + lastRemove->width() + 17,
                     nHeight);
    if (auto *close = Find(*bar, "imgTelephonyCallClassificationPhoneClose"))
        close->move(bar->width() - close->width() - 10, 10);
    SetShown(Find(*bar, "lblTelephonyCallClassificationSchedule"), false);
    if (auto *schedule = Find<QComboBox>(*bar, "cboTelephonyCallClassificationSchedule")) {
        schedule->clear();
        // Takes the title's place at top 10, with 17 free on both sides. It has to follow the
        // bar's resize, as does the close button above, since both use the new width.
        schedule->setGeometry(17, 10, bar->width() - 34, schedule->height());
        schedule->hide();
    }
}

} // namespace TelephonyTabDress
