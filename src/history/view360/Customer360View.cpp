// The customer's 360 view: counters, timeline, grids and the detail panel of
// a clicked bar, for every module that shows one.

#include "core/log/Logger.h"
#include "core/records/Customer360ViewControls.h"
#include "core/records/ModuleRecords.h"
#include "core/records/Translate.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "history/view360/DetailAddress.h"
#include "history/view360/TimelinePlan.h"
#include "history/view360/View360Columns.h"
#include "history/view360/View360Grids.h"
#include "history/view360/View360Texts.h"
#include "platform/ui/browser/DesktopOpener.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "ui/texts/LayoutRules.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

namespace T = untView360Texts;

namespace {

// Joined to the method name to form the sender given to guarded and to the log, as in
// "TValidate.ClearGeneric360ViewHistoryServices".
const QString s360ViewSender = QStringLiteral("TValidate.");

// Windows colour values are 0x00BBGGRR.
QColor WindowsColour(unsigned nValue)
{
    // Red is the lowest byte, the reverse of the usual RRGGBB notation: 0x5295F7 gives red 247,
    // green 149 and blue 82.
    return QColor(static_cast<int>(nValue & 0xFF), static_cast<int>((nValue >> 8) & 0xFF),
                  static_cast<int>((nValue >> 16) & 0xFF));
}

// The colours depend on the side alone, so a bar's normal look can be worked out again at any
// time. The click handler uses this to undo an earlier selection.
ServiceTimeline::TColours SideColours(bool bAgentSide)
{
    if (bAgentSide)
        return {WindowsColour(0xFFFFFF), WindowsColour(0x5E5C5D), Qt::black};
    return {WindowsColour(0xC6F8DC), WindowsColour(0x9BE0BA), Qt::black};
}

// Worn by one bar at a time, since each accepted click colours the whole timeline again.
const ServiceTimeline::TColours selectedColours{WindowsColour(0x5295F7), WindowsColour(0x2A74E7), Qt::white};

// The total is the sum of the three counts, so the four labels agree with each other. All four
// labels must exist, whereas the grids may be null.
void ShowCounters(const TCustomer360ViewControls &c, int nCalls, int nChats, int nOfflineMessages)
{
    c.lblIndicatorTotalValue->setText(QString::number(nCalls + nChats + nOfflineMessages));
    c.lblIndicatorCallValue->setText(QString::number(nCalls));
    c.lblIndicatorChatValue->setText(QString::number(nChats));
    c.lblIndicatorOfflineMessageValue->setText(QString::number(nOfflineMessages));
}

// The timeline as wide as its bars need, scrolled to the latest of them.
void FitTimeline(const TCustomer360ViewControls &c, const TimelinePlan::TPlan &plan)
{
    // Without a scroll box there is no width to measure against, so the timeline keeps its present
    // size.
    if (!c.scroll)
        return;
    const int nNeeded = plan.TotalSize();
    const int nRoom = c.scroll->viewport()->width();
    // The minimum width stops a box that resizes its content from squeezing the timeline below
    // what the bars need.
    c.tlnMainGeneral->setMinimumWidth(nNeeded);
    // With 800 of room, a need of 1200 gives a width of 1200 and a scroll range of 400; a need of
    // 500 gives 795 and no scrolling. The outer max keeps a very narrow box from producing a
    // negative width.
    const int nWidth = nNeeded > nRoom ? nNeeded : std::max(0, nRoom - 5);
    // A timeline wider than its box leaves the box's scroll bar room below it,
    // with its line in the middle of what is left. A box that sizes its
    // timeline itself keeps doing so; a box that stretches it is held back.
    const bool bScrolls = nWidth > nRoom;
    // A scrolling timeline in a box 242 high becomes 200 high; one that fits keeps the height it
    // has.
    const int nHeight = bScrolls ? std::max(0, c.scroll->height() - 42) : c.tlnMainGeneral->height();
    // The limit is set before the resize below, which obeys it. QWIDGETSIZE_MAX lifts the limit
    // left by an earlier, wider plan, so the box can stretch the timeline again.
    if (c.scroll->widgetResizable())
        c.tlnMainGeneral->setMaximumHeight(bScrolls ? nHeight : QWIDGETSIZE_MAX);
    if (bScrolls)
        c.tlnMainGeneral->SetVerticalMargin(LayoutRules::Half(nHeight) - 14);
    c.tlnMainGeneral->resize(nWidth, nHeight);
    QScrollBar *bar = c.scroll->horizontalScrollBar();
    // The range comes first because setValue clamps to it; with the old range the position of the
    // latest bars could be cut short.
    bar->setRange(0, std::max(0, nWidth - nRoom));
    bar->setValue(TimelinePlan::ScrollPosition(plan, bar->maximum()));
}

// Any image that is neither call nor chat ends in the offline list, so the caller must refuse
// unknown images first. The result refers to one of the arguments and lives no longer than they
// do.
const TGeneric360ViewHistoryServices &ListOf(int nImage, const TGeneric360ViewHistoryServices &call,
                                             const TGeneric360ViewHistoryServices &chat,
                                             const TGeneric360ViewHistoryServices &offline)
{
    return nImage == TimelinePlan::nImageCall ? call : nImage == TimelinePlan::nImageChat ? chat : offline;
}

// Must choose in step with ListOf: the row comes from there and the columns that read it come from
// this channel.
T360ViewHistoryServicesModuleType_OPT ChannelOf(int nImage)
{
    return nImage == TimelinePlan::nImageCall ? M360VIEW_TELEPHONY
                                              : nImage == TimelinePlan::nImageChat ? M360VIEW_CHAT : M360VIEW_OFFLINEMESSAGE;
}

// A value that holds a web address is drawn as a link and opens on a click;
// any other is bold black text with no mouse action.
void ShowValue(QLineEdit &edit, const QString &sValue, bool &bHasUrl)
{
    edit.setText(sValue);
    const QUrl url = DetailAddress::ToOpen(sValue);
    // The flag is the caller's own entry for this field, so it is written for plain values as well
    // as for links.
    bHasUrl = !url.isEmpty();
    // Each attribute is set in both directions because the same box is used again for other bars:
    // one that showed a link must lose its underline, blue text and hand cursor.
    QFont font = edit.font();
    font.setBold(!bHasUrl);
    font.setUnderline(bHasUrl);
    edit.setFont(font);
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Text, bHasUrl ? QColor(Qt::blue) : QColor(Qt::black));
    edit.setPalette(palette);
    edit.setCursor(bHasUrl ? Qt::PointingHandCursor : Qt::IBeamCursor);
    // Both properties are rewritten for each value, so a box that now holds plain text does not
    // keep the address of the link before it.
    edit.setProperty("bHasUrlAtTxt", bHasUrl);
    edit.setProperty("sAddress", url);
    DetailAddress::OpenOnClick(edit);
}

} // namespace

// Fills the counters, the timeline and the grids from the same three lists, and hands the
// timeline's planned size back through MynTimelineTotalSize. The timeline control must exist.
bool TValidate::CreateGeneric360ViewHistoryServices(T360ViewHistoryServicesModuleType_OPT t360ViewHistoryServicesModuleType,
                                                    bool MybHasContactID,
                                                    const TGeneric360ViewHistoryServices &MyGeneric360ViewHistoryCall,
                                                    const TGeneric360ViewHistoryServices &MyGeneric360ViewHistoryChat,
                                                    const TGeneric360ViewHistoryServices &MyGeneric360ViewHistoryOfflineMessage,
                                                    const TCustomer360ViewControls &controls, int &MynTimelineTotalSize)
{
    const QString sMethod = QStringLiteral("CreateGeneric360ViewHistoryServices");
    return guarded(s360ViewSender + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        ShowCounters(controls, MyGeneric360ViewHistoryCall.nTotal, MyGeneric360ViewHistoryChat.nTotal,
                     MyGeneric360ViewHistoryOfflineMessage.nTotal);
        ServiceTimeline &timeline = *controls.tlnMainGeneral;
        timeline.Clear();
        // One plan supplies the range, the bars, the total size and the scroll position, so they
        // all rest on the same rows and the same current time.
        const TimelinePlan::TPlan plan = TimelinePlan::Plan(MyGeneric360ViewHistoryCall, MyGeneric360ViewHistoryChat,
                                                            MyGeneric360ViewHistoryOfflineMessage,
                                                            QDateTime::currentDateTime());
        // A plan without rows has no first or last moment to show, so the range is left as it was.
        if (plan.HasRows())
            timeline.SetShownRange(plan.ShownFirst(), plan.ShownLast());
        QList<ServiceTimeline::TBar> vBars;
        vBars.reserve(plan.vBars.size());
        // The image and the tag are what the click handler uses later: the image chooses the
        // channel's list and the tag is the row in it.
        for (const TimelinePlan::TBar &bar : plan.vBars)
            vBars.append({bar.tWhen, bar.tWhen.toString(QStringLiteral("dd/MM/yy HH:mm")),
                          Tr(bar.bAgentSide ? T::HINT_AGENT : T::HINT_CUSTOMER), bar.nImage, bar.nTag,
                          bar.bAgentSide, SideColours(bar.bAgentSide)});
        timeline.SetBars(vBars);
        MynTimelineTotalSize = plan.TotalSize();
        FitTimeline(controls, plan);

        // Ties each grid to its channel and list, so the rule below is written once for the three.
        const struct {
            QTableWidget *grid;
            T360ViewHistoryServicesModuleType_OPT tChannel;
            const TGeneric360ViewHistoryServices &list;
        } vGrids[] = {{controls.grdCall, M360VIEW_TELEPHONY, MyGeneric360ViewHistoryCall},
                      {controls.grdChat, M360VIEW_CHAT, MyGeneric360ViewHistoryChat},
                      {controls.grdOfflineMessage, M360VIEW_OFFLINEMESSAGE, MyGeneric360ViewHistoryOfflineMessage}};
        for (const auto &g : vGrids) {
            if (!g.grid)
                continue;
            // An identified customer gets rows in all the grids. Otherwise only the module's own
            // channel does: for a chat without a contact, grdChat shows its rows while the call
            // and offline grids show the not-identified text.
            if (MybHasContactID || t360ViewHistoryServicesModuleType == g.tChannel)
                View360Grids::ShowRows(*g.grid, g.tChannel, g.list);
            else
                View360Grids::ShowText(*g.grid, Tr(T::NOT_IDENTIFIED));
        }
        return true;
    });
}

// Puts the view in its waiting state. Only the totals of the lists are set to zero; the rows in
// vServices stay, so code that reads a list must take nTotal as its limit, as the click handler
// does.
bool TValidate::ClearGeneric360ViewHistoryServices(TGeneric360ViewHistoryServices &MyGeneric360ViewHistoryCall,
                                                   TGeneric360ViewHistoryServices &MyGeneric360ViewHistoryChat,
                                                   TGeneric360ViewHistoryServices &MyGeneric360ViewHistoryOfflineMessage,
                                                   const TCustomer360ViewControls &controls)
{
    const QString sMethod = QStringLiteral("ClearGeneric360ViewHistoryServices");
    return guarded(s360ViewSender + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        MyGeneric360ViewHistoryCall.nTotal = 0;
        MyGeneric360ViewHistoryChat.nTotal = 0;
        MyGeneric360ViewHistoryOfflineMessage.nTotal = 0;
        ShowCounters(controls, 0, 0, 0);
        controls.tlnMainGeneral->Clear();
        for (QTableWidget *grid : {controls.grdCall, controls.grdChat, controls.grdOfflineMessage})
            if (grid)
                View360Grids::ShowText(*grid, Tr(T::WAITING));
        return true;
    });
}

// Marks the clicked bar and shows its row in the detail fields. The checks come before any change,
// so a refused click returns false with the colours, the fields, bHasUrlAtTxt and nCtrlID as they
// were.
bool TValidate::TimelineIndicatorClickFor360ViewHistoryServices(const TCustomer360ViewControls &controls, int nBar,
                                                                const TGeneric360ViewHistoryServices &MyGeneric360ViewHistoryCall,
                                                                const TGeneric360ViewHistoryServices &MyGeneric360ViewHistoryChat,
                                                                const TGeneric360ViewHistoryServices &MyGeneric360ViewHistoryOfflineMessage,
                                                                std::array<bool, 40> &bHasUrlAtTxt, const QString &sErrorMsg,
                                                                int &nCtrlID)
{
    const QString sMethod = QStringLiteral("TimelineIndicatorClickFor360ViewHistoryServices");
    return guarded(s360ViewSender + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        ServiceTimeline &timeline = *controls.tlnMainGeneral;
        if (!timeline.isEnabled() || nBar < 0 || nBar >= timeline.BarCount())
            return false;
        const ServiceTimeline::TBar &bar = timeline.BarAt(nBar);
        const int nImage = bar.nImage;
        // ListOf and ChannelOf would treat an unknown image as an offline message, so it is
        // stopped here, with its number in the log and a tray warning.
        if (nImage != TimelinePlan::nImageCall && nImage != TimelinePlan::nImageChat &&
            nImage != TimelinePlan::nImageOfflineMessage) {
            WriteLog(s360ViewSender + sMethod, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                     sErrorMsg + QStringLiteral(" (") + QString::number(nImage) + QLatin1Char(')'));
            ShowTrayIconMessage(MSG_TRAYWARNING, sErrorMsg, 5);
            return false;
        }
        const TGeneric360ViewHistoryServices &list =
            ListOf(nImage, MyGeneric360ViewHistoryCall, MyGeneric360ViewHistoryChat, MyGeneric360ViewHistoryOfflineMessage);
        // A bar outlives a read that emptied its list: its row is gone, nothing to show.
        if (bar.nTag < 0 || bar.nTag >= std::min(list.nTotal, static_cast<int>(list.vServices.size())))
            return false;
        QList<ServiceTimeline::TColours> vColours;
        vColours.reserve(timeline.BarCount());
        // All the bars are coloured again, not just the clicked one, so the bar selected before
        // returns to the colours of its side.
        for (int n = 0; n < timeline.BarCount(); ++n)
            vColours.append(n == nBar ? selectedColours : SideColours(timeline.BarAt(n).bBelow));
        timeline.SetColours(vColours);

        const QStringList &vRow = list.vServices[bar.nTag];
        // The control number is the row's first column. An empty row or a text that is not a
        // number gives 0 instead of failing.
        nCtrlID = vRow.value(0).trimmed().toInt();
        const QList<View360Columns::TColumn> vPairs = View360Columns::Detail(ChannelOf(nImage));
        // 40 is the size of bHasUrlAtTxt, which is indexed by field below; further fields are left
        // untouched.
        const int nFields = std::min(static_cast<int>(controls.txtHistoryField.size()), 40);
        for (int n = 0; n < nFields; ++n) {
            // There may be fewer captions than value boxes; value(n) then gives null and only the
            // box is filled.
            QLabel *caption = controls.lblHistoryField.value(n);
            QLineEdit *value = controls.txtHistoryField[n];
            // With 12 fields and 9 columns, fields 0 to 8 are shown and 9 to 11 are hidden. If
            // there are more columns than fields, the extra columns are not displayed.
            const bool bShown = n < vPairs.size();
            if (caption) {
                caption->setText(bShown ? View360Columns::Caption(vPairs[n]) : QString());
                caption->setVisible(bShown);
            }
            value->setVisible(bShown);
            // Hidden fields go through here with an empty text, so nothing of the bar shown before
            // stays in them. The test on bShown also keeps vPairs from being read past its end.
            ShowValue(*value, bShown ? View360Columns::Value(vRow, vPairs[n]) : QString(),
                      bHasUrlAtTxt[static_cast<std::size_t>(n)]);
        }
        return true;
    });
}
