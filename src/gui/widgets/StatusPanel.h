#pragma once

#include <QLabel>

// A status bar panel: at least its designed width, wider when its text needs more, so that a
// long text (a simulated port, a translation) is shown whole.
class StatusPanel : public QLabel
{
    Q_OBJECT
public:
    StatusPanel(int designWidth, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int m_designWidth;
};
