// The builder of one appointment view: its panels, header, rows, notes and
// action strip, and the rules that fill, mask, enable and lock them.

#include "crm/datebook/views/DatebookEdit.h"

#include "core/log/Logger.h"
#include "core/records/ConfigInfo.h"
#include "core/records/ConfigLists.h"
#include "core/records/ConfigListsCRM.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/datebook/views/AppointmentViewHandlers.h"
#include "crm/datebook/views/AppointmentViewRecord.h"
#include "crm/datebook/views/AppointmentViewTexts.h"
#include "crm/datebook/tab/DatebookImages.h"
#include "crm/datebook/list/DatebookList.h"
#include "crm/datebook/list/DatebookRows.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/tab/DatebookTab.h"
#include "crm/datebook/tab/DatebookWidgets.h"
#include "platform/ui/controls/CounterBlocks.h"
#include "platform/ui/controls/DateSectionClick.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/timers/WorkingDayClock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace DatebookEdit {

namespace {

using namespace DatebookWidgets;
namespace T = untAppointmentViewTexts;

// Left edge of the captions; the same distance is kept free at the right end of the inputs.
constexpr int nLabelLeft = 17;
constexpr int nLeastInputLeft = 120;
// Distance between the tops of two rows: a first row at 57 puts the second at 94.
constexpr int nRowStep = 37;

// The share list's columns.
constexpr int SHARE_CODE = 0;
// These indexes pick a column of vShare, whose first index is the column and whose second is the
// row. Column 2 is not read here.
constexpr int SHARE_DESC = 1;
constexpr int SHARE_VIEW = 3;
constexpr int SHARE_INSERT = 4;
constexpr int SHARE_EDIT = 5;

// An absent column or row answers an empty text, because value() does not fail on a bad index.
QString ShareCell(int nColumn, int nRow)
{
    const TDatebookShareConf &shares = MyDatebookConf.MyDatebookShareConf;
    return shares.vShare.value(nColumn).value(nRow);
}

// The starting point for each way of opening a view. A new appointment has its times replaced by
// SetInsertTimes and an indication replaces everything, so these times remain only when a list row
// could not be read.
TAppointmentValues Defaults()
{
    TAppointmentValues v;
    v.sAgentID = MyLoginConf.sAgenteCod;
    v.sCreatedByDesc = MyLoginConf.sAgenteDesc;
    // The date chosen in the datebook goes first; without a valid one, today by the server's clock
    // is used.
    v.tDate = MyDatebook.tCurrentDate.isValid() ? MyDatebook.tCurrentDate : WorkingDayClock::ServerNow().date();
    const QTime tNow = WorkingDayClock::ServerNow().time();
    v.tStart = QTime(tNow.hour(), tNow.minute());
    v.tEnd = v.tStart.addSecs(3600);
    return v;
}

// The values a view shows, by the way it was opened.
TAppointmentValues ValuesFor(TCRM_Datebook_View_OPT tType, int nListRow, const QString &sInsertHourStart,
                             const TAppointmentValues &given, bool &bCopied)
{
    // Only a list row can fail to be read, so the flag starts true and is cleared in that one
    // branch.
    bCopied = true;
    TAppointmentValues v = Defaults();
    if (tType == CRM_DATEBOOK_VIEW_UPDATE_BY_LIST) {
        DatebookList::TLocalCopy copy;
        // The row number refers to the list as it was when the agent clicked. It is tested against
        // the fresh copy, because a shorter list would put it out of range; the defaults are then
        // answered.
        if (!DatebookList::SetLocalDatebookVariables(copy) || nListRow < 0 || nListRow >= copy.vList.size()) {
            bCopied = false;
            return v;
        }
        // Marks the row as used by an open tab before its values are handed over.
        SetUsedByOpenedTabDatebookVariable(nListRow, true);
        return AppointmentValues::FromListRow(copy.vList.at(nListRow), MyLoginConf.sAgenteCod, AppointmentValues::LoginAgeLimits());
    }
    // The values handed over replace the defaults completely, but the flags that depend on the
    // logged-in agent and on the times are worked out again here and not taken from the caller.
    if (tType == CRM_DATEBOOK_VIEW_UPDATE_BY_INDICATION) {
        v = given;
        v.bAssigned = v.sAgentID.trimmed() == MyLoginConf.sAgenteCod;
        v.bCreated = v.sCreatedByID.trimmed() == MyLoginConf.sAgenteCod;
        v.bAllDay = v.tStart == QTime(0, 0) && v.tEnd == QTime(23, 59);
        // The value given is treated as a yes or no: anything but 0 selects entry 4 of the notice
        // times, and 0 leaves the notice off.
        v.nNotify = given.nNotify != 0 ? 4 : 0;
        v.bEditRight = true;
        return v;
    }
    // A new appointment takes only the queue and the link from the values given. Subject, place,
    // notes and the rest stay at their defaults even if the caller filled them.
    v.nQueue = given.nQueue;
    v.bHasContact = given.bHasContact;
    v.sContactID = given.sContactID;
    v.sContactShown = given.sContactShown;
    v.sContactInfo = given.sContactInfo;
    // The contact goes before the lead, as in FromListRow, so a view shows a single link.
    v.bHasLead = !given.bHasContact && given.bHasLead;
    v.sLeadID = given.sLeadID;
    v.sLeadTelID = given.sLeadTelID;
    v.sLeadShown = given.sLeadShown;
    // The type's value is taken over only with a link; otherwise the field starts empty.
    if (given.bHasContact || given.bHasLead)
        v.sData = given.sData;
    AppointmentValues::SetInsertTimes(v, sInsertHourStart, WorkingDayClock::ServerNow().time());
    return v;
}

// Builds the rows of one view; nTop runs down the left half.
// The inputs stand at 120, or right of the longest caption of the agent's
// language when it would run under them.
int InputLeft()
{
    // Measured in the font RowLabel uses; another font here would let captions run under the
    // inputs. All the type captions are measured because the row can show any of them.
    const QFontMetrics metrics(Font(9, false));
    int nWidest = 0;
    for (const TTextTriple *text : {&T::CREATED_BY, &T::AGENT, &T::SUBJECT, &T::PUBLIC_PRIVATE, &T::PLACE, &T::CONTACT,
                                    &T::LEAD, &T::DATE, &T::HOUR_START, &T::HOUR_END, &T::NOTIFY, &T::AUTO_EXEC})
        nWidest = std::max(nWidest, metrics.horizontalAdvance(Tr(*text)));
    for (const TTextTriple &type : T::TYPES)
        nWidest = std::max(nWidest, metrics.horizontalAdvance(Tr(type)));
    // A widest caption of 90 gives 115, so 120 stays; one of 150 gives 17 + 150 + 8 = 175.
    return std::max(nLeastInputLeft, nLabelLeft + nWidest + 8);
}

// Holds the position while BuildMain adds one row after another. The helpers place a control at
// the current nTop but do not move on, so several can share a row; Next goes to the following one.
// The controls belong to body, not to the builder, which can be dropped when the rows stand.
class ViewBuilder
{
public:
    ViewBuilder(int nSlotOfView, QWidget *rows, int nHalfWidth) : nSlot(nSlotOfView), body(rows), nHalf(nHalfWidth) {}

    // The slot makes names unique among views open at once: slot 2 turns "lblX" into "lblX_2".
    QString Name(const char *sName) const { return QString::fromLatin1(sName) + QLatin1Char('_') + QString::number(nSlot); }

    // Measured once for each builder, so all rows of a view share one input edge.
    const int nInputLeft = InputLeft();

    // Names, tags and positions a control that already has its parent. Geometry is in the parent's
    // coordinates, and a width of 0 is meant for a control that is sized by adjustSize afterwards.
    template <typename W>
    W *Place(W *w, const char *sName, int nLeft, int nY, int nWidth, int nHeight = 24)
    {
        w->setObjectName(Name(sName));
        w->setProperty("Tag", nSlot);
        w->setGeometry(nLeft, nY, nWidth, nHeight);
        return w;
    }

    // adjustSize follows the text, because callers place pictures by the label's final width.
    QLabel *RowLabel(const char *sName, const TTextTriple &text)
    {
        QLabel *label = Label(body, Name(sName), 9, false);
        label->setProperty("Tag", nSlot);
        label->setText(Tr(text));
        label->adjustSize();
        label->move(nLabelLeft, nTop);
        return label;
    }

    // Stands 5 above nTop, so that the 24 high input is level with the caption's text. Without a
    // width it fills the left half: a half of 400 and an input edge of 120 give 400 - 120 - 17 =
    // 263.
    QLineEdit *Edit(const char *sName, const QString &sText, int nWidth = -1)
    {
        auto *edit = Place(new QLineEdit(body), sName, nInputLeft, nTop - 5,
                           nWidth < 0 ? nHalf - nInputLeft - nLabelLeft : nWidth);
        edit->setFont(Font(9, true));
        edit->setText(sText);
        return edit;
    }

    // Leaves the picture at the parent's corner; the caller moves it once the control beside it
    // has its width.
    IndexedImage *SmallImage(const char *sName, int nIndex, const TTextTriple &hint)
    {
        auto *image = new IndexedImage(body);
        image->setObjectName(Name(sName));
        image->setProperty("Tag", nSlot);
        image->SetImages(ContactViewImages::Row());
        image->SetImageIndex(nIndex);
        // The picture at nIndex + 1 is the hover version, so a normal picture 3 has its hover
        // picture at 4. Both numbers travel with the widget as properties.
        image->setProperty("nNormal", nIndex);
        image->setProperty("nHover", nIndex + 1);
        image->setToolTip(Tr(hint));
        image->resize(23, 23);
        return image;
    }

    void Next() { nTop += nRowStep; }

    const int nSlot;
    QWidget *body;
    const int nHalf;
    int nTop = 0;
};

// Creates the header under viewPanel but does not add it to that panel's layout;
// BuildTab_DatebookViewDynamic finds it by its name and does so. The name here and there must
// match.
void BuildHeader(TDatebookViewSched &s, int nSlot, QWidget *viewPanel, const TAppointmentValues &v, bool bInsert)
{
    QWidget *header = Panel(viewPanel, QStringLiteral("pnlDatebookDatebookViewMainInfo_%1").arg(nSlot), 0xFFFFFF);
    header->setProperty("Tag", nSlot);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(17, 0, 0, 0);
    row->setSpacing(0);
    s.lblDatebookDatebookViewTitle = Label(header, QStringLiteral("lblDatebookDatebookViewTitle_%1").arg(nSlot), 16, false, 0x7A7A7A);
    s.lblDatebookDatebookViewTitle->setText(Tr(bInsert ? T::TITLE_INSERT : T::TITLE_UPDATE));
    row->addWidget(s.lblDatebookDatebookViewTitle, 1);

    // The state stands in a counter block as the list's counters do, with their picture.
    auto *info = new CounterBlocks(header);
    info->setObjectName(QStringLiteral("pnlDatebookDatebookViewInfo1_%1").arg(nSlot));
    const CounterBlocks::TBlock &block = info->Add();
    block.image->setObjectName(QStringLiteral("imgDatebookDatebookViewInfo1_%1").arg(nSlot));
    block.description->setObjectName(QStringLiteral("lblDatebookDatebookViewInfo1Desc_%1").arg(nSlot));
    block.description->setText(Tr(T::STATE_DESC));
    block.value->setObjectName(QStringLiteral("lblDatebookDatebookViewInfo1Value_%1").arg(nSlot));
    // The state is used as an index, so the order of STATES has to follow the enumeration.
    block.value->setText(Tr(T::STATES[v.tState]));
    s.lblDatebookDatebookViewInfo1Value = block.value;
    // Comes after the texts are set and before the block's height is read for the header.
    info->LayOut();
    row->addWidget(info);
    // As high as the list's header: both are their counter row's height.
    header->setFixedHeight(info->height());
    QWidget *separator = Panel(header, QStringLiteral("pnlDatebookDatebookViewInfoSeparator_%1").arg(nSlot), 0xFFFFFF);
    separator->setFixedWidth(7);
    row->addWidget(separator);
}

// The agent list: the own name first, then the shared agendas the agent may
// use for this kind of view. Answers whether any share row qualified and sets
// the edit right of the appointment's agenda. An appointment whose agenda is
// not among them keeps its owner: a save must not move it to the agent.
bool FillAgents(QComboBox *agents, TAppointmentValues &v, bool bInsert)
{
    // The first item of an empty combo box becomes the current one, so the agent stays selected
    // unless the owner is found below. Each item carries the agent's code as its data.
    agents->addItem(MyLoginConf.sAgenteDesc, MyLoginConf.sAgenteCod);
    bool bAny = false;
    const QString sOwner = v.sAgentID.trimmed();
    const int nRows = MyDatebookConf.MyDatebookShareConf.nTotalShare;
    for (int nRow = 0; nRow < nRows; ++nRow) {
        // A new appointment asks for the right to insert, an existing one only for the right to
        // view.
        if (!TUtil::StrToBoolEx(ShareCell(bInsert ? SHARE_INSERT : SHARE_VIEW, nRow)))
            continue;
        bAny = true;
        agents->addItem(ShareCell(SHARE_DESC, nRow), ShareCell(SHARE_CODE, nRow).trimmed());
        // The owner's row selects the agenda and settles bEditRight. That is why v is passed by
        // reference: Locked() reads the flag after the controls are built.
        if (!bInsert && ShareCell(SHARE_CODE, nRow).trimmed() == sOwner) {
            agents->setCurrentIndex(agents->count() - 1);
            v.bEditRight = TUtil::StrToBoolEx(ShareCell(SHARE_EDIT, nRow));
        }
    }
    // Reached when the owner is neither the agent nor in a qualifying share row. The owner is
    // added as an extra item, and the answer becomes true so that the row is shown.
    if (!bInsert && !sOwner.isEmpty() && agents->currentData().toString() != sOwner) {
        const QString sName = DatebookRows::DescribedCode(MyUsersConf.vUsers, 1, 2, sOwner);
        // A description of just " - " holds neither code nor name, so the bare code is shown in
        // its place.
        agents->addItem(sName == QStringLiteral(" - ") ? sOwner : sName, sOwner);
        agents->setCurrentIndex(agents->count() - 1);
        bAny = true;
    }
    return bAny;
}

// Lays out the scrolled part: captions and inputs down the left half, the notes on the right.
// Positions are absolute, so the order of the blocks is the order on screen, and an optional row
// left out moves the later ones up. The controls are stored in the slot's struct for the handlers,
// and v may change through FillAgents.
void BuildMain(TDatebookViewSched &s, int nSlot, QScrollArea *box, TAppointmentValues &v, bool bInsert, int nWidth)
{
    // Built without a parent because the scroll area takes ownership in setWidget.
    auto *body = Panel(nullptr, QStringLiteral("pnlDatebookDatebookViewMainBody_%1").arg(nSlot), 0xFFFFFF);
    box->setWidget(body);
    // Rounded up: a width of 1001 gives a left half of 501.
    const int nHalf = (nWidth + 1) / 2;
    ViewBuilder b(nSlot, body, nHalf);
    const int nInputLeft = b.nInputLeft;
    const bool bEditable = v.Editable();
    const bool bMasked = v.Masked();
    // A masked view is not Editable either, so its inputs are locked and Save is built disabled.
    // That link has to hold, or the stars could be written over the real text.
    const auto masked = [&](const QString &sText) { return bMasked ? AppointmentValues::Stars(sText) : sText; };

    QLabel *title = Label(body, b.Name("lblDatebookDatebookViewMainTitle"), 10, true);
    title->setText(Tr(T::MAIN_TITLE));
    title->adjustSize();
    title->move(nLabelLeft, 17);
    QColor theme(MyConfigInfo.nBackgroundButtonNormalR, MyConfigInfo.nBackgroundButtonNormalG,
                 MyConfigInfo.nBackgroundButtonNormalB);
    // QColor is invalid when a part lies outside 0 to 255; the fixed blue, 0, 116, 217, then
    // replaces it.
    if (!theme.isValid())
        theme = Bgr(0xD97400);
    QWidget *line = Panel(body, b.Name("pnlDatebookDatebookViewMainTitle"), ToBgr(theme));
    line->setGeometry(nLabelLeft, title->y() + title->height() + 1, nHalf - 2 * nLabelLeft, 2);
    // The title stands at 17, so the first row's nTop is 57.
    b.nTop = title->y() + 40;

    // Shown only for an existing appointment that someone else created, and just for reading.
    if (!bInsert && !v.bCreated) {
        b.RowLabel("lblDatebookDatebookViewCreatedByDesc", T::CREATED_BY);
        s.txtDatebookDatebookViewCreatedByValue = b.Edit("txtDatebookDatebookViewCreatedByValue", v.sCreatedByDesc);
        s.txtDatebookDatebookViewCreatedByValue->setEnabled(false);
        b.Next();
    }
    // The combo box is created even when its row is not needed: hidden, it still holds the agent's
    // own code as its current data.
    auto *agents = b.Place(new QComboBox(body), "cboDatebookDatebookViewAgentValue", nInputLeft, b.nTop - 5,
                           nHalf - nInputLeft - nLabelLeft);
    agents->setFont(Font(9, true));
    s.cboDatebookDatebookViewAgentValue = agents;
    const bool bAgents = FillAgents(agents, v, bInsert);
    // Only the creator may move an appointment to another agenda; an agent it is merely assigned
    // to may not.
    agents->setEnabled(v.bCreated);
    if (bAgents) {
        s.lblDatebookDatebookViewAgentDesc = b.RowLabel("lblDatebookDatebookViewAgentDesc", T::AGENT);
        b.Next();
    } else {
        // Next is not called here, so the subject takes the place of the hidden row.
        agents->hide();
    }

    b.RowLabel("lblDatebookDatebookViewSubjectDesc", T::SUBJECT);
    s.txtDatebookDatebookViewSubjectValue = b.Edit("txtDatebookDatebookViewSubjectValue", masked(v.sSubject));
    b.Next();

    b.RowLabel("lblDatebookDatebookViewPublicPrivateDesc", T::PUBLIC_PRIVATE);
    s.optDatebookDatebookViewPublicValue = b.Place(new QRadioButton(Tr(T::PUBLIC), body),
                                                   "optDatebookDatebookViewPublicValue", nInputLeft, b.nTop, 0, 20);
    s.optDatebookDatebookViewPublicValue->adjustSize();
    // Placed by the first button's measured width, which is why that button is adjusted
    // beforehand. Both have the same parent, so Qt lets only one be checked.
    s.optDatebookDatebookViewPrivateValue =
        b.Place(new QRadioButton(Tr(T::PRIVATE), body), "optDatebookDatebookViewPrivateValue",
                nInputLeft + s.optDatebookDatebookViewPublicValue->width() + 10, b.nTop, 0, 20);
    s.optDatebookDatebookViewPrivateValue->adjustSize();
    (v.tPublicPrivate == CRM_DATEBOOK_PRIVATE ? s.optDatebookDatebookViewPrivateValue
                                              : s.optDatebookDatebookViewPublicValue)->setChecked(true);
    b.Next();

    b.RowLabel("lblDatebookDatebookViewPlaceDesc", T::PLACE);
    s.txtDatebookDatebookViewPlaceValue = b.Edit("txtDatebookDatebookViewPlaceValue", masked(v.sPlace));
    b.Next();

    // Keeps the index within the five types 0 to 4; a stored 7 is shown as type 1.
    const int nType = v.nType >= 0 && v.nType <= 4 ? v.nType : 1;
    s.lblDatebookDatebookViewTypeDesc = b.RowLabel("lblDatebookDatebookViewTypeDesc", T::TYPES[nType]);
    // Narrower than the other inputs, to leave room for the execute picture at its right.
    s.txtDatebookDatebookViewTypeValue =
        b.Edit("txtDatebookDatebookViewTypeValue", masked(v.sData), nHalf - nInputLeft - 47);
    s.txtDatebookDatebookViewTypeValue->setToolTip(v.sLeadTelID);
    // Lies over the type's caption and starts hidden, as does the confirm picture. Showing the
    // pair means hiding the caption and its edit picture, since they share the same space.
    s.cboDatebookDatebookViewTypeDescChangeOpt = b.Place(new QComboBox(body), "cboDatebookDatebookViewTypeDescChangeOpt",
                                                         nLabelLeft, b.nTop - 5, 190);
    for (const TTextTriple &type : T::TYPES)
        s.cboDatebookDatebookViewTypeDescChangeOpt->addItem(Tr(type));
    s.cboDatebookDatebookViewTypeDescChangeOpt->setCurrentIndex(nType);
    s.cboDatebookDatebookViewTypeDescChangeOpt->hide();
    s.imgDatebookDatebookViewTypeDescChangeEdit = b.SmallImage("imgDatebookDatebookViewTypeDescChangeEdit", 3, T::HINT_TYPE_EDIT);
    s.imgDatebookDatebookViewTypeDescChangeEdit->move(
        s.lblDatebookDatebookViewTypeDesc->x() + s.lblDatebookDatebookViewTypeDesc->width() + 5, b.nTop - 5);
    s.imgDatebookDatebookViewTypeDescChangeConfirm =
        b.SmallImage("imgDatebookDatebookViewTypeDescChangeConfirm", 5, T::HINT_TYPE_CONFIRM);
    s.imgDatebookDatebookViewTypeDescChangeConfirm->move(nLabelLeft + 190 + 5, b.nTop - 5);
    s.imgDatebookDatebookViewTypeDescChangeConfirm->hide();
    s.imgDatebookDatebookViewTypeExecute = b.SmallImage("imgDatebookDatebookViewTypeExecute", 7, T::HINT_EXECUTE);
    s.imgDatebookDatebookViewTypeExecute->move(
        s.txtDatebookDatebookViewTypeValue->x() + s.txtDatebookDatebookViewTypeValue->width() + 5, b.nTop - 5);
    b.Next();

    // Without a link the row is left out and its fields are not assigned here, so code that uses
    // them has to test for null.
    if (v.bHasContact || v.bHasLead) {
        s.lblDatebookDatebookViewIndicatedByDesc =
            b.RowLabel("lblDatebookDatebookViewIndicatedByDesc", v.bHasContact ? T::CONTACT : T::LEAD);
        auto *link = b.Place(new QLabel(body), "lnkDatebookDatebookViewIndicatedByValue", nInputLeft, b.nTop, 0, 20);
        link->setFont(Font(9, true));
        link->setTextFormat(Qt::RichText);
        // The name is escaped because the label reads its text as rich text; an ampersand or angle
        // bracket in a name would otherwise be taken as markup.
        link->setText(QStringLiteral("<a href=\"#\">") + (v.bHasContact ? v.sContactShown : v.sLeadShown).toHtmlEscaped() +
                      QStringLiteral("</a>"));
        link->setToolTip(v.bHasContact ? v.sContactID : v.sLeadID);
        link->adjustSize();
        s.lnkDatebookDatebookViewIndicatedByValue = link;
        s.imgDatebookDatebookViewIndicatedByExecute =
            b.SmallImage("imgDatebookDatebookViewIndicatedByExecute", 7, T::HINT_EXECUTE);
        s.imgDatebookDatebookViewIndicatedByExecute->move(link->x() + link->width() + 5, link->y() - 5);
        b.Next();
    }

    b.RowLabel("lblDatebookDatebookViewDateDesc", T::DATE);
    auto *date = b.Place(new QDateEdit(body), "txtDatebookDatebookViewDateValue", nInputLeft, b.nTop - 5, 100);
    date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    date->setCalendarPopup(true);
    date->setFont(Font(9, true));
    date->setDate(v.tDate);
    DateSectionClick::Install(date);
    s.txtDatebookDatebookViewDateValue = date;
    auto *allDay = b.Place(new QCheckBox(Tr(T::ALL_DAY), body), "chkDatebookDatebookViewAllDayValue",
                           date->x() + date->width() + 5, b.nTop - 5, 0, 24);
    allDay->adjustSize();
    allDay->setChecked(v.bAllDay);
    s.chkDatebookDatebookViewAllDayValue = allDay;
    b.Next();

    // Builds one time row, caption and input, and moves on to the next; start and end differ only
    // in their names and values.
    const auto time = [&](const char *sLabel, const TTextTriple &text, const char *sName, const QTime &tTime) {
        b.RowLabel(sLabel, text);
        QLineEdit *edit = b.Edit(sName, QString(), 100);
        // The first digit may stay blank and the other three are required. The mask is set before
        // the text, so the text is fitted into it.
        edit->setInputMask(QStringLiteral("09:99;_"));
        edit->setText(tTime.toString(QStringLiteral("HH:mm")));
        // The whole day fixes both times, so they are closed to typing while its box is checked.
        edit->setEnabled(!v.bAllDay && bEditable);
        b.Next();
        return edit;
    };
    s.txtDatebookDatebookViewHourStartValue = time("lblDatebookDatebookViewHourStartDesc", T::HOUR_START,
                                                   "txtDatebookDatebookViewHourStartValue", v.tStart);
    s.txtDatebookDatebookViewHourEndValue =
        time("lblDatebookDatebookViewHourEndDesc", T::HOUR_END, "txtDatebookDatebookViewHourEndValue", v.tEnd);

    s.lblDatebookDatebookViewNotifyDesc = b.RowLabel("lblDatebookDatebookViewNotifyDesc", T::NOTIFY);
    s.chkDatebookDatebookViewNotifyValue =
        b.Place(new QCheckBox(body), "chkDatebookDatebookViewNotifyValue", nInputLeft, b.nTop + 3, 20, 20);
    // Doubles as switch and index: 0 means no notice, 1 to 23 select that entry. A value out of
    // range, such as 24, counts as 0.
    const int nNotify = v.nNotify >= 0 && v.nNotify < 24 ? v.nNotify : 0;
    s.chkDatebookDatebookViewNotifyValue->setChecked(nNotify != 0);
    s.cboDatebookDatebookViewNotifyValue = b.Place(new QComboBox(body), "cboDatebookDatebookViewNotifyValue",
                                                   nInputLeft + 130, b.nTop - 5, std::max(120, nHalf - nInputLeft - 130 - nLabelLeft));
    for (const TTextTriple &lead : T::NOTIFY_TIMES)
        s.cboDatebookDatebookViewNotifyValue->addItem(Tr(lead));
    // The 24 lead times drop below the list, ten at a time with a scroll bar;
    // laid over it as a menu they would run past the window.
    s.cboDatebookDatebookViewNotifyValue->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    s.cboDatebookDatebookViewNotifyValue->setCurrentIndex(nNotify);
    // The list of times is open only while the notice box is checked.
    s.cboDatebookDatebookViewNotifyValue->setEnabled(bEditable && nNotify != 0);
    b.Next();

    b.RowLabel("lblDatebookDatebookViewAutoExecDesc", T::AUTO_EXEC);
    s.chkDatebookDatebookViewAutoExecValue =
        b.Place(new QCheckBox(body), "chkDatebookDatebookViewAutoExecValue", nInputLeft, b.nTop + 3, 20, 20);
    s.chkDatebookDatebookViewAutoExecValue->setChecked(v.bAutoExec);
    // The bottom of the last left row; the notes box and the body's height are derived from it, so
    // a row added below this one has to move it.
    const int nBottom = s.chkDatebookDatebookViewAutoExecValue->y() + s.chkDatebookDatebookViewAutoExecValue->height();

    QLabel *notesTitle = Label(body, b.Name("lblDatebookDatebookViewNotesTitle"), 10, true);
    notesTitle->setText(Tr(T::NOTES_TITLE));
    notesTitle->adjustSize();
    notesTitle->move(nHalf + nLabelLeft, 17);
    // For a width of 1000 the half is 500, the notes start at 517 and are 1000 - 517 - 37 = 446
    // wide.
    const int nNotesWidth = nWidth - (nHalf + nLabelLeft) - 37;
    QWidget *notesLine = Panel(body, b.Name("pnlDatebookDatebookViewNotesTitle"), ToBgr(theme));
    notesLine->setGeometry(notesTitle->x(), notesTitle->y() + notesTitle->height() + 1, nNotesWidth, 2);
    auto *notes = b.Place(new QPlainTextEdit(body), "memDatebookDatebookViewNotesValue", nHalf + nLabelLeft,
                          notesTitle->y() + 35, nNotesWidth, nBottom + 5 - (notesTitle->y() + 35));
    notes->setFont(Font(9, true));
    notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Masked notes are replaced by a fixed sentence, not by stars, so not even their length shows.
    notes->setPlainText(bMasked ? Tr(T::PRIVATE_NOTES) : v.sNotes);
    s.memDatebookDatebookViewNotesValue = notes;
    // The scroll area does not resize its widget, so the body needs its full size here for the
    // scroll bars to be right.
    body->resize(nWidth, nBottom + 10);
}

// Every input of the view, as the lock and the reopening switch them.
QList<QWidget *> Inputs(const TDatebookViewSched &s)
{
    // The link to the contact or lead and its execute picture are absent on purpose: they stay
    // usable in a locked view. Entries can be null, and an input added to the view has to be added
    // here to be locked with the others.
    return {s.cboDatebookDatebookViewAgentValue,       s.txtDatebookDatebookViewSubjectValue,
            s.optDatebookDatebookViewPublicValue,      s.optDatebookDatebookViewPrivateValue,
            s.txtDatebookDatebookViewPlaceValue,       s.txtDatebookDatebookViewTypeValue,
            s.cboDatebookDatebookViewTypeDescChangeOpt, s.imgDatebookDatebookViewTypeDescChangeEdit,
            s.imgDatebookDatebookViewTypeDescChangeConfirm, s.imgDatebookDatebookViewTypeExecute,
            s.txtDatebookDatebookViewDateValue,        s.txtDatebookDatebookViewHourStartValue,
            s.txtDatebookDatebookViewHourEndValue,     s.memDatebookDatebookViewNotesValue,
            s.chkDatebookDatebookViewAllDayValue,      s.lblDatebookDatebookViewNotifyDesc,
            s.chkDatebookDatebookViewNotifyValue,      s.cboDatebookDatebookViewNotifyValue,
            s.chkDatebookDatebookViewAutoExecValue};
}

// Sets only the starting state of the six pictures, from who the agent is, the appointment's state
// and whether it was modified. The bar must already stand in the main window, because its window
// is searched below.
void BuildActions(TDatebookViewSched &s, int nSlot, const TAppointmentValues &v, bool bInsert, bool bModified)
{
    QWidget *bar = s.pnlDatebookDatebookViewActions;
    const QWidget *goBack = bar->window()->findChild<QWidget *>(QStringLiteral("pnlMainHistoryGoBack"));
    // The first picture starts right of the go-back panel; without that panel the row starts at 0.
    const int nLeft = goBack ? goBack->width() : 0;
    const bool bActive = v.tState == CRM_DATEBOOK_SCHED_STATE_ACTIVE;
    const bool bEditable = v.Editable();
    struct Action {
        // Points at the slot's own field so that the loop can store the picture there. A QPointer
        // turns null when its widget is deleted.
        QPointer<IndexedImage> *image;
        const char *sName;
        int nIndex;
        bool bEnabled;
    };
    // The order is shared with ACTION_HINTS, which the loop reads by the same index. Completing
    // and reopening ask for bAssigned, not Editable: an agent who created an appointment in
    // another's agenda may cancel it but not complete it. Reopening also needs the cancelled state
    // and the right from the login.
    const Action actions[] = {
        {&s.imgDatebookDatebookViewSave, "imgDatebookDatebookViewSave", 43, bEditable && bActive && bModified},
        {&s.imgDatebookDatebookViewCancel, "imgDatebookDatebookViewCancel", 45, true},
        {&s.imgDatebookDatebookViewNewAppointment, "imgDatebookDatebookViewNewAppointment", 49, true},
        {&s.imgDatebookDatebookViewCancelAppointment, "imgDatebookDatebookViewCancelAppointment", 51,
         bEditable && bActive && !bInsert},
        {&s.imgDatebookDatebookViewMarkAsCompleted, "imgDatebookDatebookViewMarkAsCompleted", 53,
         v.bAssigned && bActive && !bInsert},
        {&s.imgDatebookDatebookViewReopen, "imgDatebookDatebookViewReopen", 154,
         v.bAssigned && v.tState == CRM_DATEBOOK_SCHED_STATE_CANCELED && MyLoginConf.bDatebookReabrirAct},
    };
    const QMap<int, QPixmap> pictures = DatebookViewActionImages();
    // The count must match the table above; a seventh action needs both changed and a hint of its
    // own.
    for (int k = 0; k < 6; ++k) {
        const Action &a = actions[k];
        auto *image = new IndexedImage(bar);
        image->setObjectName(QString::fromLatin1(a.sName) + QLatin1Char('_') + QString::number(nSlot));
        image->setProperty("Tag", nSlot);
        image->SetImages(pictures);
        image->SetImageIndex(a.nIndex);
        image->setProperty("nNormal", a.nIndex);
        image->setProperty("nHover", a.nIndex + 1);
        image->setToolTip(Tr(T::ACTION_HINTS[k]));
        // Pictures stand 44 apart, so the third one starts at nLeft + 88.
        image->setGeometry(nLeft + 44 * k, -1, 44, 47);
        image->setEnabled(a.bEnabled);
        *a.image = image;
    }
}

} // namespace

// Switches all inputs at once, without regard to the rules BuildMain applied one by one: enabling
// also opens the agent list, the times of a whole day and the notice times.
void SetInputsEnabled(TDatebookViewSched &s, bool bEnabled)
{
    for (QWidget *input : Inputs(s))
        if (input)
            input->setEnabled(bEnabled);
    // Enabled whatever bEnabled says, so the agent can still go to the contact or lead from a
    // closed appointment.
    if (s.lnkDatebookDatebookViewIndicatedByValue)
        s.lnkDatebookDatebookViewIndicatedByValue->setEnabled(true);
    if (s.imgDatebookDatebookViewIndicatedByExecute)
        s.imgDatebookDatebookViewIndicatedByExecute->setEnabled(true);
}

// Answers the lowest free slot, or -1 when all are taken. It does not reserve the slot: until
// bUsed is set, the next call answers the same one.
int FindFree_DatebookViewDynamic()
{
    for (int n = 0; n < nDatebookViewSlots; ++n)
        if (!MyAppControl.MyCRMInfo.MyDatebookViewSchedDynamic[static_cast<std::size_t>(n)].bUsed) {
            WriteLog(QStringLiteral("TValidateCRM.FindFree_DatebookViewDynamic"), LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE,
                     QStringLiteral("We found position ") + QString::number(n) + QStringLiteral(" is free."));
            return n;
        }
    return -1;
}

// Builds a whole view in the given slot: gathers the values, brings the slot's state up to date,
// creates the frame, header, rows and actions, applies the locks and connects the handlers last.
// nListRow counts only for a view opened from the list and sInsertHourStart only for a new
// appointment. False means no tab, a slot out of range or a list row that could not be read; in
// that last case the view is still built, from the defaults.
bool BuildTab_DatebookViewDynamic(TCRM_Datebook_View_OPT tType, int nSlot, int nListRow,
                                  const QString &sInsertHourStart, const TAppointmentValues &values)
{
    DatebookTab *tab = CurrentDatebookTab();
    if (!tab || nSlot < 0 || nSlot >= nDatebookViewSlots)
        return false;
    bool bCopied = true;
    guarded<bool>(QStringLiteral("TValidateCRM.BuildTab_DatebookViewDynamic"), LOG_TYPE_VALIDATE,
                  duringProcess(QStringLiteral("BuildTab_DatebookViewDynamic")), false, [&] {
        // The slot's controls and state are kept here, while bUsed and bModified are read through
        // MyAppControl.MyCRMInfo.
        TDatebookViewSched &s = MyDatebookViewSchedDynamic[static_cast<std::size_t>(nSlot)];
        TAppointmentValues v = ValuesFor(tType, nListRow, sInsertHourStart, values, bCopied);
        const bool bInsert = tType == CRM_DATEBOOK_VIEW_INSERT;
        // Only a row that was read may overwrite the slot. After a failed read the slot's state
        // and link stay as they were.
        if (tType == CRM_DATEBOOK_VIEW_UPDATE_BY_LIST && bCopied) {
            s.tSchedState = v.tState;
            s.nSchedOrigin = v.nOrigin;
            s.nSchedQueueCod = v.nQueue;
            s.bContactIndicatedBy = v.bHasContact;
            s.bLeadIndicatedBy = v.bHasLead;
            s.sContactIndicatedByInfo = v.bHasContact ? v.sContactInfo : QString();
            s.sLeadIndicatedByInfo = v.bHasLead ? v.sLeadID : QString();
        } else if (tType == CRM_DATEBOOK_VIEW_UPDATE_BY_INDICATION) {
            // Only the link texts are taken from an indication; the slot's state has to be set
            // before this call.
            s.sContactIndicatedByInfo = v.bHasContact ? v.sContactInfo : QString();
            s.sLeadIndicatedByInfo = v.bHasLead ? v.sLeadID : QString();
        }
        // From here on the slot decides the state, whichever way the view was opened. For a list
        // row this changes nothing, as the slot has just been given the row's state.
        v.tState = s.tSchedState;

        QWidget *page = tab->tabDatebookDatebookView;
        // The page is shared by the open views, so its layout is made by the first one and each
        // later view adds its own panel to it.
        if (!page->layout()) {
            auto *stack = new QVBoxLayout(page);
            stack->setContentsMargins(0, 0, 0, 0);
            stack->setSpacing(0);
        }
        QWidget *control = Panel(page, QStringLiteral("pnlDatebookDatebookViewControl_%1").arg(nSlot), 0xFFFFFF);
        control->setProperty("Tag", nSlot);
        s.pnlDatebookDatebookViewControl = control;
        page->layout()->addWidget(control);
        auto *controlLayout = new QVBoxLayout(control);
        controlLayout->setContentsMargins(0, 0, 0, 0);
        controlLayout->setSpacing(0);
        s.pnlDatebookDatebookViewActions = Panel(control, QStringLiteral("pnlDatebookDatebookViewActions_%1").arg(nSlot), 0xEAE9E9);
        s.pnlDatebookDatebookViewActions->setProperty("Tag", nSlot);
        s.pnlDatebookDatebookViewActions->setFixedHeight(44);
        controlLayout->addWidget(s.pnlDatebookDatebookViewActions);
        QWidget *viewPanel = Panel(control, QStringLiteral("pnlDatebookDatebookView_%1").arg(nSlot), 0xFFFFFF);
        controlLayout->addWidget(viewPanel, 1);
        auto *viewLayout = new QVBoxLayout(viewPanel);
        viewLayout->setContentsMargins(0, 0, 0, 0);
        viewLayout->setSpacing(0);
        BuildHeader(s, nSlot, viewPanel, v, bInsert);
        viewLayout->addWidget(viewPanel->findChild<QWidget *>(QStringLiteral("pnlDatebookDatebookViewMainInfo_%1").arg(nSlot)));
        auto *box = new QScrollArea(viewPanel);
        box->setObjectName(QStringLiteral("pnlDatebookDatebookViewMain_%1").arg(nSlot));
        box->setProperty("Tag", nSlot);
        box->setFrameShape(QFrame::NoFrame);
        box->setWidgetResizable(false);
        SetBackground(box->viewport(), Bgr(0xFFFFFF));
        s.pnlDatebookDatebookViewMain = box;
        viewLayout->addWidget(box, 1);
        // A page control of 1000 gives 982. Below 640 the width stays at 622 and the box scrolls
        // sideways, so the two halves do not collapse.
        const int nWidth = std::max(tab->pgcDatebookDatebook->width(), 640) - 18;
        BuildMain(s, nSlot, box, v, bInsert, nWidth);
        const bool bModified = MyAppControl.MyCRMInfo.MyDatebookViewSchedDynamic[static_cast<std::size_t>(nSlot)].bModified;
        BuildActions(s, nSlot, v, bInsert, bModified);
        // Has to follow BuildMain, where FillAgents settles bEditRight. The lock covers a closed
        // appointment, a missing edit right and an agent who is neither owner nor creator.
        if (v.Locked() || !v.Editable())
            SetInputsEnabled(s, false);
        if (!v.bCreated)
            s.cboDatebookDatebookViewAgentValue->setEnabled(false);
        // Connected after the inputs are filled and locked, so the changes made while building do
        // not reach the handlers as if the agent had typed them.
        AppointmentViewHandlers::Connect(nSlot);
        control->show();
        return true;
    });
    return bCopied;
}

} // namespace DatebookEdit
