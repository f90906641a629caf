// The list of the keys with a custom function.
#include "dcustomeventlistpage.h"

DCustomEventListPage::DCustomEventListPage(QWidget *parent)
    : QWidget(parent)
{
}

void DCustomEventListPage::loadCustomEventList(
    xmlInterface *store, const char *profilePath, int profileIndex, QMap<int, QString> keyNames)
{
    Q_UNUSED(store)
    Q_UNUSED(keyNames)
    m_profileXmlPath = profilePath ? QByteArray(profilePath) : QByteArray();
    m_profileIndex = profileIndex;
    ++m_loadCount;
}
