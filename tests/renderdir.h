#pragma once

#include <QString>

// Where tests leave the pictures they paint for a person to look at:
// KORVEX_RENDER_DIR, or test-render in the build folder; made on demand.
QString RenderDir();
