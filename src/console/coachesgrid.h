#pragma once

#include <QFrame>

// The coaches grid's place on the console page. It shows and records
// nothing yet; the console states already switch its statistic rows.
class CoachesGrid : public QFrame
{
    Q_OBJECT

public:
    explicit CoachesGrid(QWidget* parent = nullptr);

    bool EnabledResult() const { return enabledResult_; }
    void SetEnabledResult(bool enabled) { enabledResult_ = enabled; }

private:
    bool enabledResult_ = true;
};
