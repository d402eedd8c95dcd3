#pragma once

#include <QWidget>

#include <vector>

class QLabel;

// A header's row of counters. Each block has a small grey picture at
// (left, 15), 40 high; its description (8 pt, #777777) 10 right of the
// picture's left and 3 above its top; and its value (16 pt, #7A7A7A) at the
// description's left, ending 3 below the picture. Each next picture stands
// the block's pitch plus the first picture's left past the previous
// description; the row is as high as the picture and its margins above and
// below.
class CounterBlocks : public QWidget
{
public:
    struct TBlock {
        QWidget *image = nullptr;
        QLabel *description = nullptr;
        QLabel *value = nullptr;
    };

    static constexpr int nImageLeft = 10;
    static constexpr int nImageTop = 15;
    static constexpr int nImageHeight = 40;

    explicit CounterBlocks(QWidget *parent);

    // A new block at the row's end, its value "0"; the caller names its parts.
    const TBlock &Add();
    const TBlock &Block(int n) const { return vBlocks.at(static_cast<std::size_t>(n)); }
    int Count() const { return static_cast<int>(vBlocks.size()); }

    // The room each description is given: its own width or its value's,
    // whichever is wider (nOwnWidth, the default), the last description's width for every block (nLastWidth),
    // or a width in pixels.
    static constexpr int nOwnWidth = 0;
    static constexpr int nLastWidth = -1;
    void SetPitch(int nWidth);
    // Places the blocks; a text changed while shown places them again.
    void LayOut();

protected:
    bool event(QEvent *event) override;

private:
    std::vector<TBlock> vBlocks;
    int nNamedPitch = nOwnWidth;
};
