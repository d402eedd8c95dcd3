#pragma once

#include "core/records/Enumerations.h"
#include "crm/contacts/records/ContactLinkRecords.h"

#include <QPointer>
#include <QString>

#include <array>
#include <vector>

class IndexedImage;
class PageControl;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QWidget;

inline constexpr int nTicketViewSlots = 10;
// A slot's ticket id while the slot is free, and for a new ticket.
inline const QString sNoTicketID = QStringLiteral("-99");
inline const QString sNewTicketID = QStringLiteral("-1");

// The left bar's value labels, top to bottom.
enum TTicketInfoValue {
    TICKET_INFO_NAME, TICKET_INFO_PHONE1, TICKET_INFO_PHONE2, TICKET_INFO_MAIL, TICKET_INFO_CREATED,
    TICKET_INFO_UPDATED, TICKET_INFO_ENDED, TICKET_INFO_STATUS, TICKET_INFO_CATEGORY, TICKET_INFO_CRITICALITY,
    TICKET_INFO_PRODUCT, TICKET_INFO_TYPE, TICKET_INFO_OWNER
};
inline constexpr int nTicketInfoValues = 13;

// One row cell of the ticket form: description, required marker, field.
struct TTicketFormCell {
    QPointer<QLabel> label;
    QPointer<QLabel> marker;
    QPointer<QWidget> field;
    bool bRight = false;
    int nTop = 0;
};

// One ticket view slot: its state and the controls built for it. The frame
// (slot panel, action bar, save and cancel) is built once per run; the rest
// is built each time the slot is opened or completed and freed when it closes.
struct TTicketsViewDynamic {
    QString sTicketID = sNoTicketID;
    bool bUsed = false;
    bool bModified = false;
    bool bInserting = false;
    bool bComponentsCreated = false;

    QPointer<QWidget> pnlTicketsTicketsViewControl;
    QPointer<QWidget> pnlTicketsTicketsViewActions;
    // Under the action bar: the left bar, the view and the side bar in a row.
    QPointer<QWidget> pnlTicketsTicketsViewBody;
    QPointer<IndexedImage> imgTicketsTicketsViewSave;
    QPointer<IndexedImage> imgTicketsTicketsViewCancel;

    QPointer<QWidget> pnlTicketsTicketsView;
    QPointer<QWidget> pnlTicketsTicketsViewMainInfo;
    QPointer<QLabel> lblTicketsTicketsViewTitle;
    QPointer<QWidget> pnlTicketsTicketsViewSideBar;
    QPointer<IndexedImage> imgTicketsTicketsViewMain;

    // The company search.
    QPointer<QWidget> pnlTicketsTicketsViewTicketSelectCustomer;
    QPointer<QLineEdit> txtTicketsTicketsViewMainTicketSelectCustomerName;
    QPointer<QLineEdit> txtTicketsTicketsViewMainTicketSelectCustomerDoc;
    QPointer<QLineEdit> txtTicketsTicketsViewMainTicketSelectCustomerPhone;
    QPointer<QLineEdit> txtTicketsTicketsViewMainTicketSelectCustomerMail;
    QPointer<QPushButton> cmdTicketsTicketsViewMainTicketSelectCustomerExec;
    QPointer<QPushButton> cmdTicketsTicketsViewMainTicketSelectCustomerClear;
    QPointer<QTableWidget> grdTicketsTicketsViewMainTicketSelectCustomerList;

    // The left bar.
    QPointer<QWidget> pnlTicketsViewLeftBar;
    QPointer<QLabel> lblTicketsTicketsViewInfoCompanyValue;
    std::array<QPointer<QLabel>, nTicketInfoValues> lblTicketsTicketsViewInfoValue{};

    // The form.
    QPointer<PageControl> pgcTicketsTicketsView;
    QPointer<QScrollArea> pnlTicketsTicketsViewMain;
    QPointer<QWidget> pnlTicketsTicketsViewTicketDesc;
    QPointer<QWidget> pnlTicketsTicketsViewTicketDescLine;
    QPointer<QLineEdit> txtTicketsTicketsViewMainProvideScroll;
    // Only a ticket being edited has its history under the form.
    QPointer<QWidget> pnlTicketsTicketsViewTicketHistory;
    std::vector<TTicketFormCell> vFormCells;
    QPointer<QComboBox> cboTicketsTicketsViewMainTicketCustomerValue;
    QPointer<QComboBox> cboTicketsTicketsViewMainTicketContactValue;
    QPointer<QComboBox> cboTicketsTicketsViewMainTicketProductValue;
    QPointer<QComboBox> cboTicketsTicketsViewMainTicketTypeValue;
    QPointer<QComboBox> cboTicketsTicketsViewMainTicketCategoryValue;
    QPointer<QComboBox> cboTicketsTicketsViewMainTicketCriticityValue;
    QPointer<QPlainTextEdit> memTicketsTicketsViewMainTicketDescriptionValue;
    QPointer<QComboBox> cboTicketsTicketsViewMainTicketVisibilityValue;
    QPointer<QComboBox> cboTicketsTicketsViewMainTicketOwnerValue;

    // The companies the slot's grid shows: a click chooses among these, not
    // among what another slot's search found since.
    std::vector<std::array<QString, 6>> vShownCompanies;
    // The contacts linked to the chosen company.
    TContactsViewContactsLink MyTicketsViewContactsLinkLinked;

    QLabel *lblTicketsTicketsViewInfoNameValue() const;
    // The slot as its first opening found it: state and frame kept, the
    // view's controls forgotten.
    TTicketsViewDynamic WithFrameOnly() const;
};

// What a ticket view is built with: its kind, its slot, its list row (-1 for
// a new ticket) and the company and contact it already has.
struct TTicketViewOpening {
    TCRM_Ticket_View_OPT tType = CRM_TICKET_VIEW_INSERT_BY_LIST;
    int nArrayPosToUse = -1;
    int nArrayListPosUsed = -1;
    bool bHasCompany = false;
    QString sHasCompanyID;
    QString sHasCompanyName;
    bool bHasContact = false;
    QString sHasContactID;
    QString sHasContactName;
    QString sHasContactPhone1Desc;
    QString sHasContactPhone1Value;
    QString sHasContactPhone2Desc;
    QString sHasContactPhone2Value;
    QString sHasContactMail;
};

// The slot strip: the back image while it sits on a view, one image per used slot.
struct TTicketsTabControlDynamic {
    QPointer<IndexedImage> imgTicketsTicketsBackControl;
    std::array<QPointer<IndexedImage>, nTicketViewSlots> imgTicketsTicketsTabControl{};
};

// The tickets module's record (MyAppControl.MyCRMInfo.MyTickets). Nothing of
// a ticket is read or stored: the workspace only opens views.
struct TTickets {
    std::array<TTicketsViewDynamic, nTicketViewSlots> MyTicketsViewDynamic{};
    TTicketsTabControlDynamic MyTicketsTabControlDynamic;
    // The company search's results, shared by the ten slots.
    TContactsViewContactsSearch MyTicketCreateSelectContactSearch;

    TTicketsViewDynamic &Slot(int nSlot) { return MyTicketsViewDynamic.at(static_cast<std::size_t>(nSlot)); }
    // A slot 0 to 9 that holds an open ticket view.
    bool SlotInUse(int nSlot) const
    {
        return nSlot >= 0 && nSlot < nTicketViewSlots && MyTicketsViewDynamic[static_cast<std::size_t>(nSlot)].bUsed;
    }
};

extern TTickets MyTickets;
