#pragma once

#include "console/previews/previewpanel.h"

// The box score's preview and print panel: always in colour.
class PanelBoxscorePreview : public PreviewPanel
{
    Q_OBJECT

public:
    explicit PanelBoxscorePreview(Game& game, QWidget* parent = nullptr, const PropertyBag* saved = nullptr);
};
