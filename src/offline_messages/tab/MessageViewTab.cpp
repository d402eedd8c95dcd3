/*
 * Builds one tab for a message being written: an action bar on top, below it a header and a stack
 * of pages, and a side bar at the right that switches pages. The constructor assembles the parts
 * from the prefill and ends with ShowPage(0), which needs both the stack and the side bar's
 * buttons. A page is known by its number, and that number is also the index into the name arrays
 * and vSideBar. The tab does not close itself; back and cancel go out through the callbacks,
 * cancel with the slot number.
 */
#include "offline_messages/tab/MessageViewTab.h"

#include "core/records/Variables.h"
#include "offline_messages/views/ViewTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace untOfflineMessageViewTexts;

// Indexed by page number, in the order the constructor adds the pages to the stack. ShownPage()
// hands these names out, so a changed name also reaches its callers.
const char *const sPageNames[] = {"tabOfflineMessageViewMain", "tabOfflineMessageViewAttachments",
                                  "tabOfflineMessageViewTimeline", "tabOfflineMessageViewHistory",
                                  "tabOfflineMessageViewEvents"};
// Button n stands for page n: the order must stay that of sPageNames, and of vIcons and vHints in
// BuildSideBar.
const char *const sSideBarNames[] = {"imgOfflineMessageViewMain", "imgOfflineMessageViewAttachment",
                                     "imgOfflineMessageViewTimeline", "imgOfflineMessageViewHistory",
                                     "imgOfflineMessageViewEvents"};

QToolButton *ImageButton(QWidget *parent, const char *sName, QStyle::StandardPixmap tIcon, const TTextTriple &hint,
                         int nSlot)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(sName));
    button->setIcon(parent->style()->standardIcon(tIcon));
    button->setIconSize({28, 28});
    button->setAutoRaise(true);
    button->setToolTip(TextIn(hint, nLanguage));
    // Tabs of different slots use the same object names, so the Tag tells whose button it is.
    button->setProperty("Tag", nSlot);
    return button;
}

QLabel *Caption(QWidget *parent, const char *sName, const TTextTriple &text)
{
    auto *label = new QLabel(TextIn(text, nLanguage), parent);
    label->setObjectName(QString::fromLatin1(sName));
    return label;
}

// Read-only fields are grey, editable ones black.
void SetReadOnly(QLineEdit *edit, bool bReadOnly)
{
    edit->setReadOnly(bReadOnly);
    // Works on a copy of the palette and sets it back, so the other colour roles stay as they
    // were.
    QPalette colours = edit->palette();
    colours.setColor(QPalette::Text, bReadOnly ? QColor(0x99, 0x99, 0x99) : QColor(Qt::black));
    edit->setPalette(colours);
}

QLineEdit *Field(QWidget *parent, const char *sName, const QString &sText, bool bReadOnly)
{
    auto *edit = new QLineEdit(sText, parent);
    edit->setObjectName(QString::fromLatin1(sName));
    QFont bold = edit->font();
    bold.setBold(true);
    edit->setFont(bold);
    SetReadOnly(edit, bReadOnly);
    return edit;
}

// A fixed choice shows its first item and cannot be changed; a free one starts with nothing
// chosen. With the items A and B, bFixed gives A, disabled; without bFixed the index is -1 and the
// box is enabled. With no items the index is -1 and the box is disabled in both cases.
QComboBox *Choice(QWidget *parent, const char *sName, const QStringList &vItems, bool bFixed)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(sName));
    combo->addItems(vItems);
    // Qt makes the first item current when items are added to an empty box, so a free choice has
    // to be set back to -1.
    combo->setCurrentIndex(bFixed && !vItems.isEmpty() ? 0 : -1);
    combo->setEnabled(!bFixed && !vItems.isEmpty());
    return combo;
}

} // namespace

// The members nSlot and vForwarded are set before the body runs, because the Build methods called
// in it read them.
MessageViewTab::MessageViewTab(QWidget *parent, int nSlotIn,
                               const TOfflineMessageViewPrefill &fill, Callbacks callbacks)
    : QWidget(parent), nSlot(nSlotIn), vForwarded(fill.vForwarded)
{
    setObjectName(QStringLiteral("pnlOfflineMessageViewControl"));
    setProperty("Tag", nSlot);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildActionBar(callbacks), 0, 0, 1, 2);
    auto *view = new QWidget(this);
    view->setObjectName(QStringLiteral("pnlOfflineMessageView"));
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(BuildHeader(fill));
    pgcOfflineMessageView = new QStackedWidget(view);
    pgcOfflineMessageView->setObjectName(QStringLiteral("pgcOfflineMessageView"));
    // ShowPage uses its page number as the stack's index, so the message page has to go in first
    // and the attachments page second.
    pgcOfflineMessageView->addWidget(BuildMessagePage(fill));
    pgcOfflineMessageView->addWidget(BuildAttachmentsPage());
    // Pages 2 to 4 are empty widgets that only carry their names; they keep the stack in step with
    // the five side bar buttons.
    for (int nPage = 2; nPage < 5; ++nPage) {
        auto *page = new QWidget(pgcOfflineMessageView);
        page->setObjectName(QString::fromLatin1(sPageNames[nPage]));
        pgcOfflineMessageView->addWidget(page);
    }
    column->addWidget(pgcOfflineMessageView, 1);
    layout->addWidget(view, 1, 0);
    layout->addWidget(BuildSideBar(), 1, 1);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 1);
    // Has to come last: it sets the stack's index and checks a button in vSideBar, which
    // BuildSideBar fills.
    ShowPage(0);
}

// The callbacks are copied into the click handlers, since the reference is to the constructor's
// parameter, which is gone when a button is clicked. Both are called without a test, so the caller
// must set both.
QWidget *MessageViewTab::BuildActionBar(const Callbacks &callbacks)
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("pnlOfflineMessageViewActions"));
    bar->setFixedHeight(44);
    bar->setAutoFillBackground(true);
    QPalette colours = bar->palette();
    colours.setColor(QPalette::Window, QColor(0xE9, 0xE9, 0xEA));
    bar->setPalette(colours);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 0, 8, 0);
    QToolButton *back =
        ImageButton(bar, "imgOfflineMessageViewBackControl", QStyle::SP_ArrowBack, HINT_BACK, nSlot);
    QObject::connect(back, &QToolButton::clicked, this, [goBack = callbacks.back] { goBack(); });
    row->addWidget(back);
    row->addSpacing(20);
    // Sending and attaching files come with the writing side of the module.
    QToolButton *send = ImageButton(bar, "imgOfflineMessageViewSend", QStyle::SP_DialogOkButton, HINT_SEND, nSlot);
    send->setEnabled(false);
    QToolButton *cancel =
        ImageButton(bar, "imgOfflineMessageViewCancel", QStyle::SP_DialogCancelButton, HINT_CANCEL, nSlot);
    QObject::connect(cancel, &QToolButton::clicked, this, [this, closeTab = callbacks.cancel] { closeTab(nSlot); });
    QToolButton *attach = ImageButton(bar, "imgOfflineMessageViewAttach", QStyle::SP_FileIcon, HINT_ATTACH, nSlot);
    attach->setEnabled(false);
    for (QToolButton *button : {send, cancel, attach})
        row->addWidget(button);
    row->addStretch(1);
    // An empty layout after the stretch, so what a caller of StripPlace() puts in it stands at the
    // bar's right end.
    stripPlace = new QHBoxLayout;
    row->addLayout(stripPlace);
    return bar;
}

QWidget *MessageViewTab::BuildHeader(const TOfflineMessageViewPrefill &fill)
{
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("pnlOfflineMessageViewMainInfo"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(17, 17, 17, 8);
    auto *title = new QLabel(fill.sTitle, header);
    title->setObjectName(QStringLiteral("lblOfflineMessageViewTitle"));
    QFont big = title->font();
    big.setPointSize(16);
    title->setFont(big);
    title->setStyleSheet(QStringLiteral("color: rgb(122, 122, 122);"));
    row->addWidget(title, 1);
    // Every tab writes e-mail.
    auto *kind = new QLabel(QStringLiteral("Email"), header);
    kind->setObjectName(QStringLiteral("lblOfflineMessageViewInfo1Value"));
    kind->setFont(big);
    row->addWidget(kind);
    return header;
}

// Lays the fields out in four columns, captions in 0 and 2 and values in 1 and 3; the destination
// and the message body run over columns 1 to 3. The prefill decides which of the destination and
// subject fields can be edited.
QWidget *MessageViewTab::BuildMessagePage(const TOfflineMessageViewPrefill &fill)
{
    auto *page = new QWidget(this);
    page->setObjectName(QString::fromLatin1(sPageNames[0]));
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(17, 12, 17, 17);
    grid->setHorizontalSpacing(12);
    grid->addWidget(Caption(page, "lblOfflineMessageViewQueueDesc", VIEW_QUEUE), 0, 0);
    grid->addWidget(Choice(page, "cboOfflineMessageViewQueueValue", fill.vQueues, fill.bFixed), 0, 1);
    grid->addWidget(Caption(page, "lblOfflineMessageViewFromDesc", VIEW_FROM), 0, 2);
    grid->addWidget(Choice(page, "cboOfflineMessageViewFromValue", fill.vAccounts, fill.bFixed), 0, 3);
    grid->addWidget(Caption(page, "lblOfflineMessageViewDest1Desc", VIEW_TO), 1, 0);
    grid->addWidget(Field(page, "txtOfflineMessageViewDest1Value", fill.sTo, fill.bToReadOnly), 1, 1, 1, 3);
    grid->addWidget(Caption(page, "lblOfflineMessageViewDest2Desc", VIEW_CC), 2, 0);
    // Cc and Bcc take nothing from the prefill; they start empty and editable.
    grid->addWidget(Field(page, "txtOfflineMessageViewDest2Value", QString(), false), 2, 1);
    grid->addWidget(Caption(page, "lblOfflineMessageViewDest3Desc", VIEW_BCC), 2, 2);
    grid->addWidget(Field(page, "txtOfflineMessageViewDest3Value", QString(), false), 2, 3);
    grid->addWidget(Caption(page, "lblOfflineMessageViewSubjectDesc", VIEW_SUBJECT), 3, 0);
    grid->addWidget(Field(page, "txtOfflineMessageViewSubjectValue", fill.sSubject, fill.bSubjectReadOnly), 3, 1);
    grid->addWidget(Caption(page, "lblOfflineMessageViewAttachmentDesc", VIEW_ATTACHMENTS), 3, 2);
    grid->addWidget(Field(page, "txtOfflineMessageViewAttachmentValue", fill.sAttachments, true), 3, 3);
    grid->addWidget(Caption(page, "lblOfflineMessageViewMessageDesc", VIEW_MESSAGE), 4, 0, Qt::AlignTop);
    auto *body = new QPlainTextEdit(page);
    body->setObjectName(QStringLiteral("memOfflineMessageViewMessageValue"));
    body->setPlainText(fill.sBody);
    grid->addWidget(body, 4, 1, 1, 3);
    // The body's row takes the spare height, and columns 1 and 3 share the spare width equally.
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return page;
}

// Fills the table once from vForwarded, one row per file; with no forwarded files it has its
// headings and no rows.
QWidget *MessageViewTab::BuildAttachmentsPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QString::fromLatin1(sPageNames[1]));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(17, 17, 17, 17);
    grdOfflineMessageViewAttachments = new QTableWidget(static_cast<int>(vForwarded.size()), 3, page);
    grdOfflineMessageViewAttachments->setObjectName(QStringLiteral("grdOfflineMessageViewAttachments"));
    grdOfflineMessageViewAttachments->setHorizontalHeaderLabels(
        {QStringLiteral("ID"), TextIn(VIEW_FILE, nLanguage), TextIn(VIEW_REMOVE, nLanguage)});
    grdOfflineMessageViewAttachments->verticalHeader()->hide();
    grdOfflineMessageViewAttachments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOfflineMessageViewAttachments->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grdOfflineMessageViewAttachments->setColumnWidth(0, 40);
    grdOfflineMessageViewAttachments->setColumnWidth(2, 100);
    for (int n = 0; n < vForwarded.size(); ++n) {
        // The ID shown is the row's place counted from 1, not an id of the file: the file at index
        // 0 shows 1.
        grdOfflineMessageViewAttachments->setItem(n, 0, new QTableWidgetItem(QString::number(n + 1)));
        grdOfflineMessageViewAttachments->setItem(n, 1, new QTableWidgetItem(ForwardedCell(vForwarded.at(n))));
        grdOfflineMessageViewAttachments->setItem(n, 2, new QTableWidgetItem);
    }
    column->addWidget(grdOfflineMessageViewAttachments);
    return page;
}

QWidget *MessageViewTab::BuildSideBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("pnlOfflineMessageViewSideBar"));
    bar->setFixedWidth(50);
    bar->setAutoFillBackground(true);
    QPalette colours = bar->palette();
    colours.setColor(QPalette::Window, QColor(0xF3, 0xF3, 0xF3));
    bar->setPalette(colours);
    auto *column = new QVBoxLayout(bar);
    column->setContentsMargins(0, 5, 0, 5);
    const QStyle::StandardPixmap vIcons[] = {QStyle::SP_FileDialogDetailedView, QStyle::SP_FileIcon,
                                             QStyle::SP_FileDialogInfoView, QStyle::SP_FileDialogContentsView,
                                             QStyle::SP_FileDialogListView};
    const TTextTriple *const vHints[] = {&VIEW_MESSAGE, &VIEW_ATTACHMENTS, &HINT_TAB, &HINT_TAB, &HINT_TAB};
    for (int n = 0; n < 5; ++n) {
        vSideBar[n] = ImageButton(bar, sSideBarNames[n], vIcons[n], *vHints[n], nSlot);
        vSideBar[n]->setCheckable(true);
        // Timeline, history and events come with the writing side of the module.
        vSideBar[n]->setEnabled(n < 2);
        column->addWidget(vSideBar[n]);
    }
    column->addStretch(1);
    // Only the two enabled buttons are connected; a page that becomes available needs a connection
    // here as well as the enabled state.
    QObject::connect(vSideBar[0], &QToolButton::clicked, this, [this] { imgOfflineMessageViewMainClick(); });
    QObject::connect(vSideBar[1], &QToolButton::clicked, this, [this] { imgOfflineMessageViewAttachmentClick(); });
    return bar;
}

// Switches the stack and the side bar together. A checkable button toggles itself when clicked, so
// clicking button 0 on page 0 unchecks it first; the loop then checks it again and unchecks the
// other four.
void MessageViewTab::ShowPage(int nPage)
{
    pgcOfflineMessageView->setCurrentIndex(nPage);
    for (int n = 0; n < 5; ++n)
        vSideBar[n]->setChecked(n == nPage);
}

void MessageViewTab::imgOfflineMessageViewMainClick()
{
    ShowPage(0);
}

void MessageViewTab::imgOfflineMessageViewAttachmentClick()
{
    ShowPage(1);
}

QString MessageViewTab::ShownPage() const
{
    return pgcOfflineMessageView->currentWidget()->objectName();
}
