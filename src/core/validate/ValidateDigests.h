#pragma once

#include <string_view>

// MD5 digests of the data files delivered with the program (assets/Lib): the
// set-up refuses a skin archive or sound file that differs from them. A file
// changed on purpose needs its digest changed here in the same commit.
namespace ValidateDigests {

inline constexpr std::string_view sSkinKyt = "BE4F629CB1A108EEA9F1B05353567E58";
inline constexpr std::string_view sDTMF = "B2377C71622A56ECF596C53465CF3B29";
inline constexpr std::string_view sBeepChat = "31529DCBE5A1C8C3F3369D3199015D41";
inline constexpr std::string_view sBeepOfflineMessage = "57DD1488822D0C4192DFB8CE36FCC9A4";
inline constexpr std::string_view sBeepDatebook = "D7C0F7B93426ACEE90F9E36A611D8904";

} // namespace ValidateDigests
