/*
 * Builds and runs one tab for writing an e-mail: an action bar, a header, five stacked pages and a
 * side bar. The constructor makes everything from the prefill, then shows page 0, lists the files
 * and fills the lists that depend on the queue. Sending, changing files, reading the conversation
 * and closing go out through callbacks, with the slot where it is needed. The queue decides the
 * classifications and answer groups, and each of those decides a further list. Refill blocks
 * signals, so a handler must itself empty the lists further down.
 */
#include "offline_messages/tab/compose/MessageViewTab.h"

#include "core/log/Logger.h"
#include "core/util/AgentFileDialog.h"
#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "offline_messages/state/OfflineMessageTexts.h"
#include "offline_messages/tab/ActionBarPlaces.h"
#include "offline_messages/tab/attachments/AttachmentGridRedraws.h"
#include "offline_messages/tab/pictures/ChannelPictures.h"
#include "offline_messages/tab/preview/ConversationGrids.h"
#include "offline_messages/tab/labels/KindBlock.h"
#include "offline_messages/tab/preview/MessageTimelinePage.h"
#include "offline_messages/tab/labels/SectionHeader.h"
#include "offline_messages/views/SendTexts.h"
#include "offline_messages/views/ViewTexts.h"
#include "platform/ui/controls/DroppedList.h"
#include "platform/ui/controls/PlainText.h"
#include "platform/ui/controls/ResizeWatch.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

using namespace untOfflineMessageViewTexts;
using namespace untOfflineMessageSendTexts;

// The channel of every tab: the agent writes e-mail only.
constexpr int nMailChannel = 1;

// The index is the page number, shared with the stack, the side bar, the titles in ShowPage and
// the redraw flags. A page moved in one place has to be moved in all of them.
const char *const sPageNames[] = {"tabOfflineMessageViewMain", "tabOfflineMessageViewAttachments",
                                  "tabOfflineMessageViewTimeline", "tabOfflineMessageViewHistory",
                                  "tabOfflineMessageViewEvents"};
const char *const sSideBarNames[] = {"imgOfflineMessageViewMain", "imgOfflineMessageViewAttachment",
                                     "imgOfflineMessageViewTimeline", "imgOfflineMessageViewHistory",
                                     "imgOfflineMessageViewEvents"};

// The Tag carries the tab's slot, so buttons of the same name in different tabs can be told apart.
QToolButton *ImageButton(QWidget *parent, const char *sName, QStyle::StandardPixmap tIcon, const TTextTriple &hint,
                         int nSlot)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(sName));
    button->setIcon(parent->style()->standardIcon(tIcon));
    button->setIconSize({28, 28});
    button->setAutoRaise(true);
    button->setToolTip(TextIn(hint, nLanguage));
    button->setProperty("Tag", nSlot);
    return button;
}

QLabel *Caption(QWidget *parent, const char *sName, const TTextTriple &text)
{
    auto *label = PlainText::Label(parent, TextIn(text, nLanguage));
    label->setObjectName(QString::fromLatin1(sName));
    return label;
}

// The form of the message page and of the classification panel: a caption
// 17 from the left with its field at 120; the right-hand caption 12 past the
// middle with its field 108 further; both fields of a row equally wide and
// 17 short of the right edge; a caption stands 5 below its field's top.
constexpr int nFormEdge = 17;
// Measured from the panel's edge, while the grid starts at nFormEdge, so the caption column is 120
// - 17 = 103 wide.
constexpr int nFieldLeft = 120;
// Counted from the end of the left field. In a form 800 wide each field gets (800 - 17 - 103 - 137
// - 17) / 2 = 263, so the left one ends at 383 and the caption stands at 383 + 29 = 412, 12 past
// the middle. The right field starts at 520 and ends at 783, 17 short of the edge.
constexpr int nRightGap = 29;
constexpr int nRightCaption = 108;
constexpr int nFormRow = 37;
constexpr int nMessageLeast = 80;

// Columns 0 and 2 hold captions at a set width; columns 1 and 3 hold fields and share the rest
// equally. The message page and the classification panel both use this, which keeps their fields
// in line.
void SetFormColumns(QGridLayout *grid)
{
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    grid->setColumnMinimumWidth(0, nFieldLeft - nFormEdge);
    grid->setColumnMinimumWidth(2, nRightGap + nRightCaption);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}

// The column decides the inset: 0 on the left, nRightGap in column 2. The width is fixed at that
// of the column, 103 or 137, so a long translation wraps instead of pushing the fields aside.
void AddCaption(QGridLayout *grid, QLabel *label, int nRow, int nColumn)
{
    const int nLeft = nColumn == 0 ? 0 : nRightGap;
    const int nWidth = nColumn == 0 ? nFieldLeft - nFormEdge : nRightGap + nRightCaption;
    label->setContentsMargins(nLeft, 5, 4, 0);
    label->setFixedWidth(nWidth);
    label->setWordWrap(true);
    grid->addWidget(label, nRow, nColumn, Qt::AlignTop);
}

// A field can span columns: the To field takes 3, from column 1 to the right edge.
void AddField(QGridLayout *grid, QWidget *field, int nRow, int nColumn, int nColumns = 1)
{
    grid->addWidget(field, nRow, nColumn, 1, nColumns, Qt::AlignTop);
}

// Read-only fields are grey, editable ones black.
void SetReadOnly(QLineEdit *edit, bool bReadOnly)
{
    edit->setReadOnly(bReadOnly);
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

QComboBox *Choice(QWidget *parent, const char *sName, const QStringList &vItems, bool bFixed)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(sName));
    QFont bold = combo->font();
    bold.setBold(true);
    combo->setFont(bold);
    combo->addItems(vItems);
    // Qt chooses the first item by itself when a box is filled, so -1 has to be set to leave the
    // choice open. A fixed box with items shows the first and is disabled, one not fixed shows
    // nothing and is enabled, and a box without items is empty and disabled either way.
    combo->setCurrentIndex(bFixed && !vItems.isEmpty() ? 0 : -1);
    combo->setEnabled(!bFixed && !vItems.isEmpty());
    return combo;
}

// A list the configuration should have filled came back empty: the details
// go to the log, the agent is told.
// The log names the look-up: kind 1 (names), channel 3 (offline messages) and its three texts.
void WarnNothingFound(const char *sHandler, const TTextTriple &logged, const TTextTriple &shown, const QStringList &vParams)
{
    // Texts not given are padded with empty ones up to five entries. For a queue named Sales the
    // log line ends in "1, 3, Sales, , ".
    QStringList vLookUp = QStringList{QStringLiteral("1"), QStringLiteral("3")} + vParams;
    vLookUp.resize(5);
    WriteLog(QStringLiteral("TfrmPrincipal.") + QLatin1String(sHandler), LOG_TYPE_APP, LOG_LEVEL_WARNING,
             TextIn(logged, nLanguage) + vLookUp.join(QStringLiteral(", ")));
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, TextIn(shown, nLanguage), 5);
}

// nLevel 0 or 1: a classification or sub-classification, whose hint message follows its name.
void ShowChoiceHint(QComboBox *combo, int nLevel)
{
    // A level of -1 skips the look-up, so the hint is the choice alone. With nothing chosen both
    // texts stay empty, which clears the hint.
    const QString sChoice = combo->currentIndex() >= 0 ? combo->currentText() : QString();
    QString sHint;
    if (!sChoice.isEmpty() && nLevel >= 0)
        TUtil::GetHintClassificationParams(nLevel, sChoice, sHint);
    // The program's hint filter shows every hint as written.
    combo->setToolTip(sHint.isEmpty() ? sChoice : sChoice + QStringLiteral(":\r\n\r\n") + sHint);
}

// A dependent list: emptied, refilled with nothing chosen, its drop-down as
// wide as its longest item, usable when it has items. The agent's next choice
// drops down at once when its parent was just chosen.
void Refill(QComboBox *combo, const QStringList &vItems, bool bDropDown = false)
{
    // Clearing and filling would otherwise emit currentIndexChanged and run the box's own handler
    // in the middle of the refill. The price is that lists depending on this one are not told, so
    // the caller must refill them too.
    const QSignalBlocker quiet(combo);
    combo->setToolTip(QString());
    combo->clear();
    combo->addItems(vItems);
    // Undoes the choice of the first item that Qt makes when an empty box is filled.
    combo->setCurrentIndex(-1);
    combo->setEnabled(!vItems.isEmpty());
    // Cleared first, so that a minimum set for earlier, longer items does not keep the list too
    // wide.
    combo->view()->setMinimumWidth(0);
    TUtil::SetComboDropDownWidth(combo);
    // A box on another page or in the folded section is not visible, and its list must not drop
    // down there.
    if (bDropDown && !vItems.isEmpty() && combo->isVisible())
        DroppedList::Open(combo);
}

} // namespace

// The order of building counts. ShowPage needs the stack, the title and the side bar, ShowFiles
// needs the grid and the attachment field, and the queue handler needs the dependent boxes, so
// these calls come last. The files start with those of the message being forwarded.
MessageViewTab::MessageViewTab(QWidget *parent, int nSlotIn,
                               const TOfflineMessageViewPrefill &fill, Callbacks callbacksIn)
    : QWidget(parent), nSlot(nSlotIn), callbacks(std::move(callbacksIn)), files(fill.vForwarded)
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
    layout->addWidget(BuildActionBar(), 0, 0, 1, 2);
    auto *view = new QWidget(this);
    pnlOfflineMessageView = view;
    view->setObjectName(QStringLiteral("pnlOfflineMessageView"));
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    // The pages start at the header's bottom edge.
    column->setSpacing(0);
    column->addWidget(BuildHeader(fill));
    pgcOfflineMessageView = new QStackedWidget(view);
    pgcOfflineMessageView->setObjectName(QStringLiteral("pgcOfflineMessageView"));
    // The order of adding gives the page numbers: 0 for the message, 1 for the attachments, and 2
    // to 4 from BuildConversationPages.
    pgcOfflineMessageView->addWidget(BuildMessagePage(fill));
    pgcOfflineMessageView->addWidget(BuildAttachmentsPage());
    BuildConversationPages();
    column->addWidget(pgcOfflineMessageView, 1);
    layout->addWidget(view, 1, 0);
    layout->addWidget(BuildSideBar(), 1, 1);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 1);
    // A new message has no conversation yet.
    for (int n = 2; n < 5; ++n)
        vSideBar[n]->setEnabled(fill.bConversation);
    ShowPage(0);
    ShowFiles();
    // The queue box got its first choice before its signal was connected, so the handler is run
    // once by hand. Without this a fixed queue, which the agent cannot change, would have no
    // classifications.
    cboOfflineMessageViewQueueGenericValueChange();
}

QWidget *MessageViewTab::BuildActionBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("pnlOfflineMessageViewActions"));
    bar->setFixedHeight(44);
    bar->setAutoFillBackground(true);
    QPalette colours = bar->palette();
    colours.setColor(QPalette::Window, QColor(0xE9, 0xE9, 0xEA));
    bar->setPalette(colours);
    auto *row = new QHBoxLayout(bar);
    // Send, Cancel and Attach from the window's go-back arrow on, one image
    // width apart; the back image at the right end, where the lists' bar has
    // its refresh, with the strip of open tabs before it.
    const QWidget *goBack = window()->findChild<QWidget *>(QStringLiteral("pnlMainHistoryGoBack"));
    // The left margin is the width of the window's go-back panel, or 0 when the window has none by
    // that name.
    row->setContentsMargins(goBack ? goBack->width() : 0, 0, ActionBarPlaces::nEndImageGap, 0);
    row->setSpacing(0);
    imgOfflineMessageViewSend = ImageButton(bar, "imgOfflineMessageViewSend", QStyle::SP_DialogOkButton, HINT_SEND, nSlot);
    QObject::connect(imgOfflineMessageViewSend, &QToolButton::clicked, this, [this] { imgOfflineMessageViewSendClick(); });
    imgOfflineMessageViewCancel =
        ImageButton(bar, "imgOfflineMessageViewCancel", QStyle::SP_DialogCancelButton, HINT_CANCEL, nSlot);
    // The callback is copied into the connection, as is that of the back image below. Neither is
    // tested before it is called, so both must be given when the tab is made.
    QObject::connect(imgOfflineMessageViewCancel, &QToolButton::clicked, this,
                     [this, closeTab = callbacks.cancel] { closeTab(nSlot); });
    imgOfflineMessageViewAttach = ImageButton(bar, "imgOfflineMessageViewAttach", QStyle::SP_FileIcon, HINT_ATTACH, nSlot);
    QObject::connect(imgOfflineMessageViewAttach, &QToolButton::clicked, this, [this] {
        // The tab, and the dialog with it, may have gone while the agent chose: then no file.
        const QStringList vFiles = AgentFileDialog::ChooseAndFree(AgentFileDialog::Create(this)).vFiles;
        // An empty list means no file was chosen. Of several, only the first is attached.
        if (!vFiles.isEmpty())
            AttachFile(vFiles.constFirst());
    });
    for (QToolButton *button : {imgOfflineMessageViewSend, imgOfflineMessageViewCancel, imgOfflineMessageViewAttach}) {
        button->setFixedWidth(ActionBarPlaces::nActionWidth);
        row->addWidget(button);
    }
    row->addStretch(1);
    QToolButton *back =
        ImageButton(bar, "imgOfflineMessageViewBackControl", QStyle::SP_ArrowBack, HINT_BACK, nSlot);
    back->setIconSize({24, 24});
    back->setFixedWidth(ActionBarPlaces::nEndImageWidth);
    QObject::connect(back, &QToolButton::clicked, this, [goBack = callbacks.back] { goBack(); });
    // The back image has a layout of its own so that OfflineMessageTab::RebuildStrip can insert
    // the strip at index 0, in front of it. The stretch before this layout pushes both to the
    // right.
    stripPlace = new QHBoxLayout;
    stripPlace->setSpacing(0);
    stripPlace->addWidget(back);
    row->addLayout(stripPlace);
    return bar;
}

QWidget *MessageViewTab::BuildHeader(const TOfflineMessageViewPrefill &fill)
{
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("pnlOfflineMessageViewMainInfo"));
    // The header is as high as its kind block at the right edge; the title stands at (17, 17).
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(17, 0, 0, 0);
    row->setSpacing(0);
    // Kept because ShowPage replaces the label's text with the titles of the other pages and needs
    // this one again for page 0.
    sActionTitle = fill.sTitle;
    lblOfflineMessageViewTitle = PlainText::Label(header, fill.sTitle);
    lblOfflineMessageViewTitle->setObjectName(QStringLiteral("lblOfflineMessageViewTitle"));
    // The skin sets every label's font; the title keeps its own size.
    lblOfflineMessageViewTitle->setStyleSheet(QStringLiteral("font-size:16pt; color: rgb(122, 122, 122);"));
    lblOfflineMessageViewTitle->setContentsMargins(0, 17, 0, 0);
    row->addWidget(lblOfflineMessageViewTitle, 1, Qt::AlignTop);
    // Every tab writes e-mail.
    auto *kind = new KindBlock(header, QStringLiteral("OfflineMessageView"));
    kind->SetCaption(TextIn(untOfflineMessageViewTexts::VIEW_KIND, nLanguage));
    kind->Show(ChannelPictures::Of(nMailChannel, 20), ChannelPictures::Name(nMailChannel));
    row->addWidget(kind);
    return header;
}

// Builds the form in a scroll area with the classification section under it, outside the scrolling
// part. The boxes are filled before their signals are connected, so building the page runs none of
// the change handlers.
QWidget *MessageViewTab::BuildMessagePage(const TOfflineMessageViewPrefill &fill)
{
    auto *tab = new QWidget(this);
    tab->setObjectName(QString::fromLatin1(sPageNames[0]));
    auto *tabLayout = new QVBoxLayout(tab);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->setSpacing(0);
    // In a short window the form scrolls rather than squeezing its rows; the
    // classification section stays at the page's foot, in sight.
    auto *scroll = new QScrollArea(tab);
    scroll->setObjectName(QStringLiteral("pnlOfflineMessageViewMain"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The form follows the size of the view and scrolls only when the view is smaller than the
    // form's minimum.
    scroll->setWidgetResizable(true);
    tabLayout->addWidget(scroll, 1);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("pnlOfflineMessageViewMainForm"));
    page->setAutoFillBackground(true);
    QPalette white = page->palette();
    white.setColor(QPalette::Window, Qt::white);
    page->setPalette(white);
    // The form is made without a parent; the scroll area takes ownership of it here.
    scroll->setWidget(page);
    auto *grid = new QGridLayout(page);
    // The first caption's top is 17; its field stands 5 higher.
    grid->setContentsMargins(nFormEdge, nFormEdge - 5, nFormEdge, 0);
    SetFormColumns(grid);
    // The fields are made together before they are placed, because Qt moves the Tab key's focus in
    // the order of creation. Making one elsewhere changes that order.
    cboOfflineMessageViewQueueValue = Choice(page, "cboOfflineMessageViewQueueValue", fill.vQueues, fill.bFixed);
    cboOfflineMessageViewFromValue = Choice(page, "cboOfflineMessageViewFromValue", fill.vAccounts, fill.bFixed);
    txtOfflineMessageViewDest1Value = Field(page, "txtOfflineMessageViewDest1Value", fill.sTo, fill.bToReadOnly);
    txtOfflineMessageViewDest2Value = Field(page, "txtOfflineMessageViewDest2Value", QString(), false);
    txtOfflineMessageViewDest3Value = Field(page, "txtOfflineMessageViewDest3Value", QString(), false);
    txtOfflineMessageViewSubjectValue =
        Field(page, "txtOfflineMessageViewSubjectValue", fill.sSubject, fill.bSubjectReadOnly);
    // Read-only, since its text is an outcome of the file list: ShowFiles writes the number of
    // files here.
    txtOfflineMessageViewAttachmentValue = Field(page, "txtOfflineMessageViewAttachmentValue", fill.sAttachments, true);
    AddCaption(grid, Caption(page, "lblOfflineMessageViewQueueDesc", VIEW_QUEUE), 0, 0);
    AddField(grid, cboOfflineMessageViewQueueValue, 0, 1);
    AddCaption(grid, Caption(page, "lblOfflineMessageViewFromDesc", VIEW_FROM), 0, 2);
    AddField(grid, cboOfflineMessageViewFromValue, 0, 3);
    AddCaption(grid, Caption(page, "lblOfflineMessageViewDest1Desc", VIEW_TO), 1, 0);
    AddField(grid, txtOfflineMessageViewDest1Value, 1, 1, 3);
    AddCaption(grid, Caption(page, "lblOfflineMessageViewDest2Desc", VIEW_CC), 2, 0);
    AddField(grid, txtOfflineMessageViewDest2Value, 2, 1);
    AddCaption(grid, Caption(page, "lblOfflineMessageViewDest3Desc", VIEW_BCC), 2, 2);
    AddField(grid, txtOfflineMessageViewDest3Value, 2, 3);
    AddCaption(grid, Caption(page, "lblOfflineMessageViewSubjectDesc", VIEW_SUBJECT), 3, 0);
    AddField(grid, txtOfflineMessageViewSubjectValue, 3, 1);
    AddCaption(grid, Caption(page, "lblOfflineMessageViewAttachmentDesc", VIEW_ATTACHMENTS), 3, 2);
    AddField(grid, txtOfflineMessageViewAttachmentValue, 3, 3);
    for (int nRow = 0; nRow < 4; ++nRow)
        grid->setRowMinimumHeight(nRow, nFormRow);
    AddCaption(grid, Caption(page, "lblOfflineMessageViewMessageDesc", VIEW_MESSAGE), 4, 0);
    memOfflineMessageViewMessageValue = new QPlainTextEdit(page);
    memOfflineMessageViewMessageValue->setObjectName(QStringLiteral("memOfflineMessageViewMessageValue"));
    memOfflineMessageViewMessageValue->setPlainText(fill.sBody);
    // The message gives way to the other rows down to a few lines; below that the form scrolls.
    // Its own wish for height is no claim, so the form only scrolls once the message is at its least.
    memOfflineMessageViewMessageValue->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    memOfflineMessageViewMessageValue->setMinimumHeight(nMessageLeast);
    grid->addWidget(memOfflineMessageViewMessageValue, 4, 1, 1, 3);
    // The message ends 17 above the answers' captions, which stand 42 above the classification bar.
    grid->setRowMinimumHeight(5, nFormEdge - 5);
    cboOfflineMessageViewGroupResponseValue = Choice(page, "cboOfflineMessageViewGroupResponseValue", {}, false);
    cboOfflineMessageViewDefaultResponseValue = Choice(page, "cboOfflineMessageViewDefaultResponseValue", {}, false);
    AddCaption(grid, Caption(page, "lblOfflineMessageViewGroupResponseDesc", VIEW_GROUP_RESPONSE), 6, 0);
    AddField(grid, cboOfflineMessageViewGroupResponseValue, 6, 1);
    AddCaption(grid, Caption(page, "lblOfflineMessageViewDefaultResponseDesc", VIEW_DEFAULT_RESPONSE), 6, 2);
    AddField(grid, cboOfflineMessageViewDefaultResponseValue, 6, 3);
    // The answers' captions stand 42 above the classification bar, at the scrolling form's end.
    grid->setRowMinimumHeight(6, 42 + 5);
    // Only the message's row stretches, so spare height goes to the text and the other rows keep
    // theirs.
    grid->setRowStretch(4, 1);
    // Must come before the connections below, as it makes the two classification boxes they use.
    tabLayout->addWidget(BuildClassificationSection(tab));
    // currentIndexChanged also reports changes made by code, unlike activated, which the hints
    // below use and which comes only from the agent's own choice. The handlers take no index and
    // read the boxes themselves.
    const auto changed = [this](QComboBox *combo, void (MessageViewTab::*handler)()) {
        QObject::connect(combo, &QComboBox::currentIndexChanged, this, [this, handler] { (this->*handler)(); });
    };
    changed(cboOfflineMessageViewQueueValue, &MessageViewTab::cboOfflineMessageViewQueueGenericValueChange);
    changed(cboOfflineMessageViewClassificationValue, &MessageViewTab::cboOfflineMessageViewClassificationValueChange);
    changed(cboOfflineMessageViewGroupResponseValue, &MessageViewTab::cboOfflineMessageViewGroupResponseValueChange);
    changed(cboOfflineMessageViewDefaultResponseValue, &MessageViewTab::cboOfflineMessageViewDefaultResponseValueChange);
    // A choice made shows itself as the box's hint, with the classification's own hint when it has one.
    for (QComboBox *combo : {cboOfflineMessageViewQueueValue, cboOfflineMessageViewFromValue,
                             cboOfflineMessageViewGroupResponseValue, cboOfflineMessageViewDefaultResponseValue})
        QObject::connect(combo, &QComboBox::activated, this, [combo] { ShowChoiceHint(combo, -1); });
    // The second argument is the level of the look-up, 0 for a classification and 1 for a
    // sub-classification; the boxes above pass -1 as they have no hint of their own.
    QObject::connect(cboOfflineMessageViewClassificationValue, &QComboBox::activated, this,
                     [this] { ShowChoiceHint(cboOfflineMessageViewClassificationValue, 0); });
    QObject::connect(cboOfflineMessageViewSubClassificationValue, &QComboBox::activated, this,
                     [this] { ShowChoiceHint(cboOfflineMessageViewSubClassificationValue, 1); });
    // A field left shows what it holds as its hint, so a long address can be
    // read whole; the program's hint filter shows it as written.
    for (QLineEdit *field : {txtOfflineMessageViewDest1Value, txtOfflineMessageViewDest2Value, txtOfflineMessageViewDest3Value,
                             txtOfflineMessageViewSubjectValue, txtOfflineMessageViewAttachmentValue}) {
        QObject::connect(field, &QLineEdit::editingFinished, field,
                         [field] { field->setToolTip(field->text().trimmed()); });
        // editingFinished comes only when the agent leaves a field or presses Enter, so a
        // prefilled text gets its hint here.
        field->setToolTip(field->text().trimmed());
    }
    return tab;
}

// Puts a bar over a panel with two boxes; a click on the bar hides or shows the panel. The section
// brings the side margins of nFormEdge and the panel has none, so its columns line up with the
// form above.
QWidget *MessageViewTab::BuildClassificationSection(QWidget *page)
{
    auto *section = new QWidget(page);
    section->setObjectName(QStringLiteral("pnlOfflineMessageViewClassificationSection"));
    section->setAutoFillBackground(true);
    QPalette white = section->palette();
    white.setColor(QPalette::Window, Qt::white);
    section->setPalette(white);
    auto *column = new QVBoxLayout(section);
    // Folded or open, it ends 17 above the page's bottom.
    column->setContentsMargins(nFormEdge, 0, nFormEdge, nFormEdge);
    column->setSpacing(0);
    pnlOfflineMessageViewClassificationCollapsed =
        SectionHeader(section, QStringLiteral("pnlOfflineMessageViewClassificationCollapsed"));
    pnlOfflineMessageViewClassificationCollapsed->setText(TextIn(VIEW_CLASSIFICATION, nLanguage));
    pnlOfflineMessageViewClassificationCollapsed->setProperty("Tag", nSlot);
    QObject::connect(pnlOfflineMessageViewClassificationCollapsed, &QToolButton::clicked, this,
                     [this] { imgOfflineMessageViewClassificationCollapsedInfoClick(); });
    column->addWidget(pnlOfflineMessageViewClassificationCollapsed);
    pnlOfflineMessageViewClassification = new QWidget(section);
    pnlOfflineMessageViewClassification->setObjectName(QStringLiteral("pnlOfflineMessageViewClassification"));
    auto *grid = new QGridLayout(pnlOfflineMessageViewClassification);
    // Its captions stand 27 below the panel's top; it ends with its lists.
    grid->setContentsMargins(0, 27 - 5, 0, 0);
    SetFormColumns(grid);
    cboOfflineMessageViewClassificationValue =
        Choice(pnlOfflineMessageViewClassification, "cboOfflineMessageViewClassificationValue", {}, false);
    cboOfflineMessageViewSubClassificationValue =
        Choice(pnlOfflineMessageViewClassification, "cboOfflineMessageViewSubClassificationValue", {}, false);
    AddCaption(grid, Caption(pnlOfflineMessageViewClassification, "lblOfflineMessageViewClassificationDesc", VIEW_CLASSIFICATION), 0, 0);
    AddField(grid, cboOfflineMessageViewClassificationValue, 0, 1);
    AddCaption(grid, Caption(pnlOfflineMessageViewClassification, "lblOfflineMessageViewSubClassificationDesc",
                             VIEW_SUBCLASSIFICATION), 0, 2);
    AddField(grid, cboOfflineMessageViewSubClassificationValue, 0, 3);
    column->addWidget(pnlOfflineMessageViewClassification);
    // The section starts folded; its bar or a send that needs it opens it.
    pnlOfflineMessageViewClassification->hide();
    // SectionHeader draws the arrow of an open section, so it has to be changed to match the
    // hidden panel.
    ShowFolded(*pnlOfflineMessageViewClassificationCollapsed, true);
    return section;
}

void MessageViewTab::imgOfflineMessageViewClassificationCollapsedInfoClick()
{
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while
    // another page or tab is in front, and the fold would then go the wrong way.
    const bool bFold = !pnlOfflineMessageViewClassification->isHidden();
    pnlOfflineMessageViewClassification->setVisible(!bFold);
    ShowFolded(*pnlOfflineMessageViewClassificationCollapsed, bFold);
}

// Tells the fold state alone, so it can be true while the message page is not the one in front.
// Focus uses it to open the section only when it is folded.
bool MessageViewTab::ClassificationSectionShown() const
{
    return !pnlOfflineMessageViewClassification->isHidden();
}

QWidget *MessageViewTab::BuildAttachmentsPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QString::fromLatin1(sPageNames[1]));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(17, 17, 17, 17);
    grdOfflineMessageViewAttachments = new QTableWidget(0, 3, page);
    grdOfflineMessageViewAttachments->setObjectName(QStringLiteral("grdOfflineMessageViewAttachments"));
    grdOfflineMessageViewAttachments->setHorizontalHeaderLabels(
        {QStringLiteral("ID"), TextIn(VIEW_FILE, nLanguage), TextIn(VIEW_REMOVE, nLanguage)});
    grdOfflineMessageViewAttachments->verticalHeader()->hide();
    grdOfflineMessageViewAttachments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOfflineMessageViewAttachments->setSelectionMode(QAbstractItemView::NoSelection);
    grdOfflineMessageViewAttachments->setColumnWidth(0, 40);
    grdOfflineMessageViewAttachments->setColumnWidth(2, 100);
    // The file column takes the grid's width less the ID and remove columns
    // and 25 kept for the vertical scroll bar.
    QTableWidget *files = grdOfflineMessageViewAttachments;
    // A grid 600 wide gives the names 600 - 40 - 100 - 25 = 435. Below 165 the result would be
    // negative and is held at 0.
    OnResized(files, [files] { files->setColumnWidth(1, std::max(0, files->width() - 40 - 100 - 25)); });
    column->addWidget(grdOfflineMessageViewAttachments);
    return page;
}

// Makes the five page buttons from arrays in page order. The bar stands beside
// pnlOfflineMessageView and not inside it, so SetSending leaves it enabled.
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
    // The buttons fill the bar's width, one under the other from 5 down.
    column->setContentsMargins(0, 5, 0, 5);
    column->setSpacing(0);
    const QStyle::StandardPixmap vIcons[] = {QStyle::SP_FileDialogDetailedView, QStyle::SP_FileIcon,
                                             QStyle::SP_FileDialogInfoView, QStyle::SP_FileDialogContentsView,
                                             QStyle::SP_FileDialogListView};
    const TTextTriple *const vHints[] = {&VIEW_MESSAGE, &VIEW_ATTACHMENTS, &untOfflineMessageTexts::PREVIEW_TIMELINE,
                                         &untOfflineMessageTexts::PREVIEW_HISTORY, &untOfflineMessageTexts::PREVIEW_EVENTS};
    for (int n = 0; n < 5; ++n) {
        vSideBar[n] = ImageButton(bar, sSideBarNames[n], vIcons[n], *vHints[n], nSlot);
        // A click toggles a checkable button by itself, so a click on the shown page's button
        // would release it. ShowPage sets all five afterwards, which leaves just the shown one
        // checked.
        vSideBar[n]->setCheckable(true);
        vSideBar[n]->setFixedSize(50, 50);
        column->addWidget(vSideBar[n]);
    }
    column->addStretch(1);
    QObject::connect(vSideBar[0], &QToolButton::clicked, this, [this] { imgOfflineMessageViewMainClick(); });
    QObject::connect(vSideBar[1], &QToolButton::clicked, this, [this] { imgOfflineMessageViewAttachmentClick(); });
    QObject::connect(vSideBar[2], &QToolButton::clicked, this, [this] { imgOfflineMessageViewTimelineClick(); });
    QObject::connect(vSideBar[3], &QToolButton::clicked, this, [this] { imgOfflineMessageViewHistoryClick(); });
    QObject::connect(vSideBar[4], &QToolButton::clicked, this, [this] { imgOfflineMessageViewEventsClick(); });
    return bar;
}

// The one place where the page is turned, so that the stack, the redraw flags, the side bar and
// the title stay in step. nPage must be from 0 to 4, as it indexes vTitles.
void MessageViewTab::ShowPage(int nPage)
{
    pgcOfflineMessageView->setCurrentIndex(nPage);
    AttachmentGridRedraws::ViewPageShown(nSlot, nPage);
    for (int n = 0; n < 5; ++n)
        vSideBar[n]->setChecked(n == nPage);
    // The null entry of page 0 stands for the title the tab was opened with.
    const TTextTriple *const vTitles[] = {nullptr, &TITLE_ATTACHMENTS, &TITLE_TIMELINE, &TITLE_HISTORY, &TITLE_EVENTS};
    lblOfflineMessageViewTitle->setText(vTitles[nPage] ? TextIn(*vTitles[nPage], nLanguage) : sActionTitle);
}

void MessageViewTab::imgOfflineMessageViewMainClick()
{
    ShowPage(0);
}

void MessageViewTab::imgOfflineMessageViewAttachmentClick()
{
    ShowPage(1);
}

// Adds pages 2, 3 and 4 in that order, so it must run after the message and attachments pages are
// in the stack. The pages start without data; their click methods read it when they are first
// opened.
void MessageViewTab::BuildConversationPages()
{
    tabOfflineMessageViewTimeline = new MessageTimelinePage(pgcOfflineMessageView, QStringLiteral("View"));
    // The page's hook is set only when there is a callback to pass it to. The slot is added on the
    // way, as the page itself does not supply it.
    if (callbacks.timelineReplyOrForward)
        tabOfflineMessageViewTimeline->replyOrForward = [this](TOfflineMessage_Action_OPT tAction,
                                                               const OfflineMessageTimeline::TMessage &message) {
            callbacks.timelineReplyOrForward(nSlot, tAction, message);
        };
    pgcOfflineMessageView->addWidget(tabOfflineMessageViewTimeline);
    auto *history = new QWidget(pgcOfflineMessageView);
    history->setObjectName(QString::fromLatin1(sPageNames[3]));
    pgcOfflineMessageView->addWidget(history);
    grdOfflineMessageViewHistory =
        ConversationGrids::BuildHistory(*history, QStringLiteral("grdOfflineMessageViewHistory"));
    auto *events = new QWidget(pgcOfflineMessageView);
    events->setObjectName(QString::fromLatin1(sPageNames[4]));
    pgcOfflineMessageView->addWidget(events);
    grdOfflineMessageViewEvents =
        ConversationGrids::BuildEvents(*events, QStringLiteral("grdOfflineMessageViewEvents"), false);
    ConversationGrids::SetCaptions(*grdOfflineMessageViewHistory, *grdOfflineMessageViewEvents);
    tabOfflineMessageViewTimeline->SetWindowLanguage();
}

// Turns to the page first and then reads the conversation, if it has not been read yet. The
// history and events clicks follow the same steps with entries 1 and 2 of vPageRead, the page
// number less 2.
void MessageViewTab::imgOfflineMessageViewTimelineClick()
{
    // The window's keys call this method directly, past the button, so a new message without a
    // conversation has to be turned away here.
    if (!vSideBar[2]->isEnabled())
        return;
    ShowPage(2);
    if (vPageRead[0])
        return;
    QList<OfflineMessageTimeline::TMessage> vMessages;
    // A missing callback or a failed read counts as no messages, and what a failed read had
    // already put in the list is dropped.
    if (!callbacks.readTimeline || !callbacks.readTimeline(nSlot, vMessages))
        vMessages.clear();
    // Only a read that brought something is remembered. After an empty or failed one the next
    // click tries again.
    vPageRead[0] = !vMessages.isEmpty();
    tabOfflineMessageViewTimeline->Show(vMessages);
}

void MessageViewTab::imgOfflineMessageViewHistoryClick()
{
    // Stops the window's key as in the timeline's click.
    if (!vSideBar[3]->isEnabled())
        return;
    ShowPage(3);
    if (vPageRead[1])
        return;
    QList<QStringList> vHistory;
    if (!callbacks.readHistory || !callbacks.readHistory(nSlot, vHistory))
        vHistory.clear();
    // An empty history leaves the entry false, so it is asked for again at the next click.
    vPageRead[1] = !vHistory.isEmpty();
    ConversationGrids::ShowHistory(*grdOfflineMessageViewHistory, vHistory);
}

void MessageViewTab::imgOfflineMessageViewEventsClick()
{
    if (!vSideBar[4]->isEnabled())
        return;
    ShowPage(4);
    if (vPageRead[2])
        return;
    QList<QStringList> vEvents;
    if (!callbacks.readEvents || !callbacks.readEvents(nSlot, vEvents))
        vEvents.clear();
    // As with the other two pages, only events that were found end the reading.
    vPageRead[2] = !vEvents.isEmpty();
    ConversationGrids::ShowEvents(*grdOfflineMessageViewEvents, vEvents);
}

// Gives the page's object name, not its number; the window's key hook reports it together with the
// slot.
QString MessageViewTab::ShownPage() const
{
    return pgcOfflineMessageView->currentWidget()->objectName();
}

// Rebuilds the whole grid from files and sets the count on the message page. The remove buttons
// carry their row number, so they cannot be kept once a file is gone: with the first of three
// removed, the old second row has to answer to 0.
void MessageViewTab::ShowFiles()
{
    const int nCount = files.Count();
    // Without a file the grid shows its header over one empty row.
    grdOfflineMessageViewAttachments->setRowCount(0);
    grdOfflineMessageViewAttachments->setRowCount(std::max(nCount, 1));
    // Loaded once: a style's icon is read from its image files each time it is asked for.
    const QIcon trash = nCount > 0 ? style()->standardIcon(QStyle::SP_TrashIcon) : QIcon();
    for (int n = 0; n < nCount; ++n) {
        // The ID shown counts from 1, while the row and the number given to RemoveFile count from
        // 0.
        grdOfflineMessageViewAttachments->setItem(n, 0, new QTableWidgetItem(QString::number(n + 1)));
        grdOfflineMessageViewAttachments->setItem(n, 1, new QTableWidgetItem(files.Cell(n)));
        auto *remove = new QToolButton;
        remove->setObjectName(QStringLiteral("imgOfflineMessageViewAttachmentRemove"));
        remove->setIcon(trash);
        remove->setToolTip(TextIn(VIEW_REMOVE, nLanguage));
        remove->setAutoRaise(true);
        remove->setCursor(Qt::PointingHandCursor);
        QObject::connect(remove, &QToolButton::clicked, this, [this, n] { RemoveFile(n); });
        grdOfflineMessageViewAttachments->setCellWidget(n, 2, remove);
    }
    // The message page shows the number of files, or the text for none.
    txtOfflineMessageViewAttachmentValue->setText(nCount > 0 ? QString::number(nCount) : TextIn(VIEW_NONE, nLanguage));
}

// Adding and removing share one callback: a path with row -1 adds, an empty path with a row
// removes. When the callback is missing or returns false, the grid and the shown page stay as they
// were.
void MessageViewTab::AttachFile(const QString &sPath)
{
    if (!callbacks.editFiles || !callbacks.editFiles(nSlot, files, sPath, -1))
        return;
    ShowFiles();
    imgOfflineMessageViewAttachmentClick();
}

// nRow is the row the button was made for, counted from 0. On success ShowFiles makes new buttons
// with the new numbers.
void MessageViewTab::RemoveFile(int nRow)
{
    if (callbacks.editFiles && callbacks.editFiles(nSlot, files, QString(), nRow))
        ShowFiles();
}

// The values are matched to the fields of TOfflineMessageComposed by position, so a change of
// order there has to be made here as well; texts in the wrong place would still compile. Nothing
// is trimmed, and a box without a choice gives an empty text.
TOfflineMessageComposed MessageViewTab::Composed() const
{
    return {cboOfflineMessageViewQueueValue->currentText(),
            cboOfflineMessageViewFromValue->currentText(),
            txtOfflineMessageViewDest1Value->text(),
            txtOfflineMessageViewDest2Value->text(),
            txtOfflineMessageViewDest3Value->text(),
            txtOfflineMessageViewSubjectValue->text(),
            memOfflineMessageViewMessageValue->toPlainText(),
            cboOfflineMessageViewClassificationValue->currentText(),
            cboOfflineMessageViewSubClassificationValue->currentText()};
}

// The callback gets the slot, the texts and the files, and answers with the field the agent has to
// attend to. Focus then goes there, or does nothing for TComposeField::None.
void MessageViewTab::imgOfflineMessageViewSendClick()
{
    if (!callbacks.send)
        return;
    Focus(callbacks.send(nSlot, Composed(), files));
}

// Brings a field into sight before giving it the focus: the message page first, then the folded
// section if the field is in it. A value added to TComposeField needs a case here, as control
// would otherwise still be null when it is used below.
void MessageViewTab::Focus(TComposeField tField)
{
    QWidget *control = nullptr;
    switch (tField) {
    case TComposeField::None:
        // Leaves before the page is turned, so the agent stays on the page in front.
        return;
    case TComposeField::Queue:
        control = cboOfflineMessageViewQueueValue;
        break;
    case TComposeField::From:
        control = cboOfflineMessageViewFromValue;
        break;
    case TComposeField::To:
        control = txtOfflineMessageViewDest1Value;
        break;
    case TComposeField::Cc:
        control = txtOfflineMessageViewDest2Value;
        break;
    case TComposeField::Bcc:
        control = txtOfflineMessageViewDest3Value;
        break;
    case TComposeField::Subject:
        control = txtOfflineMessageViewSubjectValue;
        break;
    case TComposeField::Classification:
        control = cboOfflineMessageViewClassificationValue;
        break;
    case TComposeField::SubClassification:
        control = cboOfflineMessageViewSubClassificationValue;
        break;
    }
    if (pgcOfflineMessageView->currentIndex() != 0)
        imgOfflineMessageViewMainClick();
    const bool bInSection =
        control == cboOfflineMessageViewClassificationValue || control == cboOfflineMessageViewSubClassificationValue;
    // Opened before setFocus, since a box in a hidden panel can neither take the focus nor show
    // its list. The test matters because the click method toggles and would fold an open section.
    if (bInSection && !ClassificationSectionShown())
        imgOfflineMessageViewClassificationCollapsedInfoClick();
    control->setFocus();
    // The cast gives null for a line edit, so only a box drops its list at once.
    if (auto *combo = qobject_cast<QComboBox *>(control))
        DroppedList::Open(combo);
}

// ShowTab calls this each time the tab comes to the front, but only the first call acts: exchange
// returns the old false once and true from then on. Later visits leave the focus and the cursor
// where the agent had them.
void MessageViewTab::FocusOnFirstShow()
{
    if (std::exchange(bFirstFocusGiven, true))
        return;
    // A recipient still to be filled in comes first. Otherwise the cursor goes to the start of the
    // message, above a prefilled text.
    if (!txtOfflineMessageViewDest1Value->isReadOnly() && txtOfflineMessageViewDest1Value->text().isEmpty()) {
        txtOfflineMessageViewDest1Value->setFocus();
        return;
    }
    memOfflineMessageViewMessageValue->moveCursor(QTextCursor::Start);
    memOfflineMessageViewMessageValue->setFocus();
}

// Disabling pnlOfflineMessageView takes its header and pages with it. The back image and the side
// bar are outside it and stay usable. The casts give the list one common pointer type, which the
// braces need.
void MessageViewTab::SetSending(bool bSending)
{
    for (QWidget *control : {static_cast<QWidget *>(imgOfflineMessageViewSend), static_cast<QWidget *>(imgOfflineMessageViewCancel),
                             static_cast<QWidget *>(imgOfflineMessageViewAttach), pnlOfflineMessageView})
        control->setEnabled(!bSending);
}

// Looks up the lists that hang on the queue and refills all four boxes below it. Without a queue
// chosen both look-ups are skipped, so the boxes are emptied and disabled without a warning.
void MessageViewTab::cboOfflineMessageViewQueueGenericValueChange()
{
    const QString sQueue = cboOfflineMessageViewQueueValue->currentText();
    QStringList vClassifications;
    QStringList vGroups;
    if (cboOfflineMessageViewQueueValue->currentIndex() >= 0) {
        // The numbers 1 and 3 are the kind and channel that WarnNothingFound writes to the log, so
        // the log line repeats the look-up made here.
        TUtil::GetQueueClassificationParams(1, 3, sQueue, QString(), QString(), vClassifications);
        // A queue without classifications is reported once and offers no
        // answers: nothing can be sent on it.
        if (vClassifications.isEmpty()) {
            WarnNothingFound("cboOfflineMessageViewQueueGenericValueChange", MSG_8018, MSG_8019, {sQueue});
        } else if (MyGeneralDefaultResponseConf.nTotalResponse > 0) {
            // Answer groups are looked up only when default responses are configured at all. With
            // none configured an empty list is normal and gives no warning.
            TUtil::GetOfflineMessageDefaultResponseParams(1, 3, sQueue, QString(), QString(), vGroups);
            if (vGroups.isEmpty())
                WarnNothingFound("cboOfflineMessageViewQueueGenericValueChange", MSG_8018, MSG_8019, {sQueue});
        }
    }
    // All four boxes are refilled on every run, even with empty lists. Refill sends no signals, so
    // a sub-classification or answer of the former queue would otherwise remain.
    Refill(cboOfflineMessageViewClassificationValue, vClassifications);
    Refill(cboOfflineMessageViewSubClassificationValue, {});
    Refill(cboOfflineMessageViewGroupResponseValue, vGroups);
    Refill(cboOfflineMessageViewDefaultResponseValue, {});
}

// Fills the sub-classifications for the chosen queue and classification. An empty result is logged
// and shown to the agent, and leaves the box disabled.
void MessageViewTab::cboOfflineMessageViewClassificationValueChange()
{
    QStringList vSubClassifications;
    if (cboOfflineMessageViewClassificationValue->currentIndex() >= 0) {
        TUtil::GetQueueClassificationParams(1, 3, cboOfflineMessageViewQueueValue->currentText(),
                                            cboOfflineMessageViewClassificationValue->currentText(), QString(),
                                            vSubClassifications);
        if (vSubClassifications.isEmpty())
            WarnNothingFound("cboOfflineMessageViewClassificationValueChange", MSG_8016, MSG_8017,
                             {cboOfflineMessageViewQueueValue->currentText(),
                              cboOfflineMessageViewClassificationValue->currentText()});
    }
    // The last argument drops the list down at once, so the agent can go on to the
    // sub-classification without another click.
    Refill(cboOfflineMessageViewSubClassificationValue, vSubClassifications, true);
}

// The same step for answers: the chosen group decides the list of answers, which drops down at
// once. No group chosen empties the list without a warning.
void MessageViewTab::cboOfflineMessageViewGroupResponseValueChange()
{
    QStringList vAnswers;
    if (cboOfflineMessageViewGroupResponseValue->currentIndex() >= 0) {
        TUtil::GetOfflineMessageDefaultResponseParams(1, 3, cboOfflineMessageViewQueueValue->currentText(),
                                                      cboOfflineMessageViewGroupResponseValue->currentText(), QString(),
                                                      vAnswers);
        if (vAnswers.isEmpty())
            WarnNothingFound("cboOfflineMessageViewGroupResponseValueChange", MSG_8020, MSG_8021,
                             {cboOfflineMessageViewQueueValue->currentText(), cboOfflineMessageViewGroupResponseValue->currentText()});
    }
    Refill(cboOfflineMessageViewDefaultResponseValue, vAnswers, true);
}

// Puts the text of the chosen answer into the message. With Hello chosen over a message reading
// Regards, the message becomes Hello, an empty line and Regards. Choosing the same answer twice in
// a row changes no index, so its text is not added again.
void MessageViewTab::cboOfflineMessageViewDefaultResponseValueChange()
{
    // With no answer chosen there is no text to look up, and the message must stay as it is.
    if (cboOfflineMessageViewDefaultResponseValue->currentIndex() < 0)
        return;
    QStringList vText;
    TUtil::GetOfflineMessageDefaultResponseParams(1, 3, cboOfflineMessageViewQueueValue->currentText(),
                                                  cboOfflineMessageViewGroupResponseValue->currentText(),
                                                  cboOfflineMessageViewDefaultResponseValue->currentText(), vText);
    // Returns before the message is touched, so a failed look-up costs the agent none of the text
    // already written.
    if (vText.isEmpty()) {
        WarnNothingFound("cboOfflineMessageViewDefaultResponseValueChange", MSG_8022, MSG_8023,
                         {cboOfflineMessageViewQueueValue->currentText(), cboOfflineMessageViewGroupResponseValue->currentText(),
                          cboOfflineMessageViewDefaultResponseValue->currentText()});
        return;
    }
    // Each answer chosen goes above the text already written.
    memOfflineMessageViewMessageValue->setPlainText(vText.first() + QStringLiteral("\n\n") +
                                                    memOfflineMessageViewMessageValue->toPlainText());
}
