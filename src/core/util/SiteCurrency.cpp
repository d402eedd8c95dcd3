/*
 * Finds the currency sign in two stages: the system locale first, and the agent's dialling code in
 * a fixed table only when that locale's language is C. Symbol gives the sign, while SignUnknown
 * repeats the test to tell a country that yields no sign from one that was not given.
 */
#include "core/util/SiteCurrency.h"

#include "core/records/Variables.h"

#include <QLocale>

#include <array>
#include <utility>

namespace {

// The countries of the agents' dialling codes whose currency is known here.
constexpr std::array<std::pair<int, QLocale::Territory>, 28> vCountries{{
    {1, QLocale::UnitedStates},   {34, QLocale::Spain},      {44, QLocale::UnitedKingdom},
    {33, QLocale::France},        {39, QLocale::Italy},      {49, QLocale::Germany},
    {51, QLocale::Peru},          {52, QLocale::Mexico},     {53, QLocale::Cuba},
    {54, QLocale::Argentina},     {55, QLocale::Brazil},     {56, QLocale::Chile},
    {57, QLocale::Colombia},      {58, QLocale::Venezuela},  {244, QLocale::Angola},
    {258, QLocale::Mozambique},   {351, QLocale::Portugal},  {502, QLocale::Guatemala},
    {503, QLocale::ElSalvador},   {504, QLocale::Honduras},  {505, QLocale::Nicaragua},
    {506, QLocale::CostaRica},    {507, QLocale::Panama},    {591, QLocale::Bolivia},
    {593, QLocale::Ecuador},      {595, QLocale::Paraguay},  {598, QLocale::Uruguay},
    {809, QLocale::DominicanRepublic},
}};

// Blanks around the code are ignored, so " 55 " finds Brazil. Text that is not a whole number and
// a code outside the table both give an empty string.
QString SymbolOfCountry(const QString &sDiallingCode)
{
    bool bNumber = false;
    const int nCode = sDiallingCode.trimmed().toInt(&bNumber);
    if (!bNumber)
        return {};
    for (const auto &[nCountryCode, territory] : vCountries)
        if (nCountryCode == nCode)
            return QLocale(QLocale::AnyLanguage, territory).currencySymbol();
    return {};
}

} // namespace

namespace SiteCurrency {

QString Symbol()
{
    const QLocale machine = QLocale::system();
    if (machine.language() != QLocale::C)
        return machine.currencySymbol();
    return SymbolOfCountry(MyLoginConf.sAgentePais);
}

bool SignUnknown()
{
    // A blank country is excluded here: it leaves the sign empty too, but names no country.
    return QLocale::system().language() == QLocale::C && !MyLoginConf.sAgentePais.trimmed().isEmpty() &&
           SymbolOfCountry(MyLoginConf.sAgentePais).isEmpty();
}

} // namespace SiteCurrency
