#pragma once

#include "bench/table.h"

namespace tarovin::bench {

/// The real desktop player on a virtual display: its first picture, and its cost at rest.
Figures MeasureWindow();

/// Opens every screen and plays the whole catalogue twice: the slowest scene, and the memory. That
/// is the memory of this process, so no other app may have run in it before.
Figures MeasureCatalogue();

/// The frames of the screens that move the most, at two sizes and on their first showing.
Figures MeasureFrames();

/// The frames of lists far longer than the demo's.
Figures MeasureLongLists();

/// The web player's frames in Chromium as a mid-range phone, from tools/bench/web/, if it has been
/// built.
Figures MeasureWebFrames();

/// What the web player fetches before its login screen, if it has been built.
Figures MeasureDownload();

}  // namespace tarovin::bench
