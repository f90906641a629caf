// The main window's care of the per-user files: stale temporaries at start, unreadable files told to the user.
#include "dmainwidget.h"

#include "app/ddatamanager.h"
#include "app/staletemporaries.h"
#include "lcd/lcdimagefiles.h"
#include "store/transactionjournal.h"
#include "store/unreadablefiles.h"

#include <QDir>
#include <QMessageBox>

namespace {
// A notice lists this many files; the rest are counted (each is in the day log).
constexpr int kListedFiles = 10;

bool isInside(const QString &path, const QString &folder)
{
    const QString root = QDir::cleanPath(folder) + QLatin1Char('/');
    return QDir::cleanPath(path).startsWith(root);
}
} // namespace

// The constructor runs in the first instance only, before anything is saved:
// a temporary copy or a journal found now was left by a save that a kill cut
// short.
void DMainWidget::removeLeftoverTemporaries()
{
    DDataManager *data = DDataManager::instance();
    // An operation on several files that a kill cut short is undone first
    // (each file is told in the day log), and journalled from now on.
    if (const int undone = transactionJournal::recover(data->m_appDataDir))
        data->writeLog(QString("Undid %1 operation(s) on several files that an interruption cut short").arg(undone));
    transactionJournal::setFolder(data->m_appDataDir);
    const QStringList removed = removeStaleTemporaries(data->m_appDataDir);
    for (const QString &path : removed)
        data->writeLog("Removed the temporary copy left by an interrupted save: " + path);
    // Frames of a GIF whose splitting a kill cut short, and of one split
    // before a kill; no LCD dialog is open yet to use them.
    if (removeGifStaging(data->m_userGifTempDir))
        data->writeLog("Removed the GIF frames left by an interrupted split in " + data->m_userGifTempDir);
    clearFolderFiles(data->m_userGifTempDir);
}

void DMainWidget::watchUnreadableFiles()
{
    connect(&unreadableFiles::instance(), &unreadableFiles::fileReported, this, &DMainWidget::showUnreadableFiles,
        Qt::QueuedConnection);
}

// Only the user's own files are told here: a file the user picked to import
// gets its own message from the page that imports it. The notice stays until
// the user closes it, and it does not hold up the window.
void DMainWidget::showUnreadableFiles()
{
    const QString folder = DDataManager::instance()->m_appDataDir;
    QStringList files;
    const QStringList reported = unreadableFiles::instance().takeNew();
    for (const QString &path : reported) {
        if (isInside(path, folder))
            files.append(QDir::toNativeSeparators(path));
    }
    if (files.isEmpty())
        return;
    QString text = files.size() == 1
        ? tr("This file could not be read. What it holds is not shown, and the file is left as it is:")
        : tr("These files could not be read. What they hold is not shown, and the files are left as they are:");
    text += QLatin1String("\n\n") + files.mid(0, kListedFiles).join(QLatin1Char('\n'));
    if (files.size() > kListedFiles)
        text += QLatin1Char('\n') + tr("and %1 more").arg(files.size() - kListedFiles);
    auto *box = new QMessageBox(QMessageBox::Warning, tr("File cannot be read"), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("unreadableFilesNotice"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}
