// A data folder that cannot be made: the program still starts, and tells on
// screen why nothing the user changes can be kept.
#include "app/ddatamanager.h"
#include "devicepage/ddevicepage.h"
#include "hidtestsupport.h"
#include "mainwindow/dmainwidget.h"
#include "widgets/cbnotice.h"

#include <cerrno>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class tst_StartFailure : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void unwritableDataFolderIsTold();

private:
    QTemporaryDir m_dir;
    QByteArray m_previousDataHome;
};

// The data manager makes its folders once, at its first use: the per-user
// data folder is placed below a plain file before that, where no folder can
// be made (for root too, unlike a folder without write permission).
void tst_StartFailure::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    quietHidLog();
    QFile blocker(m_dir.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_previousDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath("blocker/data")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path()));
}

void tst_StartFailure::cleanupTestCase()
{
    qputenv("XDG_DATA_HOME", m_previousDataHome);
}

void tst_StartFailure::unwritableDataFolderIsTold()
{
    DDataManager *data = DDataManager::instance();
    QVERIFY2(data->m_startFailure.endsWith(qt_error_string(ENOTDIR)), qPrintable(data->m_startFailure));
    DMainWidget::setStartListingDelayMs(0);
    EmulatorScope emulator;
    auto window = std::make_unique<DMainWidget>();
    window->show();
    DDevicePage *page = window->devicePage();
    const QString told = "The data folder cannot be written: " + data->m_startFailure;
    QTRY_COMPARE(page->m_notice->text(), told);
    // The device page is not the page shown: the window tells it.
    QVERIFY(!page->isVisible());
    QVERIFY(page->m_windowNotice);
    QCOMPARE(page->m_windowNotice->text(), told);
    QVERIFY(page->m_windowNotice->isVisible());
    window.reset();
}

QTEST_MAIN(tst_StartFailure)
#include "tst_startfailure.moc"
