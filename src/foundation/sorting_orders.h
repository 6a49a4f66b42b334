// The canvases from back to front. Show-on-top windows take 1, 2, ... as they open.
#pragma once

namespace SortingOrder {

inline constexpr int kScene = 0;
// Flying coins and banners, which pass over the windows.
inline constexpr int kEffects = 50;
inline constexpr int kTransition = 100;
inline constexpr int kLoading = 200;
// The ad network's and the store's own screens.
inline constexpr int kOutside = 250;
// The error dialog and the update prompt.
inline constexpr int kAlert = 300;
inline constexpr int kTapEffect = 1000;

}  // namespace SortingOrder
