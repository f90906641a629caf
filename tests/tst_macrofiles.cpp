// Rules of the macro list and macro files: numbering, names and import checks.
#include "macro/macrofiles.h"
#include "store/xmlinterface.h"
#include "storetestsupport.h"
#include "testsupport.h"

#include <QtTest>

namespace {
indexNameList macrosWith(const QList<int> &indexes)
{
    indexNameList list;
    for (int index : indexes)
        list.append({ QByteArray::number(index), "Macro" + QByteArray::number(index) });
    return list;
}
} // namespace

class tst_macrofiles : public QObject
{
    Q_OBJECT
private slots:
    void numbering_data();
    void numbering();
    void nameFromFile_data();
    void nameFromFile();
    void exportName_data();
    void exportName();
    void importCheck_data();
    void importCheck();
};

void tst_macrofiles::numbering_data()
{
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("imported");
    QTest::newRow("gap") << QList<int> { 1, 2, 4 } << 3 << 5;
    QTest::newRow("no 1") << QList<int> { 2, 3 } << 1 << 4;
    QTest::newRow("none") << QList<int> {} << 1 << 1;
    QTest::newRow("run") << QList<int> { 1, 2, 3 } << 4 << 4;
    QTest::newRow("repeated index") << QList<int> { 1, 1, 2 } << 3 << 3;
}

void tst_macrofiles::numbering()
{
    QFETCH(QList<int>, indexes);
    QFETCH(int, added);
    QFETCH(int, imported);
    QCOMPARE(macroFiles::nextFreeIndex(macrosWith(indexes)), added);
    QCOMPARE(macroFiles::nextImportIndex(macrosWith(indexes)), imported);
}

void tst_macrofiles::nameFromFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "/home/u/Desktop/Fire.xml"
                           << "Fire";
    QTest::newRow("two dots") << "/tmp/holiday.combo.xml"
                              << "holiday";
    QTest::newRow("no dot") << "/tmp/Blast"
                            << "Blast";
    QTest::newRow("dotted folder") << "/tmp/v1.2/Run.xml"
                                   << "Run";
    // 21 three-byte characters are 63 bytes; the 22nd does not fit whole.
    QTest::newRow("cut between characters") << "/tmp/" + QString(22, QChar(0x6F22)) + ".xml" << QString(21, QChar(0x6F22));
    QTest::newRow("cut before a surrogate pair")
        << "/tmp/" + QString(60, 'x') + QString::fromUcs4(U"\U0001F525") + ".xml" << QString(60, 'x');
}

void tst_macrofiles::nameFromFile()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(macroFiles::nameFromFileName(path), name);
    QVERIFY(macroFiles::nameFits(name));
}

void tst_macrofiles::exportName_data()
{
    QTest::addColumn<QString>("macroName");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "Fire"
                           << "Fire.xml";
    QTest::newRow("climbing out") << "a/../b"
                                  << "a___b.xml";
    QTest::newRow("backslash") << "x\\y"
                               << "x_y.xml";
    QTest::newRow("hidden file") << ".profile"
                                 << "profile.xml";
    QTest::newRow("control characters") << QString("a\nb\tc")
                                        << "a_b_c.xml";
    QTest::newRow("empty") << ""
                           << "Macro.xml";
    QTest::newRow("only dots") << ".."
                               << "_.xml";
    QTest::newRow("blank") << "   "
                           << "Macro.xml";
    QTest::newRow("non-Latin") << QString::fromUtf8("连招")
                               << QString::fromUtf8("连招.xml");
}

void tst_macrofiles::exportName()
{
    QFETCH(QString, macroName);
    QFETCH(QString, fileName);
    QCOMPARE(macroFiles::exportFileName(macroName), fileName);
}

void tst_macrofiles::importCheck_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("events");
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n";
    const QByteArray tail = "</Parameters>\n";
    const auto item = [](const char *mark, const char *delay, const char *type, const char *code, const char *op) {
        return QByteArray("<item mark=\"") + mark + "\" delay=\"" + delay + "\" type=\"" + type + "\" keyCode=\""
            + code + "\" codeName=\"A\" operateExplain=\"" + op + "\" />\n";
    };
    const QByteArray press = item("m1", "0", "key", "4", "down") + item("m1", "65535", "key", "4", "up");
    const QByteArray macro = "<macro index=\"1\" name=\"x\">\n" + press + "</macro>\n";
    QTest::newRow("good") << head + macro + tail << true << 2;
    QTest::newRow("empty macro") << head + "<macro index=\"1\" name=\"x\" />\n" + tail << true << 0;
    QTest::newRow("highest of two")
        << head + "<macro index=\"7\" name=\"y\">\n" + press + "</macro>\n"
            + "<macro index=\"2\" name=\"x\">\n" + item("m2", "0", "mouse", "513", "down") + "</macro>\n" + tail
        << true << 2;
    QTest::newRow("not XML") << QByteArray("Fire!\n") << false << 0;
    QTest::newRow("no macro") << head + tail << false << 0;
    QTest::newRow("element without index") << head + "<macro name=\"x\">\n" + press + "</macro>\n" + tail << false
                                           << 0;
    QTest::newRow("unpaired mark")
        << head + "<macro index=\"1\" name=\"x\">\n" + item("m1", "0", "key", "4", "down") + "</macro>\n" + tail
        << false << 0;
    QTest::newRow("up before down") << head + "<macro index=\"1\" name=\"x\">\n" + item("m1", "0", "key", "4", "up")
            + item("m1", "0", "key", "4", "down") + "</macro>\n" + tail
                                    << false << 0;
    QTest::newRow("delay 70000") << head + "<macro index=\"1\" name=\"x\">\n" + item("m1", "70000", "key", "4", "down")
            + item("m1", "0", "key", "4", "up") + "</macro>\n" + tail
                                 << false << 0;
    QTest::newRow("negative delay") << head + "<macro index=\"1\" name=\"x\">\n" + item("m1", "-5", "key", "4", "down")
            + item("m1", "0", "key", "4", "up") + "</macro>\n" + tail
                                    << false << 0;
    QTest::newRow("code x") << head + "<macro index=\"1\" name=\"x\">\n" + item("m1", "0", "key", "x", "down")
            + item("m1", "0", "key", "x", "up") + "</macro>\n" + tail
                            << false << 0;
    QTest::newRow("other type") << head + "<macro index=\"1\" name=\"x\">\n" + item("m1", "0", "delay", "4", "down")
            + item("m1", "0", "delay", "4", "up") + "</macro>\n" + tail
                                << false << 0;
}

void tst_macrofiles::importCheck()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, accepted);
    QFETCH(int, events);
    ScopedDataHome home;
    QTemporaryDir dir;
    const QString path = dir.filePath("in.xml");
    QVERIFY(storetest::writeBytes(path, content));
    xmlInterface store;
    QList<macroEventInfo> read = { storetest::makeEvent("keep", "1", "key", "4", "A", "down") };
    QString why;
    QCOMPARE(macroFiles::readImport(store, QFile::encodeName(path), read, &why), accepted);
    if (accepted) {
        QCOMPARE(read.size(), events);
    } else {
        QVERIFY(!why.isEmpty());
        QCOMPARE(read.size(), 1);
    }
}

QTEST_GUILESS_MAIN(tst_macrofiles)
#include "tst_macrofiles.moc"
