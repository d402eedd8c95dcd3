#pragma once

// The proposal view's horizontal layout rules: a caption 17 px into its
// column, its value 120 px into it and 17 px short of the next column;
// every division rounded to the nearest integer, halves to the even one.
namespace ProposalViewGeometry {

inline constexpr int nMargin = 17;
inline constexpr int nValueLeft = 120;
inline constexpr int nColumnStep = 137;

// n / d rounded to the nearest integer, halves to the even one (d > 0, n >= 0).
constexpr int Divided(int n, int d)
{
    int q = n / d;
    const int nTwice = (n % d) * 2;
    if (nTwice > d || (nTwice == d && q % 2 != 0))
        ++q;
    return q;
}

constexpr int Half(int nWidth) { return Divided(nWidth, 2); }
constexpr int Third(int nWidth) { return Divided(nWidth, 3); }
// A value of a row of three columns.
constexpr int ThreeColumnValueWidth(int nWidth) { return Divided(nWidth - 360, 3) - nMargin; }
// A value spanning two columns of three.
constexpr int TwoThirdsValueWidth(int nWidth) { return 2 * Third(nWidth) - nColumnStep; }

// The lefts of a product row's columns, laid out from the right edge of the
// products panel; -1 for a column not shown.
struct TProductColumns {
    int nState = -1;
    int nTotal = -1;
    int nUnitary = -1;
    int nQuantity = -1;
};

constexpr TProductColumns ProductColumns(int nWidth, bool bStates, bool bValues)
{
    TProductColumns c;
    int nNext = nWidth - nColumnStep;
    if (bStates) {
        c.nState = nNext;
        nNext -= nColumnStep;
    }
    if (bValues) {
        c.nTotal = nNext;
        c.nUnitary = nNext - nColumnStep;
        c.nQuantity = c.nUnitary - nColumnStep;
    } else {
        c.nQuantity = nNext;
    }
    return c;
}

} // namespace ProposalViewGeometry
