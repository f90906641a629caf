// The questions a page puts to the user: a file to open, a file to save, a folder, or Yes/No.
#pragma once

#include <functional>

#include <QList>
#include <QString>

class QWidget;

// Pages ask through these functions instead of calling QFileDialog or QMessageBox themselves, so that tests can
// answer. Without a test's answers the toolkit's modal dialogs are shown (they nest an event loop while open);
// a dialog given no start folder, or one that does not exist, starts in the user's desktop folder. Paths come
// back empty when the user cancels. GUI thread only.
//
// How a test answers: while a userPromptScript lives, no dialog is shown; every prompt is recorded in asked()
// and takes the script's next queued answer of its sort (a path for the file and folder prompts, Yes/No or a
// cancel for a question). A prompt with no answer left is cancelled: an empty path, or No.
//
//     userPromptScript prompts;
//     prompts.answerPath(folder.path()); // the next file or folder prompt picks this
//     prompts.answerYes(false);          // the next question is answered No
//     prompts.answerCancel();            // the one after is closed with Escape
//     ... press the page's button ...
//     QCOMPARE(prompts.asked().size(), 2);
//     QCOMPARE(prompts.asked().first().kind, userPrompt::Kind::ExistingDirectory);
//
// A test that wants to answer from its own state installs a function with answerWith instead.
namespace userPrompt {

enum class Kind { OpenFile, SaveFile, ExistingDirectory, Question };

struct Request
{
    Kind kind;
    QString title;
    QString folder; // start folder; for SaveFile the suggested path
    QString filter; // file filter; for Question its text
};

struct Answer
{
    QString path;
    bool yes = false;
    // The question was closed (Escape, the window's close button) rather than answered.
    bool cancelled = false;
};

// How a question that also lets the user back out was left.
enum class Reply { Yes, No, Cancel };

using Answerer = std::function<Answer(const Request &)>;

// The user's desktop folder, where the dialogs start unless told otherwise; the home folder when there is no
// desktop folder.
QString desktopFolder();

// An existing file to read; empty when cancelled.
QString openFile(
    QWidget *parent, const QString &title, const QString &filter = QString(), const QString &folder = QString());
// A file name to write (it may exist already); empty when cancelled. suggested is a path or a bare name.
QString saveFile(
    QWidget *parent, const QString &title, const QString &suggested = QString(), const QString &filter = QString());
// An existing folder; empty when cancelled.
QString existingDirectory(QWidget *parent, const QString &title, const QString &folder = QString());
// A question with the buttons Yes (the default) and No, captioned by the page when it wants its own words;
// true for Yes. Closing the box answers No: for questions where only Yes goes on.
bool question(QWidget *parent, const QString &title, const QString &text, const QString &yesText = QString(),
    const QString &noText = QString());
// The same box for questions where No also goes on (and writes): Escape and the window's close button give
// Cancel, after which the caller changes nothing.
Reply ask(QWidget *parent, const QString &title, const QString &text, const QString &yesText = QString(),
    const QString &noText = QString());

// Puts answerer in place of the dialogs (an empty one brings the dialogs back); returns the one it replaces.
Answerer setAnswerer(Answerer answerer);

} // namespace userPrompt

// A test's answers to the prompts asked while it lives; see the comment above.
class userPromptScript
{
public:
    userPromptScript();
    ~userPromptScript();
    userPromptScript(const userPromptScript &) = delete;
    userPromptScript &operator=(const userPromptScript &) = delete;

    void answerPath(const QString &path);
    void answerYes(bool yes);
    // The next question is closed without an answer: Cancel, or No for a question().
    void answerCancel();
    // Answers every later prompt with fn; the queued answers are then not used.
    void answerWith(userPrompt::Answerer fn);

    QList<userPrompt::Request> asked() const { return m_asked; }
    // Kinds of the prompts asked, in order; handy in a QCOMPARE.
    QList<userPrompt::Kind> askedKinds() const;
    void clear() { m_asked.clear(); }

private:
    userPrompt::Answer next(const userPrompt::Request &request);

    userPrompt::Answerer m_previous;
    userPrompt::Answerer m_fn;
    QList<QString> m_paths;
    QList<userPrompt::Reply> m_replies;
    QList<userPrompt::Request> m_asked;
};
