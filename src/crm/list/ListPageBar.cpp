/*
 * Builds and places the controls of a list's page bar and passes on clicks on its two arrows. Show
 * takes the label and both image indexes and lays the bar out; ArrowClick later reads those same
 * indexes to decide whether a click reaches the turnPage callback. The class handles no resize
 * itself, so its owner has to call LayOut again after the bar's width changes.
 */
#include "crm/list/ListPageBar.h"

#include "crm/CRMLook.h"
#include "crm/CRMWidgets.h"
#include "crm/contacts/ContactsImages.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PlainText.h"
#include "ui/texts/LayoutRules.h"

#include <QLabel>

#include <algorithm>
#include <utility>

ListPageBar::ListPageBar(QWidget *parent, const QString &sList, std::function<void(TPagination_Page_OPT)> turn)
    : QWidget(parent), turnPage(std::move(turn))
{
    const QString sName = sList + QLatin1String("ListPage");
    setObjectName(QLatin1String("pnl") + sName);
    setFixedHeight(30);
    imgSeparator = Named(new QWidget(this), QLatin1String("img") + sList + QLatin1String("ListSeparator"));
    imgSeparator->setStyleSheet(QStringLiteral("background: #E0E0E0;"));
    imgSeparator->setAttribute(Qt::WA_StyledBackground);
    lblPage = Named(PlainText::Label(this), QLatin1String("lbl") + sName);
    lblPage->setFont(OpenSans(8, false));
    lblPage->setStyleSheet(QStringLiteral("color: #7A7A7A;"));
    lblPage->setProperty("Tag", 0);
    const auto arrow = [&](const char *sWhich, TPagination_Page_OPT tPage) {
        auto *img = new IndexedImage(this);
        img->setObjectName(QLatin1String("img") + sName + QLatin1String(sWhich));
        img->SetImages(ContactsPageArrowImages(tPage == PAGINATION_PAGE_NEXT));
        img->SetImageIndex(0);
        // tPage is captured by value, since the connection outlives this call of the lambda and
        // its parameter.
        connect(img, &IndexedImage::clicked, this, [this, tPage] { ArrowClick(tPage); });
        return img;
    };
    imgPrevious = arrow("Previous", PAGINATION_PAGE_PREVIOUS);
    imgNext = arrow("Next", PAGINATION_PAGE_NEXT);
    hide();
}

void ListPageBar::Show(bool bVisible, const QString &sLabel, int nPreviousIndex, int nNextIndex)
{
    imgPrevious->SetImageIndex(nPreviousIndex);
    imgNext->SetImageIndex(nNextIndex);
    lblPage->setProperty("Tag", bVisible ? 1 : 0);
    // Null and empty differ here: QString() keeps the old text, while an empty string that is not
    // null clears it.
    if (!sLabel.isNull())
        lblPage->setText(sLabel);
    setVisible(bVisible);
    LayOut();
}

void ListPageBar::SetPreviousIndex(int nIndex)
{
    imgPrevious->SetImageIndex(nIndex);
}

bool ListPageBar::Shown() const
{
    // The Tag is read rather than isVisible(), which is also false while a parent is hidden.
    return lblPage->property("Tag").toInt() == 1;
}

void ListPageBar::LayOut()
{
    imgSeparator->setGeometry(11, 0, std::max(width() - 40, 0), 1);
    lblPage->adjustSize();
    imgPrevious->adjustSize();
    imgNext->adjustSize();
    const int nPrevious = imgPrevious->width();
    // With a label 80 wide and arrows of 16 the group is 80 + 5 + 16 + 16 = 117; previous then
    // starts 85 from the label's left and next 101.
    const int nGroup = lblPage->width() + 5 + nPrevious + imgNext->width();
    const int nLabelLeft = LayoutRules::CentredLeft(width(), nGroup);
    lblPage->move(nLabelLeft, qRound((height() - lblPage->height()) / 2.0));
    const int nArrowTop = qRound((height() - imgNext->height()) / 2.0) + 1;
    const int nNextLeft = nLabelLeft + lblPage->width() + 5 + nPrevious;
    imgNext->move(nNextLeft, nArrowTop);
    imgPrevious->move(nNextLeft - nPrevious, nArrowTop);
}

void ListPageBar::ArrowClick(TPagination_Page_OPT tPage)
{
    // The callback is tested because calling an empty std::function throws.
    if ((tPage == PAGINATION_PAGE_NEXT ? imgNext : imgPrevious)->ImageIndex() != 0 && turnPage)
        turnPage(tPage);
}
