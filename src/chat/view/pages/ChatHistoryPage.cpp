/*
 * Builds one chat position's customer history page: a header with counters over a scrolling body
 * whose menu switches between a timeline sheet and three lists. The constructor creates every
 * control once, names it after its role and position, and stores the ones to be filled in one
 * shared structure. Clicks on menu entries go through Select, which changes the page and the
 * marking together, while clicks on section headings go through Fold, which ends by recomputing
 * the page height. Controls placed by hand are kept in position by event filters that react to
 * resizes, and a change of language measures the captions again.
 */
#include "chat/view/pages/ChatHistoryPage.h"

#include "chat/view/pages/ChatPageColours.h"
#include "chat/view/pages/ChatViewControls.h"
#include "core/records/TextTriple.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/controls/CounterBlocks.h"
#include "platform/ui/look/GlyphPicture.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "platform/ui/look/TextBoxLook.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace ChatViewControls;

namespace {

// The margin shared by the sheets, the base line and the hand-placed controls, so that their left
// edges line up.
constexpr int nEdge = 17;
// Twice nEdge, which lets each underline reach 17 past both ends of its caption and meet the next
// one without a gap or an overlap.
constexpr int nMenuGap = 34;
constexpr int nStripHeight = 40;
// The height both sections are built with, the timeline's box and the data panel alike.
constexpr int nSectionHeight = 220;
constexpr int nTimelineSideMargin = 40;
// The main window's heading icons are this square.
constexpr int nHeadingIconSide = 21;
// The step from one field row to the next: row 0 stands at 17, row 1 at 54, row 2 at 91.
constexpr int nFieldPitch = 37;
constexpr int nFieldValueLeft = 120;
using ChatPageColours::clCaption;
const QColor clValue(0x7A, 0x7A, 0x7A);
using ChatPageColours::MenuLineColour;
const QColor clBaseLine(0xE9, 0xE9, 0xEA);
const QColor clSectionLine(0xE7, 0x74, 0x2A);
const QColor clChosen(Qt::black);
const QColor clOther(0xCC, 0xCC, 0xCC);

// The captions of a service's forty fields: twenty of the service, then its twenty custom fields.
constexpr TTextTriple vFieldCaptions[20] = {
    {{u"Data / Hora", u"Date / Time", u"Fecha / Hora"}},
    {{u"Agente", u"Agent", u"Agente"}},
    {{u"DDR", u"DID", u"DDR"}},
    {{u"Tipo", u"Type", u"Tipo"}},
    {{u"Campanha", u"Campaign", u"Campaña"}},
    {{u"Mailing", u"Mailing", u"Mailing"}},
    {{u"Código", u"Code", u"Código"}},
    {{u"Telefone", u"Phone", u"Teléfono"}},
    {{u"Nome", u"Name", u"Nombre"}},
    {{u"E-Mail", u"E-Mail", u"E-Mail"}},
    {{u"Documento", u"Document", u"Documento"}},
    {{u"Pedido", u"Order", u"Pedido"}},
    {{u"Classificação", u"Classification", u"Clasificación"}},
    {{u"Sub-Classificação", u"Sub-Classification", u"Sub-Clasificación"}},
    {{u"Finalizadora", u"Finisher", u"Finalizadora"}},
    {{u"Observação", u"Note", u"Observación"}},
    {{u"Pesquisa Pós At.", u"Post-Service Survey", u"Encuesta Post At."}},
    {{u"Nota Pergunta 1", u"Question 1 Score", u"Nota Pregunta 1"}},
    {{u"Nota Pergunta 2", u"Question 2 Score", u"Nota Pregunta 2"}},
    {{u"Nota Pergunta 3", u"Question 3 Score", u"Nota Pregunta 3"}},
};
// Followed by a number from 1 to 20 for the custom fields, which have no captions of their own.
constexpr TTextTriple FIELD{{u"Campo", u"Field", u"Campo"}};
// imlImages10x10: a heading's arrow, its section open or folded.
constexpr int nOpen = 0;
// The two values are keys into FoldImages as well as the image indices set on the arrows, so both
// uses must change together.
constexpr int nFolded = 1;

// The keys are the image indices Section chooses by, 0 for the timeline and 1 for the service
// data. The size of 21 has to agree with nHeadingIconSide, from which the heading's height is
// worked out.
QMap<int, QPixmap> HeadingIcons()
{
    const QColor clIcon(0xE7, 0x74, 0x2A);
    return {{0, GlyphPicture(21, 21, 21, clIcon,
                             [](QPainter &p) {
                                 p.drawEllipse(QRectF(10, 10, 80, 80));
                                 p.drawPolyline(QPolygonF{{50, 25}, {50, 50}, {70, 62}});
                             })},
            {1, GlyphPicture(21, 21, 21, clIcon, [](QPainter &p) {
                 p.drawRoundedRect(QRectF(8, 14, 84, 56), 14, 14);
                 p.drawPolyline(QPolygonF{{28, 70}, {22, 90}, {46, 70}});
             })}};
}

// Draws the section arrow pointing down for open and to the right for folded, both at the same
// size so that changing the image does not shift the arrow.
QMap<int, QPixmap> FoldImages()
{
    const QColor clArrow(0x77, 0x77, 0x77);
    return {{nOpen, GlyphPicture(10, 10, 10, clArrow,
                                 [](QPainter &p) { p.drawPolyline(QPolygonF{{15, 30}, {50, 70}, {85, 30}}); })},
            {nFolded, GlyphPicture(10, 10, 10, clArrow,
                                   [](QPainter &p) { p.drawPolyline(QPolygonF{{30, 15}, {70, 50}, {30, 85}}); })}};
}

// Changes only the text colour in a copy of the label's palette, so the other palette roles stay
// as they were.
void Colour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Makes a page control without a visible tab bar or keyboard paging, leaving the page to be
// changed through a ChatPageMenu. The menu does not listen for page changes, so a page changed any
// other way would leave the wrong entry marked.
PageControl *SubPages(QWidget *parent)
{
    auto *pages = new PageControl(parent);
    pages->tabBar()->hide();
    pages->SetKeyboardPaging(false);
    pages->setFocusPolicy(Qt::NoFocus);
    pages->setDocumentMode(true);
    return pages;
}

} // namespace

// The page control may still be empty here, since its sheets are added after the menu is built.
// Callers therefore select page 0 again once the sheets are in.
ChatPageMenu::ChatPageMenu(QWidget *parent, PageControl *pageControl, const QString &sSuffix,
                           const std::vector<const char *> &vNames)
    : QWidget(parent), pages(pageControl)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setFixedHeight(nStripHeight);
    baseLine = ColourPanel(this, clBaseLine);
    for (const char *sName : vNames) {
        QLabel *entry = Label(this, 10, clOther, true);
        entry->setObjectName(QString::fromLatin1(sName) + sSuffix);
        entry->setCursor(Qt::PointingHandCursor);
        // Enter and Leave arrive at the label, not at the strip, so the strip has to watch each
        // entry to mark it under the pointer.
        entry->installEventFilter(this);
        // The index is captured by value before the entry is appended, so the first entry gets 0
        // and the second 1. Appending first would make every click select the page after the
        // intended one.
        ClickWatch::On(entry, [this, n = static_cast<int>(vEntries.size())] { Select(n); });
        vEntries.push_back(entry);
        vLines.push_back(ColourPanel(this, MenuLineColour()));
    }
    Select(0);
}

// Stores the choice before marking, because Mark reads nSelected. A null page control is accepted,
// and then only the marking changes.
void ChatPageMenu::Select(int nPage)
{
    nSelected = nPage;
    if (pages)
        pages->setCurrentIndex(nPage);
    // No entry has the index -1, so this leaves just the chosen one marked.
    Mark(-1);
}

// Redraws every entry from nSelected and the hovered index, keeping no hover state. The indices
// are compared as int so that -1 matches nothing.
void ChatPageMenu::Mark(int nHovered)
{
    for (std::size_t n = 0; n < vEntries.size(); ++n) {
        const bool bMarked = static_cast<int>(n) == nSelected || static_cast<int>(n) == nHovered;
        Colour(vEntries[n], bMarked ? clChosen : clOther);
        vLines[n]->setVisible(bMarked);
    }
}

// Places captions and underlines from left to right by measured width. With captions 50 and 60
// wide, the entries start at 34 and 118, and their underlines run from 17 to 101 and from 101 to
// 195. It must run again whenever a caption's text or font changes.
void ChatPageMenu::LayOutEntries()
{
    int nLeft = nMenuGap;
    for (std::size_t n = 0; n < vEntries.size(); ++n) {
        vEntries[n]->adjustSize();
        vEntries[n]->move(nLeft, 10);
        vLines[n]->setGeometry(nLeft - nEdge, nStripHeight - 3, vEntries[n]->width() + nMenuGap, 3);
        // The underline fills the strip's rows 37 to 39 and the base line row 39, so the underline
        // has to lie on top to show at its full thickness.
        vLines[n]->raise();
        nLeft += vEntries[n]->width() + nMenuGap;
    }
    // A negative stored width means none was given, and the strip's own width less 34 is used;
    // zero counts as a given width. The lower bound of 0 covers a strip narrower than its two
    // margins.
    baseLine->setGeometry(nEdge, nStripHeight - 1, std::max(0, nBaseLineWidth >= 0 ? nBaseLineWidth : width() - 2 * nEdge),
                          1);
}

// The width is kept, so later resizes of the strip lay the base line out with it instead of
// returning to the strip's own width.
void ChatPageMenu::SetBaseLineWidth(int nWidth)
{
    nBaseLineWidth = nWidth;
    LayOutEntries();
}

void ChatPageMenu::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOutEntries();
}

// Only observes: every event is passed on, so the entries still get their clicks. Leaving an entry
// takes its marking away unless it is the chosen one.
bool ChatPageMenu::eventFilter(QObject *watched, QEvent *event)
{
    for (std::size_t n = 0; n < vEntries.size(); ++n) {
        if (watched != vEntries[n])
            continue;
        if (event->type() == QEvent::Enter)
            Mark(static_cast<int>(n));
        else if (event->type() == QEvent::Leave)
            Mark(-1);
    }
    return QWidget::eventFilter(watched, event);
}

// Sets the object name to the role followed by the position, and returns the same pointer so that
// a control can be created, named and stored in one expression. The names matter beyond lookup,
// because eventFilter recognises some controls by their prefix.
template <typename Control>
Control *ChatHistoryPage::Named(Control *control, const char *sRole, int nTag)
{
    control->setObjectName(QString::fromLatin1(sRole) + QString::number(nChatPos));
    control->setProperty("Tag", nTag);
    return control;
}

ChatHistoryPage::ChatHistoryPage(int nPos, QWidget *tabChatViewHistory) : QWidget(tabChatViewHistory), nChatPos(nPos)
{
    setObjectName(QStringLiteral("pnlChatViewInfoHistory") + QString::number(nChatPos));
    // A widget can hold only one layout, so the tab passed in must not have one yet.
    auto *fill = new QVBoxLayout(tabChatViewHistory);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(BuildHeader());

    pnlChatViewInfoHistoryScroll = Named(new QScrollArea(this), "pnlChatViewInfoHistoryScroll_", nChatPos);
    pnlChatViewInfoHistoryScroll->setFrameShape(QFrame::NoFrame);
    pnlChatViewInfoHistoryScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The body takes the size the page's height rule gives it (ApplyPageHeight).
    pnlChatViewInfoHistoryScroll->setWidgetResizable(false);
    QWidget *body = ColourPanel(pnlChatViewInfoHistoryScroll, Qt::white);
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(0);
    // Created before the menu, which needs the pointer, though the menu is put above it in the
    // column further down.
    pgcChatViewInfoHistory = Named(SubPages(body), "pgcChatViewInfoHistory", nChatPos);
    pnlChatViewInfoHistoryActions =
        Named(new ChatPageMenu(body, pgcChatViewInfoHistory, QString::number(nChatPos),
                               {"lblChatViewInfoHistoryTimeline", "lblChatViewInfoHistoryCall",
                                "lblChatViewInfoHistoryChat", "lblChatViewInfoHistoryOfflineMessage"}),
              "pnlChatViewInfoHistoryActions", nChatPos);
    // Sheets are added in the order of the menu's entries, as an entry's index is used directly as
    // the page index: 0 timeline, 1 calls, 2 chats, 3 offline messages.
    pgcChatViewInfoHistory->addTab(BuildTimelinePage(), QString());
    pgcChatViewInfoHistory->addTab(
        BuildListPage("tabChatViewInfoHistoryCall", "grdChatViewInfoHistoryCall", controls.grdCall), QString());
    pgcChatViewInfoHistory->addTab(
        BuildListPage("tabChatViewInfoHistoryChat", "grdChatViewInfoHistoryChat", controls.grdChat), QString());
    pgcChatViewInfoHistory->addTab(BuildListPage("tabChatViewInfoHistoryOfflineMessage",
                                                 "grdChatViewInfoHistoryOfflineMessage", controls.grdOfflineMessage),
                                   QString());
    // The selection made in the menu's constructor found no sheets, so it is repeated now that
    // they exist.
    pnlChatViewInfoHistoryActions->Select(0);
    bodyColumn->addWidget(pnlChatViewInfoHistoryActions);
    bodyColumn->addWidget(pgcChatViewInfoHistory);
    txtChatViewInfoHistoryScrollProvideScroll =
        Named(new QLineEdit(body), "txtChatViewInfoHistoryScrollProvideScroll", nChatPos);
    txtChatViewInfoHistoryScrollProvideScroll->setFixedSize(1, 1);
    txtChatViewInfoHistoryScrollProvideScroll->setFrame(false);
    txtChatViewInfoHistoryScrollProvideScroll->setReadOnly(true);
    txtChatViewInfoHistoryScrollProvideScroll->setEnabled(false);
    txtChatViewInfoHistoryScrollProvideScroll->setFocusPolicy(Qt::NoFocus);
    bodyColumn->addWidget(txtChatViewInfoHistoryScrollProvideScroll);
    bodyColumn->addStretch(1);
    // Connected after the sheets are added, because adding the first one already changes the
    // current page and would ask for a height while the page is half built.
    connect(pgcChatViewInfoHistory, &QTabWidget::currentChanged, this, &ChatHistoryPage::ApplyPageHeight);
    FollowListRows();
    // The scroll area becomes the body's owner here, once the body's layout has been filled.
    pnlChatViewInfoHistoryScroll->setWidget(body);
    pnlChatViewInfoHistoryScroll->hide();
    column->addWidget(pnlChatViewInfoHistoryScroll, 1);
    // With the body hidden (no chat in the room) the header keeps to the top.
    column->addStretch(0);
}

// The title is placed by hand and takes no room in the row layout, whose leading stretch pushes
// the counters to the right end.
QWidget *ChatHistoryPage::BuildHeader()
{
    QFrame *header = Named(ColourPanel(this, Qt::white), "pnlChatViewInfoHistoryMainInfo", nChatPos);
    header->setFixedHeight(71);
    lblChatViewInfoHistoryTitle = Named(Label(header, 16, clValue, false), "lblChatViewInfoHistoryTitle", nChatPos);
    lblChatViewInfoHistoryTitle->move(nEdge, nEdge);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 7, 0);
    row->addStretch(1);
    counters = Named(new CounterBlocks(header), "pnlChatViewInfoHistoryServiceIndicator", nChatPos);
    counters->SetPitch(CounterBlocks::nLastWidth);
    const char *const vKinds[] = {"Total", "Call", "Chat", "OfflineMessage"};
    // Addresses of the members to fill, in the same order as vKinds: entry n of one array belongs
    // to entry n of the other.
    QLabel **vValues[] = {&controls.lblIndicatorTotalValue, &controls.lblIndicatorCallValue,
                          &controls.lblIndicatorChatValue, &controls.lblIndicatorOfflineMessageValue};
    for (int n = 0; n < 4; ++n) {
        // At position 3 the stem for Call yields names such as
        // lblChatViewInfoHistoryServiceIndicatorCallValue3.
        const QByteArray sStem = QByteArray("ChatViewInfoHistoryServiceIndicator") + vKinds[n];
        const CounterBlocks::TBlock &block = counters->Add();
        Named(block.image, QByteArray("img" + sStem).constData(), nChatPos);
        Named(block.description, QByteArray("lbl" + sStem + "Desc").constData(), nChatPos);
        *vValues[n] = Named(block.value, QByteArray("lbl" + sStem + "Value").constData(), nChatPos);
    }
    row->addWidget(counters);
    return header;
}

// Builds a heading with icon, caption and arrow, and hands the arrow back through the reference.
// Which section it is follows from the order of calls: the first call is the timeline's and the
// second the service data's, so the two calls must not be swapped.
QWidget *ChatHistoryPage::Section(QWidget *parent, const char *sHeading, const char *sCaption, const char *sArrow,
                                  IndexedImage *&arrow)
{
    QFrame *heading = Named(ColourPanel(parent, Qt::white), sHeading, nChatPos);
    heading->setFixedHeight(nHeadingIconSide + 4);
    // Disabling a widget disables its children too, so the arrow becomes disabled with it, and
    // that is the state Fold checks.
    heading->setEnabled(false);
    // The timeline's heading shows a clock, the service data's a speech bubble.
    const bool bTimeline = vSectionCaptions[0] == nullptr;
    vSectionHeadings[bTimeline ? 0 : 1] = heading;
    IndexedImage *icon = Named(Image(heading, HeadingIcons(), bTimeline ? 0 : 1),
                               bTimeline ? "imgChatViewInfoHistoryTimelineCollapsedInfo"
                                         : "imgChatViewInfoHistoryDataCollapsedInfo",
                               nChatPos);
    icon->setCursor(Qt::ArrowCursor);
    icon->adjustSize();
    icon->move(1, 2);
    QLabel *caption = Named(Label(heading, 14, clCaption, false), sCaption, nChatPos);
    // Placed from the icon's measured size, so the icon must be adjusted first. An icon 21 wide
    // puts the caption at 30, that is 1 + 21 + 8.
    caption->move(icon->x() + icon->width() + 8, icon->y() - 4);
    vSectionCaptions[bTimeline ? 0 : 1] = caption;
    arrow = Named(Image(heading, FoldImages(), nOpen), sArrow, nChatPos);
    arrow->adjustSize();
    // A click anywhere on the heading reaches it; the arrow keeps to its right end.
    heading->installEventFilter(this);
    ClickWatch::On(heading, [this, bTimeline] {
        if (bTimeline)
            imgChatViewInfoHistoryTimelineCollapsedActionClick();
        else
            imgChatViewInfoHistoryDataCollapsedActionClick();
    });
    return heading;
}

QWidget *ChatHistoryPage::SectionLine(QWidget *parent, const char *sLine)
{
    QFrame *line = Named(ColourPanel(parent, clSectionLine), sLine, nChatPos);
    line->setFixedHeight(nSectionLineHeight);
    return line;
}

// Toggles the section from its present state and keeps the arrow's image in step, then recomputes
// the page height because the content has grown or shrunk. A disabled arrow makes the call do
// nothing.
void ChatHistoryPage::Fold(IndexedImage *arrow, QWidget *section)
{
    if (!arrow->isEnabled())
        return;
    // isHidden tells the section's own state, whereas isVisible would also be false when a parent
    // is hidden, and the section would then be taken for folded.
    const bool bFold = !section->isHidden();
    section->setVisible(!bFold);
    arrow->SetImageIndex(bFold ? nFolded : nOpen);
    ApplyPageHeight();
}

// Sets both sections open whatever their state and, unlike Fold, does so even while the arrows are
// disabled. The height is recomputed once, after both changes.
void ChatHistoryPage::Unfold()
{
    controls.scroll->show();
    pnlChatViewInfoHistoryData->show();
    imgChatViewInfoHistoryTimelineCollapsedAction->SetImageIndex(nOpen);
    imgChatViewInfoHistoryDataCollapsedAction->SetImageIndex(nOpen);
    ApplyPageHeight();
}

void ChatHistoryPage::imgChatViewInfoHistoryTimelineCollapsedActionClick()
{
    Fold(imgChatViewInfoHistoryTimelineCollapsedAction, controls.scroll);
}

void ChatHistoryPage::imgChatViewInfoHistoryDataCollapsedActionClick()
{
    Fold(imgChatViewInfoHistoryDataCollapsedAction, pnlChatViewInfoHistoryData);
}

// The sheet is created without a parent, and the page control takes it over when it is added as a
// tab. The timeline's section has to be built before the data section, since Section tells them
// apart by order.
QWidget *ChatHistoryPage::BuildTimelinePage()
{
    QWidget *sheet = Named(ColourPanel(nullptr, Qt::white), "tabChatViewInfoHistoryTimeline", nChatPos);
    auto *column = new QVBoxLayout(sheet);
    // The page's height leaves room under the data panel (ApplyPageHeight).
    column->setContentsMargins(nEdge, nEdge, nEdge, 0);
    column->setSpacing(0);
    column->addWidget(Section(sheet, "pnlChatViewInfoHistoryTimelineCollapsed",
                              "lblChatViewInfoHistoryTimelineCollapsedDesc",
                              "imgChatViewInfoHistoryTimelineCollapsedAction",
                              imgChatViewInfoHistoryTimelineCollapsedAction));
    vSectionLines[0] = SectionLine(sheet, "pnlChatViewInfoHistoryTimelineLine");
    column->addWidget(vSectionLines[0]);
    controls.scroll = Named(new QScrollArea(sheet), "pnlChatViewInfoHistoryTimeline_", nChatPos);
    // The timeline takes the sizes its box gives it (FitTimelineToBox).
    controls.scroll->setWidgetResizable(false);
    controls.scroll->setFixedHeight(nSectionHeight);
    DressAsTextBox(*controls.scroll);
    controls.scroll->installEventFilter(this);
    // The timeline stands 17 below its box's top, on a white plane that takes
    // its size as it changes (eventFilter), with 40 to each side of its line.
    QFrame *plane = ColourPanel(controls.scroll, Qt::white);
    controls.tlnMainGeneral = Named(new ServiceTimeline(plane), "tlnChatViewInfoHistoryTimeline", nChatPos);
    controls.tlnMainGeneral->move(0, nEdge);
    controls.tlnMainGeneral->SetHorizontalMargin(nTimelineSideMargin);
    controls.tlnMainGeneral->installEventFilter(this);
    controls.scroll->setWidget(plane);
    // A scroll bar limits its value to its current range. Scrolling when the range changes, and
    // not when the timeline is filled, lets the position reach the newly added width.
    connect(controls.scroll->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &ChatHistoryPage::ScrollTimelineToLatest);
    column->addWidget(controls.scroll);
    // This gap is separate from the box, so it stays between the two sections when the timeline is
    // folded.
    column->addSpacing(nEdge);
    column->addWidget(Section(sheet, "pnlChatViewInfoHistoryDataCollapsed", "lblChatViewInfoHistoryDataCollapsedDesc",
                              "imgChatViewInfoHistoryDataCollapsedAction", imgChatViewInfoHistoryDataCollapsedAction));
    vSectionLines[1] = SectionLine(sheet, "pnlChatViewInfoHistoryDataLine");
    column->addWidget(vSectionLines[1]);
    pnlChatViewInfoHistoryData = BuildDataPanel(sheet);
    column->addWidget(pnlChatViewInfoHistoryData);
    // Takes up the height left over, so the headings stay at the top when a section is folded.
    column->addStretch(1);
    return sheet;
}

// Builds the chosen service's panel with two sheets under their own menu, the conversation first
// and the fields second, matching the menu's entries.
QWidget *ChatHistoryPage::BuildDataPanel(QWidget *parent)
{
    QFrame *panel = Named(ColourPanel(parent, Qt::white), "pnlChatViewInfoHistoryData_", nChatPos);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFixedHeight(nSectionHeight);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    pgcChatViewInfoHistoryDataMain = Named(SubPages(panel), "pgcChatViewInfoHistoryDataMain", nChatPos);
    pnlChatViewInfoHistoryDataActions =
        Named(new ChatPageMenu(panel, pgcChatViewInfoHistoryDataMain, QString::number(nChatPos),
                               {"lblChatViewInfoHistoryDataConversation", "lblChatViewInfoHistoryDataInfo"}),
              "pnlChatViewInfoHistoryDataActions", nChatPos);
    column->addWidget(pnlChatViewInfoHistoryDataActions);

    QWidget *conversation = Named(ColourPanel(nullptr, Qt::white), "tabChatViewInfoHistoryDataConversation", nChatPos);
    // Kept as a member because eventFilter compares against it to fit the menu's base line to the
    // conversation's width.
    tabChatViewInfoHistoryDataConversation = conversation;
    // The conversation and the strip's base line keep 17 pixels from each side of the sheet.
    conversation->installEventFilter(this);
    auto *conversationColumn = new QVBoxLayout(conversation);
    conversationColumn->setContentsMargins(nEdge, nEdge, nEdge, nEdge);
    rtfChatViewInfoHistoryText = Named(new QTextBrowser(conversation), "rtfChatViewInfoHistoryText", nChatPos);
    rtfChatViewInfoHistoryText->setFrameShape(QFrame::NoFrame);
    rtfChatViewInfoHistoryText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the bar shown at all times the text keeps one width, so lines do not wrap anew when a
    // conversation grows past the visible height.
    rtfChatViewInfoHistoryText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Links are the program's to open, after checking them.
    rtfChatViewInfoHistoryText->setOpenLinks(false);
    QFont font = rtfChatViewInfoHistoryText->font();
    font.setPointSize(8);
    rtfChatViewInfoHistoryText->setFont(font);
    conversationColumn->addWidget(rtfChatViewInfoHistoryText);

    auto *fieldsScroll = new QScrollArea;
    fieldsScroll->setObjectName(QStringLiteral("tabChatViewInfoHistoryDataInfo") + QString::number(nChatPos));
    fieldsScroll->setFrameShape(QFrame::NoFrame);
    // The fields panel follows the width of the scroll area, and its minimum height makes the area
    // scroll when it is shorter than the rows.
    fieldsScroll->setWidgetResizable(true);
    QFrame *fields = Named(ColourPanel(fieldsScroll, Qt::white), "pnlChatViewInfoHistoryDataFields_", nChatPos);
    int nTop = nEdge;
    for (int nRow = 0; nRow < nHistoryFields; ++nRow) {
        const QString sRow = QString::number(nChatPos) + QLatin1Char('_') + QString::number(nRow);
        // Joins position and row in one number: position 3, row 12 gives 312. The two stay
        // separable because there are fewer than 100 rows.
        const int nTag = nChatPos * 100 + nRow;
        QLabel *caption = Label(fields, 9, Qt::black, false);
        caption->setObjectName(QStringLiteral("lblHistoryField") + sRow);
        caption->setProperty("Tag", nTag);
        caption->move(nEdge, nTop);
        auto *value = new QLineEdit(fields);
        value->setObjectName(QStringLiteral("txtHistoryField") + sRow);
        value->setProperty("Tag", nTag);
        value->setReadOnly(true);
        value->setFocusPolicy(Qt::NoFocus);
        QFont bold = value->font();
        bold.setPointSize(9);
        bold.setBold(true);
        value->setFont(bold);
        // Starts 5 above the caption, so row 1 has its caption at 54 and its value at 49. The
        // width of 400 lasts until the panel is resized: eventFilter then makes it 463 in a panel
        // 600 wide, and never less than 100.
        value->setGeometry(nFieldValueLeft, nTop - 5, 400, value->sizeHint().height());
        // Both lists are filled in row order, so a field's number is its index in each;
        // SetWindowLanguage relies on this.
        controls.lblHistoryField.append(caption);
        controls.txtHistoryField.append(value);
        nTop += nFieldPitch;
    }
    // After forty rows nTop is 1497, which gives a minimum height of 1514 with the lower margin.
    fields->setMinimumHeight(nTop + nEdge);
    // The filter finds this panel by the start of its object name, so a changed name would leave
    // the values at their first width.
    fields->installEventFilter(this);
    fieldsScroll->setWidget(fields);
    pgcChatViewInfoHistoryDataMain->addTab(conversation, QString());
    pgcChatViewInfoHistoryDataMain->addTab(fieldsScroll, QString());
    // Selected again now that both sheets are in, as the menu was built over an empty page
    // control.
    pnlChatViewInfoHistoryDataActions->Select(0);
    column->addWidget(pgcChatViewInfoHistoryDataMain, 1);
    return panel;
}

// Builds a read-only list on its own sheet and stores the table through the reference, which lets
// one method serve all three lists. The stretch below takes the spare height, so the table can be
// kept as tall as its rows.
QWidget *ChatHistoryPage::BuildListPage(const char *sSheet, const char *sGrid, QTableWidget *&grid)
{
    QWidget *sheet = Named(ColourPanel(nullptr, Qt::white), sSheet, nChatPos);
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(nEdge, nEdge, nEdge, nEdge);
    grid = Named(new QTableWidget(sheet), sGrid, nChatPos);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
    column->addWidget(grid);
    column->addStretch(1);
    return sheet;
}

// Carries the size of one control over to others that no layout manages: arrows, timeline, plane,
// base line and field values. It never consumes an event. Headings and the fields panel are
// matched by name prefix because the position's number follows the role.
bool ChatHistoryPage::eventFilter(QObject *watched, QEvent *event)
{
    const QString &sName = watched->objectName();
    const bool bTimelineHeading = sName.startsWith(QLatin1String("pnlChatViewInfoHistoryTimelineCollapsed"));
    if (bTimelineHeading || sName.startsWith(QLatin1String("pnlChatViewInfoHistoryDataCollapsed"))) {
        IndexedImage *arrow =
            bTimelineHeading ? imgChatViewInfoHistoryTimelineCollapsedAction : imgChatViewInfoHistoryDataCollapsedAction;
        // The arrow keeps 10 from the right edge: in a heading 600 wide, an arrow 10 wide goes to
        // 580. It is checked for null because the member is empty until Section has stored it.
        if (event->type() == QEvent::Resize && arrow)
            arrow->move(static_cast<QWidget *>(watched)->width() - arrow->width() - 10, 4);
    }
    if (watched == controls.scroll && event->type() == QEvent::Resize)
        FitTimelineToBox();
    // The plane must be resized by hand because its scroll area does not resize it. Its height
    // includes the timeline's offset: a timeline 178 high standing at 17 needs a plane of 195.
    if (watched == controls.tlnMainGeneral && event->type() == QEvent::Resize)
        controls.tlnMainGeneral->parentWidget()->resize(controls.tlnMainGeneral->width(),
                                                        controls.tlnMainGeneral->y() + controls.tlnMainGeneral->height());
    // The strip spans the panel while the conversation sits inside the sheet, so the base line
    // takes its width from the sheet, less both margins.
    if (watched == tabChatViewInfoHistoryDataConversation && event->type() == QEvent::Resize)
        pnlChatViewInfoHistoryDataActions->SetBaseLineWidth(
            std::max(0, tabChatViewInfoHistoryDataConversation->width() - 2 * nEdge));
    // The values run to the panel's right edge, however wide the window is.
    if (event->type() == QEvent::Resize && watched->objectName().startsWith(QStringLiteral("pnlChatViewInfoHistoryDataFields_")))
        for (QLineEdit *value : controls.txtHistoryField)
            value->resize(std::max(100, static_cast<QWidget *>(watched)->width() - nFieldValueLeft - nEdge),
                          value->height());
    return QWidget::eventFilter(watched, event);
}

// Sets the field captions in the given language and measures the other captions again. The section
// and menu captions are only measured, not set, so their new texts must be in place before this
// call.
void ChatHistoryPage::SetWindowLanguage(int nWindowLanguage)
{
    for (int nRow = 0; nRow < nHistoryFields; ++nRow) {
        QLabel *caption = controls.lblHistoryField[nRow];
        // Rows 0 to 19 have captions of their own, and later rows count from 1: row 20 reads Field
        // 1 in English and row 39 Field 20.
        caption->setText(nRow < 20 ? TextIn(vFieldCaptions[nRow], nWindowLanguage)
                                   : TextIn(FIELD, nWindowLanguage) + QLatin1Char(' ') + QString::number(nRow - 19));
        // No layout manages these labels, so without this a longer translation would be cut off at
        // the old width.
        caption->adjustSize();
    }
    // The counters stand at one pitch, the telephony tab's offline-message
    // caption's width (this page's own while there is no telephony tab), so
    // both pages' counters line up alike.
    const auto *telephonyCaption =
        frmPrincipal ? frmPrincipal->findChild<QLabel *>(QStringLiteral("lblTelephonyCustomerInfoHistoryOfflineMessageDesc"))
                     : nullptr;
    counters->SetPitch(telephonyCaption ? telephonyCaption->sizeHint().width() : CounterBlocks::nLastWidth);
    for (QLabel *caption : vSectionCaptions)
        caption->adjustSize();
    // Entry positions and underlines depend on caption widths, and a new text alone does not
    // resize the strips, so both are laid out here.
    pnlChatViewInfoHistoryActions->LayOutEntries();
    pnlChatViewInfoHistoryDataActions->LayOutEntries();
}
