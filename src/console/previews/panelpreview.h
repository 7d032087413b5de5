#pragma once

#include "console/previews/previewpanel.h"

// The score sheet's preview and print panel.
class PanelPreview : public PreviewPanel
{
    Q_OBJECT

public:
    explicit PanelPreview(Game& game, QWidget* parent = nullptr, const PropertyBag* saved = nullptr);
};
