/*
 * Holds a status label at a fixed width: the larger of the designed width and what its text needs.
 * The minimum hint equals the preferred one.
 */
#include "gui/widgets/StatusPanel.h"

StatusPanel::StatusPanel(int designWidth, QWidget *parent)
    : QLabel(parent)
    , m_designWidth(designWidth)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

QSize StatusPanel::sizeHint() const
{
    const QSize text = QLabel::sizeHint();
    return {qMax(m_designWidth, text.width()), text.height()};
}

QSize StatusPanel::minimumSizeHint() const
{
    return sizeHint();
}
