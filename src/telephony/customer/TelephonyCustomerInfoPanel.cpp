/*
 * Builds the customer page of a call and runs its edit, save and cancel cycle. The constructor
 * puts a header above a stack of two scrolled pages, one with fixed fields and one rebuilt from
 * the custom fields of each customer. Values enter through ShowMainValues and BuildCustomFields,
 * and leave through PageValues when a save starts. The six buttons come in pairs, one of each pair
 * per page, and share their handlers and states. A save may finish after another customer has been
 * shown, so a presentation counter tells its callback whether the page is still the same one.
 * Hovering, typing in the document field and resizing are handled together in eventFilter.
 */
#include "telephony/customer/TelephonyCustomerInfoPanel.h"


#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/ThemeColours.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "platform/ui/browser/DesktopOpener.h"
#include "telephony/calls/CallIntegrations.h"
#include "telephony/customer/CustomerInfoLayout.h"
#include "telephony/customer/ScreenPop.h"
#include "telephony/tab/PageHandlerGuard.h"
#include "telephony/customer/TelephonyCustomerTexts.h"
#include "telephony/calls/ValidateTelephony.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/controls/PlainText.h"
#include "platform/ui/controls/TabBaseLine.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace T = untTelephonyCustomerTexts;

namespace {

// A QPointer turns null by itself when the panel is destroyed, so CurrentCustomerInfoPanel returns
// null then instead of a dangling pointer. Callers have to expect null.
QPointer<TelephonyCustomerInfoPanel> currentInfoPanel;

// Written into the caption sheet as six hex digits padded with zeros, here "cccccc". The padding
// matters for a colour with leading zeros: 0x00CC00 would otherwise become "cc00", which is a
// different colour in a style sheet.
constexpr int nGreyLabel = 0xCCCCCC;
// Same order as vButtons: edit, save, cancel, with the main page at the even index and the custom
// page at the odd one. Index / 2 therefore gives the action, and BuildCustomPage relies on that
// for captions and handlers.
const char *const vButtonNames[] = {"cmdTelephonyCustomerInfoMainEdit",   "cmdTelephonyCustomerInfoCustomEdit",
                                    "cmdTelephonyCustomerInfoMainSave",   "cmdTelephonyCustomerInfoCustomSave",
                                    "cmdTelephonyCustomerInfoMainCancel", "cmdTelephonyCustomerInfoCustomCancel"};

// The object name is more than a label for style sheets: other methods find these widgets again
// with findChild, so a renamed widget must be renamed in each lookup too.
QLabel *Caption(QWidget *parent, const char *sName, const QString &sText)
{
    auto *label = PlainText::Label(parent, sText);
    label->setObjectName(QString::fromLatin1(sName));
    return label;
}

// Qt empties a masked edit when its mask changes; the value must survive.
void ChangeMask(QLineEdit *edit, const QString &sMask)
{
    // With the mask already in place the text is not set again, so the cursor and selection stay
    // where they are. The key handler of the document field depends on this, as it asks for the
    // empty mask at each key press.
    if (edit->inputMask() == sMask)
        return;
    // A masked edit returns its text with the mask's literal characters in it. They are taken out
    // first, the slash separately, or they would be fed into the new mask as if they were part of
    // the value.
    const QString sText = TUtil::StripSeparators(edit->text()).remove(QLatin1Char('/'));
    edit->setInputMask(sMask);
    edit->setText(sText);
}

// Returns the "#rrggbb" form that style sheets take. The colour is copied into the sheets while
// the page is built, so a later theme change does not reach widgets that already exist.
QString ButtonColour()
{
    return ThemeColour(MyThemeColors.nButtonNormal).name();
}

// A section's title, bold black on white, with a 2-pixel bar of the button colour under it.
QWidget *TitleBar(QWidget *parent, const char *sName, const QString &sText)
{
    auto *bar = PlainText::Label(parent, sText);
    bar->setObjectName(QString::fromLatin1(sName));
    bar->setStyleSheet(QStringLiteral("background: white; color: black; font-weight: bold; padding: 4px 0 1px 0; "
                                      "border-bottom: 2px solid %1;")
                           .arg(ButtonColour()));
    return bar;
}

// The page captions keep one sheet, so that the window texts' type added to
// it stays: the shown page's caption is black, the other grey.
const QString sPageCaptionSheet = QStringLiteral("QLabel { color: #%1; font-weight: bold; } "
                                                 "QLabel[shown=\"true\"] { color: black; }")
                                      .arg(nGreyLabel, 6, 16, QLatin1Char('0'));

// Qt does not evaluate a property selector again when a dynamic property changes. Without the
// unpolish and polish pair the caption would keep its old colour although "shown" has its new
// value.
void PaintTab(QLabel *label, QWidget *line, bool bActive)
{
    label->setProperty("shown", bActive);
    label->style()->unpolish(label);
    label->style()->polish(label);
    line->setVisible(bActive);
}

} // namespace

// The order of the steps matters. BuildCustomPage names and connects all six buttons, three of
// which BuildMainPage creates, so the main page comes first. ShowSubPage needs the header and the
// stack, and SetEditable looks up fields of the main page. The buttons start disabled and wait for
// SetButtons.
TelephonyCustomerInfoPanel::TelephonyCustomerInfoPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabTelephonyCustomerInfo"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(17, 10, 17, 10);
    column->addWidget(BuildHeader());
    pgcTelephonyCustomerInfo = new QStackedWidget(this);
    pgcTelephonyCustomerInfo->setObjectName(QStringLiteral("pgcTelephonyCustomerInfo"));
    pgcTelephonyCustomerInfo->addWidget(BuildMainPage());
    pgcTelephonyCustomerInfo->addWidget(BuildCustomPage());
    column->addWidget(pgcTelephonyCustomerInfo, 1);
    // The stack's resize events drive ResizeCustomerInfo through eventFilter, because the widths
    // of the fields are set by code and not by the layout alone.
    pgcTelephonyCustomerInfo->installEventFilter(this);
    for (std::size_t n = 0; n < vButtons.size(); ++n)
        vButtons[n]->setEnabled(false);
    ShowSubPage(false);
    SetEditable(false);
}

QWidget *TelephonyCustomerInfoPanel::BuildHeader()
{
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    // The label and line parameters are references to member pointers, so each call of this lambda
    // fills two members as well as building one tab.
    const auto tab = [&](QLabel *&label, QWidget *&line, const char *sLabel, const char *sLine, const QString &sText) {
        auto *box = new QWidget(header);
        auto *stack = new QVBoxLayout(box);
        stack->setContentsMargins(0, 0, 12, 0);
        stack->setSpacing(2);
        label = Caption(box, sLabel, sText);
        label->setCursor(Qt::PointingHandCursor);
        label->setStyleSheet(sPageCaptionSheet);
        label->installEventFilter(this);
        // The pointer is copied into the handler because the reference parameter ends with this
        // call. The comparison is made at click time, when the custom caption's member is set;
        // while the first tab is being built it is not set yet.
        ClickWatch::On(label, [this, caption = label] { ShowSubPage(caption == lblTelephonyCustomerInfoCustom); });
        line = new QWidget(box);
        line->setObjectName(QString::fromLatin1(sLine));
        line->setFixedHeight(3);
        // Hidden under the other page's caption, the line keeps its room: both captions stand on one top.
        QSizePolicy policy = line->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        line->setSizePolicy(policy);
        line->setStyleSheet(QStringLiteral("background: %1;").arg(ButtonColour()));
        stack->addWidget(label);
        stack->addWidget(line);
        row->addWidget(box);
    };
    tab(lblTelephonyCustomerInfoMain, pnlTelephonyCustomerInfoMainLineMain, "lblTelephonyCustomerInfoMain",
        "pnlTelephonyCustomerInfoMainLineMain", QStringLiteral("Principal"));
    tab(lblTelephonyCustomerInfoCustom, pnlTelephonyCustomerInfoMainLineCustom, "lblTelephonyCustomerInfoCustom",
        "pnlTelephonyCustomerInfoMainLineCustom", QStringLiteral("Personalizado"));
    row->addStretch(1);
    auto *icons = new QWidget(header);
    icons->setObjectName(QStringLiteral("pnlTelephonyCustomerInfo"));
    auto *iconRow = new QHBoxLayout(icons);
    iconRow->setContentsMargins(0, 0, 0, 0);
    // Icon buttons start disabled. The contact and lead buttons are enabled by ShowContact and
    // ShowLead, once there is something to show for the call.
    const auto icon = [&](const char *sName, QStyle::StandardPixmap tPixmap) {
        auto *button = new QToolButton(icons);
        button->setObjectName(QString::fromLatin1(sName));
        button->setIcon(style()->standardIcon(tPixmap));
        button->setFixedSize(29, 29);
        button->setAutoRaise(true);
        button->setEnabled(false);
        iconRow->addWidget(button);
        return button;
    };
    // The call types only show which one the call is: they take no click.
    const std::pair<const char *, QStyle::StandardPixmap> vTypes[] = {
        {"imgTelephonyCustomerInfoCallTypeOutgoing", QStyle::SP_ArrowUp},
        {"imgTelephonyCustomerInfoCallTypePreview", QStyle::SP_FileDialogContentsView},
        {"imgTelephonyCustomerInfoCallTypeIncoming", QStyle::SP_ArrowDown},
        {"imgTelephonyCustomerInfoCallTypeDialer", QStyle::SP_ComputerIcon}};
    for (std::size_t n = 0; n < vCallTypes.size(); ++n) {
        QToolButton *type = icon(vTypes[n].first, vTypes[n].second);
        type->setCheckable(true);
        // Undoes the disabled state given by the icon lambda, so that the picture is not drawn
        // greyed. Mouse and keyboard are kept away by the two settings after it instead.
        type->setEnabled(true);
        type->setAttribute(Qt::WA_TransparentForMouseEvents);
        type->setFocusPolicy(Qt::NoFocus);
        vCallTypes[n] = type;
    }
    auto *separator = new QFrame(icons);
    separator->setObjectName(QStringLiteral("imgTelephonyCustomerInfoSeparator"));
    separator->setFrameShape(QFrame::VLine);
    iconRow->addWidget(separator);
    imgTelephonyCustomerInfoContact = icon("imgTelephonyCustomerInfoContact", QStyle::SP_DirHomeIcon);
    ClickWatch::OnDoubleClick(imgTelephonyCustomerInfoContact, [this] { imgTelephonyCustomerInfoContactDblClick(); });
    imgTelephonyCustomerInfoLead = icon("imgTelephonyCustomerInfoLead", QStyle::SP_FileDialogInfoView);
    ClickWatch::OnDoubleClick(imgTelephonyCustomerInfoLead, [this] { imgTelephonyCustomerInfoLeadDblClick(); });
    imgTelephonyCustomerInfoIntegrator = icon("imgTelephonyCustomerInfoIntegrator", QStyle::SP_BrowserReload);
    // A disabled button sends no click: the manual moment runs only while offered.
    connect(imgTelephonyCustomerInfoIntegrator, &QToolButton::clicked, this, [] { CallIntegrations::RunManual(); });
    row->addWidget(icons);
    // The bar is already set 17 in from the page's edges: its base line runs its whole width.
    AddTabBaseLine(header, QStringLiteral("pnlTelephonyCustomerInfoMainBaseLine"), 0, 0);
    return header;
}

// Puts a label in nColumn and its read-only edit in the next column, over nSpan columns. With
// nColumn 0 and nSpan 3 the edit covers columns 1 to 3, the full width of a row; with nColumn 2
// and nSpan 1 it takes column 3. The page must already have a QGridLayout, as its layout is cast
// without a check.
QLineEdit *TelephonyCustomerInfoPanel::AddField(QWidget *page, const char *sLabel, const char *sEdit,
                                                const QString &sCaption, int nRow, int nColumn, int nSpan)
{
    auto *grid = static_cast<QGridLayout *>(page->layout());
    QLabel *label = Caption(page, sLabel, sCaption);
    // The right column's labels keep their distance from the left values.
    if (nColumn > 0) {
        // The gap is part of the label's own width: the text is indented by nColumnGap and still
        // has nLabelColumn left. The grid's horizontal spacing is 0, so nothing else separates the
        // two halves.
        label->setIndent(CustomerInfoLayout::nColumnGap);
        label->setFixedWidth(CustomerInfoLayout::nColumnGap + CustomerInfoLayout::nLabelColumn);
    }
    grid->addWidget(label, nRow, nColumn);
    auto *edit = new QLineEdit(page);
    edit->setObjectName(QString::fromLatin1(sEdit));
    edit->setReadOnly(true);
    grid->addWidget(edit, nRow, nColumn + 1, 1, nSpan);
    return edit;
}

QWidget *TelephonyCustomerInfoPanel::BuildMainPage()
{
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("tabTelephonyCustomerInfoMain"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget(scroll);
    page->setObjectName(QStringLiteral("pnlTelephonyCustomerInfoMain"));
    // The values take the widths ResizeCustomerInfo gives them; what is left
    // of the page stays empty at the right.
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(CustomerInfoLayout::nLabelLeft, 10, 0, 10);
    grid->setHorizontalSpacing(0);
    grid->setColumnMinimumWidth(0, CustomerInfoLayout::nLabelColumn);
    grid->setColumnMinimumWidth(2, CustomerInfoLayout::nColumnGap + CustomerInfoLayout::nLabelColumn);
    // Column 4 holds no widget and is the one column with a stretch, so it takes the width that is
    // left over.
    grid->setColumnStretch(4, 1);
    grid->setVerticalSpacing(10);
    int nRow = 0;
    grid->addWidget(TitleBar(page, "lblTelephonyCustomerInfoMailingTitle", QStringLiteral("Informações da Chamada")), nRow++, 0, 1, 4);
    // The row counter is not raised here because the next field shares this row. In this method
    // nRow++ marks the last item of a row; adding a field means moving the increment, or two
    // widgets land in one cell.
    AddField(page, "lblTelephonyCustomerInfoDID", "txtTelephonyCustomerInfoDID", QStringLiteral("DDR"), nRow, 0, 1);
    // The call type is kept for the call-type images; its field is not shown.
    AddField(page, "lblTelephonyCustomerInfoType", "txtTelephonyCustomerInfoCallType", QStringLiteral("Tipo"), nRow++, 2, 1)->hide();
    // AddField returns just the edit, so its label has to be found by name to be hidden with it.
    page->findChild<QLabel *>(QStringLiteral("lblTelephonyCustomerInfoType"))->hide();
    AddField(page, "lblTelephonyCustomerInfoCampaign", "txtTelephonyCustomerInfoCampaign", QStringLiteral("Campanha"), nRow, 0, 1);
    AddField(page, "lblTelephonyCustomerInfoMailingInfo", "txtTelephonyCustomerInfoMailingInfo", QStringLiteral("Mailing"), nRow++, 2, 1);
    grid->addWidget(TitleBar(page, "lblTelephonyCustomerInfoMainTitle", QStringLiteral("Dados do Cliente")), nRow++, 0, 1, 4);
    AddField(page, "lblTelephonyCustomerInfoCod", "txtTelephonyCustomerInfoCod", QStringLiteral("Código"), nRow, 0, 1);
    QLineEdit *phone = AddField(page, "lblTelephonyCustomerInfoTel", "txtTelephonyCustomerInfoPhoneNumber",
                                QStringLiteral("Telefone"), nRow++, 2, 1);
    AddField(page, "lblTelephonyCustomerInfoName", "txtTelephonyCustomerInfoName", QStringLiteral("Nome"), nRow++, 0, 3);
    AddField(page, "lblTelephonyCustomerInfoEMail", "txtTelephonyCustomerInfoEMail", QStringLiteral("E-Mail"), nRow++, 0, 3);
    QLineEdit *document = AddField(page, "lblTelephonyCustomerInfoDocument", "txtTelephonyCustomerInfoDocument",
                                   QStringLiteral("Documento"), nRow++, 0, 3);
    QLineEdit *order = AddField(page, "lblTelephonyCustomerInfoOrder", "txtTelephonyCustomerInfoOrder", QStringLiteral("Pedido"), nRow++, 0, 3);
    QLineEdit *external = AddField(page, "lblTelephonyCustomerInfoExternalCod", "txtTelephonyCustomerInfoExternalCod",
                                   QStringLiteral("Cód. Externo"), nRow++, 0, 3);
    // A double click copies a value; the field keeps its own pointer handling.
    for (QLineEdit *edit : {phone, document, order, external}) {
        edit->installEventFilter(this);
        ClickWatch::OnDoubleClick(edit, [this, edit] { CopyValue(edit); }, {}, ClickWatch::LeaveEvents);
    }
    // The document takes digits only while typed; its mask comes back when the pointer leaves.
    document->setValidator(nullptr);

    // vNPS gathers the title, labels and values of the survey block, so that ShowMainValues can
    // show or hide them together. A widget added to the block has to be added to this list too, or
    // it stays visible for customers without a survey.
    vNPS.append(TitleBar(page, "lblTelephonyCustomerInfoNPSTitle", QStringLiteral("Pesquisa NPS")));
    grid->addWidget(vNPS.last(), nRow++, 0, 1, 4);
    const auto nps = [&](const char *sLabel, const char *sEdit, const QString &sCaption, int nColumn) {
        QLineEdit *edit = AddField(page, sLabel, sEdit, sCaption, nRow, nColumn, 1);
        vNPS.append(edit);
        vNPS.append(page->findChild<QLabel *>(QString::fromLatin1(sLabel)));
    };
    nps("lblTelephonyCustomerNPSNote", "txtTelephonyCustomerNPSNote", QStringLiteral("Nota"), 0);
    nps("lblTelephonyCustomerNPSClass", "txtTelephonyCustomerNPSClass", QStringLiteral("Classificação"), 2);
    ++nRow;
    nps("lblTelephonyCustomerNPSSubClass1", "txtTelephonyCustomerNPSSubClass1", QStringLiteral("Submotivo 1"), 0);
    nps("lblTelephonyCustomerNPSSubClass2", "txtTelephonyCustomerNPSSubClass2", QStringLiteral("Submotivo 2"), 2);
    ++nRow;
    auto *justificationLabel = Caption(page, "lblTelephonyCustomerNPSJustification", QStringLiteral("Justificativa"));
    memTelephonyCustomerNPSJustification = new QPlainTextEdit(page);
    memTelephonyCustomerNPSJustification->setObjectName(QStringLiteral("memTelephonyCustomerNPSJustification"));
    memTelephonyCustomerNPSJustification->setReadOnly(true);
    memTelephonyCustomerNPSJustification->setFixedHeight(60);
    grid->addWidget(justificationLabel, nRow, 0);
    grid->addWidget(memTelephonyCustomerNPSJustification, nRow++, 1, 1, 3);
    vNPS << justificationLabel << memTelephonyCustomerNPSJustification;

    auto *buttons = new QHBoxLayout;
    mainButtonsRow = buttons;
    buttons->setSpacing(CustomerInfoLayout::nButtonGap);
    buttons->addStretch(1);
    // The even indexes are the main page's buttons, left to right edit, save and cancel. They get
    // their names, captions and handlers later, in BuildCustomPage.
    for (int n : {0, 2, 4}) {
        vButtons[static_cast<std::size_t>(n)] = new QPushButton(page);
        buttons->addWidget(vButtons[static_cast<std::size_t>(n)]);
    }
    grid->addLayout(buttons, nRow++, 0, 1, 4);
    // nRow now points past the last used row. Stretching that empty row pushes the fields to the
    // top instead of spreading them over a tall page.
    grid->setRowStretch(nRow, 1);
    scroll->setWidget(page);
    for (QWidget *w : vNPS)
        w->hide();
    return scroll;
}

QWidget *TelephonyCustomerInfoPanel::BuildCustomPage()
{
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("tabTelephonyCustomerInfoCustom"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    // The title, the pairs and the buttons are placed by ResizeCustomerInfo.
    pnlCustomFields = new QWidget(scroll);
    pnlCustomFields->setObjectName(QStringLiteral("pnlTelephonyCustomerInfoCustom"));
    // The cast holds because TitleBar creates a label and merely returns it as a QWidget.
    lblTelephonyCustomerInfoCustomTitle = static_cast<QLabel *>(
        TitleBar(pnlCustomFields, "lblTelephonyCustomerInfoCustomTitle", QStringLiteral("Campos Personalizados")));
    lblTelephonyCustomerInfoCustomTitle->hide();
    for (int n : {1, 3, 5})
        vButtons[static_cast<std::size_t>(n)] = new QPushButton(pnlCustomFields);
    scroll->setWidget(pnlCustomFields);

    const QString vCaptions[] = {QStringLiteral("Editar"), QStringLiteral("Salvar"), QStringLiteral("Cancelar")};
    // Runs over both pages' buttons, so the ones of BuildMainPage must exist by now. For n = 3, n
    // / 2 is 1: the caption is "Salvar", the name is cmdTelephonyCustomerInfoCustomSave, and since
    // 3 is below 4 the handler is the save one.
    for (std::size_t n = 0; n < vButtons.size(); ++n) {
        QPushButton *button = vButtons[n];
        button->setObjectName(QString::fromLatin1(vButtonNames[n]));
        button->setText(vCaptions[n / 2]);
        button->setFixedSize(75, 25);
        const auto handler = n < 2 ? &TelephonyCustomerInfoPanel::cmdTelephonyCustomerInfoMainEditClick
                             : n < 4 ? &TelephonyCustomerInfoPanel::cmdTelephonyCustomerInfoMainSaveClick
                                     : &TelephonyCustomerInfoPanel::cmdTelephonyCustomerInfoMainCancelClick;
        connect(button, &QPushButton::clicked, this, handler);
    }
    return scroll;
}

// vInfo is read by fixed positions. QStringList::value gives an empty string for a position past
// the end, so a short or empty list blanks the fields instead of failing.
void TelephonyCustomerInfoPanel::ShowMainValues(const QStringList &vInfo, bool bNPS)
{
    // A save in progress remembers this number and compares it when the result arrives. It has to
    // be raised for each presentation, even of the same customer, or a late result would change
    // the buttons of a page it does not belong to.
    ++nPresentations;
    // Each customer is shown from the top of both sub-pages.
    for (const char *sPage : {"tabTelephonyCustomerInfoMain", "tabTelephonyCustomerInfoCustom"})
        if (auto *page = findChild<QScrollArea *>(QString::fromLatin1(sPage)))
            page->verticalScrollBar()->setValue(0);
    const auto set = [&](const char *sName, const QString &sText) {
        if (auto *edit = findChild<QLineEdit *>(QString::fromLatin1(sName)))
            edit->setText(sText);
    };
    set("txtTelephonyCustomerInfoDID", vInfo.value(3));
    set("txtTelephonyCustomerInfoCallType", vInfo.value(2));
    const QString sType = vInfo.value(2).trimmed();
    // The words stand in the order of vTypes in BuildHeader, so the index of the matching word is
    // the index of its icon. Two of these lists cannot be reordered apart from each other. The
    // comparison is with the translated words, as vInfo carries the type as text.
    const QString vTypeWords[] = {Tr(T::TYPE_OUTGOING), QStringLiteral("Preview"), Tr(T::TYPE_INCOMING),
                                  Tr(T::TYPE_DIALER)};
    for (std::size_t n = 0; n < vCallTypes.size(); ++n)
        if (sType == vTypeWords[n]) {
            vCallTypes[n]->setChecked(true);
            break;
        }
    set("txtTelephonyCustomerInfoCampaign", vInfo.value(9));
    set("txtTelephonyCustomerInfoMailingInfo", vInfo.value(10));
    set("txtTelephonyCustomerInfoCod", ScreenPop::ShownCode(vInfo));
    // The mask goes in before the text, since setting a mask empties the edit. Unlike the set
    // lambda, this one uses the edit without testing that it was found.
    const auto masked = [this](const char *sName, const CustomerFields::TMaskedValue &shown) {
        auto *edit = findChild<QLineEdit *>(QString::fromLatin1(sName));
        edit->setInputMask(shown.sMask);
        edit->setText(shown.sText);
    };
    masked("txtTelephonyCustomerInfoPhoneNumber", CustomerFields::PhoneShown(vInfo.value(4)));
    set("txtTelephonyCustomerInfoName", vInfo.value(5));
    set("txtTelephonyCustomerInfoEMail", vInfo.value(6));
    masked("txtTelephonyCustomerInfoDocument", CustomerFields::DocumentShown(vInfo.value(7)));
    set("txtTelephonyCustomerInfoOrder", vInfo.value(8));
    set("txtTelephonyCustomerInfoExternalCod", vInfo.value(24));
    set("txtTelephonyCustomerNPSNote", bNPS ? vInfo.value(19) : QString());
    set("txtTelephonyCustomerNPSClass", bNPS ? vInfo.value(20) : QString());
    set("txtTelephonyCustomerNPSSubClass1", bNPS ? vInfo.value(21) : QString());
    set("txtTelephonyCustomerNPSSubClass2", bNPS ? vInfo.value(22) : QString());
    // Without a survey the texts are emptied as well as hidden, so nothing of the previous
    // customer stays in the hidden widgets.
    memTelephonyCustomerNPSJustification->setPlainText(bNPS ? vInfo.value(23) : QString());
    for (QWidget *w : vNPS)
        w->setVisible(bNPS);
}

// Rebuilds the custom page from nothing for each customer. vCustomLabels, vCustomEdits and
// vHasLink run in parallel: position n in each belongs to field n, and the edit carries the same n
// in its "Tag" property.
void TelephonyCustomerInfoPanel::BuildCustomFields(const std::vector<CustomerFields::TShownField> &vShown)
{
    // The widgets are children of pnlCustomFields and would outlive the lists, so they are deleted
    // before the lists are cleared. One that is already gone reads as null, and deleting null does
    // nothing.
    for (QPointer<QLabel> &label : vCustomLabels)
        delete label.data();
    for (QPointer<QLineEdit> &edit : vCustomEdits)
        delete edit.data();
    vCustomLabels.clear();
    vCustomEdits.clear();
    vHasLink.clear();
    QFont labelFont(QStringLiteral("Open Sans"));
    labelFont.setPointSize(9);
    for (std::size_t n = 0; n < vShown.size(); ++n) {
        const CustomerFields::TCustomField &field = vShown[n].field;
        auto *label = PlainText::Label(pnlCustomFields, field.sDescription);
        label->setObjectName(QStringLiteral("lblCustomField%1").arg(n));
        label->setFont(labelFont);
        label->setStyleSheet(QStringLiteral("color:black;"));
        // A child created under a parent that is already visible stays hidden until it is shown
        // explicitly; the edit below needs the same.
        label->show();
        auto *edit = new QLineEdit(field.sValue, pnlCustomFields);
        edit->setObjectName(QStringLiteral("txtCustomField%1").arg(n));
        edit->setReadOnly(true);
        edit->setProperty("Tag", static_cast<int>(n));
        // Decided once, from the value that arrived. It fixes the look and the click handler,
        // while OpenLink and the pointer shape read the text as it is at that moment, which may
        // have been edited since.
        const bool bLink = CustomerFields::LooksLikeLink(field.sValue);
        QFont font = edit->font();
        font.setUnderline(bLink);
        font.setBold(!bLink);
        edit->setFont(font);
        edit->setStyleSheet(bLink ? QStringLiteral("color:blue;") : QStringLiteral("color:black;"));
        if (bLink) {
            edit->installEventFilter(this);
            // Without tracking, move events arrive only while a mouse button is held, and
            // eventFilter could not change the pointer on hovering.
            edit->setMouseTracking(true);
            ClickWatch::On(edit, [this, edit] { OpenLink(edit); }, ClickWatch::LeaveEvents);
        }
        edit->show();
        vCustomLabels.emplace_back(label);
        vCustomEdits.emplace_back(edit);
        vHasLink.push_back(bLink);
    }
    lblTelephonyCustomerInfoCustomTitle->setVisible(!vShown.empty());
    // The custom panel has no layout, so the new labels and edits have no proper place until this
    // call. It comes last because it needs the complete lists.
    ResizeCustomerInfo();
}

// Returns null for an index out of range and also for an edit that has been destroyed, so one test
// by the caller covers both.
QLineEdit *TelephonyCustomerInfoPanel::CustomEdit(int n) const
{
    return n >= 0 && n < CustomFieldCount() ? vCustomEdits[static_cast<std::size_t>(n)].data() : nullptr;
}

bool TelephonyCustomerInfoPanel::CustomHasLink(int n) const
{
    return n >= 0 && n < static_cast<int>(vHasLink.size()) && vHasLink[static_cast<std::size_t>(n)];
}

// The first group stays read-only in both modes; the name, e-mail, document, order and custom
// fields follow bEditable. The lookups are not tested, so the main page must have been built.
void TelephonyCustomerInfoPanel::SetEditable(bool bEditable)
{
    for (const char *sName : {"txtTelephonyCustomerInfoCod", "txtTelephonyCustomerInfoPhoneNumber",
                              "txtTelephonyCustomerInfoCallType", "txtTelephonyCustomerInfoExternalCod",
                              "txtTelephonyCustomerInfoDID", "txtTelephonyCustomerInfoCampaign",
                              "txtTelephonyCustomerInfoMailingInfo"})
        findChild<QLineEdit *>(QString::fromLatin1(sName))->setReadOnly(true);
    for (const char *sName : {"txtTelephonyCustomerInfoName", "txtTelephonyCustomerInfoEMail",
                              "txtTelephonyCustomerInfoDocument", "txtTelephonyCustomerInfoOrder"})
        findChild<QLineEdit *>(QString::fromLatin1(sName))->setReadOnly(!bEditable);
    // Editing works on the plain characters, as a mask would fix the length and positions while
    // the agent types. Locking the fields does not touch the mask here.
    if (bEditable)
        ChangeMask(findChild<QLineEdit *>(QStringLiteral("txtTelephonyCustomerInfoDocument")), QString());
    for (QPointer<QLineEdit> &edit : vCustomEdits)
        if (edit)
            edit->setReadOnly(!bEditable);
}

// Both pages always show the same state. The combinations used here are edit alone after a
// successful save, save with cancel while editing, and none while a write is running.
void TelephonyCustomerInfoPanel::SetButtons(bool bEdit, bool bSave, bool bCancel)
{
    vButtons[0]->setEnabled(bEdit);
    vButtons[1]->setEnabled(bEdit);
    vButtons[2]->setEnabled(bSave);
    vButtons[3]->setEnabled(bSave);
    vButtons[4]->setEnabled(bCancel);
    vButtons[5]->setEnabled(bCancel);
}

void TelephonyCustomerInfoPanel::ShowContact(const QString &sHint, const QString &sContactID)
{
    sContactOfCall = sContactID;
    imgTelephonyCustomerInfoContact->setEnabled(true);
    imgTelephonyCustomerInfoContact->setToolTip(sHint);
}

void TelephonyCustomerInfoPanel::ShowLead(const QString &sHint, const QString &sLeadID)
{
    sLeadOfCall = sLeadID;
    imgTelephonyCustomerInfoLead->setEnabled(true);
    imgTelephonyCustomerInfoLead->setToolTip(sHint);
}

// The texts are taken as shown, which includes the literal characters of a mask still in place.
TCustomerInfoPageValues TelephonyCustomerInfoPanel::PageValues() const
{
    const auto text = [this](const char *sName) { return findChild<QLineEdit *>(QString::fromLatin1(sName))->text(); };
    TCustomerInfoPageValues values;
    values.sDID = text("txtTelephonyCustomerInfoDID");
    values.sPhoneNumber = text("txtTelephonyCustomerInfoPhoneNumber");
    values.sName = text("txtTelephonyCustomerInfoName");
    values.sEMail = text("txtTelephonyCustomerInfoEMail");
    values.sDocument = text("txtTelephonyCustomerInfoDocument");
    values.sOrder = text("txtTelephonyCustomerInfoOrder");
    // A destroyed edit adds an empty string instead of being skipped, so position n in vCustom
    // remains custom field n.
    for (const QPointer<QLineEdit> &edit : vCustomEdits)
        values.vCustom.append(edit ? edit->text() : QString());
    return values;
}


void TelephonyCustomerInfoPanel::cmdTelephonyCustomerInfoMainEditClick()
{
    PageHandlerGuard("cmdTelephonyCustomerInfoMainEditClick", [this] {
        if (ValidateTelephony)
            ValidateTelephony->SetCustomerInfoReadOnly(false);
        SetButtons(false, true, true);
    });
}

void TelephonyCustomerInfoPanel::cmdTelephonyCustomerInfoMainSaveClick()
{
    PageHandlerGuard("cmdTelephonyCustomerInfoMainSaveClick", [this] {
        if (ValidateTelephony)
            ValidateTelephony->SetCustomerInfoReadOnly(true);
        // The typed values stay for another try or the agent's cancel.
        const auto failed = [this] {
            // Save and cancel are enabled again before the question of the cancel handler appears.
            // Any answer but Yes leaves the page as it is, with both buttons ready.
            SetButtons(false, true, true);
            TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(T::MSG_3048), 5);
            cmdTelephonyCustomerInfoMainCancelClick();
        };
        // The buttons wait for the write's outcome; a page cleared meanwhile keeps its own.
        // The busy pointer over the page shows the save running; the window stays usable.
        SetButtons(false, false, false);
        pgcTelephonyCustomerInfo->setCursor(Qt::BusyCursor);
        const QPointer<TelephonyCustomerInfoPanel> page(this);
        // Taken before the write is handed over. If this is 7 and another customer is shown
        // meanwhile, the counter reads 8 when the result arrives, and the buttons are left alone.
        const quint64 nShown = nPresentations;
        const bool bHanded = TValidate::UpdateTelephonyCustomerInfo(
            ScreenPop::UpdateOfPage(PageValues()), [page, nShown, failed](bool bSaved) {
                // The panel may be destroyed before the write ends. This test also protects the
                // failed lambda, which holds a plain this and may run only after it.
                if (!page)
                    return;
                page->pgcTelephonyCustomerInfo->unsetCursor();
                // The page shows the next customer now: only the failure is told.
                if (page->nPresentations != nShown) {
                    if (!bSaved)
                        TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(T::MSG_3048), 5);
                    return;
                }
                if (bSaved)
                    page->SetButtons(true, false, false);
                else
                    failed();
            });
        // When the write is not accepted the page is put back at once, with the same steps as a
        // failed write: pointer first, then buttons, message and question.
        if (!bHanded) {
            pgcTelephonyCustomerInfo->unsetCursor();
            failed();
        }
    });
}

void TelephonyCustomerInfoPanel::cmdTelephonyCustomerInfoMainCancelClick()
{
    PageHandlerGuard("cmdTelephonyCustomerInfoMainCancelClick", [] {
        const QString sQuestion = Tr(T::MSG_6024);
        WriteLog(QStringLiteral("TfrmPrincipal.cmdTelephonyCustomerInfoMainCancelClick"), LOG_TYPE_APP,
                 LOG_LEVEL_INTENSIVE, sQuestion);
        // The question comes first and ValidateTelephony is tested after the answer, so the
        // pointer's state at that later moment is the one that counts.
        if (AskAppQuestion(sQuestion) != TAnswer::Yes || !ValidateTelephony)
            return;
        ValidateTelephony->SetCustomerInfoReadOnly(true);
        ValidateTelephony->PresentCustomerInfo();
    });
}

void TelephonyCustomerInfoPanel::lblTelephonyCustomerInfoMainClick()
{
    ShowSubPage(false);
}

void TelephonyCustomerInfoPanel::lblTelephonyCustomerInfoCustomClick()
{
    ShowSubPage(true);
}

// Index 0 is the main page and 1 the custom page, by the order in which the constructor adds them.
// Calling it for the page already shown just repaints the captions, which the Leave branch of
// eventFilter uses.
void TelephonyCustomerInfoPanel::ShowSubPage(bool bCustom)
{
    pgcTelephonyCustomerInfo->setCurrentIndex(bCustom ? 1 : 0);
    PaintTab(lblTelephonyCustomerInfoMain, pnlTelephonyCustomerInfoMainLineMain, !bCustom);
    PaintTab(lblTelephonyCustomerInfoCustom, pnlTelephonyCustomerInfoMainLineCustom, bCustom);
}

// Copies the value without its separators. An empty field leaves the clipboard untouched instead
// of wiping what was copied before.
void TelephonyCustomerInfoPanel::CopyValue(QLineEdit *edit)
{
    const QString sValue = TUtil::StripSeparators(edit->text());
    if (!sValue.isEmpty())
        QApplication::clipboard()->setText(sValue);
}

// Returns false, letting the event continue to its widget, in each case but one: a refused key
// press in the document field is swallowed with true.
bool TelephonyCustomerInfoPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pgcTelephonyCustomerInfo) {
        if (event->type() == QEvent::Resize)
            ResizeCustomerInfo();
        return false;
    }
    if (watched == lblTelephonyCustomerInfoMain || watched == lblTelephonyCustomerInfoCustom) {
        const bool bCustom = watched == lblTelephonyCustomerInfoCustom;
        // The label under the pointer looks chosen; leaving it shows the chosen one again.
        if (event->type() == QEvent::Enter && static_cast<QWidget *>(watched)->isEnabled())
            PaintTab(static_cast<QLabel *>(watched),
                     bCustom ? pnlTelephonyCustomerInfoMainLineCustom : pnlTelephonyCustomerInfoMainLineMain, true);
        else if (event->type() == QEvent::Leave)
            ShowSubPage(pgcTelephonyCustomerInfo->currentIndex() == 1);
        return false;
    }
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit)
        return false;
    if (edit->objectName() == u"txtTelephonyCustomerInfoDocument") {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            const QString sText = key->text();
            // The first key press drops the mask; for the following ones the call returns at once,
            // since the mask is already empty.
            ChangeMask(edit, QString());
            // Backspace is named because it carries a control character as its text. Keys such as
            // the arrows have an empty text and pass. So "5" goes through, while "a" is swallowed
            // before the edit sees it.
            const bool bDigitOrErase = key->key() == Qt::Key_Backspace || sText.isEmpty() ||
                                       (sText.size() == 1 && sText[0] >= u'0' && sText[0] <= u'9');
            return !bDigitOrErase;
        }
        // The mask is chosen from the bare characters typed so far, so it can differ from the one
        // shown before the edit. A read-only field is skipped.
        if (event->type() == QEvent::Leave && !edit->isReadOnly())
            ChangeMask(edit, CustomerFields::DocumentMask(TUtil::StripSeparators(edit->text()).remove(QLatin1Char('/'))));
        return false;
    }
    // An edit without a "Tag" also gives 0, the index of the first custom field. The parent test
    // below is what keeps the main page's edits out.
    const int n = edit->property("Tag").toInt();
    if (edit->parent() != pnlCustomFields || !edit->isEnabled() || !CustomHasLink(n))
        return false;
    if (event->type() == QEvent::MouseMove)
        edit->setCursor(CustomerFields::WebAddress(edit->text()).isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
    return false;
}

void TelephonyCustomerInfoPanel::OpenLink(const QLineEdit *edit)
{
    // The look decided by BuildCustomFields is the first condition, and the current text the
    // second: a link field edited into something that yields no web address opens nothing.
    // StrictMode makes QUrl reject a malformed address instead of correcting it.
    if (!CustomHasLink(edit->property("Tag").toInt()))
        return;
    const QString sAddress = CustomerFields::WebAddress(edit->text());
    if (!sAddress.isEmpty())
        DesktopOpener::Open(QUrl(sAddress, QUrl::StrictMode));
}

TelephonyCustomerInfoPanel *CurrentCustomerInfoPanel()
{
    return currentInfoPanel;
}

void SetCurrentCustomerInfoPanel(TelephonyCustomerInfoPanel *panel)
{
    currentInfoPanel = panel;
}
