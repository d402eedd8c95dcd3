// The lead view's action bar, forward panel, side-bar and label-strip hovers
// and the notes memo's keys.

#include "crm/leads/view/LeadViewPage.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "crm/ForwardPanel.h"
#include "crm/ValidateCRM.h"
#include "crm/leads/view/LeadViewContact.h"
#include "crm/leads/view/LeadViewDatebook.h"
#include "crm/leads/view/LeadViewTexts.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsTab.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QComboBox>
#include <QPushButton>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The forward image has three states where the other action images have two: 140 at rest, 141
// under the mouse and 142 while its panel is open. For that reason HoverEvent treats it apart from
// vHoverImages.
constexpr int nForwardOff = 140;
constexpr int nForwardOn = 141;
constexpr int nForwardOpen = 142;

void CloseSlideInPanels()
{
    if (frmPrincipal && frmPrincipal->panelClosers)
        frmPrincipal->panelClosers->CloseLeadsLeadsListDynamicPanels();
}

// The log entry and the tray notice carry the same translated text, so the log shows what the
// agent was told. The sender name is fixed to the forward button's click, which makes this helper
// unfit for other actions as it stands.
void RefuseAction(const TTextTriple &message)
{
    WriteLog(QStringLiteral("TfrmPrincipal.cmdLeadsLeadsViewMainFwdClick"), LOG_TYPE_APP, LOG_LEVEL_WARNING, Tr(message));
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(message), nTrayNoticeSeconds);
}

} // namespace

// Meant to run once for a page: a second run would connect each click again, so one press would
// act twice, and would add every hover entry a second time.
void LeadViewPage::ConnectActions()
{
    // The image is looked up by name again at the click and its enabled state is read then, so an
    // action disabled after the wiring does nothing. Passing the page as context ends the
    // connection when the page is destroyed.
    const auto on = [this](const char *sName, std::function<void()> click) {
        connect(Action(sName), &IndexedImage::clicked, this, [sName, click = std::move(click), this] {
            if (Action(sName)->isEnabled())
                click();
        });
    };
    // A plain save passes false and an empty destination; ForwardButtonClick calls the same method
    // with true and the number to forward to.
    on("imgLeadsLeadsViewSave", [] {
        CloseSlideInPanels();
        if (ValidateCRM)
            ValidateCRM->LeadSaveEdit(false, QString());
    });
    on("imgLeadsLeadsViewCancel", [] {
        CloseSlideInPanels();
        if (ValidateCRM)
            ValidateCRM->LeadCancelEdit(true);
    });
    // The question is logged before it is asked, so the log holds it whatever the answer is.
    on("imgLeadsLeadsViewDeleteLead", [] {
        CloseSlideInPanels();
        const QString sQuestion = Tr(LeadViewTexts::MSG_7063);
        WriteLog(QStringLiteral("TfrmPrincipal.imgLeadsLeadsViewDeleteLeadClick"), LOG_TYPE_APP, LOG_LEVEL_INTENSIVE, sQuestion);
        // A box the close-down dismissed answers neither: the lead stays.
        if (AskAppQuestion(sQuestion) == TAnswer::Yes && ValidateCRM)
            ValidateCRM->LeadDeleteLead(MyLeadsModule.sLeadID);
    });
    // This click only opens or closes the panel; the lead is sent by the button inside it.
    on("imgLeadsLeadsViewFwdLead", [this] { ForwardImageClick(); });
    on("imgLeadsLeadsViewNewAppointment", [] {
        CloseSlideInPanels();
        LeadViewDatebook::NewAppointment();
    });
    on("imgLeadsLeadsViewNewProposal", [] {
        CloseSlideInPanels();
        LeadViewDatebook::NewProposal();
    });
    on("imgLeadsLeadsViewAddContact", [] {
        CloseSlideInPanels();
        LeadViewContact::AddContact();
    });
    // The button needs no enabled check of its own, because a disabled Qt button emits no clicked
    // signal.
    connect(cmdLeadsLeadsViewMainFwd, &QAbstractButton::clicked, this, [this] { ForwardButtonClick(); });
    // Hover pictures: off, then on.
    const std::pair<const char *, std::pair<int, int>> vHovers[] = {
        {"imgLeadsLeadsViewSave", {43, 44}},           {"imgLeadsLeadsViewCancel", {45, 46}},
        {"imgLeadsLeadsViewNewAppointment", {49, 50}}, {"imgLeadsLeadsViewNewProposal", {132, 133}},
        {"imgLeadsLeadsViewAddContact", {35, 36}},     {"imgLeadsLeadsViewDeleteLead", {150, 151}}};
    // Each entry becomes image, off picture, on picture, which HoverEvent searches first. Save,
    // for example, rests on 43 and shows 44 under the mouse.
    for (const auto &[sName, images] : vHovers) {
        vHoverImages.push_back({Action(sName), images.first, images.second});
        Action(sName)->installEventFilter(this);
    }
    // The forward image gets the event filter but no entry in vHoverImages, since its picture also
    // depends on whether the panel is open.
    Action("imgLeadsLeadsViewFwdLead")->installEventFilter(this);
    for (IndexedImage *image : vSideImages)
        image->installEventFilter(this);
    // A click on the bare action or side bar only closes the slide-in panels:
    // an image's click is its own.
    for (QWidget *bar : {pnlLeadsLeadsViewActions, pnlLeadsLeadsViewSideBar})
        ClickWatch::On(bar, CloseSlideInPanels, ClickWatch::BareArea);
}

// Finds which hover target the event belongs to and redraws it; true means the object was one of
// them, false that it was not. Any type other than Enter is drawn as the mouse leaving, so callers
// should pass only enter and leave events.
bool LeadViewPage::HoverEvent(QObject *watched, QEvent::Type tType)
{
    const bool bEnter = tType == QEvent::Enter;
    for (const THoverImage &hover : vHoverImages)
        if (watched == hover.image) {
            // A disabled image keeps its off picture even under the mouse, so it does not look
            // clickable.
            hover.image->SetImageIndex(bEnter && hover.image->isEnabled() ? hover.nOn : hover.nOff);
            return true;
        }
    IndexedImage *forward = Action("imgLeadsLeadsViewFwdLead");
    if (watched == forward) {
        // While the panel is open the image must keep picture 142, so hovering changes nothing
        // until the panel closes.
        if (!pnlLeadsLeadsViewMainFwd->isVisible())
            forward->SetImageIndex(bEnter && forward->isEnabled() ? nForwardOn : nForwardOff);
        return true;
    }
    for (std::size_t n = 0; n < vSideImages.size(); ++n)
        if (watched == vSideImages[n]) {
            // The side image of the page being shown stays on after the mouse leaves. With
            // nSidePage at 3, image 3 is drawn on in both cases and the others only while hovered.
            const bool bOn = bEnter || static_cast<int>(n) == nSidePage;
            vSideImages[n]->SetImageIndex(SideImage(static_cast<int>(n), bOn));
            return true;
        }
    // The strip is redrawn as a whole from two facts: which page is current, index 1 being the
    // custom one, and which label is hovered, null once the mouse has left.
    if (watched == lblLeadsLeadsViewMainInfoMain || watched == lblLeadsLeadsViewMainInfoCustom) {
        const bool bCustomShown = pgcLeadsLeadsViewMainInfo->currentIndex() == 1;
        ShowInfoLabels(bCustomShown, bEnter ? static_cast<QLabel *>(watched) : nullptr);
        return true;
    }
    // The dial pictures are searched in the current phone rows, so they need no entry in
    // vHoverImages. Picture 8 is the hovered one, 7 the one at rest or disabled.
    for (const TLeadPhoneRow &row : vPhoneRows)
        if (watched == row.imgLeadsLeadsViewMainInfoPhoneExecute) {
            IndexedImage *dial = row.imgLeadsLeadsViewMainInfoPhoneExecute;
            dial->SetImageIndex(bEnter && dial->isEnabled() ? 8 : 7);
            return true;
        }
    return false;
}

void LeadViewPage::ForwardImageClick()
{
    IndexedImage *forward = Action("imgLeadsLeadsViewFwdLead");
    if (pnlLeadsLeadsViewMainFwd->isVisible()) {
        // The mouse is still over the image that was just clicked, so it goes back to the hover
        // picture and not to the one at rest.
        forward->SetImageIndex(nForwardOn);
        pnlLeadsLeadsViewMainFwd->hide();
        return;
    }
    // The panel opens right under the action bar at the image's left edge, pulled left where it
    // would run past the page. On a page 1000 wide, a panel of 300 for an image at 800 opens at
    // 700.
    pnlLeadsLeadsViewMainFwd->move(std::min(forward->x(), width() - pnlLeadsLeadsViewMainFwd->width()),
                                   pnlLeadsLeadsViewActions->y() + pnlLeadsLeadsViewActions->height());
    // The choice of the last opening is dropped; ForwardButtonClick refuses an index below 0, so
    // the agent has to choose again.
    cboLeadsLeadsViewMainFwd->setCurrentIndex(-1);
    FitForwardButton(*pnlLeadsLeadsViewMainFwd, *cmdLeadsLeadsViewMainFwd);
    forward->SetImageIndex(nForwardOpen);
    pnlLeadsLeadsViewMainFwd->show();
    pnlLeadsLeadsViewMainFwd->raise();
}

// Closes the panel from elsewhere than its image, hence the picture at rest and not the hover one.
// With the panel already hidden it leaves the picture alone, which may be a hovered one.
void LeadViewPage::CloseForwardPanel()
{
    if (!pnlLeadsLeadsViewMainFwd->isVisible())
        return;
    pnlLeadsLeadsViewMainFwd->hide();
    Action("imgLeadsLeadsViewFwdLead")->SetImageIndex(nForwardOff);
}

// Works out the destination first and saves only when there is one. Without the bFoneXFerLeadAct
// right the destination stays empty, so the click ends in message 7071.
void LeadViewPage::ForwardButtonClick()
{
    CloseSlideInPanels();
    QString sDestination;
    if (MyLoginConf.bFoneXFerLeadAct) {
        if (cboLeadsLeadsViewMainFwd->currentIndex() < 0) {
            RefuseAction(LeadViewTexts::MSG_7067);
            return;
        }
        const QString sName = cboLeadsLeadsViewMainFwd->currentText();
        const TXferConf &list = MyXferGenericExtenConf;
        // The transfer list is held column first: column 7 is the flag that admits a row, column 1
        // the name offered and column 0 the destination. The first admitted row with the chosen
        // name and a filled column 0 wins; one with an empty column 0 lets the search go on.
        for (int r = 0; r < list.nTotalXfer && sDestination.isEmpty(); ++r)
            if (TUtil::StrToBoolEx(list.vXfer.value(7).value(r)) && list.vXfer.value(1).value(r) == sName)
                sDestination = list.vXfer.value(0).value(r);
    }
    if (sDestination.isEmpty()) {
        RefuseAction(LeadViewTexts::MSG_7071);
        return;
    }
    if (ValidateCRM)
        ValidateCRM->LeadSaveEdit(true, sDestination);
}
