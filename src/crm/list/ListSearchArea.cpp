#include "crm/list/ListSearchArea.h"

#include "crm/CRMLook.h"
#include "crm/CRMWidgets.h"
#include "crm/list/SearchHeaderImages.h"
#include "platform/ui/IndexedImage.h"
#include "platform/ui/PlainText.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int nInfoSide = 24;
constexpr int nLineHeight = 2;
constexpr int nRowStep = 37;
constexpr int nCaptionWidth = 110;

} // namespace

ListSearchArea::ListSearchArea(QWidget *parent, const QString &sListWord, const std::vector<const char *> &vCaptionNames,
                               const std::vector<const char *> &vFieldNames, std::function<void()> search,
                               std::function<void()> clear)
    : QWidget(parent), sList(sListWord)
{
    setObjectName(Name("pnl", "ListSearch"));
    pnlSearchCollapsed = Named(new QWidget(this), Name("pnl", "ListSearchCollapsed"));
    imgSearchCollapsedInfo = Named(new IndexedImage(pnlSearchCollapsed), Name("img", "ListSearchCollapsedInfo"));
    imgSearchCollapsedInfo->SetImages(SearchInfoImages());
    imgSearchCollapsedInfo->SetImageIndex(0);
    lblSearchCollapsedDesc = Named(PlainText::Label(pnlSearchCollapsed), Name("lbl", "ListSearchCollapsedDesc"));
    lblSearchCollapsedDesc->setFont(OpenSans(14, false));
    lblSearchCollapsedDesc->setStyleSheet(QStringLiteral("color: #777777;"));
    imgSearchCollapsedAction = Named(new IndexedImage(pnlSearchCollapsed), Name("img", "ListSearchCollapsedAction"));
    imgSearchCollapsedAction->SetImages(SearchFoldImages());
    imgSearchCollapsedAction->SetImageIndex(1);
    for (QWidget *w : std::initializer_list<QWidget *>{pnlSearchCollapsed, imgSearchCollapsedInfo, lblSearchCollapsedDesc,
                                                       imgSearchCollapsedAction}) {
        w->setCursor(Qt::PointingHandCursor);
        w->installEventFilter(this);
    }

    pnlSearchFields = Named(new QWidget(this), Name("pnl", "ListSearchFields"));
    for (std::size_t n = 0; n < vFieldNames.size(); ++n) {
        vCaptions.push_back(NamedLabel(pnlSearchFields, vCaptionNames[n]));
        auto *edit = Named(new QLineEdit(pnlSearchFields), QString::fromLatin1(vFieldNames[n]));
        edit->resize(edit->width(), nEditHeight);
        connect(edit, &QLineEdit::returnPressed, this, search);
        if (!vFields.empty())
            setTabOrder(vFields.back(), edit);
        vFields.push_back(edit);
    }
    cmdSearchExec = Named(new QPushButton(pnlSearchFields), Name("cmd", "ListSearchExec"));
    cmdSearchExec->setStyleSheet(QStringLiteral("QPushButton { background: #2975E6; color: white; border: none; "
                                                "padding: 5px 17px; }"));
    connect(cmdSearchExec, &QPushButton::clicked, this, search);
    if (!vFields.empty())
        setTabOrder(vFields.back(), cmdSearchExec);
    cmdClearExec = Named(new QPushButton(pnlSearchFields), Name("cmd", "ListClearExec"));
    cmdClearExec->setStyleSheet(QStringLiteral("QPushButton { background: white; color: #777777; "
                                               "border: 1px solid #C8C8C8; padding: 5px 17px; }"));
    cmdClearExec->setFocusPolicy(Qt::NoFocus);
    connect(cmdClearExec, &QPushButton::clicked, this, clear);
    pnlSearchFields->hide();

    pnlSearchLine = Named(new QWidget(this), Name("pnl", "ListSearchLine"));
    pnlSearchLine->setAutoFillBackground(true);
    pnlSearchLine->setStyleSheet(QStringLiteral("background: #E7742A;"));
    LayOut();
}

QString ListSearchArea::Name(const char *sPrefix, const char *sSuffix) const
{
    return QLatin1String(sPrefix) + sList + sList + QLatin1String(sSuffix);
}

bool ListSearchArea::Unfolded() const
{
    return !pnlSearchFields->isHidden();
}

void ListSearchArea::CollapsedActionClick()
{
    const bool bUnfold = pnlSearchFields->isHidden();
    imgSearchCollapsedAction->SetImageIndex(bUnfold ? 0 : 1);
    pnlSearchFields->setVisible(bUnfold);
    LayOut();
}

bool ListSearchArea::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        static_cast<QWidget *>(watched)->isEnabled()) {
        CollapsedActionClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ListSearchArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

void ListSearchArea::LayOut()
{
    const int nHeaderWidth = std::max(0, width() - 34);
    const int nHeaderHeight = nInfoSide + 4;
    pnlSearchCollapsed->setGeometry(17, 0, nHeaderWidth, nHeaderHeight);
    imgSearchCollapsedInfo->setGeometry(1, 2, nInfoSide, nInfoSide);
    lblSearchCollapsedDesc->adjustSize();
    lblSearchCollapsedDesc->move(imgSearchCollapsedInfo->x() + nInfoSide + 8,
                                 (nHeaderHeight - lblSearchCollapsedDesc->height()) / 2);
    imgSearchCollapsedAction->setGeometry(nHeaderWidth - nInfoSide - 10, 2, nInfoSide, nInfoSide);

    // Three columns of a caption and its box; rows 37 apart from 17.
    const int nFieldsWidth = nHeaderWidth + 1;
    const int nColumn = (nFieldsWidth - 34) / 3;
    int nLastBoxTop = 17 - 5;
    for (std::size_t n = 0; n < vFields.size(); ++n) {
        const int nLeft = 17 + static_cast<int>(n % 3) * nColumn;
        const int nTop = 17 + static_cast<int>(n / 3) * nRowStep;
        vCaptions[n]->adjustSize();
        vCaptions[n]->move(nLeft, nTop);
        vFields[n]->setGeometry(nLeft + nCaptionWidth, nTop - 5, std::max(60, nColumn - nCaptionWidth - 17), nEditHeight);
        nLastBoxTop = nTop - 5;
    }
    for (QPushButton *button : {cmdSearchExec, cmdClearExec})
        button->resize(button->sizeHint().width(), nEditHeight);
    cmdSearchExec->move(nFieldsWidth - cmdSearchExec->width() - 17, nLastBoxTop + nRowStep);
    cmdClearExec->move(cmdSearchExec->x() - 17 - cmdClearExec->width(), cmdSearchExec->y());
    pnlSearchFields->setGeometry(17, nHeaderHeight, nFieldsWidth, cmdSearchExec->y() + cmdSearchExec->height() + 17);
    pnlSearchLine->setGeometry(17, nHeaderHeight, nHeaderWidth, nLineHeight);
    pnlSearchLine->raise();
    setFixedHeight(Unfolded() ? pnlSearchFields->y() + pnlSearchFields->height() + 1
                              : nHeaderHeight + nLineHeight + 1);
}
