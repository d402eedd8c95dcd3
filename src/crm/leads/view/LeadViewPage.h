#pragma once

#include "crm/leads/view/LeadViewLook.h"
#include "crm/leads/view/LeadViewState.h"
#include "platform/ui/look/IndexedImage.h"

#include <QLabel>
#include <QLineEdit>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <array>
#include <vector>

class PageControl;
class QCheckBox;
class QComboBox;
class QPushButton;
class QPlainTextEdit;
class QScrollArea;
class QTableWidget;
class RingProgressBar;

// The controls of one phone row, made for each phone of the open lead.
struct TLeadPhoneRow {
    QPointer<QLabel> lblLeadsLeadsViewMainInfoPhoneDesc;
    QPointer<QLineEdit> txtLeadsLeadsViewMainInfoPhoneValue;
    QPointer<IndexedImage> imgLeadsLeadsViewMainInfoPhoneExecute;
    QPointer<QLabel> lnkLeadsLeadsViewMainInfoPhoneDel;
    // How much narrower than the main fields the edit is: fixed when the row
    // is made (room for the dial image or not), however the image comes and goes.
    int nEditWidthCut = 47;
};

// The controls of one custom-field row, at the index of its field.
struct TLeadCustomRow {
    int nField = 0;
    QPointer<QLabel> lblLeadsLeadsViewMainInfoCustomFieldDesc;
    QPointer<QLineEdit> txtLeadsLeadsViewMainInfoCustomFieldValue;
};

// The lead view on tabLeadsLeadsView: the action bar, the side bar, the info
// strip with the state images and the auto-dial ring, and pgcLeadsLeadsView
// with the Main (box strip, main and custom fields), History, Events and
// Appointments pages. The rows that depend on the lead are made by the
// build and freed before the next lead or by a cancel.
class LeadViewPage : public QWidget
{
public:
    explicit LeadViewPage(QWidget *parent);

    // The info strip's seven state images.
    void ShowState(const TLeadViewReading &reading);
    // The box strip, the pin check box and the read-only fields.
    void ShowMainValues(const TLeadsViewValues &values, bool bPinned);
    // A dial placed from the view: one attempt more and its time in the boxes,
    // as the lead will read once the call is classified.
    void ShowDialPlaced(const QString &sWhen);
    // One row per phone in use; the first row takes typing when the lead has
    // no phone. The add link shows under fewer than ten rows.
    void BuildPhoneRows(const TLeadsViewDynamic &view, bool bNoPhone, const TLeadViewActions &actions);
    void BuildCustomRows(const TLeadsViewDynamic &view);
    // A new, empty phone row under the last (the add link); nothing with ten rows.
    void AddPhoneRow();
    // An added row goes and the rows below move up into its place; a stored
    // row (its remove link hidden) or the only row stays.
    void RemovePhoneRow(int nRow);
    // The row whose control this is, or -1.
    int PhoneRowOf(const QObject *control) const;
    // The phone rows' captions, hints and links in the language now chosen.
    void TranslatePhoneRows();
    // Everything the last build made goes.
    void FreeRows();
    void FillForwardTargets(bool bAllowed);
    // The ring set for nTimeout seconds and shown, or reset and hidden when 0.
    void ArmAutoDial(int nTimeout);
    void ApplyActions(const TLeadViewActions &actions);
    // The notes block under the last phone row, its memo emptied.
    void PlaceNotes();
    // Both scroll boxes back to their top, the Main page shown.
    void ShowMainPage();

    // Side bar: 0 Main, 1 History, 2 Events, 3 Appointments. A click also
    // reads the page's grid.
    // The four side pages: main data, history, events, appointments.
    static constexpr int nSidePages = 4;
    static QString SidePageName(int nPage);
    static QString SideImageName(int nPage);
    void ShowSidePage(int nPage);
    void SideImageClick(int nPage);
    // Label strip: main fields or custom fields.
    void ShowInfoPage(bool bCustom);
    // The forward image opens the forward panel under it or closes it.
    void ForwardImageClick();
    // Hands the lead to the agent chosen in the panel (7067 with none, 7071
    // when the name is no agent leads may go to).
    void ForwardButtonClick();
    // The panel hidden as the leads tab's slide-in panels close.
    void CloseForwardPanel();
    QWidget *ForwardPanel() const { return pnlLeadsLeadsViewMainFwd; }
    QComboBox *ForwardTargets() const { return cboLeadsLeadsViewMainFwd; }
    QTableWidget *Grid(int nPage) const { return vGrids[static_cast<std::size_t>(nPage - 1)]; }
    int SidePage() const { return nSidePage; }
    void ChangePgcLeadsLeadsView();
    // Rows placed again after a phone row came or went.
    void ResizeLeadsCustomInfo();
    void SetWindowLanguage();

    int PhoneRowCount() const { return static_cast<int>(vPhoneRows.size()); }
    const TLeadPhoneRow &PhoneRow(int n) const { return vPhoneRows[static_cast<std::size_t>(n)]; }
    int CustomRowCount() const { return static_cast<int>(vCustomRows.size()); }
    const TLeadCustomRow &CustomRow(int n) const { return vCustomRows[static_cast<std::size_t>(n)]; }
    QLabel *AddLink() const { return lnkLeadsLeadsViewMainInfoPhoneAdd; }
    QPlainTextEdit *Notes() const { return memLeadsLeadsViewMainHistoryValue; }
    QCheckBox *Pin() const { return chkLeadsLeadsViewMainInfoPin; }
    IndexedImage *Action(const char *sName) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct THoverImage {
        IndexedImage *image = nullptr;
        int nOff = 0;
        int nOn = 0;
    };

    void ConnectActions();
    // The picture of an image under the pointer or left; true when watched is one.
    bool HoverEvent(QObject *watched, QEvent::Type tType);
    static int SideImage(int nPage, bool bOn);
    // The shown page's label black and underlined, the other grey; hovered
    // (may be null) is shown as if its page were.
    void ShowInfoLabels(bool bCustom, const QLabel *hovered);
    void BuildActionBar();
    void BuildSideBar();
    void BuildInfoStrip();
    void BuildMainPage(QWidget *page);
    void BuildBoxStrip(QWidget *page);
    void BuildMainFields(QWidget *page);
    void BuildCustomFields(QWidget *page);
    void BuildGridPages();
    // The row's edit, dial image and remove link handed to the view's handlers.
    void ConnectPhoneRow(const TLeadPhoneRow &row);
    void PhoneTextChanged(const QLineEdit *edit);
    TLeadPhoneRow MakePhoneRow(const TLeadsViewDynamic &view, int n, int nTop, bool bEditable,
                               const TLeadViewActions &actions);
    void PlaceBoxValues();
    // The inner tab bar's labels and lines.
    void PlaceInfoTabs();
    int PhoneLabelLeft() const;
    int PhoneEditLeft() const;
    int FieldWidth() const;
    int NotesWidth() const;
    void PlaceTitleBars();

    QWidget *pnlLeadsLeadsViewActions = nullptr;
    std::vector<IndexedImage *> vActions;
    QWidget *pnlLeadsLeadsViewSideBar = nullptr;
    std::array<IndexedImage *, 4> vSideImages{};
    QWidget *pnlLeadsLeadsView = nullptr;
    QWidget *pnlLeadsLeadsViewMainInfo = nullptr;
    QLabel *lblLeadsLeadsViewMainInfoTitle = nullptr;
    RingProgressBar *prbLeadsLeadsViewMainAutoDial = nullptr;
    QWidget *pnlLeadsLeadsViewInfoView = nullptr;
    std::array<IndexedImage *, 7> vStateImages{};
    PageControl *pgcLeadsLeadsView = nullptr;
    QWidget *pnlLeadsLeadsViewMainInfoMain = nullptr;
    std::array<QWidget *, 5> vBoxes{};
    std::array<QWidget *, 5> vBoxLines{};
    std::array<QWidget *, 5> vBoxTops{};
    std::array<QLabel *, 5> vBoxValues{};
    QWidget *pnlLeadsLeadsViewMainInfoMainActions = nullptr;
    QLabel *lblLeadsLeadsViewMainInfoMain = nullptr;
    QLabel *lblLeadsLeadsViewMainInfoCustom = nullptr;
    QWidget *pnlLeadsLeadsViewMainInfoMainLineMain = nullptr;
    QWidget *pnlLeadsLeadsViewMainInfoMainLineCustom = nullptr;
    QWidget *pnlLeadsLeadsViewMainInfoMainBaseLine = nullptr;
    // The form's titles, each with the bar under it.
    std::vector<std::pair<QLabel *, QWidget *>> vTitleBars;
    QWidget *pnlLeadsLeadsViewMainInfoMainSeparator = nullptr;
    PageControl *pgcLeadsLeadsViewMainInfo = nullptr;
    QScrollArea *pnlLeadsLeadsViewMain = nullptr;
    QWidget *pnlMainContent = nullptr;
    std::vector<QLineEdit *> vMainFields;
    std::vector<QLabel *> vMainLabels;
    QCheckBox *chkLeadsLeadsViewMainInfoPin = nullptr;
    QLabel *lblLeadsLeadsViewMainInfoPhonesTitle = nullptr;
    QLabel *lblLeadsLeadsViewMainHistoryTitle = nullptr;
    QWidget *pnlLeadsLeadsViewMainHistoryTitle = nullptr;
    QPlainTextEdit *memLeadsLeadsViewMainHistoryValue = nullptr;
    QScrollArea *pnlLeadsLeadsViewMainCustom = nullptr;
    QWidget *pnlCustomContent = nullptr;
    QLabel *lblLeadsLeadsViewMainInfoCustomTitle = nullptr;
    QWidget *pnlLeadsLeadsViewMainInfoCustomTitle = nullptr;
    QWidget *pnlLeadsLeadsViewMainFwd = nullptr;
    QLabel *lblLeadsLeadsViewMainFwd = nullptr;
    QComboBox *cboLeadsLeadsViewMainFwd = nullptr;
    QPushButton *cmdLeadsLeadsViewMainFwd = nullptr;
    std::vector<THoverImage> vHoverImages;
    std::array<QTableWidget *, 3> vGrids{};
    std::vector<TLeadPhoneRow> vPhoneRows;
    QPointer<QLabel> lnkLeadsLeadsViewMainInfoPhoneAdd;
    std::vector<TLeadCustomRow> vCustomRows;
    int nSidePage = 0;
};
