// The main window's care of the per-user files: stale temporaries at start, unreadable files told to the user.
#include "dmainwidget.h"

#include "app/ddatamanager.h"
#include "app/staletemporaries.h"
#include "lcd/lcdimagefiles.h"
#include "store/transactionjournal.h"
#include "store/unreadablefiles.h"

#include <QDir>
#include <QMessageBox>
#include <QTimer>

namespace {
// A notice lists this many files; the rest are counted (each is in the day log).
constexpr int kListedFiles = 10;

// Compared as canonical paths: the data folder may be reached through a link
// (a home on another disk), and a file may be reported by either name.
bool isInside(const QString &path, const QString &folder)
{
    const QString root = transactionJournal::canonicalPath(folder) + QLatin1Char('/');
    return QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + QLatin1Char('/'))
        || transactionJournal::canonicalPath(path).startsWith(root);
}
} // namespace

// The constructor runs in the first instance only, before anything is saved:
// a temporary copy or a journal found now was left by a save that a kill cut
// short.
void DMainWidget::removeLeftoverTemporaries()
{
    DDataManager *data = DDataManager::instance();
    // An operation on several files that a kill cut short is undone first
    // (each journal is told in the day log), and journalled from now on.
    QStringList unfinished;
    if (const int undone = transactionJournal::recover(data->m_appDataDir, &unfinished))
        data->writeLog(QString("Undid %1 operation(s) on several files that an interruption cut short").arg(undone));
    if (!unfinished.isEmpty()) {
        data->writeLog(QString("%1 interrupted operation(s) could not be undone; the files they name are not saved "
                               "over until a later start undoes them: %2")
                           .arg(unfinished.size())
                           .arg(unfinished.join(QStringLiteral(", "))));
        QTimer::singleShot(0, this, [this, unfinished] { showUnfinishedOperations(unfinished); });
    }
    transactionJournal::setFolder(data->m_appDataDir);
    const QStringList removed = removeStaleTemporaries(data->m_appDataDir);
    for (const QString &path : removed)
        data->writeLog("Removed the temporary copy left by an interrupted save: " + path);
    // Frames of a GIF whose splitting a kill cut short, and of one split
    // before a kill; no LCD dialog is open yet to use them. Every file in the
    // folder goes, so only in the program's own folder: one that is a link
    // (to a folder of the user's pictures, say) is left as it is.
    const QString refusal = lcdFolderRefusal(data->m_userGifTempDir, data->m_appDataDir);
    if (!refusal.isEmpty()) {
        data->writeLog("The GIF frame folder " + data->m_userGifTempDir + " is not a folder of the program's own ("
            + refusal + "); nothing in it is removed");
        return;
    }
    if (removeGifStaging(data->m_userGifTempDir, data->m_appDataDir))
        data->writeLog("Removed the GIF frames left by an interrupted split in " + data->m_userGifTempDir);
    clearFolderFiles(data->m_userGifTempDir, LcdFolderFiles::GifFrames, data->m_appDataDir);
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

// Some file an interrupted operation changed could not be put back (a folder
// that cannot be written, an old version that is not its own): the user
// learns that the files are left as they are, and why in the day log.
void DMainWidget::showUnfinishedOperations(const QStringList &journals)
{
    QStringList listed;
    for (const QString &journal : journals.mid(0, kListedFiles))
        listed.append(QDir::toNativeSeparators(journal));
    QString text = tr("An operation that an interruption cut short could not be undone completely. The files it "
                      "changed are left as they are and are not saved over; the next start tries again. The day log "
                      "says which files and why. Its record:");
    text += QLatin1String("\n\n") + listed.join(QLatin1Char('\n'));
    if (journals.size() > kListedFiles)
        text += QLatin1Char('\n') + tr("and %1 more").arg(journals.size() - kListedFiles);
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Interrupted operation not undone"), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("unfinishedOperationsNotice"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}
