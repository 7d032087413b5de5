#pragma once

#include <QFrame>
#include <QWidget>

class QTabBar;

// A row of tabs over one page area. It does not show or hide anything by
// itself: the host moves its containers on Click, which tells the tab that
// was shown before. Ctrl+Tab (Ctrl+Shift+Tab back) moves while it has focus.
class TabView : public QWidget
{
    Q_OBJECT

public:
    explicit TabView(QWidget* parent = nullptr);

    int AddTab(const QString& caption);
    int TabCount() const;
    QString TabCaption(int index) const;
    int Tab() const;
    // Raises Click at once when the tab changes; nothing when it is current.
    void SetTab(int index);
    // The area below the tabs that holds the containers.
    QFrame* PageArea() const { return page_; }
    QTabBar* TabBar() const { return bar_; }

signals:
    void Click(int previousTab);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void OnCurrentChanged(int index);

    QTabBar* bar_;
    QFrame* page_;
    int previous_ = -1;
};
