#pragma once

#include "tools/icongen/Raster.h"

namespace Tarvo::Velorun::IconGen {

// Every sprite at its own size, the sliced ones stretched to the sizes screens use them at, the icons
// white on sky and tinted on a panel, and a sample window put together from the set: a page to look
// over after changing a sprite.
Image ContactSheet();

} // namespace Tarvo::Velorun::IconGen
