// The rows of the custom-event list.
#include "dcustomeventwidget.h"
#include "ui_dcustomeventwidget.h"

#include "keys/dcustomeventlistitem.h"
#include "keys/keyassignment.h"
#include "store/fixedtext.h"
#include "store/recordtext.h"
#include "store/xmlinterface.h"
#include "widgets/flowlayout.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

DCustomEventWidget::DCustomEventWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomEventWidget)
{
    ui->setupUi(this);
    m_flowLayout = new FlowLayout(this, -1, -1, -1);
    // Rows start 30 px in from the left and 2 px down.
    m_flowLayout->setContentsMargins(30, 2, 0, 0);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

DCustomEventWidget::~DCustomEventWidget()
{
    delete ui;
}

void DCustomEventWidget::loadCustomEventList(
    xmlInterface *store, const char *profilePath, int profileIndex, QMap<int, QString> keyNameMap, int maxRows)
{
    // The map is kept before any check, so even an early return leaves the names for later
    // addCustomEventItem calls.
    m_keyNameMap = keyNameMap;
    // A missing file neither sends sigCustomEventListIsEmpty nor adds rows: the page stays on the
    // list with nothing in it.
    if (!store || !profilePath || !QFileInfo(QFile::decodeName(profilePath)).isFile())
        return;
    // The store looks profiles up by their index as decimal text.
    const QByteArray index = QByteArray::number(profileIndex);
    QList<QByteArray> codes;
    store->getCustomKeyList(profilePath, index.constData(), codes);
    if (codes.isEmpty()) {
        emit sigCustomEventListIsEmpty();
        return;
    }
    // With a limit of 133 (6 rows of 22 places and one special key), a profile of 140 items keeps
    // its first 133.
    if (codes.size() > maxRows) {
        qWarning().noquote() << "custom-event list: profile" << profileIndex << "of" << QFile::decodeName(profilePath)
                             << "holds" << codes.size() << "key items; the list shows the first" << maxRows;
        // qMax keeps a negative maxRows from putting the erase start before begin().
        codes.erase(codes.begin() + qMax(0, maxRows), codes.end());
    }
    for (const QByteArray &codeText : qAsConst(codes)) {
        // Written back in plain decimal: a code stored another way (leading
        // zeros, blanks) no longer finds its item and gets no row.
        const QByteArray code = QByteArray::number(codeText.toInt());
        customKeyInfo info {};
        // "-1" is left in place when the store finds no item for the code; such a code gets no
        // row.
        copyFixedText(info.keyCode, "-1");
        store->getCustomKeyInfo(profilePath, index.constData(), code.constData(), info);
        if (QByteArray(info.keyCode) == "-1")
            continue;
        // Only switch rows load a name; m_profileName otherwise keeps the last switch's name and
        // is handed to every later row.
        if (keyAssignment::operateType(info) == KeyOperateType::ChangProfile) {
            // A fresh header: a switch to a profile that is gone names none,
            // not the profile of the row before.
            proFileInfo header {};
            // info.Value names the target profile in the same file.
            store->getProfileInfo(profilePath, info.Value, header);
            m_profileName = singleLine(QString::fromUtf8(header.name));
        }
        addCustomEventItem(info);
    }
}

void DCustomEventWidget::addCustomEventItem(customKeyInfo info)
{
    auto *row = new DCustomEventListItem(this);
    connect(row, &DCustomEventListItem::sigCustomEventItemMouseClicked, this,
        &DCustomEventWidget::sigCustomEventItemMouseClicked);
    row->setProfileName(m_profileName);
    row->setCustomKeyInfo(info, m_keyNameMap);
    // A fixed 206 x 32 size lets the flow layout line the rows up evenly.
    row->setFixedSize(206, 32);
    m_flowLayout->addWidget(row);
}
