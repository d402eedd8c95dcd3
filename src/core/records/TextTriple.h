#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <string_view>

// One text in the three languages, always in the order BR, US, ES. The texts
// are constant data: a lookup is an index and hands out the literal itself.
struct TTextTriple {
    std::array<std::u16string_view, 3> v;
};

// A constant list of triples, indexed by row and then by language.
template <std::size_t Rows>
using TTextList = std::array<TTextTriple, Rows>;

// The text of the triple in the given language; an index outside 0..2 reads as BR.
inline QString TextIn(const TTextTriple &triple, int nLanguageIndex)
{
    const std::u16string_view text = triple.v[static_cast<std::size_t>(
        nLanguageIndex >= 0 && nLanguageIndex <= 2 ? nLanguageIndex : 0)];
    return QString::fromRawData(reinterpret_cast<const QChar *>(text.data()), static_cast<qsizetype>(text.size()));
}
