#include "generation/WordDatabase.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// The word list as the build ships it, checked against the rules it is made by.
namespace {
QStringList linesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

QStringList foundIn(const QSet<QString>& words, const QStringList& candidates) {
    QStringList found;
    for (const QString& word : candidates)
        if (words.contains(word)) found << word;
    return found;
}
}  // namespace

class TestWordList : public QObject {
    Q_OBJECT

    QSet<QString> m_words;

private Q_SLOTS:
    void initTestCase() {
        WordDatabase db;
        db.open(qEnvironmentVariable("TAMBREL_APP_DIR") + "/dbWords.mdb");
        db.query(WordDatabase::queryAll());
        m_words = QSet<QString>(db.words().begin(), db.words().end());
        QVERIFY2(m_words.size() > 50000, qPrintable(QString::number(m_words.size())));
    }

    void holdsLowerCaseWordsWithTheExamples() {
        static const QRegularExpression letters(QStringLiteral("^\\p{Ll}+$"));
        QStringList bad;
        for (const QString& word : std::as_const(m_words))
            if (!letters.match(word).hasMatch() || (word.size() == 1 && word != "a")) bad << word;
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(' ')));
        const QStringList examples{"apple", "banana", "cats", "tea", "by",    "a",
                                   "lamp",  "idea",   "bird", "bed", "orange"};
        QCOMPARE(foundIn(m_words, examples), examples);
    }

    void holdsNothingScowlListsAsAbbreviationContractionOrNumeral_data() {
        QTest::addColumn<QString>("lists");
        QTest::newRow("abbreviations") << "*-abbreviations.*";
        QTest::newRow("contractions") << "*-contractions.*";
        QTest::newRow("roman numerals") << "special-roman-numerals.*";
    }
    void holdsNothingScowlListsAsAbbreviationContractionOrNumeral() {
        QFETCH(QString, lists);
        const QDir scowl(QStringLiteral("/usr/share/dict/scowl"));
        QStringList entries;
        for (const QString& name : scowl.entryList({lists}, QDir::Files))
            entries << linesOf(scowl.filePath(name));
        QVERIFY2(!entries.isEmpty(), "scowl's lists are missing: run scripts/bootstrap");
        const QStringList found = foundIn(m_words, entries);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(' ')));
    }

    void holdsNoWordTheFilterRatesLikelyOffensive() {
        const QStringList offensive =
            linesOf(TAMBREL_SOURCE_DIR "/tests/unit/data/offensive-words.txt");
        QVERIFY(offensive.size() > 1000);
        const QStringList found = foundIn(m_words, offensive);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(' ')));
    }
};

QTEST_APPLESS_MAIN(TestWordList)
#include "tst_word_list.moc"
