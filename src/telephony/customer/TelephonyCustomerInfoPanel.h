#pragma once

#include "telephony/customer/CustomerFields.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;

// What the customer page shows in its edits when it is saved.
struct TCustomerInfoPageValues {
    QString sDID;
    QString sPhoneNumber;
    QString sName;
    QString sEMail;
    QString sDocument;
    QString sOrder;
    // The custom value edits in the order they were built.
    QStringList vCustom;
};

// The customer information page of the telephony tab: the main fields of the
// screen pop, the custom fields built at run time, their Edit, Save and
// Cancel buttons, and the call's contact and lead icons. The telephony
// controller fills it; the page holds layout and handlers only.
class TelephonyCustomerInfoPanel : public QWidget
{
public:
    explicit TelephonyCustomerInfoPanel(QWidget *parent);

    // The fixed fields from the screen pop's entries; the call-type image
    // its type names is lit, the others keep theirs.
    void ShowMainValues(const QStringList &vInfo, bool bNPS);
    // Frees the last custom pairs and builds one per shown field.
    void BuildCustomFields(const std::vector<CustomerFields::TShownField> &vShown);
    // Lays out both sub-pages for their width: the columns, the custom pairs,
    // the buttons, and each sub-page scrolled back to its top.
    void ResizeCustomerInfo();
    int CustomFieldCount() const { return static_cast<int>(vCustomEdits.size()); }
    QLineEdit *CustomEdit(int n) const;
    bool CustomHasLink(int n) const;
    // Name, e-mail, document, order and the custom values editable or not.
    void SetEditable(bool bEditable);
    // Both Edit, both Save and both Cancel buttons.
    void SetButtons(bool bEdit, bool bSave, bool bCancel);
    // The call's contact: the icon's hint and the id it opens.
    void ShowContact(const QString &sHint, const QString &sContactID);
    // The call's lead: the icon's hint and the id it opens.
    void ShowLead(const QString &sHint, const QString &sLeadID);
    TCustomerInfoPageValues PageValues() const;
    // Empty and locked, as between calls.
    void Clear();
    // The manual integrations are offered for the call until the page is cleared.
    void OfferIntegrator();

    // The three handlers of the edit flow.
    void cmdTelephonyCustomerInfoMainEditClick();
    void cmdTelephonyCustomerInfoMainSaveClick();
    void cmdTelephonyCustomerInfoMainCancelClick();
    void lblTelephonyCustomerInfoMainClick();
    void lblTelephonyCustomerInfoCustomClick();
    // Opens the call's contact in the contacts module.
    void imgTelephonyCustomerInfoContactDblClick();
    // Opens the call's lead in the leads module.
    void imgTelephonyCustomerInfoLeadDblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *BuildHeader();
    QWidget *BuildMainPage();
    QWidget *BuildCustomPage();
    QLineEdit *AddField(QWidget *page, const char *sLabel, const char *sEdit, const QString &sCaption, int nRow,
                        int nColumn, int nSpan);
    void ShowSubPage(bool bCustom);
    void PlaceMainButtons(const QWidget &mainPage, QGridLayout &grid);
    // Copies the field's text without "-", "_" and "." to the clipboard.
    void CopyValue(QLineEdit *edit);
    // A custom field's link opened by a click.
    void OpenLink(const QLineEdit *edit);

    // Outgoing, preview, incoming and dialer; checked while lit.
    std::array<QToolButton *, 4> vCallTypes{};
    QToolButton *imgTelephonyCustomerInfoContact = nullptr;
    // The id the screen pop stored for the contact icon (digits only).
    QString sContactOfCall;
    QToolButton *imgTelephonyCustomerInfoLead = nullptr;
    // The id the screen pop stored for the lead icon (digits only).
    QString sLeadOfCall;
    QToolButton *imgTelephonyCustomerInfoIntegrator = nullptr;
    QLabel *lblTelephonyCustomerInfoMain = nullptr;
    QLabel *lblTelephonyCustomerInfoCustom = nullptr;
    QWidget *pnlTelephonyCustomerInfoMainLineMain = nullptr;
    QWidget *pnlTelephonyCustomerInfoMainLineCustom = nullptr;
    QStackedWidget *pgcTelephonyCustomerInfo = nullptr;
    QWidget *pnlCustomFields = nullptr;
    QLabel *lblTelephonyCustomerInfoCustomTitle = nullptr;
    std::array<QPushButton *, 6> vButtons{};
    // The main Edit, Save and Cancel; its top margin sets their distance below the fields.
    QHBoxLayout *mainButtonsRow = nullptr;
    QList<QWidget *> vNPS;
    QPlainTextEdit *memTelephonyCustomerNPSJustification = nullptr;
    std::vector<QPointer<QLabel>> vCustomLabels;
    std::vector<QPointer<QLineEdit>> vCustomEdits;
    std::vector<bool> vHasLink;
    // Counts the customers shown and the clears: a save's outcome that comes
    // back after the page moved on leaves the page alone.
    quint64 nPresentations = 0;
};

// The page the controller fills; null before the tab built it.
TelephonyCustomerInfoPanel *CurrentCustomerInfoPanel();
void SetCurrentCustomerInfoPanel(TelephonyCustomerInfoPanel *panel);
