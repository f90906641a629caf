// The questions a page puts to the user, through the toolkit's dialogs or a test's answers.
#include "userprompt.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStandardPaths>

namespace userPrompt {
namespace {

Answerer &installed()
{
    static Answerer answerer;
    return answerer;
}

// A folder that is not there would open its parent with the folder's name
// typed in the file name field ("Desktop"): the dialogs start in one that is.
QString startIn(const QString &folder)
{
    return QFileInfo(folder).isDir() ? folder : desktopFolder();
}

// The toolkit's box takes Escape and the window's close button for its No button; this one tells them apart,
// so that backing out of a question never counts as an answer.
class questionBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;
    bool backedOut() const { return m_backedOut; }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!event->matches(QKeySequence::Cancel))
            return QMessageBox::keyPressEvent(event);
        m_backedOut = true;
        reject();
    }
    void closeEvent(QCloseEvent *event) override
    {
        m_backedOut = true;
        QDialog::closeEvent(event);
    }

private:
    bool m_backedOut = false;
};

Reply askWithMessageBox(
    QWidget *parent, const QString &title, const QString &text, const QString &yesText, const QString &noText)
{
    questionBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    // Questions name files, profiles and programs: never read as markup.
    box.setTextFormat(Qt::PlainText);
    if (!yesText.isEmpty())
        box.button(QMessageBox::Yes)->setText(yesText);
    if (!noText.isEmpty())
        box.button(QMessageBox::No)->setText(noText);
    box.setDefaultButton(QMessageBox::Yes);
    box.exec();
    if (box.backedOut() || !box.clickedButton())
        return Reply::Cancel;
    return box.clickedButton() == box.button(QMessageBox::Yes) ? Reply::Yes : Reply::No;
}

Reply replyOf(const Answer &answer)
{
    if (answer.cancelled)
        return Reply::Cancel;
    return answer.yes ? Reply::Yes : Reply::No;
}

} // namespace

QString desktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return !desktop.isEmpty() && QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

QString openFile(QWidget *parent, const QString &title, const QString &filter, const QString &folder)
{
    if (installed())
        return installed()({ Kind::OpenFile, title, startIn(folder), filter }).path;
    return QFileDialog::getOpenFileName(parent, title, startIn(folder), filter);
}

QString saveFile(QWidget *parent, const QString &title, const QString &suggested, const QString &filter)
{
    // A bare name, or one in a folder that is not there, is offered inside the desktop folder.
    const QFileInfo given(suggested);
    const QString start = QDir::isAbsolutePath(suggested) && given.absoluteDir().exists()
        ? suggested
        : QDir(desktopFolder()).filePath(given.fileName());
    if (installed())
        return installed()({ Kind::SaveFile, title, start, filter }).path;
    return QFileDialog::getSaveFileName(parent, title, start, filter);
}

QString existingDirectory(QWidget *parent, const QString &title, const QString &folder)
{
    if (installed())
        return installed()({ Kind::ExistingDirectory, title, startIn(folder), QString() }).path;
    return QFileDialog::getExistingDirectory(
        parent, title, startIn(folder), QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

bool question(QWidget *parent, const QString &title, const QString &text, const QString &yesText, const QString &noText)
{
    return ask(parent, title, text, yesText, noText) == Reply::Yes;
}

Reply ask(QWidget *parent, const QString &title, const QString &text, const QString &yesText, const QString &noText)
{
    if (installed())
        return replyOf(installed()({ Kind::Question, title, QString(), text }));
    return askWithMessageBox(parent, title, text, yesText, noText);
}

Answerer setAnswerer(Answerer answerer)
{
    Answerer previous = std::move(installed());
    installed() = std::move(answerer);
    return previous;
}

} // namespace userPrompt

userPromptScript::userPromptScript()
    : m_previous(userPrompt::setAnswerer([this](const userPrompt::Request &request) { return next(request); }))
{
}

userPromptScript::~userPromptScript()
{
    userPrompt::setAnswerer(std::move(m_previous));
}

void userPromptScript::answerPath(const QString &path)
{
    m_paths.append(path);
}

void userPromptScript::answerYes(bool yes)
{
    m_replies.append(yes ? userPrompt::Reply::Yes : userPrompt::Reply::No);
}

void userPromptScript::answerCancel()
{
    m_replies.append(userPrompt::Reply::Cancel);
}

void userPromptScript::answerWith(userPrompt::Answerer fn)
{
    m_fn = std::move(fn);
}

QList<userPrompt::Kind> userPromptScript::askedKinds() const
{
    QList<userPrompt::Kind> kinds;
    for (const userPrompt::Request &request : m_asked)
        kinds.append(request.kind);
    return kinds;
}

userPrompt::Answer userPromptScript::next(const userPrompt::Request &request)
{
    m_asked.append(request);
    if (m_fn)
        return m_fn(request);
    userPrompt::Answer answer;
    if (request.kind == userPrompt::Kind::Question) {
        if (!m_replies.isEmpty()) {
            const userPrompt::Reply reply = m_replies.takeFirst();
            answer.yes = reply == userPrompt::Reply::Yes;
            answer.cancelled = reply == userPrompt::Reply::Cancel;
        }
    } else if (!m_paths.isEmpty()) {
        answer.path = m_paths.takeFirst();
    }
    return answer;
}
