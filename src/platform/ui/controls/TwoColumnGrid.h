#pragma once

#include <QList>
#include <QSizePolicy>

class QGridLayout;
class QLabel;

// A grid of search fields in two columns of its panel's width W and half H:
// on the left the captions 17 in and the values 120 in, ending 17 before the
// half; on the right the captions 17 and the values 120 past the half. The
// values share what the captions leave equally, whatever their contents ask.
namespace TwoColumnGrid {

inline constexpr int nCaptionColumn = 103;
inline constexpr int nRightCaptionIndent = 34;
inline constexpr int nRightCaptionColumn = nRightCaptionIndent + nCaptionColumn;

// Captions in columns 0 and 2, values in columns 1 and 3.
void SetUp(QGridLayout &grid);

// A caption of the right column keeps its distance from the left value.
QLabel *RightCaption(QLabel *label);

// A value takes its column's share whatever its contents ask.
template <typename Value>
Value *SharedWidth(Value *value)
{
    value->setSizePolicy(QSizePolicy::Ignored, value->sizePolicy().verticalPolicy());
    return value;
}

// Grids stacked under one another keep their right captions' column alike: a
// caption longer than its room widens it in all of them, so the rows stay aligned.
void Align(const QList<QGridLayout *> &vGrids);

} // namespace TwoColumnGrid
