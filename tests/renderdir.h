#pragma once

#include <QString>

// Where tests leave the pictures they paint for a person to look at:
// KORVEX_RENDER_DIR, or korvex-render in the temporary folder; made on demand.
QString RenderDir();
