// One row of the custom light lists.
#include "dcustomlightlistitem.h"

DCustomLightListItem::DCustomLightListItem(QWidget *parent)
    : QWidget(parent)
{
}
