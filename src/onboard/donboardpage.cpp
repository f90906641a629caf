// The on-board editing page and the mode explanation panel.
#include "donboardpage.h"

DOnboardPage::DOnboardPage(QWidget *parent)
    : QWidget(parent)
{
}

onboardExplainDia::onboardExplainDia(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("onboardExplainDia");
}
