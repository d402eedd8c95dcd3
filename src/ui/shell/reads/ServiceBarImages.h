#pragma once

// The picture of a timeline bar names the bar's channel: the 360 views draw
// them and every module that answers a bar's click reads them back.
namespace ServiceBarImages {

inline constexpr int nCall = 26;
inline constexpr int nChat = 23;
inline constexpr int nOfflineMessage = 13;

} // namespace ServiceBarImages
