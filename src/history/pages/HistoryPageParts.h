#pragma once

#include <QLabel>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QStyle>

#include <functional>

class QDateEdit;
class QLineEdit;
class QButtonGroup;
class QPushButton;
class QTableWidget;
class QWidget;

// Controls the history pages share, named as the window names them.
namespace HistoryPageParts {

QLabel *NamedLabel(QWidget *parent, const char *sName);
// The small picture beside a total or a search heading.
QPixmap InfoPicture();
// A list page's header: the title on the left, 17 in and 17 down, and the
// total's counter block (picture, description and value) at the right end;
// as high as the counter row. Named lbl<sStem>Title, pnl<sStem>InfoTotal,
// img<sStem>InfoTotal, lbl<sStem>InfoTotalDesc and lbl<sStem>InfoTotal (the
// value, returned).
QLabel *CounterHeader(QWidget *header, const QString &sStem);

// A read-only grid of whole rows without a row header.
QTableWidget *Grid(QWidget *parent, const QString &sName);

// A slide-in search panel: "Data" with a date box set to today, and the
// search button; with bPhone a "Telefone" box above them. Hidden until its
// image opens it.
struct TSearchPanel {
    QWidget *panel = nullptr;
    QLineEdit *phone = nullptr;
    QDateEdit *date = nullptr;
    QPushButton *button = nullptr;
};
// The names are pnl<sStem>Search, lbl<sStem>SearchDate, txt<sStem>SearchDate and cmd<sStem>SearchExec
// (lbl<sStem>SearchPhone and txt<sStem>SearchPhone with bPhone).
TSearchPanel SearchPanel(QWidget *parent, const QString &sStem, bool bPhone = false);

// A slide-in filter panel: the radio group opt<sStem>Filter with the items
// opt<sStem>Filter_0 to _2, the last one chosen. Hidden until its image opens it.
struct TFilterPanel {
    QWidget *panel = nullptr;
    QButtonGroup *items = nullptr;
};
// nItems items, 40 pixels each (three share 120), the panel 35 higher.
TFilterPanel FilterPanel(QWidget *parent, const QString &sStem, int nItems = 3);

// A slide-in search panel of text boxes: for each field a label
// lbl<sStem>Search<field> over its box txt<sStem>Search<field>, 60 pixels a
// field, then the search button cmd<sStem>SearchExec. Hidden until its image
// opens it.
struct TTextSearchPanel {
    QWidget *panel = nullptr;
    QList<QLineEdit *> boxes;
    QPushButton *button = nullptr;
};
TTextSearchPanel TextSearchPanel(QWidget *parent, const QString &sStem, const QStringList &vFields);

// The pictures of the tabs' image lists: a side-bar image's normal and
// pressed looks (50 by 50) and the three looks of an action image (normal,
// under the pointer, open) from nFirst on.
QMap<int, QPixmap> SideBarLooks(QStyle::StandardPixmap tIcon, int nNormal, int nPressed);
QMap<int, QPixmap> ActionLooks(QStyle::StandardPixmap tIcon, int nFirst);

// A label that switches the inner pages of a page: it reports clicks and
// the pointer passing over it.
class SwitchLabel : public QLabel
{
public:
    explicit SwitchLabel(QWidget *parent = nullptr);
    std::function<void()> clicked;
    std::function<void(bool bEnter)> hovered;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

// A bar that reports a click on its free part: its labels and buttons take
// their own clicks, so each click acts once.
class ClickPanel : public QWidget
{
public:
    explicit ClickPanel(QWidget *parent = nullptr);
    std::function<void()> clicked;
};

// The active switch in black, the others in light grey.
void ColourSwitch(QLabel &label, bool bActive);

// Runs a window handler guarded: a failure is logged under "TfrmPrincipal." and the handler's name.
void RunHandler(const char *sName, const std::function<void()> &body);

} // namespace HistoryPageParts
