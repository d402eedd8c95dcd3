/*
 * Builds the call history page: a collapsible search panel over a grid of calls. The lists of the
 * search are filled by SetWindowLanguage, so it has to run before the form is of use; Form then
 * hands the choices over as plain values, and Show draws the calls it is given after filtering
 * them by direction. Further search rows can be added and removed, and a single "add" link moves
 * between them so that it sits on the last row. The order of vSearchRows, the Tag numbers on the
 * rows' controls and the place of that link have to change together.
 */
#include "history/pages/CallHistoryPage.h"

#include "core/util/CustomFieldText.h"

#include "core/records/ConfigLists.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "history/pages/GridScrollBox.h"
#include "history/pages/HistoryGrid.h"
#include "history/pages/HistoryPageParts.h"
#include "history/pages/HistoryTexts.h"
#include "platform/ui/controls/DateSectionClick.h"
#include "platform/ui/controls/DroppedList.h"
#include "platform/ui/controls/PlainText.h"
#include "platform/ui/controls/TwoColumnGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace T = untHistoryTexts;

namespace {

// The grid's columns: width and the call row's column each shows; the
// custom fields 1 to 20 follow, 500 wide.
struct TCallColumn {
    int nWidth;
    int nCallColumn;
};
// The position in this table is the grid column, and T::CALL_COLUMNS has to list the headings in
// the same order. The second entry, for example, makes a column 230 wide that shows value 31 of
// the call row.
constexpr TCallColumn callColumns[] = {{100, 1}, {230, 31}, {90, 4},   {60, 3},   {170, 35}, {170, 36}, {75, 0},
                                       {110, 5}, {230, 6},  {230, 7},  {170, 8},  {170, 9},  {170, 32}, {170, 33},
                                       {80, 34}, {500, 30}, {150, 37}, {100, 38}, {100, 39}, {100, 40}};
constexpr int nCustomColumns = 20;
// With 20 fields from 10 on, the custom fields take values 10 to 29 of a call row, which is the
// gap the table above leaves between 9 and 30.
constexpr int nFirstCustom = 10;
// Rows of fields 37 apart, each box 27 high and 5 above its caption's top.
constexpr int nBoxHeight = 27;
constexpr int nLabelHeight = 17;
constexpr int nRowGap = 10;
// The margin of 12 is the top of the first box; its caption, centred beside it, starts (27 - 17) /
// 2 = 5 lower, at 17.
constexpr int nFieldsTop = 17 - 5;
constexpr int nLinkHeight = 17;

// The text needs an anchor for linkActivated to fire, even though the target is not used. The
// caption is escaped because the label reads rich text: a "<" or "&" in a translation would
// otherwise be taken as markup.
QString LinkText(const TTextTriple &text)
{
    return QStringLiteral("<a href=\"#\">") + Tr(text).toHtmlEscaped() + QStringLiteral("</a>");
}

QLabel *Caption(QWidget *parent, const QString &sName)
{
    auto *label = PlainText::Label(parent);
    label->setObjectName(sName);
    label->setFixedHeight(nLabelHeight);
    return label;
}

QDateEdit *DateBox(QWidget *parent, const char *sName)
{
    auto *box = new QDateEdit(QDate::currentDate(), parent);
    box->setObjectName(QString::fromLatin1(sName));
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateSectionClick::Install(box);
    return box;
}

QComboBox *Choice(QWidget *parent, const char *sName)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(sName));
    combo->setMinimumContentsLength(18);
    return combo;
}

// Adds the text unless it is empty or already an item.
void AddOnce(QComboBox &combo, const QString &sText)
{
    if (!sText.isEmpty() && combo.findText(sText, Qt::MatchExactly) < 0)
        combo.addItem(sText);
}

} // namespace

CallHistoryPage::CallHistoryPage(QWidget &tabHistoryCallHistory)
    : ListHistoryPage(tabHistoryCallHistory, QStringLiteral("HistoryCallHistory"))
{
    auto *search = new QWidget(this);
    search->setObjectName(QStringLiteral("pnlHistoryCallHistorySearch"));
    auto *searchLayout = new QVBoxLayout(search);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->setSpacing(0);

    auto *header = new HistoryPageParts::ClickPanel(search);
    header->setObjectName(QStringLiteral("pnlHistoryCallHistorySearchCollapsed"));
    // The bar, its picture, its caption and its arrow all lead to the same toggle, so a click on
    // any of them opens or closes the fields.
    header->clicked = [this] { ToggleSearchFields(); };
    auto *headerLayout = new QHBoxLayout(header);
    // The info picture 1 in and 2 down, the caption 8 right of it, the arrow 10 short of the bar's right end.
    headerLayout->setContentsMargins(1, 2, 10, 2);
    headerLayout->setSpacing(8);
    auto *headerInfo = new HistoryPageParts::SwitchLabel(header);
    headerInfo->setObjectName(QStringLiteral("imgHistoryCallHistorySearchCollapsedInfo"));
    headerInfo->setPixmap(HistoryPageParts::InfoPicture());
    headerInfo->clicked = [this] { ToggleSearchFields(); };
    headerLayout->addWidget(headerInfo);
    auto *headerCaption = new HistoryPageParts::SwitchLabel(header);
    headerCaption->setObjectName(QStringLiteral("lblHistoryCallHistoryCollapsedDesc"));
    headerCaption->clicked = [this] { ToggleSearchFields(); };
    imgHistoryCallHistorySearchCollapsedAction = new QToolButton(header);
    imgHistoryCallHistorySearchCollapsedAction->setObjectName(QStringLiteral("imgHistoryCallHistorySearchCollapsedAction"));
    imgHistoryCallHistorySearchCollapsedAction->setAutoRaise(true);
    connect(imgHistoryCallHistorySearchCollapsedAction, &QToolButton::clicked, this, [this] { ToggleSearchFields(); });
    headerLayout->addWidget(headerCaption);
    headerLayout->addStretch(1);
    headerLayout->addWidget(imgHistoryCallHistorySearchCollapsedAction);
    searchLayout->addWidget(header);
    auto *line = new QWidget(search);
    line->setObjectName(QStringLiteral("pnlHistoryCallHistorySearchLine"));
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background: #E7742A;"));
    searchLayout->addWidget(line);

    pnlHistoryCallHistorySearchFields = new QWidget(search);
    pnlHistoryCallHistorySearchFields->setObjectName(QStringLiteral("pnlHistoryCallHistorySearchFields"));
    auto *fields = new QGridLayout(pnlHistoryCallHistorySearchFields);
    fields->setContentsMargins(17, nFieldsTop, 17, 17);
    fields->setVerticalSpacing(nRowGap);
    TwoColumnGrid::SetUp(*fields);
    QWidget *panel = pnlHistoryCallHistorySearchFields;
    dateBegin = DateBox(panel, "txtHistoryCallHistorySearchDateBeginValue");
    dateEnd = DateBox(panel, "txtHistoryCallHistorySearchDateEndValue");
    agent = Choice(panel, "cboHistoryCallHistorySearchAgentValue");
    classes = Choice(panel, "cboHistoryCallHistorySearchClassValue");
    subClasses = Choice(panel, "cboHistoryCallHistorySearchSubClassValue");
    field = Choice(panel, "cboHistoryCallHistorySearchFieldValue");
    value = new QLineEdit(panel);
    value->setObjectName(QStringLiteral("txtHistoryCallHistorySearchValueValue"));
    for (QWidget *box : std::initializer_list<QWidget *>{dateBegin, dateEnd, agent, classes, subClasses, field, value})
        box->setFixedHeight(nBoxHeight);
    // Builds the object name from the middle part: "Agent" gives
    // lblHistoryCallHistorySearchAgentDesc.
    const auto caption = [panel](const char *sPart) {
        return Caption(panel, QStringLiteral("lblHistoryCallHistorySearch") + QLatin1String(sPart) + QStringLiteral("Desc"));
    };
    using TwoColumnGrid::RightCaption;
    using TwoColumnGrid::SharedWidth;
    fields->addWidget(caption("DateBegin"), 0, 0);
    fields->addWidget(SharedWidth(dateBegin), 0, 1);
    fields->addWidget(RightCaption(caption("DateEnd")), 0, 2);
    fields->addWidget(SharedWidth(dateEnd), 0, 3);
    // The agent list spans to 17 from the right.
    fields->addWidget(caption("Agent"), 1, 0);
    fields->addWidget(SharedWidth(agent), 1, 1, 1, 3);
    fields->addWidget(caption("Class"), 2, 0);
    fields->addWidget(SharedWidth(classes), 2, 1);
    fields->addWidget(RightCaption(caption("SubClass")), 2, 2);
    fields->addWidget(SharedWidth(subClasses), 2, 3);
    fields->addWidget(caption("Field"), 3, 0);
    fields->addWidget(SharedWidth(field), 3, 1);
    fields->addWidget(RightCaption(caption("Value")), 3, 2);
    fields->addWidget(SharedWidth(value), 3, 3);
    // The added rows share one cell of the grid and stack in a layout of their own, so the link
    // and the buttons below keep their fixed rows 5 and 6 however many are added.
    addedRows = new QWidget(panel);
    auto *rowsLayout = new QVBoxLayout(addedRows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    fields->addWidget(addedRows, 4, 0, 1, 4);
    lnkHistoryCallHistorySearchFieldAdd = new QLabel(panel);
    lnkHistoryCallHistorySearchFieldAdd->setTextFormat(Qt::RichText);
    lnkHistoryCallHistorySearchFieldAdd->setObjectName(QStringLiteral("lnkHistoryCallHistorySearchFieldAdd"));
    lnkHistoryCallHistorySearchFieldAdd->setFixedHeight(nLinkHeight);
    connect(lnkHistoryCallHistorySearchFieldAdd, &QLabel::linkActivated, this, [this] { AddSearchRow(); });
    fields->addWidget(lnkHistoryCallHistorySearchFieldAdd, 5, 3, Qt::AlignRight);
    // The search button 47 under the link's top and 20 short of the fields'
    // right margin, the clear button 17 left of it.
    auto *buttons = new QHBoxLayout;
    // The top margin is what is left of the 47 after the link's own height and the row gap: 47 -
    // 17 - 10 = 20.
    buttons->setContentsMargins(0, 47 - nLinkHeight - nRowGap, 20, 0);
    buttons->setSpacing(17);
    buttons->addStretch(1);
    searchButton = new QPushButton(panel);
    searchButton->setObjectName(QStringLiteral("cmdHistoryCallHistorySearchExec"));
    clearButton = new QPushButton(panel);
    clearButton->setObjectName(QStringLiteral("cmdHistoryCallHistoryClearExec"));
    // The clear button is no stop of the Tab key: the fields lead to the search button, then out.
    clearButton->setFocusPolicy(Qt::ClickFocus);
    connect(clearButton, &QPushButton::clicked, this, [this] { ResetSearch(); });
    buttons->addWidget(clearButton);
    buttons->addWidget(searchButton);
    fields->addLayout(buttons, 6, 0, 1, 4);
    searchLayout->addWidget(pnlHistoryCallHistorySearchFields);
    SetSearchFieldsShown(false);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so code
    // that changes the class has to call FillSubClasses itself, as ResetSearch does.
    connect(classes, &QComboBox::activated, this, [this] { FillSubClasses(); });
    GridScrollBox::Build(*body, *search, *grid, QStringLiteral("HistoryCallHistory"));

    DialFromColumn(COL_PHONE, QStringLiteral("grdHistoryCallHistoryMouseDown"));
}

// The fixed fields come first and the custom ones after them, so with n fixed fields custom field
// k has index n + k. Form passes these indexes on and ResetSearch selects one by number, so the
// order is part of the meaning.
void CallHistoryPage::FillFieldItems(QComboBox &combo) const
{
    combo.clear();
    for (const TTextTriple &item : T::CALL_SEARCH_FIELDS)
        combo.addItem(Tr(item));
    for (int k = 0; k < nOfferedCustomFields; ++k)
        combo.addItem(CallHistoryCustomFieldCaption(k));
}

// Refills every list in the current language, which drops what was chosen or typed. The lists have
// to be filled before ResetSearch, which selects entries in them, and the columns are aligned
// last, when the texts that set their widths are in place.
void CallHistoryPage::SetWindowLanguage()
{
    agent->clear();
    agent->addItem(Tr(T::CALL_SELECT));
    if (MyLoginConf.bFoneFiltrarAgenteHistoricoAct) {
        for (const QStringList &vUser : MyUserExtensionsListByTeam.vUsers)
            AddOnce(*agent, vUser.value(1).trimmed());
        agent->setCurrentIndex(0);
    } else {
        // The agent sees only their own calls: the choice is theirs alone.
        agent->addItem(MyLoginConf.sAgenteDesc);
        // Index 1 is the agent's own entry, since the list holds only the "select" text before it.
        // Disabling the list below then makes this choice fixed.
        agent->setCurrentIndex(1);
    }
    agent->setEnabled(MyLoginConf.bFoneFiltrarAgenteHistoricoAct);
    classes->clear();
    classes->addItem(Tr(T::CALL_SELECT));
    // The class list has one entry for each subclass, so a class with several subclasses comes up
    // repeatedly; AddOnce keeps the first.
    for (const QString &sClass : MyClassificacaoConfForHistory.vClassificacao.value(2))
        AddOnce(*classes, sClass.trimmed());
    FillFieldItems(*field);
    lnkHistoryCallHistorySearchFieldAdd->setText(LinkText(T::CALL_ROW_ADD));
    ResetSearch();
    SetSearchFieldsShown(false);
    AlignSearchColumns();
}

// The added rows are grids of their own under the fields' grid: their right
// captions' column takes one width with it.
void CallHistoryPage::AlignSearchColumns()
{
    // The casts rely on the constructor and AddSearchRow giving these widgets a QGridLayout;
    // another layout type there would break this without a compile error.
    QList<QGridLayout *> vGrids{static_cast<QGridLayout *>(pnlHistoryCallHistorySearchFields->layout())};
    for (const TSearchRow &row : vSearchRows)
        vGrids.append(static_cast<QGridLayout *>(row.row->layout()));
    TwoColumnGrid::Align(vGrids);
}

// Puts the search back to today, no class, the phone field and no added rows. The agent choice is
// not touched.
void CallHistoryPage::ResetSearch()
{
    dateBegin->setDate(QDate::currentDate());
    dateEnd->setDate(QDate::currentDate());
    classes->setCurrentIndex(0);
    FillSubClasses();
    field->setCurrentIndex(T::CALL_FIELD_PHONE);
    value->clear();
    while (!vSearchRows.empty()) {
        QWidget *row = vSearchRows.back().row;
        vSearchRows.pop_back();
        // The link is a child of the last row and would be destroyed with it, so it has to move
        // before the delete. With two rows it goes from the second to the first, then back to the
        // fields' grid. An immediate delete is possible here because no control inside the row is
        // delivering a signal.
        PlaceAddLink();
        delete row;
    }
}

void CallHistoryPage::FillSubClasses()
{
    subClasses->clear();
    subClasses->addItem(Tr(T::CALL_SELECT));
    // Index 0 is the "select" text, which has no subclasses; the list then holds its own "select"
    // text alone.
    if (classes->currentIndex() > 0) {
        const QList<QStringList> &vList = MyClassificacaoConfForHistory.vClassificacao;
        // Lists 2 and 5 run in parallel: entry r of one is the class of subclass r in the other.
        // For classes A, B, A and subclasses x, y, z, choosing A offers x and z. Names are trimmed
        // before comparing because the box holds them trimmed, and a missing subclass gives an
        // empty text that AddOnce drops.
        const QStringList vClassNames = vList.value(2);
        for (qsizetype r = 0; r < vClassNames.size(); ++r)
            if (vClassNames[r].trimmed() == classes->currentText())
                AddOnce(*subClasses, vList.value(5).value(r).trimmed());
    }
    subClasses->setCurrentIndex(0);
    // Opens the list only when it has something to offer and can be seen, so a reset, which leaves
    // just the "select" text, opens nothing.
    if (subClasses->count() > 1 && subClasses->isVisible())
        DroppedList::Open(subClasses);
}

void CallHistoryPage::ToggleSearchFields()
{
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
    // whole page is off screen, and the toggle would then go the wrong way.
    SetSearchFieldsShown(pnlHistoryCallHistorySearchFields->isHidden());
}

void CallHistoryPage::SetSearchFieldsShown(bool bShown)
{
    pnlHistoryCallHistorySearchFields->setVisible(bShown);
    imgHistoryCallHistorySearchCollapsedAction->setArrowType(bShown ? Qt::DownArrow : Qt::RightArrow);
}

bool CallHistoryPage::SearchFieldsShown() const
{
    return !pnlHistoryCallHistorySearchFields->isHidden();
}

bool CallHistoryPage::AddSearchRow()
{
    // The limit counts the added rows only, not the fixed field row above them. At the limit the
    // agent gets a warning and the form stays as it is.
    if (SearchRowCount() >= nMaxAddedSearchRows) {
        TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(T::MSG_3146), 2);
        return false;
    }
    TSearchRow added;
    added.row = new QWidget(addedRows);
    auto *layout = new QGridLayout(added.row);
    layout->setContentsMargins(0, 0, 0, 0);
    TwoColumnGrid::SetUp(*layout);
    auto *fieldCaption = Caption(added.row, QStringLiteral("lblSearchFieldDesc"));
    fieldCaption->setText(Tr(T::CALL_ROW_FIELD));
    added.cboSearchFieldValue = new QComboBox(added.row);
    added.cboSearchFieldValue->setObjectName(QStringLiteral("cboSearchFieldValue"));
    FillFieldItems(*added.cboSearchFieldValue);
    // No field is chosen at first, so until the user picks one Form hands this row over with index
    // -1 and an empty field text.
    added.cboSearchFieldValue->setCurrentIndex(-1);
    auto *valueCaption = Caption(added.row, QStringLiteral("lblSearchValueDesc"));
    valueCaption->setText(Tr(T::CALL_ROW_VALUE));
    added.txtSearchValueValue = new QLineEdit(added.row);
    added.txtSearchValueValue->setObjectName(QStringLiteral("txtSearchValueValue"));
    auto *remove = new QLabel(LinkText(T::CALL_ROW_REMOVE), added.row);
    remove->setTextFormat(Qt::RichText);
    remove->setObjectName(QStringLiteral("lnkSearchFieldDel"));
    // The label is captured and its Tag read at the click, because a row's number changes when one
    // above it is removed; a number captured here would go stale.
    connect(remove, &QLabel::linkActivated, this, [this, remove] { RemoveSearchRow(remove->property("Tag").toInt()); });
    layout->addWidget(fieldCaption, 0, 0);
    layout->addWidget(TwoColumnGrid::SharedWidth(added.cboSearchFieldValue), 0, 1);
    layout->addWidget(TwoColumnGrid::RightCaption(valueCaption), 0, 2);
    layout->addWidget(TwoColumnGrid::SharedWidth(added.txtSearchValueValue), 0, 3);
    added.linkLine = new QHBoxLayout;
    added.linkLine->setContentsMargins(0, 0, 0, 0);
    added.linkLine->setSpacing(15);
    added.linkLine->addStretch(1);
    added.linkLine->addWidget(remove);
    layout->addLayout(added.linkLine, 1, 3);
    addedRows->layout()->addWidget(added.row);
    // The row has to be in the list before the next three calls, which all walk vSearchRows: to
    // number the new controls, to move the link to it and to align its columns.
    vSearchRows.push_back(added);
    Renumber();
    PlaceAddLink();
    AlignSearchColumns();
    return true;
}

void CallHistoryPage::RemoveSearchRow(int nRow)
{
    if (nRow < 0 || nRow >= SearchRowCount())
        return;
    // The row's own "- Remover" link is still delivering its click: the row goes once it is over.
    QWidget *row = vSearchRows[static_cast<std::size_t>(nRow)].row;
    vSearchRows.erase(vSearchRows.begin() + nRow);
    // Done after the erase and before the row is let go: if the last row is the one removed, the
    // link is still its child and has to be moved to the row before it, or to the fields' grid.
    PlaceAddLink();
    row->hide();
    // Takes the row out of the stacked layout at once, so the space closes without waiting for the
    // deferred delete.
    row->setParent(nullptr);
    row->deleteLater();
    // Closes the gap in the numbers: of rows 0, 1 and 2, removing 1 turns the old 2 into 1, and
    // its remove link then names the right row again.
    Renumber();
}

// Takes the link out of wherever it is and puts it after the last added row, or back in the
// fields' grid when there is none. It works from vSearchRows alone, so the list has to be up to
// date first.
void CallHistoryPage::PlaceAddLink()
{
    QLabel *add = lnkHistoryCallHistorySearchFieldAdd;
    if (QLayout *holder = add->parentWidget() ? add->parentWidget()->layout() : nullptr)
        holder->removeWidget(add);
    // The link's line is a layout nested in the row's grid, so removing it from the parent's own
    // layout does not reach it. Removing a widget from a line that does not hold it does nothing.
    for (const TSearchRow &row : vSearchRows)
        row.linkLine->removeWidget(add);
    if (vSearchRows.empty()) {
        add->setParent(pnlHistoryCallHistorySearchFields);
        static_cast<QGridLayout *>(pnlHistoryCallHistorySearchFields->layout())->addWidget(add, 5, 3, Qt::AlignRight);
    } else {
        add->setParent(vSearchRows.back().row);
        vSearchRows.back().linkLine->addWidget(add);
    }
    // Setting a new parent hides a widget in Qt, so the link has to be shown again after each
    // move.
    add->show();
}

// Writes the row's position into all its controls, at every depth, so each can tell which row it
// belongs to. Needed after each change to the list's order or length.
void CallHistoryPage::Renumber()
{
    for (std::size_t k = 0; k < vSearchRows.size(); ++k)
        for (QWidget *control : vSearchRows[k].row->findChildren<QWidget *>())
            control->setProperty("Tag", static_cast<int>(k));
}

int CallHistoryPage::SearchRowCount() const
{
    return static_cast<int>(vSearchRows.size());
}

// Collects the form without checking it. Lists give both index and text, so the reader of the form
// can tell the "select" entry at index 0 from a real name.
TCallHistorySearchForm CallHistoryPage::Form() const
{
    TCallHistorySearchForm form;
    form.tBegin = dateBegin->date();
    form.tEnd = dateEnd->date();
    form.nAgent = agent->currentIndex();
    form.sAgent = agent->currentText().trimmed();
    form.nClass = classes->currentIndex();
    form.sClass = classes->currentText().trimmed();
    form.nSubClass = subClasses->currentIndex();
    form.sSubClass = subClasses->currentText().trimmed();
    // The fixed field row comes first and the added rows follow in screen order, so there is at
    // least one entry; two added rows make three. The values are passed as typed, without
    // trimming.
    form.vRows.append({field->currentIndex(), field->currentText(), value->text()});
    for (const TSearchRow &row : vSearchRows)
        form.vRows.append({row.cboSearchFieldValue->currentIndex(), row.cboSearchFieldValue->currentText(),
                           row.txtSearchValueValue->text()});
    return form;
}

QList<QStringList> CallHistoryPage::Shown(const QList<QStringList> &vCalls, TFilter tFilter)
{
    if (tFilter == FILTER_ALL)
        return vCalls;
    // Compared with the words stored in the call rows, so these must not be translated. A filter
    // that is neither all nor incoming selects "Ativa", and a row without a direction is kept by
    // FILTER_ALL alone.
    const QString sWanted = tFilter == FILTER_INCOMING ? QStringLiteral("Receptiva") : QStringLiteral("Ativa");
    QList<QStringList> vShown;
    for (const QStringList &vCall : vCalls)
        if (vCall.value(ROW_DIRECTION) == sWanted)
            vShown.append(vCall);
    return vShown;
}

// Makes 40 cells, 20 from the table and 20 custom ones, whatever the length of the call row: a
// missing value becomes an empty text, so the later cells stay under their headings.
QStringList CallHistoryPage::Cells(const QStringList &vCall)
{
    QStringList vCells;
    vCells.reserve(static_cast<qsizetype>(std::size(callColumns)) + nCustomColumns);
    for (const TCallColumn &column : callColumns)
        vCells.append(vCall.value(column.nCallColumn));
    // Field k is at value 10 + k, so the first is read from 10 and the last from 29.
    for (int k = 0; k < nCustomColumns; ++k)
        vCells.append(CustomFieldText::ShownValue(vCall.value(nFirstCustom + k)));
    return vCells;
}

// Headings are built in the same order as Cells: the table first, then the custom fields. Both
// loops have to change together with that method, or texts would appear under the wrong heading.
int CallHistoryPage::Show(const QList<QStringList> &vCalls, TFilter tFilter)
{
    QList<THistoryColumn> vColumns;
    for (std::size_t c = 0; c < std::size(callColumns); ++c)
        vColumns.append({callColumns[c].nWidth, Tr(T::CALL_COLUMNS[c])});
    for (int k = 0; k < nCustomColumns; ++k)
        vColumns.append({500, CallHistoryCustomFieldCaption(k)});
    QList<QStringList> vCells;
    for (const QStringList &vCall : Shown(vCalls, tFilter))
        vCells.append(Cells(vCall));
    // The number Fill answers, not the size of vCells, goes to the links, the wrapping, the total
    // and the caller, so all four agree on it. The fill comes first because the links and the
    // wrapping work on its rows.
    const int nShown = HistoryGrid::Fill(*grid, vColumns, vCells);
    DrawLinks(nShown);
    WrapLongRows(vCells, nShown);
    ShowTotal(nShown);
    return nShown;
}
