// The window's letter rule and length, drawn at random with a fixed seed, against the plain
// reference of the command line's filters (tests/reference/model.py), which shares no code
// with the program: the window's real run lists only words the reference lets pass, and, given
// enough draws, every one of them.
#include "FilterSetup.h"
#include "TestWindow.h"
#include "TestWordDb.h"
#include "app/MainWindow.h"
#include "results/WordDetails.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <optional>

using namespace filter_setup;

namespace {

const QString kModel = QStringLiteral(TAMBREL_SOURCE_DIR "/tests/reference/model.py");
const QString kNoMatch = QStringLiteral("No word matches the chosen options.");

// Accented letters, letters beyond the first plane (Deseret with its two cases, a mathematical
// script letter without one), mixed case, one-letter words and words held twice.
const QStringList kWords =
    QStringLiteral(
        "apple Banana cats CAT tea tea by a I o lamp idea bird orange bed Éclair café "
        "naïve über Ölkanne mcDonald Ark ark queue rhythm yes eau you Zoë émigré BLASÉ "
        "\U00010428\U0001042F\U0001043B \U00010400x x\U0001D4B6y y\U0001D4B6")
        .split(' ');

// The characters the words begin (or end) with, each once, those beyond the first plane too.
QStringList wordEnds(bool first) {
    QStringList ends;
    for (const QString& word : kWords) {
        const char32_t c = first ? word.toUcs4().first() : word.toUcs4().last();
        const QString character = QString::fromUcs4(&c, 1);
        if (!ends.contains(character)) ends.append(character);
    }
    return ends;
}

// Start and end characters that no word begins or ends with, as some of those drawn.
const QStringList kOtherCharacters = {"q", "z", "Z", "ß", "ñ", "-"};

// The rules of the window's "Options" group, each item of the letter-position list its own,
// taken in turn; everything else about a set is drawn.
const QStringList kRules = {"none", "start", "end", "1st", "2nd", "3rd", "4rd", "x", "last"};
// The answers to "Enter X: " for "x", each with the position the command line names: the
// window rounds halves to the even neighbour.
const QList<QPair<QString, QString>> kAnswers = {{"1", "1"},   {"2", "2"},   {"5", "5"},
                                                 {"12", "12"}, {"2.5", "2"}, {"3.5", "4"}};

// The window's first letter upper case and the rest lower, one character at a time, as the
// command line's -u writes it.
QString properCase(const QString& word) {
    QList<uint> characters = word.toUcs4();
    for (qsizetype i = 0; i < characters.size(); ++i)
        characters[i] = i == 0 ? QChar::toUpper(characters[i]) : QChar::toLower(characters[i]);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                             characters.size());
}

// One set of the window's filter inputs and the command line's options that mean the same.
struct FilterSet {
    std::optional<int> length;
    QString rule;    // "none", "start", "end" or an item of the letter-position list
    QString text;    // the start or end character, or an item of the letter-class list
    QString answer;  // to "Enter X: "
    QStringList options;
    bool upper = false;

    QString describe() const {
        return QStringLiteral("window: length %1, %2 %3 %4%5; options: %6")
            .arg(length ? QString::number(*length) : "any", rule, text, answer,
                 upper ? ", upper case" : "", options.join(' '));
    }
};

FilterSet draw(QRandomGenerator& random, const QString& rule) {
    FilterSet set;
    set.rule = rule;
    const auto pick = [&random](const auto& list) { return list[random.bounded(list.size())]; };
    if (random.bounded(2)) {
        set.length = random.bounded(1, 8);
        set.options << "-l" << QString::number(*set.length);
    }
    set.upper = random.bounded(2);
    if (rule == "none") return set;
    if (rule == "start" || rule == "end") {
        // Mostly a character some word begins or ends with, in its case or the other.
        const char32_t c = pick(wordEnds(rule == "start")).toUcs4().first();
        const char32_t cased = random.bounded(2) ? QChar::toUpper(c) : QChar::toLower(c);
        set.text = random.bounded(4) == 0 ? pick(kOtherCharacters) : QString::fromUcs4(&cased, 1);
        set.options << "--" + rule << set.text;
        return set;
    }
    // "1st" to "4rd" are the positions they start with, "last" is --nth last, and "x" the answer.
    QString position = rule == "last" ? rule : rule.left(1);
    if (rule == "x") std::tie(set.answer, position) = pick(kAnswers);
    // A third each: vowel, consonant, one of the letters a to z ("[vowel]" is --is vowel).
    const int what = random.bounded(3);
    set.text = what == 0   ? QStringLiteral("[vowel]")
               : what == 1 ? QStringLiteral("[consonant]")
                           : QString(QChar(char16_t(u'a' + random.bounded(26))));
    set.options << "--nth" << position << "--is"
                << (what == 2 ? set.text : set.text.mid(1, set.text.size() - 2));
    return set;
}

}  // namespace

class TestWindowReference : public QObject {
    Q_OBJECT

    // What the reference said, by database and options: starting Python is most of its cost.
    QHash<QStringList, QStringList> m_passing;

    // The words the reference lets pass, one per passing row, in row order.
    QStringList passing(const QString& database, const QStringList& options) {
        const QStringList arguments =
            QStringList{kModel, "passing", "--database", database} + options;
        if (const auto known = m_passing.constFind(arguments); known != m_passing.cend())
            return *known;
        QStringList words = reference(arguments);
        words.removeAll(QString());
        if (!QTest::currentTestFailed()) m_passing.insert(arguments, words);
        return words;
    }

    // What model.py writes for these arguments, a line each.
    static QStringList reference(const QStringList& arguments) {
        QProcess model;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PYTHONUTF8", "1");
        model.setProcessEnvironment(env);
        model.start("python3", arguments);
        if (!model.waitForFinished(30000)) model.kill();
        model.waitForFinished();
        const QString err = QString::fromUtf8(model.readAllStandardError());
        const bool ran = model.exitStatus() == QProcess::NormalExit && model.exitCode() == 0;
        [&] { QVERIFY2(ran, qPrintable("the reference failed: " + err)); }();
        QStringList lines = QString::fromUtf8(model.readAllStandardOutput()).split('\n');
        lines.removeLast();
        return lines;
    }

    // What the tooltip shows of how each word is said against the reference: a line a word,
    // its syllables, a tab and its reading form, or nothing.
    static void compareSaid(const QString& database, const QStringList& words) {
        WordInfoReader reader;
        QVERIFY(reader.open(database));
        QStringList shown;
        for (const QString& word : words) {
            const auto info = reader.find(word);
            shown << (info && !info->pronunciation.isEmpty()
                          ? QString::number(info->syllables) + '\t' + info->pronunciation
                          : QString());
        }
        QCOMPARE(shown, reference(QStringList{kModel, "said", "--database", database} + words));
    }

    // Runs one set through the window on `database` and compares what it lists with the
    // reference. Adds to `found` the words it saw listed when it looked for every one.
    void compare(TestWindow& t, const QString& database, const FilterSet& set,
                 QSet<QString>& found) {
        const QStringList expected = passing(database, set.options);
        if (QTest::currentTestFailed()) return;
        MainWindow& w = *t.window;
        if (set.length)
            ofLength(w, *set.length);
        else
            anyLength(w);
        if (set.rule == "none")
            noOptions(w);
        else if (set.rule == "start")
            startsWith(w, set.text);
        else if (set.rule == "end")
            endsWith(w, set.text);
        else
            nthLetter(w, set.rule, set.text);
        w.Check1->setChecked(set.upper);
        // "x" left in the position list is asked for whatever the option, as a user sees it.
        t.prompts.inputAnswers.clear();
        if (w.Combo2->currentText() == "x")
            t.prompts.inputAnswers.push_back(set.rule == "x" ? set.answer : "1");
        t.prompts.messages.clear();
        // Each passing row is drawn with chance 1/n, so one of n rows is missed by 20n draws
        // with chance at most n * (1 - 1/n)^(20n) < n * e^-20, under 1e-5 for the n < 5000
        // where every word is looked for (more would pass the window's 99,999); the seed is
        // fixed, so the outcome is too.
        const qsizetype draws = std::min<qsizetype>(20 * expected.size(), 99999);
        count(w, static_cast<int>(std::max<qsizetype>(draws, 1)));
        t.click(w.PushButton1);

        const QString context = set.describe();
        const QStringList rows = t.rows();
        if (expected.isEmpty()) {
            QVERIFY2(rows.isEmpty(), qPrintable(context));
            QVERIFY2(t.prompts.messageTexts() == QStringList{kNoMatch}, qPrintable(context));
            return;
        }
        QVERIFY2(t.prompts.messages.isEmpty(),
                 qPrintable(context + ": " + t.prompts.messageTexts().join(" | ")));
        QVERIFY2(rows.size() == draws, qPrintable(context));
        QSet<QString> written;
        for (const QString& word : expected) written.insert(set.upper ? properCase(word) : word);
        const QSet<QString> listed(rows.begin(), rows.end());
        for (const QString& row : listed)
            QVERIFY2(written.contains(row), qPrintable(context + ": listed " + row));
        if (draws == 20 * expected.size()) {
            for (const QString& word : written)
                QVERIFY2(listed.contains(word), qPrintable(context + ": never listed " + word));
            found.unite(QSet<QString>(expected.begin(), expected.end()));
        }
    }

private Q_SLOTS:
    // The reference is part of the test: without it on Linux the test fails, never skips.
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable("python3").isEmpty(), "python3 is not installed");
        QVERIFY2(QFileInfo::exists(kModel), qPrintable(kModel + " is missing"));
    }
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Each rule six times over the small database, the rest of each set drawn.
    void smallDatabase() {
        TestWindow t(kWords);
        QRandomGenerator random(2026);
        QSet<QString> kinds, found;
        for (int round = 0; round < 6; ++round) {
            for (const QString& rule : kRules) {
                const FilterSet set = draw(random, rule);
                compare(t, t.databasePath(), set, found);
                if (QTest::currentTestFailed()) return;
                kinds << (set.length ? "length" : "any length")
                      << (set.upper ? "upper" : "as stored") << set.text.left(2);
                if (t.rows().isEmpty()) kinds << "no match";
                if (!t.rows().isEmpty() && set.text.size() == 1 && set.text[0].unicode() >= 0x80)
                    kinds << rule + " accented";
            }
        }
        // The draws gave each class, both cases, with and without a length, an empty set, an
        // accented start and end that some word has, and every word was seen passing.
        for (const char* kind : {"length", "any length", "upper", "as stored", "[v", "[c",
                                 "no match", "start accented", "end accented"})
            QVERIFY2(kinds.contains(kind), kind);
        QCOMPARE(found, QSet<QString>(kWords.begin(), kWords.end()));
    }

    // Of a word said more than one way the tooltip shows the first pronunciation that has a
    // phone, of the entry as listed, else in lower case (shown with a capital, or listed so).
    void saidAsTheTooltipShows() {
        TestWindow t({"read", "Lead", "lead", "Tear", "tear", "wind", "x"}, false);
        addWordSounds(t.databasePath(), {{"read", "r eh1 d;r iy1 d", 0},
                                         {"lead", "l iy1 d;l eh1 d", 0},
                                         {"tear", ";t ih1 r;t eh1 r", 0},
                                         {"wind", " . ;w ay1 n d;w ih1 n d", 0}});
        // Known as listed, but said only in lower case.
        addWordInfo(t.databasePath(), {{"Tear", 1, "noun", "a drop"}});
        compareSaid(t.databasePath(),
                    {"read", "Read", "READ", "Lead", "lead", "Tear", "tear", "wind", "x", "y"});
        compareSaid(qEnvironmentVariable("TAMBREL_APP_DIR") + "/dbWords.mdb",
                    {"read", "Read", "lead", "live", "wind", "tear", "bass", "Polish", "polish",
                     "record", "object", "minute", "August", "either", "tomato", "croon"});
    }

    // A few sets over the word list the program ships.
    void shippedDatabase() {
        TestWindow t;
        QVERIFY(QFile::remove(t.databasePath()));
        QVERIFY(QFile::copy(qEnvironmentVariable("TAMBREL_APP_DIR") + "/dbWords.mdb",
                            t.databasePath()));
        QRandomGenerator random(61228);
        QSet<QString> found;
        for (int i = 0; i < 5; ++i) {
            compare(t, t.databasePath(), draw(random, kRules[random.bounded(kRules.size())]),
                    found);
            if (QTest::currentTestFailed()) return;
        }
    }
};

QTEST_MAIN(TestWindowReference)
#include "tst_window_reference.moc"
