#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>

#include <array>

// A horizontal time line of services: each bar is a square above or below the
// axis, in colours of its own, with a boxed caption beside it and a hint under
// the mouse. The view does not zoom; its owner sets its width and scrolls it.
// It paints only the part of it on screen, so a long list costs no more to
// show, recolour or scroll than a short one.
class ServiceTimeline : public QWidget
{
    Q_OBJECT

public:
    struct TColours {
        QColor fill;
        QColor line;
        QColor text;
    };
    struct TBar {
        QDateTime tWhen;
        QString sCaption;
        QString sHint;
        // The caller's kind of bar and its row, handed back on a click.
        int nImage = 0;
        int nTag = 0;
        bool bBelow = false;
        TColours colours;
    };

    explicit ServiceTimeline(QWidget *parent = nullptr);

    void Clear();
    // Every bar at once, in place of those shown.
    void SetBars(const QList<TBar> &vNewBars);
    int AddBar(const TBar &bar);
    int BarCount() const { return static_cast<int>(vBars.size()); }
    const TBar &BarAt(int nBar) const { return vBars.at(nBar); }
    // Colours for every bar, one entry per bar in bar order.
    void SetColours(const QList<TColours> &vColours);
    // The dates the axis shows, first to last.
    void SetShownRange(const QDateTime &tFirst, const QDateTime &tLast);
    QDateTime ShownFirst() const { return tShownFirst; }
    QDateTime ShownLast() const { return tShownLast; }
    // Room above and below the axis, and left and right of it, in pixels.
    void SetVerticalMargin(int nMargin);
    void SetHorizontalMargin(int nMargin);
    // Where a bar stands in the widget's own coordinates.
    QPoint BarPosition(int nBar) const;
    // The labels of nTicks ticks spread evenly over the span from tFirst: dates
    // where they tell the ticks apart, else days with their times, or times
    // alone within one day; a tick that no format tells from the one before
    // it is left without a label.
    static QStringList AxisLabels(const QDateTime &tFirst, qint64 nSpanMSecs, int nTicks);

signals:
    void BarClicked(int nBar);
    void BarDoubleClicked(int nBar);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QRect PlotArea() const;
    int XOf(qint64 nMSecs) const;
    int BarX(int nBar) const;
    QRect SquareOf(int nBar) const;
    QRect CaptionOf(int nBar) const;
    int CaptionWidth(int nBar) const;
    bool MayMeet(int nBar, const QRect &box) const;
    // The bar whose square is under the point, the nearest when squares
    // overlap; -1 when none.
    int SquareUnder(const QPoint &point) const;
    int CaptionUnder(const QPoint &point) const;
    void MeasureText();
    // Places the bars from nFrom on; their captions are measured when reached.
    void TakeBarsFrom(int nFrom);
    void PaintAxis(QPainter &painter, const QRect &exposed) const;

    QList<TBar> vBars;
    // Per bar: its instant, and its caption's width once measured (-1
    // before), kept beside the bars so that painting and hit testing do no
    // date work and measure only the captions they reach.
    QList<qint64> vClockMSecs;
    mutable QList<int> vCaptionWidths;
    // Where each bar stands across, and what that was worked out for.
    mutable QList<int> vBarX;
    mutable std::array<qint64, 4> vLaidOutFor{};
    int nBarGap = 0;
    QDateTime tShownFirst;
    QDateTime tShownLast;
    qint64 nFirstMSecs = 0;
    qint64 nSpanMSecs = 1;
    int nTextHeight = 0;
    int nWidestCharacter = 0;
    int nVerticalMargin = 18;
    int nHorizontalMargin = 20;
    int nPressedBar = -1;
};
