/*
 * Gives the coaches grid its box frame; nothing else happens here.
 */
#include "console/coachesgrid.h"

CoachesGrid::CoachesGrid(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::Box);
}
