#pragma once

#include <QProgressBar>

// A countdown shown as a round ring: a light background ring with a border,
// the part done in the bar's colour and the position in the middle.
class RingProgressBar : public QProgressBar
{
public:
    explicit RingProgressBar(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
