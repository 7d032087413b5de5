#pragma once

#include <QIcon>
#include <QToolBar>

class QAction;

// A toolbar whose buttons are told apart by their Key; one event for all.
class Toolbar : public QToolBar
{
    Q_OBJECT

public:
    explicit Toolbar(QWidget* parent = nullptr);

    QAction* AddButton(const QString& key, const QIcon& icon, const QString& toolTip);
    void AddGap();
    // The button with that Key, or null.
    QAction* Button(const QString& key) const;
    static QString KeyOf(const QAction* button);

signals:
    void ButtonClick(const QString& key);
};
