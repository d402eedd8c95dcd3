#pragma once

// The product's public site: the page F1 opens and the settings window's links.
inline constexpr char sProductSite[] = "https://www.kytagent.com/";
