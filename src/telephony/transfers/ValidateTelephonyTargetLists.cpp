// The target lists of the transfer, spy and conference panels, and which kind
// of transfer the control the agent works with stands for.

#include "telephony/calls/ValidateTelephony.h"

#include "core/records/ConfigListsTelephony.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "telephony/status/ExtensionStatus.h"
#include "telephony/status/ExtensionStatusTable.h"
#include "telephony/status/ExtensionStatusTexts.h"
#include "telephony/transfers/TargetCombo.h"
#include "telephony/tab/TelephonyTab.h"
#include "telephony/transfers/TelephonyTargetPanels.h"
#include "telephony/calls/ValidateTelephonyGuard.h"

#include <QLineEdit>
#include <QMutexLocker>
#include <QPainter>
#include <QPushButton>

using namespace untExtensionStatusTexts;

namespace {

const QColor clGreyText(122, 122, 122);

// Sets both roles because editable fields draw with Text, while buttons and non-editable combos
// use ButtonText in many styles. Only the colour changes: the control stays enabled and can still
// be used.
void Grey(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, clGreyText);
    palette.setColor(QPalette::ButtonText, clGreyText);
    widget->setPalette(palette);
}

// The rows of a list's column 1, leaving out the row whose column 0 is sSkip.
QStringList Descriptions(const TXferConf &list, const QString &sSkip = {})
{
    QStringList vItems;
    // An empty sSkip is tested first, otherwise it would drop the rows whose column 0 is empty.
    // The comparison is exact, without trimming.
    for (int r = 0; r < list.nTotalXfer; ++r)
        if (sSkip.isEmpty() || list.vXfer.value(0).value(r) != sSkip)
            vItems.append(list.vXfer.value(1).value(r));
    return vItems;
}

// nImage must be EXTEN_IMAGE_TEAM or one of four status images numbered in a row from
// EXTEN_IMAGE_OFFLINE, since the offset picks the colour: EXTEN_IMAGE_OFFLINE gives index 0, grey.
// The -1 of ExtensionStatusImage() would index before the array, so callers have to sort it out
// first.
QIcon StatusIcon(int nImage)
{
    static const QColor vColours[] = {QColor(160, 160, 160), QColor(64, 103, 163), QColor(230, 170, 30),
                                      QColor(4, 194, 35)};
    QPixmap pixmap(17, 17);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (nImage == EXTEN_IMAGE_TEAM) {
        painter.setBrush(QColor(90, 90, 90));
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(QPolygon({QPoint(5, 3), QPoint(13, 8), QPoint(5, 13)}));
    } else {
        painter.setBrush(vColours[nImage - EXTEN_IMAGE_OFFLINE]);
        painter.setPen(Qt::NoPen);
        // The circle of 11 leaves 3 pixels free on each side of the 17-pixel image.
        painter.drawEllipse(3, 3, 11, 11);
    }
    return QIcon(pixmap);
}

// The live status of a colleague's extension, read under the status lock.
std::optional<QString> StatusOfExtension(const QString &sExtension)
{
    // The lock covers the search and the copying of the result, so the caller can use the text
    // after it is released. vUsers is stored row first, unlike vXfer, and the loop stops at the
    // shorter of the count and the actual size.
    QMutexLocker locker(&crsRedisExtenInfo());
    const TUsersConf &users = MyUserExtensionsListByTeamWithHas;
    for (int r = 0; r < users.nTotalUsers && r < users.vUsers.size(); ++r)
        if (users.vUsers.at(r).value(0).trimmed() == sExtension.trimmed())
            return users.vUsers.at(r).value(4);
    // No value means the extension is not in the table, which callers can tell from a row with an
    // empty status.
    return std::nullopt;
}

// Rebuilds the colleagues' list; the text the agent chose stays.
void BuildExtensionList(TargetCombo *combo)
{
    // Has to be read before clear(), which also empties the edit field. Signals are not blocked
    // here, so slots connected to the combo's index or text changes run during the rebuild.
    const QString sChosen = combo->currentText();
    combo->clear();
    const TXferConf &list = MyXferGenericExtenConf;
    QString sLastTeam;
    for (int r = 0; r < list.nTotalXfer; ++r) {
        if (!TUtil::StrToBoolEx(list.vXfer.value(4).value(r)))
            continue;
        const std::optional<QString> sStatus = StatusOfExtension(list.vXfer.value(0).value(r));
        // An extension missing from the status table is shown as offline, whereas one whose status
        // matches no known word gets -1 and is left out.
        const int nImage = sStatus ? ExtensionStatusImage(*sStatus) : EXTEN_IMAGE_OFFLINE;
        if (nImage < 0)
            continue;
        const QString sTeam = list.vXfer.value(3).value(r).trimmed();
        // A heading is added when the team differs from that of the last listed row, so the source
        // has to be grouped by team: rows of teams A, B, A would show A twice. A team whose
        // colleagues were all skipped gets no heading, and neither do rows without a team at the
        // start.
        if (sTeam != sLastTeam) {
            // The image number is stored as the item's data too, which tells a heading from a
            // colleague. Headings can be picked like other items; ResolveDestination() answers
            // DEST_TEAM for them.
            combo->addItem(StatusIcon(EXTEN_IMAGE_TEAM), sTeam, EXTEN_IMAGE_TEAM);
            sLastTeam = sTeam;
        }
        // Indent 2 under the team heading.
        combo->addItem(StatusIcon(nImage), QStringLiteral("  ") + list.vXfer.value(1).value(r).trimmed(), nImage);
    }
    TUtil::SetComboDropDownWidth(combo);
    // Filling an empty combo selects its first item, so the index must be set again. If the chosen
    // colleague is no longer listed, findText() gives -1 and an editable combo gets the text back
    // without a selected item.
    combo->setCurrentIndex(combo->findText(sChosen));
    if (combo->isEditable() && combo->currentIndex() < 0)
        combo->setEditText(sChosen);
}

// The edit field can hold typed text that belongs to no item, so it is emptied as well as the
// index.
void ClearCombo(TargetCombo *combo)
{
    Grey(combo);
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->setEditText(QString());
}

void RefillList(TargetCombo *combo, const QStringList &vItems)
{
    combo->clear();
    combo->addItems(vItems);
    // Comes after addItems(), which on an empty combo makes the first item current; cleared
    // earlier, the list would appear to have a target chosen.
    ClearCombo(combo);
}

// One list combo of a panel with the kind it stands for. nKind is an int so that blind and
// attended or swapped values fit the same field; the caller casts back to its own enumeration.
struct TPanelList {
    TargetCombo *combo;
    int nKind;
    QStringList vItems;
    // The list's drop-down is as wide as its longest item.
    bool bWiden = false;
};

// The common work of the three transfer panels; answers the kind the sender
// stands for, or -1 when the sender is none of the panel's controls.
int ResetTransferPanel(const QList<TPanelList> &vLists, TargetCombo *exten, int nExtenKind, QLineEdit *dial,
                       int nDialKind, QPushButton *action, QObject *sender)
{
    int nKind = -1;
    // The button is disabled on each reset, also when a control was chosen, so enabling it has to
    // come after this call.
    action->setEnabled(false);
    for (const TPanelList &item : vLists) {
        // The sender keeps its items and text; the others are refilled, greyed and emptied, so one
        // target at most remains. With the IVR combo as sender, BLIND_IVR is answered and the
        // queue, research and virtual lists start anew. A null sender resets the whole panel and
        // answers -1.
        if (item.combo == sender) {
            nKind = item.nKind;
        } else {
            RefillList(item.combo, item.vItems);
            if (item.bWiden)
                TUtil::SetComboDropDownWidth(item.combo);
        }
    }
    // The colleagues are rebuilt even when their combo is the sender, to show current statuses;
    // the rebuild keeps the chosen text, and ClearCombo() then removes it if another control is in
    // use.
    BuildExtensionList(exten);
    if (exten == sender)
        nKind = nExtenKind;
    else
        ClearCombo(exten);
    if (dial == sender) {
        nKind = nDialKind;
    } else {
        Grey(dial);
        dial->clear();
    }
    return nKind;
}

// Hands over the Dial button alone, so the enabled state and visibility of Cancel and Join are
// left as they are.
int ResetAttendedPanel(TelephonyTargetPanels &p, QObject *sender)
{
    return ResetTransferPanel(
        {{p.cboTelephonyAttendedTransferConsultation, ATTENDED_CONSULTATION, Descriptions(MyXferChamadasConsultationConf)},
         {p.cboTelephonyAttendedTransferVirtual, ATTENDED_VIRTUAL, Descriptions(MyXferChamadasVirtualExtenConf), true}},
        p.cboTelephonyAttendedTransferExten, ATTENDED_EXTENSION, p.txtTelephonyAttendedTransferDial, ATTENDED_DIAL,
        p.cmdTelephonyAttendedTransferDial, sender);
}

int ResetSwappedPanel(TelephonyTargetPanels &p, QObject *sender)
{
    return ResetTransferPanel(
        {{p.cboTelephonySwappedTransferVirtual, SWAPPED_VIRTUAL, Descriptions(MyXferChamadasVirtualExtenConf), true}},
        p.cboTelephonySwappedTransferExten, SWAPPED_EXTENSION, p.txtTelephonySwappedTransferDial, SWAPPED_DIAL,
        p.cmdTelephonySwappedTransferDial, sender);
}

} // namespace

// Looks for the translated words anywhere in the status, so text around them does no harm. The
// order decides when several match: a status with both the offline and the pause word counts as
// offline. The words come from Tr(), so the status must be in the language in use. -1 means none
// matched.
int ExtensionStatusImage(const QString &sStatus)
{
    if (sStatus.contains(Tr(STATUS_OFFLINE)) || sStatus.contains(Tr(STATUS_RECONNECTING))
        || sStatus.contains(Tr(STATUS_UNKNOWN)))
        return EXTEN_IMAGE_OFFLINE;
    if (sStatus.contains(Tr(STATUS_IN_SERVICE)) || sStatus.contains(Tr(STATUS_DIALING))
        || sStatus.contains(Tr(STATUS_DIAL_FAILED)) || sStatus.contains(Tr(STATUS_RINGING)))
        return EXTEN_IMAGE_IN_SERVICE;
    if (sStatus.contains(Tr(STATUS_WRAP_UP)) || sStatus.contains(Tr(STATUS_PAUSE)))
        return EXTEN_IMAGE_PAUSE;
    if (sStatus.contains(Tr(STATUS_AVAILABLE)))
        return EXTEN_IMAGE_AVAILABLE;
    return -1;
}

bool TValidateTelephony::SetWindowTelephonyBlindTransfer(QObject *Sender)
{
    return ValidateTelephonyGuard("SetWindowTelephonyBlindTransfer", [&] {
        TelephonyTargetPanels *p = CurrentTargetPanels();
        if (!p)
            return true;
        // The queue of the current call is passed as the row to skip, so the agent is not offered
        // the queue the call came through.
        const int nKind = ResetTransferPanel(
            {{p->cboTelephonyBlindTransferQueue, BLIND_QUEUE,
              Descriptions(MyXferQueueConf, MyAppControl.MyTelephonyInfo.MyIncomingCallInfo.MyParams.sQueue)},
             {p->cboTelephonyBlindTransferResearch, BLIND_RESEARCH, Descriptions(MyXferChamadasPPAConf)},
             {p->cboTelephonyBlindTransferVirtual, BLIND_VIRTUAL, Descriptions(MyXferChamadasVirtualExtenConf), true},
             {p->cboTelephonyBlindTransferIVR, BLIND_IVR, Descriptions(MyXferChamadasUraConf)}},
            p->cboTelephonyBlindTransferExten, BLIND_EXTENSION, p->txtTelephonyBlindTransferDial, BLIND_DIAL,
            p->cmdTelephonyBlindTransfer, Sender);
        // -1 means that no control of the panel asked, as when the panel is merely reset; the kind
        // chosen before then stays.
        if (nKind >= 0)
            MyAppControl.MyTelephonyInfo.MyTransferCallInfo.tBlindTransferType =
                static_cast<TBlindTransferType_OPT>(nKind);
        return true;
    });
}

bool TValidateTelephony::SetWindowTelephonyAttendedTransfer(QObject *Sender)
{
    return ValidateTelephonyGuard("SetWindowTelephonyAttendedTransfer", [&] {
        TelephonyTargetPanels *p = CurrentTargetPanels();
        if (!p)
            return true;
        const int nKind = ResetAttendedPanel(*p, Sender);
        if (nKind >= 0) {
            MyAppControl.MyTelephonyInfo.MyTransferCallInfo.tAttendedOrSwappedTransferType =
                static_cast<TAttendedOrSwappedTransferType_OPT>(nKind);
            // One kind serves both consultation panels: the swapped panel's
            // choice is no longer the one its Dial would take.
            ResetSwappedPanel(*p, nullptr);
        }
        return true;
    });
}

bool TValidateTelephony::SetWindowTelephonySwappedTransfer(QObject *Sender)
{
    return ValidateTelephonyGuard("SetWindowTelephonySwappedTransfer", [&] {
        TelephonyTargetPanels *p = CurrentTargetPanels();
        if (!p)
            return true;
        const int nKind = ResetSwappedPanel(*p, Sender);
        if (nKind >= 0) {
            MyAppControl.MyTelephonyInfo.MyTransferCallInfo.tAttendedOrSwappedTransferType =
                static_cast<TAttendedOrSwappedTransferType_OPT>(nKind);
            // Attended and swapped share one stored kind, so a choice here empties the attended
            // panel. The null sender makes that reset answer -1, and the kind just stored is not
            // touched.
            ResetAttendedPanel(*p, nullptr);
        }
        return true;
    });
}

bool TValidateTelephony::RefreshTransferExtensionLists()
{
    return ValidateTelephonyGuard("RefreshTransferExtensionLists", [&] {
        // Fresh statuses only: the kinds, the other choices and the buttons
        // stay, so a consultation in progress keeps its own kind.
        if (TelephonyTargetPanels *p = CurrentTargetPanels()) {
            // Each combo keeps its own text, so the three panels can hold different colleagues
            // through a refresh.
            BuildExtensionList(p->cboTelephonyBlindTransferExten);
            BuildExtensionList(p->cboTelephonyAttendedTransferExten);
            BuildExtensionList(p->cboTelephonySwappedTransferExten);
        }
        return true;
    });
}

bool TValidateTelephony::SetWindowConference()
{
    return ValidateTelephonyGuard("SetWindowConference", [&] {
        TelephonyTargetPanels *p = CurrentTargetPanels();
        if (!p)
            return true;
        QStringList vRooms;
        for (int r = 0; r < MyConferenciaConf.nTotalConferencia; ++r)
            vRooms.append(MyConferenciaConf.vConferencia.value(r).value(1));
        // RefillList() leaves no room selected, which is why the button is disabled right after
        // it.
        RefillList(p->cboTelephonyConference, vRooms);
        p->cmdTelephonyConference->setEnabled(false);
        return true;
    });
}

bool TValidateTelephony::SetWindowSpy(QObject *Sender)
{
    return ValidateTelephonyGuard("SetWindowSpy", [&] {
        TelephonyTargetPanels *p = CurrentTargetPanels();
        if (!p)
            return true;
        // When the spy combo itself asks, items carry column 3 in brackets, as in "Ana (Pausa)";
        // for another sender they are bare names and the combo is greyed. Code that looks up the
        // chosen person by text has to allow for both forms.
        const bool bWithStatus = Sender == p->cboTelephonySpy;
        QStringList vItems;
        const TBidimensionalStringArray &spy = MyTelephonySpy.vSpy;
        for (int r = 0; r < MyTelephonySpy.nTotalSpy; ++r) {
            QMutexLocker locker(&crsRedisExtenInfo());
            const QString sName = spy.value(1).value(r);
            vItems.append(bWithStatus ? (sName + QStringLiteral(" (") + spy.value(3).value(r) + QLatin1Char(')')).trimmed()
                                      : sName.trimmed());
        }
        p->cboTelephonySpy->clear();
        p->cboTelephonySpy->addItems(vItems);
        if (!bWithStatus)
            Grey(p->cboTelephonySpy);
        // The refill selects its first item on its own: nothing is chosen
        // yet, so neither spy button may be pressed.
        p->cboTelephonySpy->setCurrentIndex(-1);
        p->cmdTelephonySpyConfidential->setEnabled(false);
        p->cmdTelephonySpyInteractive->setEnabled(false);
        TUtil::SetComboDropDownWidth(p->cboTelephonySpy);
        return true;
    });
}

bool TValidateTelephony::SetWindowTelephonyRoutes()
{
    return ValidateTelephonyGuard("SetWindowTelephonyRoutes", [&] {
        TelephonyTab *tab = CurrentTelephonyTab();
        // The route combo is found by its object name, so renaming it would make this method
        // return true without filling anything.
        auto *route = tab ? tab->findChild<QComboBox *>(QStringLiteral("cboTelephonyRoute")) : nullptr;
        if (!route)
            return true;
        Grey(route);
        route->clear();
        const TBidimensionalStringArray &routes = MyCentroCustoConf.vCentroCusto;
        int nDefault = -1;
        for (int r = 0; r < MyCentroCustoConf.nTotalCentroCusto; ++r) {
            route->addItem(routes.value(1).value(r));
            // No break, so the last row flagged in column 2 becomes the default. With none
            // flagged, nDefault stays -1 and the agent has to choose.
            if (TUtil::StrToBoolEx(routes.value(2).value(r)))
                nDefault = r;
        }
        // A single route is selected whether flagged or not, and the combo is locked as there is
        // nothing to choose. With three routes and the second flagged, index 1 is selected and the
        // combo stays enabled; an empty list also leaves it enabled, with no selection.
        const bool bSingle = route->count() == 1;
        route->setCurrentIndex(bSingle ? 0 : nDefault);
        route->setEnabled(!bSingle);
        return true;
    });
}
