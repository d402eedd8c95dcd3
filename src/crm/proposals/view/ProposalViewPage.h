#pragma once

#include <QEvent>
#include <QWidget>

#include <array>
#include <functional>

class IndexedImage;
class PageControl;
class ProposalProductRows;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;

// A titled section of the proposal view: a white panel with its title and the bar under it.
struct TProposalViewSection {
    QWidget *panel = nullptr;
    QLabel *title = nullptr;
};

// The controls of one workflow page: the current status, the next one chosen and a note.
struct TProposalWorkflowPanel {
    TProposalViewSection section;
    QLineEdit *txtCurrentStatus = nullptr;
    QComboBox *cboNewStatus = nullptr;
    QPlainTextEdit *memNotes = nullptr;
    // The proposal workflow's current and new validity.
    QLabel *lblCurrentDate = nullptr;
    QLineEdit *txtCurrentDate = nullptr;
    QLabel *lblNewDate = nullptr;
    QLineEdit *txtNewDate = nullptr;
    // The workflow's history, newest first.
    QTableWidget *grdHistory = nullptr;
};

// The proposal view on tabProposalsProposalView: the action bar with save and
// cancel, the side bar of the four pages, the header with the proposal's code,
// dates and total, and pgcProposalsProposalView with the proposal's data (its
// sections and custom fields) and the three workflow pages. It holds the
// controls and their layout; the build fills them.
class ProposalViewPage : public QWidget
{
public:
    explicit ProposalViewPage(QWidget *parent);

    // Side bar: 0 the proposal's data, 1 proposal, 2 delivery, 3 payment workflow.
    static constexpr int nSidePages = 4;
    static QString SideImageName(int nPage);
    void ShowSidePage(int nPage);
    // A side image clicked: its page shown; then this, with the page.
    std::function<void(int nPage)> onSidePageClick;
    // The label strip: the main sections or the custom fields.
    void ShowMainSubPage(bool bAdditional);
    void LightMainTab(bool bAdditional, bool bLit);
    // Places and sizes the controls from the sections' widths.
    void ResizeProposalsProposalViewCustomInfo();
    void SetWindowLanguage();

    // Action bar and side bar.
    IndexedImage *imgProposalsProposalViewSave = nullptr;
    IndexedImage *imgProposalsProposalViewCancel = nullptr;
    std::array<IndexedImage *, nSidePages> vSideImages{};
    QLabel *lblProposalsProposalViewTitle = nullptr;
    QWidget *pnlProposalsProposalViewSideBar = nullptr;
    // Header: code, issue date, expiration date, total.
    QWidget *pnlProposalsProposalViewMainInfo = nullptr;
    std::array<QLabel *, 4> vHeaderValues{};
    std::array<QWidget *, 4> vHeaderPanels{};
    PageControl *pgcProposalsProposalView = nullptr;
    std::array<QWidget *, 4> vPages{};
    QLabel *lblProposalsProposalViewMainMain = nullptr;
    QLabel *lblProposalsProposalViewMainAdditional = nullptr;
    QScrollArea *pnlProposalsProposalViewMain = nullptr;
    QScrollArea *pnlProposalsProposalViewMainAdditional = nullptr;

    TProposalViewSection contact;
    QLineEdit *txtProposalsProposalViewSelectContactNameValue = nullptr;
    QLineEdit *txtProposalsProposalViewSelectContactDocValue = nullptr;
    QLineEdit *txtProposalsProposalViewSelectContactPhoneValue = nullptr;
    QLineEdit *txtProposalsProposalViewSelectContactMailValue = nullptr;
    // The contact picker of a new proposal: search, clear and the result grid.
    QPushButton *cmdProposalsProposalViewSelectContactFind = nullptr;
    QPushButton *cmdProposalsProposalViewSelectContactClear = nullptr;
    QTableWidget *grdProposalsProposalViewSelectContactList = nullptr;
    // The contact section shows the picker with its grid, a new proposal's
    // chosen contact with the buttons, or a stored proposal's contact alone.
    enum class TContactSection { Picker, Chosen, Stored };
    void ShowContactSection(TContactSection tShown);

    TProposalViewSection campaign;
    QComboBox *cboProposalsProposalViewSelectCampaignValue = nullptr;

    TProposalViewSection products;
    ProposalProductRows *productRows = nullptr;

    TProposalViewSection delivery;
    QComboBox *cboProposalsProposalViewSelectDeliveryFormValue = nullptr;
    QComboBox *cboProposalsProposalViewSelectDeliveryAddressValue = nullptr;
    QLabel *lblProposalsProposalViewSelectDeliveryDateDesc = nullptr;
    QLineEdit *txtProposalsProposalViewSelectDeliveryDateValue = nullptr;
    // Street, number, complement, district, city, state, country, ZIP code.
    std::array<QLineEdit *, 8> vDeliveryAddress{};

    TProposalViewSection payment;
    QComboBox *cboProposalsProposalViewSelectPaymentFormValue = nullptr;
    QComboBox *cboProposalsProposalViewSelectPaymentInstallmentsValue = nullptr;
    QLabel *lblProposalsProposalViewSelectPaymentExpirationsDesc = nullptr;
    QComboBox *cboProposalsProposalViewSelectPaymentExpirationsValue = nullptr;
    QLineEdit *txtProposalsProposalViewSelectPaymentExpirationsValue = nullptr;
    QLineEdit *txtProposalsProposalViewSelectPaymentCardNameValue = nullptr;
    QLineEdit *txtProposalsProposalViewSelectPaymentCardNumberValue = nullptr;
    // The card's brand at the right end of the number box.
    QWidget *pnlProposalsProposalViewSelectPaymentCardNumberValue = nullptr;
    IndexedImage *imgProposalsProposalViewSelectPaymentCardNumberValue = nullptr;
    QLineEdit *txtProposalsProposalViewSelectPaymentCardCVVValue = nullptr;
    QComboBox *cboProposalsProposalViewSelectPaymentCardDateMonthValue = nullptr;
    QComboBox *cboProposalsProposalViewSelectPaymentCardDateYearValue = nullptr;
    QComboBox *cboProposalsProposalViewSelectPaymentCardFlagValue = nullptr;
    QComboBox *cboProposalsProposalViewSelectPaymentBankValue = nullptr;
    QLineEdit *txtProposalsProposalViewSelectPaymentAgencyValue = nullptr;
    QLineEdit *txtProposalsProposalViewSelectPaymentAgencyDigitValue = nullptr;
    QLineEdit *txtProposalsProposalViewSelectPaymentAccountValue = nullptr;
    QLineEdit *txtProposalsProposalViewSelectPaymentAccountDigitValue = nullptr;
    QComboBox *cboProposalsProposalViewSelectPaymentAccountTypeValue = nullptr;

    TProposalViewSection contactForm;
    QComboBox *cboProposalsProposalViewSelectContactFormValue = nullptr;
    QComboBox *cboProposalsProposalViewSelectContactFormStatusValue = nullptr;

    TProposalViewSection external;
    QLineEdit *txtProposalsProposalViewExternalCod = nullptr;
    TProposalViewSection observation;
    QPlainTextEdit *memProposalsProposalViewObservation = nullptr;

    std::array<QLabel *, 20> lblProposalsProposalViewAdditionalFieldDesc{};
    std::array<QLineEdit *, 20> txtProposalsProposalViewAdditionalFieldValue{};

    // Proposal, delivery and payment workflow.
    static constexpr int nWorkflows = 3;
    std::array<TProposalWorkflowPanel, nWorkflows> vWorkflows{};
    // The scroll box of workflow page n: proposal, delivery, payment.
    QScrollArea *WorkflowScrollBox(int nWorkflow) const;

    // The card controls and the bank controls of the payment section, each a caption and its controls.
    QList<QWidget *> CardControls() const;
    // Brand codes 1 to 5 show their picture (4 to 8) beside the card number;
    // any other hides the brand panel and clears its picture.
    void ShowCardBrand(int nBrand);
    QList<QWidget *> BankControls() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void LayOutFrame();
    void LayOutSections();
    // The inner tab bar's labels and lines.
    void PlaceMainTabs();
    void BuildBars();
    void BuildHeader(QWidget *view);
    void BuildMainPage(QWidget *page);
    void BuildSections(QWidget *content);
    void BuildContact(QWidget *content);
    void BuildProducts(QWidget *content);
    void BuildDelivery(QWidget *content);
    void BuildPayment(QWidget *content);
    void BuildAdditional(QWidget *content);
    void BuildWorkflow(int nWorkflow, QWidget *page);
    void LayOutPayment(int nWidth);
    void LayOutDelivery(int nWidth);
    void LayOutContact(int nWidth);
    TProposalViewSection Section(QWidget *content, const char *sPanel, const char *sTitle);
    QLabel *Caption(QWidget *panel, const char *sName);

    QWidget *pnlProposalsProposalViewActions = nullptr;
    QWidget *pnlProposalsProposalView = nullptr;
    PageControl *pgcProposalsProposalViewMain = nullptr;
    QWidget *pnlProposalsProposalViewMainLineMain = nullptr;
    QWidget *pnlProposalsProposalViewMainLineAdditional = nullptr;
    QWidget *pnlProposalsProposalViewMainBaseLine = nullptr;
    int nSidePage = 0;
    TContactSection tContactSection = TContactSection::Stored;
};
