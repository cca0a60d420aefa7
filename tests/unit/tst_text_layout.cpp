/*
 * Unit tests for the export_layout functions. fromCaption turns a caption into a Layout. build
 * turns a Layout, a word list and a custom separator into the exact bytes of a file. cutSeparator
 * strips a trailing separator from a line. The data-driven pair layouts_data and layouts runs one
 * build comparison per row, matching values by column name.
 */
#include "results/ExportLayout.h"

#include <QTest>

using export_layout::Layout;

// Registering Layout as a metatype is what lets it be a QTest column type and be read back with
// QFETCH.
Q_DECLARE_METATYPE(export_layout::Layout)

class TestTextLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Captions must match character for character: a lowercase first letter, a trailing space or
    // an uppercase "X" all give Unknown, while the "separated by x" form gives Custom.
    void captionsAreMatchedExactly() {
        QCOMPARE(export_layout::fromCaption("Save as multiple lines"), Layout::MultipleLines);
        QCOMPARE(export_layout::fromCaption("Save as one line separated by spaces"),
                 Layout::Spaces);
        QCOMPARE(export_layout::fromCaption("Save as one line separated by commas"),
                 Layout::Commas);
        QCOMPARE(export_layout::fromCaption("Save as one line separated by comma-spaces"),
                 Layout::CommaSpaces);
        QCOMPARE(export_layout::fromCaption("Save as one line separated by x"), Layout::Custom);
        QCOMPARE(export_layout::fromCaption("save as multiple lines"), Layout::Unknown);
        QCOMPARE(export_layout::fromCaption("Save as one line separated by X"), Layout::Unknown);
        QCOMPARE(export_layout::fromCaption("Save as multiple lines "), Layout::Unknown);
        QCOMPARE(export_layout::fromCaption(""), Layout::Unknown);
    }

    // Columns are the layout, the words, the custom separator (which only Custom rows use) and the
    // expected file bytes.
    void layouts_data() {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QByteArray>("file");

        const QStringList none;
        const QStringList one = {"apple"};
        const QStringList three = {"apple", "Bear", "cat"};
        // With no words, MultipleLines writes nothing at all, but every one-line layout still
        // writes a lone CRLF.
        QTest::newRow("lines, empty") << Layout::MultipleLines << none << "" << QByteArray();
        QTest::newRow("spaces, empty") << Layout::Spaces << none << "" << QByteArray("\r\n");
        QTest::newRow("commas, empty") << Layout::Commas << none << "" << QByteArray("\r\n");
        QTest::newRow("comma-spaces, empty")
            << Layout::CommaSpaces << none << "" << QByteArray("\r\n");
        QTest::newRow("x, empty") << Layout::Custom << none << "--" << QByteArray("\r\n");

        QTest::newRow("lines, one")
            << Layout::MultipleLines << one << "" << QByteArray("apple\r\n");
        QTest::newRow("spaces, one") << Layout::Spaces << one << "" << QByteArray("apple\r\n");
        QTest::newRow("commas, one") << Layout::Commas << one << "" << QByteArray("apple\r\n");
        QTest::newRow("comma-spaces, one")
            << Layout::CommaSpaces << one << "" << QByteArray("apple\r\n");
        QTest::newRow("x, one") << Layout::Custom << one << " - " << QByteArray("apple\r\n");

        // In MultipleLines each word gets its own CRLF. The one-line layouts put the separator
        // only between words and end with a single CRLF.
        QTest::newRow("lines, three")
            << Layout::MultipleLines << three << "" << QByteArray("apple\r\nBear\r\ncat\r\n");
        QTest::newRow("spaces, three")
            << Layout::Spaces << three << "" << QByteArray("apple Bear cat\r\n");
        QTest::newRow("commas, three")
            << Layout::Commas << three << "" << QByteArray("apple,Bear,cat\r\n");
        QTest::newRow("comma-spaces, three")
            << Layout::CommaSpaces << three << "" << QByteArray("apple, Bear, cat\r\n");
        QTest::newRow("x, three") << Layout::Custom << three << " - "
                                  << QByteArray("apple - Bear - cat\r\n");
        QTest::newRow("x of two hyphens")
            << Layout::Custom << three << "--" << QByteArray("apple--Bear--cat\r\n");

        // Words are written as they are: no quoting, escaping or trimming.
        QTest::newRow("word holding the separator")
            << Layout::Commas << QStringList{"a,b", "c", "d,"} << "" << QByteArray("a,b,c,d,\r\n");
        QTest::newRow("word holding x")
            << Layout::Custom << QStringList{"x--y", "z--"} << "--" << QByteArray("x--y--z--\r\n");
        // Joining " a " and "" with a space gives " a " plus a space plus nothing, so the line
        // ends in two spaces before CRLF.
        QTest::newRow("spaces kept")
            << Layout::Spaces << QStringList{" a ", ""} << "" << QByteArray(" a  \r\n");
        QTest::newRow("empty words, lines")
            << Layout::MultipleLines << QStringList{"", ""} << "" << QByteArray("\r\n\r\n");
        // UTF-8, no byte-order mark.
        QTest::newRow("utf-8") << Layout::MultipleLines << QStringList{"café"} << ""
                               << QByteArray("caf\xc3\xa9\r\n");
        // The literal is split so that "b" is not taken as another hex digit of the \xa9 escape.
        QTest::newRow("x outside ASCII") << Layout::Custom << QStringList{"a", "b"} << "é"
                                         << QByteArray(
                                                "a\xc3\xa9"
                                                "b\r\n");
        // A caption that names no layout leaves the file empty.
        QTest::newRow("unknown") << Layout::Unknown << three << "" << QByteArray();
    }
    // Each QFETCH name must match a column added in layouts_data.
    void layouts() {
        QFETCH(Layout, layout);
        QFETCH(QStringList, words);
        QFETCH(QString, custom);
        QFETCH(QByteArray, file);
        QCOMPARE(export_layout::build(layout, words, custom), file);
    }

    // The whole three-byte " - " is removed, not just its last character. An empty line stays
    // empty.
    void cutTakesTheWholeSeparator() {
        QByteArray line = "apple - Bear - ";
        export_layout::cutSeparator(line, " - ");
        QCOMPARE(line, QByteArray("apple - Bear"));
        QByteArray empty;
        export_layout::cutSeparator(empty, " - ");
        QCOMPARE(empty, QByteArray());
    }
};

// The tests need no QApplication, and the included moc file supplies the meta-object code for the
// Q_OBJECT class defined in this file.
QTEST_APPLESS_MAIN(TestTextLayout)
#include "tst_text_layout.moc"
