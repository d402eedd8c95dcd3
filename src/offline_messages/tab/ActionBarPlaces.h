#pragma once

// Where the images of the offline-message action bars stand. The lists'
// refresh image and a view tab's back image share the bar's right end, so
// the strip of open tabs stands in one place on either bar.
namespace ActionBarPlaces {

// Each action image of a row from the go-back panel's right edge.
inline constexpr int nActionWidth = 44;
// The refresh or back image at the right end, and its gap to the bar's edge.
inline constexpr int nEndImageWidth = 26;
inline constexpr int nEndImageGap = 7;

} // namespace ActionBarPlaces
