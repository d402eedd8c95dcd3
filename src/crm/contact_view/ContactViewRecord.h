/*
 * Keeps the controls of the contact views in a fixed array, so code that knows only a slot number
 * can reach a view's widgets through ContactViewControls. The build code creates the widgets,
 * stores them in a TContactsViewDynamic and copies the database IDs of the shown rows next to
 * them. The repeated rows have a fixed capacity, and entries beyond the rows in use hold null
 * pointers, so a walk over them has to test each pointer. The ID strings are plain values: they do
 * not reset when the widgets are freed and keep their last text until overwritten.
 */
#pragma once

#include "core/records/ContactsRecords.h"

#include <QPointer>
#include <QString>

#include <array>

// Forward declarations are enough for the pointer members, but a source file that uses one of
// these controls has to include the control's own header.
class ContactDateBox;
class EmbeddedBrowser;
class IndexedImage;
class PageControl;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QWidget;
class ServiceTimeline;

// The controls of the contact views, one entry per view slot
// (TContactsViewDynamic). Every control belongs to the slot's outer panel, so
// freeing that panel frees them all and the pointers here turn null.

// A phone or e-mail row.
struct TContactViewRow {
    // Holds "-1" until the build copies the ID of the displayed row into it.
    QString sIDFromDB = QStringLiteral("-1");
    QPointer<QLabel> lblDesc;
    QPointer<QLineEdit> txtValue;
    // Built hidden together with its confirm image; the edit image beside the label stays in view.
    QPointer<QComboBox> cboDescChangeOpt;
    QPointer<IndexedImage> imgDescChangeConfirm;
    QPointer<IndexedImage> imgDescChangeEdit;
    // Does not lie in the row itself: the build puts it, hidden, beside the first document field,
    // so the images of all rows share one spot and only their tags tell them apart.
    QPointer<IndexedImage> imgGenericOpen;
    QPointer<IndexedImage> imgExecute;
    // Gets its position only after all rows exist, because the last row's link has to make room
    // for the add link.
    QPointer<QLabel> lnkDel;
};

// An address block: the heading, then ZIP, street, number, complement,
// district, city, state and country.
struct TContactViewAddressRow {
    QString sIDFromDB = QStringLiteral("-1");
    // The name-change controls of a block act beside this heading; the eight value labels below it
    // have fixed texts and no such controls.
    QPointer<QLabel> lblSession;
    std::array<QPointer<QLabel>, 8> lblDesc{};
    // Indexed by TContactAddressValue, as lblDesc is. The display data has another order, with the
    // ZIP last, so an index from one side must not be used on the other without the build's
    // mapping.
    std::array<QPointer<QLineEdit>, 8> txtValue{};
    QPointer<QComboBox> cboDescChangeOpt;
    QPointer<IndexedImage> imgDescChangeConfirm;
    QPointer<IndexedImage> imgDescChangeEdit;
    QPointer<QLabel> lnkDel;
};

// Address block value positions.
enum TContactAddressValue { ADDRESS_ZIP, ADDRESS_STREET, ADDRESS_NUMBER, ADDRESS_COMPLEMENT, ADDRESS_DISTRICT,
                            ADDRESS_CITY, ADDRESS_STATE, ADDRESS_COUNTRY };

// A side page with a refresh image over one grid.
struct TContactViewGridPage {
    // The same three controls serve the side pages and the history sheets, so code written for one
    // page can take any of them.
    QPointer<QWidget> tab;
    QPointer<IndexedImage> imgRefresh;
    QPointer<QTableWidget> grd;
};

// Parallel arrays in here share one index: entry k of a label array, its value array and its image
// array belong to the same line on screen.
struct TContactsViewDynamic {
    // Frame.
    QPointer<QWidget> pnlContactsContactsViewControl;
    QPointer<QWidget> pnlContactsContactsViewActions;
    std::array<QPointer<IndexedImage>, 7> imgActions{};
    QPointer<QWidget> pnlContactsContactsView;
    QPointer<QWidget> pnlContactsContactsViewMainInfo;
    QPointer<QLabel> lblContactsContactsViewTitle;
    QPointer<QWidget> pnlContactsContactsViewInfoView;
    // imgContact, imgOrigin, imgVisualized, imgContacted, imgIndication.
    std::array<QPointer<IndexedImage>, 5> imgStatus{};
    QPointer<QWidget> pnlContactsContactsViewSideBar;
    std::array<QPointer<IndexedImage>, 8> imgSide{};
    QPointer<PageControl> pgcContactsContactsView;
    QPointer<QWidget> tabContactsContactsViewMain;
    QPointer<QWidget> pnlContactsContactsViewMainActions;
    QPointer<QLabel> lblContactsContactsViewMainInfo;
    QPointer<QLabel> lblContactsContactsViewMainCustom;
    QPointer<QWidget> pnlContactsContactsViewMainLineMain;
    QPointer<QWidget> pnlContactsContactsViewMainLineCustom;
    QPointer<QWidget> pnlContactsContactsViewMainActionsMainLine;
    QPointer<PageControl> pgcContactsContactsViewMain;
    QPointer<QWidget> tabContactsContactsViewMainInfo;
    QPointer<QScrollArea> pnlContactsContactsViewMain;

    // Personal data (left column) and additional data (right column).
    QPointer<QLabel> lblContactsContactsViewMainPersonalIDValue;
    QPointer<QLabel> lnkContactsContactsViewMainPersonalIndicatedByValue;
    QPointer<IndexedImage> imgContactsContactsViewMainPersonalIndicatedByExecute;
    QPointer<QComboBox> cboContactsContactsViewMainPersonalContactTypeValue;
    // Has to exist before the phone and e-mail rows are built, since they read its position to
    // place their imgGenericOpen images.
    QPointer<QLineEdit> txtContactsContactsViewMainPersonalDoc1Value;
    QPointer<IndexedImage> imgContactsContactsViewMainPersonalGenericOpen;
    QPointer<QLineEdit> txtContactsContactsViewMainPersonalDoc2Value;
    QPointer<QComboBox> cboContactsContactsViewMainPersonalUsageValue;
    QPointer<QLineEdit> txtContactsContactsViewMainPersonalDoc3Value;
    QPointer<QLineEdit> txtContactsContactsViewMainPersonalDesc1Value;
    QPointer<QLineEdit> txtContactsContactsViewMainPersonalDesc2Value;
    QPointer<QLineEdit> txtContactsContactsViewMainPersonalNicknameValue;
    QPointer<QComboBox> cboContactsContactsViewMainPersonalMaritalStatusValue;
    QPointer<QComboBox> cboContactsContactsViewMainAddPersonalCompanyTypeValue;
    QPointer<ContactDateBox> txtContactsContactsViewMainPersonalBirthDateValue;
    QPointer<QLineEdit> txtContactsContactsViewMainPersonalExtCodValue;
    QPointer<QLineEdit> txtContactsContactsViewMainAddPersonalBirthPlaceValue;
    QPointer<QLineEdit> txtContactsContactsViewMainAddPersonalNationalityValue;
    QPointer<QLineEdit> txtContactsContactsViewMainAddPersonalDependentsQtdValue;
    QPointer<QLineEdit> txtContactsContactsViewMainAddPersonalRegistryEntityValue;
    QPointer<ContactDateBox> txtContactsContactsViewMainAddPersonalDoc2DateOfIssueValue;
    QPointer<QLineEdit> txtContactsContactsViewMainAddPersonalMotherNameValue;
    QPointer<QLineEdit> txtContactsContactsViewMainAddPersonalFatherNameValue;
    QPointer<QComboBox> cboContactsContactsViewMainAddPersonalOccupationValue;
    QPointer<QLineEdit> txtContactsContactsViewMainAddPersonalIncomeValue;
    QPointer<QLineEdit> txtContactsContactsViewMainAddPersonalValueOfPatrimonyValue;
    QPointer<QComboBox> cboContactsContactsViewMainAddPersonalCompanySizeValue;
    QPointer<QLineEdit> txtContactsContactsViewMainAddPersonalEmployeesQtdValue;
    QPointer<QLineEdit> txtContactsContactsViewMainAddPersonalBusinessSegmentValue;
    QPointer<QLineEdit> txtContactsContactsViewMainAddPersonalAverageMonthlyRevenueValue;
    QPointer<QLineEdit> txtContactsContactsViewMainAddPersonalFinalBeneficiaryValue;
    // Built right after the phones and beside them, because its height depends on where the last
    // phone row ends.
    QPointer<QPlainTextEdit> memContactsContactsViewMainNotesValue;

    // Phones, internet and addresses.
    std::array<TContactViewRow, 10> vPhones{};
    // Shares a line with the delete link of the last phone row.
    QPointer<QLabel> lnkContactsContactsViewMainPhoneAdd;
    QPointer<QWidget> pnlContactsContactsViewMainInternet;
    // Shown or hidden with its label, by the visibility of the contact field, and disabled when
    // the field is read-only.
    QPointer<QCheckBox> chkContactsContactsViewMainAddPersonalReceiveEMailValue;
    std::array<TContactViewRow, 10> vEMails{};
    QPointer<QLabel> lnkContactsContactsViewMainInternetEMailAdd;
    // Website, Facebook, LinkedIn.
    std::array<QString, 3> vWebIDFromDB{QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1")};
    // Position k here, in vWebIDFromDB and in imgWebExecute is the same web address.
    std::array<QPointer<QLineEdit>, 3> txtWeb{};
    std::array<QPointer<IndexedImage>, 3> imgWebExecute{};
    QPointer<QWidget> pnlContactsContactsViewMainAddress;
    QPointer<QCheckBox> chkContactsContactsViewMainAddPersonalReceiveCorrespondenceValue;
    // Filled with one entry per displayed address, so the display data may bring at most five.
    std::array<TContactViewAddressRow, 5> vAddresses{};
    QPointer<QLabel> lnkContactsContactsViewMainAddressAdd;
    QPointer<QLabel> lblContactsContactsViewMainHistoryTitle;
    // Not the title label: this is the widget that Section hands back through its last argument
    // when the history title is made.
    QPointer<QWidget> pnlContactsContactsViewMainHistoryTitle;
    // Created without text by the row build, unlike the notes memo, which gets its text at once.
    QPointer<QPlainTextEdit> memContactsContactsViewMainHistoryValue;

    // Custom fields.
    QPointer<QWidget> tabContactsContactsViewMainCustom;
    QPointer<QScrollArea> pnlContactsContactsViewCustom;
    std::array<QPointer<QLabel>, 20> lblContactsContactsViewAdditionalFieldDesc{};
    // Goes by the same index as the twenty description labels.
    std::array<QPointer<QLineEdit>, 20> txtContactsContactsViewAdditionalFieldValue{};

    // Side pages.
    // Shown over the pages while one of their reads runs.
    QPointer<QProgressBar> barContactsContactsViewBusy;
    QPointer<QWidget> tabContactsContactsViewContactsLink;
    QPointer<QTableWidget> grdContactsContactsViewContactsLink;
    QPointer<QWidget> pnlContactsContactsFindContactsLink;
    std::array<QPointer<QLineEdit>, 4> txtFindContactsLink{};
    QPointer<QPushButton> cmdContactsContactsFindContactsLinkFind;
    QPointer<QTableWidget> grdContactsContactsFindContactsLinkList;
    TContactViewGridPage indications;
    TContactViewGridPage events;
    TContactViewGridPage datebook;
    TContactViewGridPage orders;
    TContactViewGridPage tickets;
    QPointer<QWidget> tabContactsContactsViewHistory;
    QPointer<QWidget> pnlContactsContactsViewHistoryActions;
    // Timeline, call, chat, offline message, notes, NPS, ticket.
    std::array<QPointer<QLabel>, 7> lblHistory{};
    // Follows the order of lblHistory, which is not that of historyGrids: notes are entry 4 here
    // but sheet 0 there, and the timeline, entry 0 here, has no sheet among the grids.
    std::array<QPointer<QWidget>, 7> pnlHistoryLine{};
    QPointer<QWidget> pnlContactsContactsViewHistoryActionsMainLine;
    QPointer<PageControl> pgcContactsContactsViewHistory;
    // Notes, call, chat, offline message, NPS, ticket sheets.
    std::array<TContactViewGridPage, 6> historyGrids{};
    // This sheet is built around a scroll area and a timeline instead of a grid, so its controls
    // are kept outside historyGrids.
    QPointer<QWidget> tabContactsContactsViewHistoryService;
    std::array<QPointer<IndexedImage>, 4> imgHistoryServiceIndicator{};
    std::array<QPointer<QLabel>, 4> lblHistoryServiceIndicatorDesc{};
    std::array<QPointer<QLabel>, 4> lblHistoryServiceIndicatorValue{};
    QPointer<IndexedImage> imgContactsContactsRefreshHistoryService;
    QPointer<QScrollArea> pnlContactsContactsViewHistoryService;
    QPointer<ServiceTimeline> tlnContactsContactsViewHistoryService;

    // Browser panel.
    QPointer<QWidget> pnlContactsContactsBrowserMain;
    QPointer<QWidget> pnlContactsContactsBrowser;
    QPointer<QLineEdit> txtContactsContactsBrowser;
    QPointer<IndexedImage> imgContactsContactsBrowserExtended;
    QPointer<IndexedImage> imgContactsContactsBrowserClose;
    QPointer<QWidget> pnlContactsContactsMainBrowser;
    // Its object name depends on the browser engine chosen at build time, so reach it through this
    // pointer rather than by one fixed name.
    QPointer<EmbeddedBrowser> webContactsContactsBrowser;
    QPointer<QLabel> lblContactsContactsBrowserRestore;
};

// One array for the whole program: a change made through any reference to an entry is seen by all
// code that uses the slot.
extern std::array<TContactsViewDynamic, nContactViewSlots> MyContactsViewControls;

// The controls of the contact view in slot nSlot.
inline TContactsViewDynamic &ContactViewControls(int nSlot)
{
    // The access is checked: a slot outside 0 to nContactViewSlots - 1 throws std::out_of_range. A
    // negative slot becomes a huge unsigned number in the cast and so throws as well.
    return MyContactsViewControls.at(static_cast<std::size_t>(nSlot));
}
