#pragma once

#include "console/previewpanel.h"

// The box score's preview and print panel: always in colour. It draws the
// report its factory makes; until one is given, an empty page.
class PanelBoxscorePreview : public PreviewPanel
{
    Q_OBJECT

public:
    explicit PanelBoxscorePreview(QWidget* parent = nullptr, const PropertyBag* saved = nullptr);
};
