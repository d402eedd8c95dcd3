#pragma once

#include <QLayout>
#include <QMargins>

#include <memory>

// A layout of one widget that keeps the given margins inside its parent, each
// of which may be negative: the widget then reaches past that edge.
class OverhangLayout : public QLayout
{
public:
    OverhangLayout(QWidget *parent, const QMargins &margins);
    ~OverhangLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    QMargins margins;
    std::unique_ptr<QLayoutItem> item;
};
