// Tests of the user prompts: a test's answers, and the toolkit dialogs shown when no test answers.
#include "widgets/userprompt.h"

#include "app/qtlinguist.h"
#include "dialogtestsupport.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using userPrompt::Kind;

Q_DECLARE_METATYPE(userPrompt::Kind)

class tst_UserPrompt : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void scriptAnswersBySort();
    void scriptsNest();
    void dialogStartsOnDesktop_data();
    void dialogStartsOnDesktop();
    void questionBox_data();
    void questionBox();
    void questionShowsNamesAsWritten();
    void askTellsBackingOutFromNo_data();
    void askTellsBackingOutFromNo();
    void scriptCancels();
    void toolkitDialogsFollowLanguage_data();
    void toolkitDialogsFollowLanguage();

private:
    QTemporaryDir *m_home = nullptr;
    QByteArray m_oldHome;
};

// The desktop folder lives in a home of the test's own, so the dialogs never list the real one.
void tst_UserPrompt::init()
{
    m_home = new QTemporaryDir;
    QVERIFY(QDir(m_home->path()).mkpath("Desktop"));
    m_oldHome = qgetenv("HOME");
    qputenv("HOME", m_home->path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home->path().toLocal8Bit());
}

void tst_UserPrompt::cleanup()
{
    qputenv("HOME", m_oldHome);
    qunsetenv("XDG_CONFIG_HOME");
    delete m_home;
    m_home = nullptr;
}

// Paths go to file and folder prompts and Yes/No to questions, each in its own order; a prompt with no
// answer left is cancelled.
void tst_UserPrompt::scriptAnswersBySort()
{
    userPromptScript prompts;
    prompts.answerPath("/tmp/a.xml");
    prompts.answerYes(true);
    prompts.answerPath("/tmp/folder");

    QCOMPARE(userPrompt::question(nullptr, "Tip", "Sure?"), true);
    QCOMPARE(userPrompt::openFile(nullptr, "Open", "Profile files(*.xml)"), QString("/tmp/a.xml"));
    QCOMPARE(userPrompt::existingDirectory(nullptr, "Folder", "/srv"), QString("/tmp/folder"));
    QCOMPARE(userPrompt::question(nullptr, "Tip", "Again?"), false);
    QCOMPARE(userPrompt::saveFile(nullptr, "Save", "Game.xml"), QString());

    QCOMPARE(prompts.askedKinds(),
        (QList<Kind> { Kind::Question, Kind::OpenFile, Kind::ExistingDirectory, Kind::Question, Kind::SaveFile }));
    const QList<userPrompt::Request> asked = prompts.asked();
    const QString desktop = QDir(m_home->path()).filePath("Desktop");
    QCOMPARE(asked[0].filter, QString("Sure?"));
    QCOMPARE(asked[1].folder, desktop);
    QCOMPARE(asked[1].filter, QString("Profile files(*.xml)"));
    QCOMPARE(asked[2].folder, QString("/srv"));
    QCOMPARE(asked[4].folder, QDir(desktop).filePath("Game.xml"));
}

// A script set up inside another answers while it lives and gives the outer one back when it goes.
void tst_UserPrompt::scriptsNest()
{
    userPromptScript outer;
    outer.answerPath("outer");
    {
        userPromptScript inner;
        inner.answerWith([](const userPrompt::Request &request) { return userPrompt::Answer { request.title, true }; });
        QCOMPARE(userPrompt::openFile(nullptr, "inner"), QString("inner"));
    }
    QCOMPARE(userPrompt::openFile(nullptr, "any"), QString("outer"));
    QCOMPARE(outer.asked().size(), 1);
}

void tst_UserPrompt::dialogStartsOnDesktop_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("hasDesktop");
    QTest::addColumn<QString>("folder"); // the page's start folder, relative to home; null: none given
    QTest::addColumn<QString>("shownIn"); // relative to home
    QTest::addColumn<QString>("typedName");
    QTest::newRow("open file") << Kind::OpenFile << true << QString() << "Desktop" << QString();
    QTest::newRow("save file") << Kind::SaveFile << true << QString() << "Desktop" << "Game.xml";
    QTest::newRow("folder") << Kind::ExistingDirectory << true << QString() << "Desktop" << QString();
    // Without a desktop folder the dialogs start at home, with nothing typed
    // for the user to clear ("Desktop" was, in the home folder).
    QTest::newRow("open file, no desktop") << Kind::OpenFile << false << QString() << "" << QString();
    QTest::newRow("save file, no desktop") << Kind::SaveFile << false << QString() << "" << "Game.xml";
    QTest::newRow("folder, no desktop") << Kind::ExistingDirectory << false << QString() << "" << QString();
    QTest::newRow("page's desktop path, none there")
        << Kind::OpenFile << false << "Desktop" << "" << QString();
    QTest::newRow("page's folder gone") << Kind::ExistingDirectory << true << "Games/Saved" << "Desktop" << QString();
}

// Without a script the toolkit's dialog comes up in a folder that exists,
// the desktop folder unless the page names another; cancelling it gives no
// path.
void tst_UserPrompt::dialogStartsOnDesktop()
{
    QFETCH(Kind, kind);
    QFETCH(bool, hasDesktop);
    QFETCH(QString, folder);
    QFETCH(QString, shownIn);
    QFETCH(QString, typedName);
    const QDir home(m_home->path());
    if (!hasDesktop)
        QVERIFY(home.rmdir("Desktop"));
    const QString start = folder.isNull() ? QString() : home.filePath(folder);
    QString shown;
    QString typed;
    whenDialogShows([&shown, &typed](QWidget *dialog) {
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            shown = files->directory().absolutePath();
            if (auto *name = files->findChild<QLineEdit *>("fileNameEdit"))
                typed = name->text();
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QString path;
    if (kind == Kind::OpenFile)
        path = userPrompt::openFile(nullptr, "Open", QString(), start);
    else if (kind == Kind::SaveFile)
        path = userPrompt::saveFile(nullptr, "Save", "Game.xml");
    else
        path = userPrompt::existingDirectory(nullptr, "Folder", start);
    QCOMPARE(path, QString());
    QCOMPARE(shown, shownIn.isEmpty() ? home.absolutePath() : home.filePath(shownIn));
    QCOMPARE(typed, typedName);
}

void tst_UserPrompt::questionBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("yes");
    QTest::newRow("enter takes the default") << int(Qt::Key_Return) << true;
    QTest::newRow("escape") << int(Qt::Key_Escape) << false;
}

// The question box shows the page's own button captions, with Yes as the default.
void tst_UserPrompt::questionBox()
{
    QFETCH(int, key);
    QFETCH(bool, yes);
    QStringList captions;
    whenDialogShows([&captions, key](QWidget *dialog) {
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            captions << button->text();
        QTest::keyClick(dialog, Qt::Key(key));
    });
    QCOMPARE(userPrompt::question(nullptr, "Tip", "Reset?", "Oui", "Non"), yes);
    captions.sort();
    QCOMPARE(captions, (QStringList { "Non", "Oui" }));
}

// Questions name files, profiles and programs that others may have named:
// the box shows them as written, not as markup.
void tst_UserPrompt::questionShowsNamesAsWritten()
{
    const QString text = "<img src=x> a<b>c.xml already exists. Replace it?";
    QString shown;
    whenDialogShows([&shown](QWidget *dialog) {
        if (auto *label = dialog->findChild<QLabel *>("qt_msgbox_label")) {
            const bool rich = label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            shown = rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QCOMPARE(userPrompt::question(nullptr, "Tip", text, "Yes", "No"), false);
    QCOMPARE(shown, text);
}

Q_DECLARE_METATYPE(userPrompt::Reply)

void tst_UserPrompt::askTellsBackingOutFromNo_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<userPrompt::Reply>("reply");
    QTest::newRow("enter takes the default") << "enter" << userPrompt::Reply::Yes;
    QTest::newRow("the No button") << "no" << userPrompt::Reply::No;
    QTest::newRow("escape") << "escape" << userPrompt::Reply::Cancel;
    QTest::newRow("the window's close button") << "close" << userPrompt::Reply::Cancel;
}

// A question whose No also goes on must not take Escape or the window's close button for No; question() still
// reads both as "not Yes".
void tst_UserPrompt::askTellsBackingOutFromNo()
{
    QFETCH(QString, how);
    QFETCH(userPrompt::Reply, reply);
    const auto act = [how](QWidget *dialog) {
        if (how == "enter") {
            QTest::keyClick(dialog, Qt::Key_Return);
        } else if (how == "escape") {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else if (how == "close") {
            dialog->close();
        } else {
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->text() == "Non")
                    button->click();
        }
    };
    whenDialogShows(act);
    QCOMPARE(userPrompt::ask(nullptr, "Tip", "Keep?", "Oui", "Non"), reply);
    whenDialogShows(act);
    QCOMPARE(userPrompt::question(nullptr, "Tip", "Keep?", "Oui", "Non"), reply == userPrompt::Reply::Yes);
}

// A test can back out of a question as the user does; a question() takes that for No.
void tst_UserPrompt::scriptCancels()
{
    userPromptScript prompts;
    prompts.answerCancel();
    prompts.answerYes(false);
    prompts.answerCancel();
    QCOMPARE(userPrompt::ask(nullptr, "Tip", "Keep?"), userPrompt::Reply::Cancel);
    QCOMPARE(userPrompt::ask(nullptr, "Tip", "Keep?"), userPrompt::Reply::No);
    QCOMPARE(userPrompt::question(nullptr, "Tip", "Keep?"), false);
    QCOMPARE(prompts.askedKinds(), (QList<Kind> { Kind::Question, Kind::Question, Kind::Question }));
}

void tst_UserPrompt::toolkitDialogsFollowLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("lookIn");
    QTest::addColumn<QString>("selectAll");
    QTest::newRow("Korean") << int(QtLinguist::Korean) << QString::fromUtf8("다음에서 찾기:")
                            << QString::fromUtf8("모두 선택");
    QTest::newRow("Chinese") << int(QtLinguist::Zh_SM) << QString::fromUtf8("查找范围：") << QString::fromUtf8("全选");
}

// The file dialog and a text field's menu speak the program's language, and
// a dialog that is open follows a change of language.
void tst_UserPrompt::toolkitDialogsFollowLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, lookIn);
    QFETCH(QString, selectAll);
    QtLinguist linguist;
    QFileDialog dialog(nullptr, "Open", m_home->path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    auto *label = dialog.findChild<QLabel *>("lookInLabel");
    QVERIFY(label);
    QCOMPARE(label->text(), QString("Look in:"));
    QVERIFY(linguist.loadLanguage(language));
    QTRY_COMPARE(label->text(), lookIn);

    QLineEdit field;
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList items;
    for (QAction *action : menu->actions())
        items << action->text().section(QLatin1Char('\t'), 0, 0); // without the shortcut
    QVERIFY2(items.contains(selectAll), qPrintable(items.join(", ")));

    QVERIFY(linguist.loadLanguage(QtLinguist::English));
    QTRY_COMPARE(label->text(), QString("Look in:"));
}

QTEST_MAIN(tst_UserPrompt)
#include "tst_userprompt.moc"
