/*
 * Tests the sound tools of words::sound and LetterToSound. It measures a stored pronunciation
 * (syllables, stress pattern, rhyme and IPA), splits a phone list into syllables, compacts a
 * Scheme-style letter-to-sound rule set, and reads and applies the compact form. A stored
 * pronunciation is phones separated by single spaces, with '.' between syllables and a stress
 * digit on each vowel. kTinyRules and kTinyCompact are one small rule set in its two forms:
 * compactForm checks that the first becomes the second, and pronounce parses the second. The
 * random runs use a fixed seed, so any failure repeats.
 */
#include "LetterSoundRules.h"
#include "core/LetterToSound.h"
#include "core/Pronunciation.h"

#include "MaxOnsetReference.h"

#include <QFile>
#include <QTest>

#include <random>
#include <string>
#include <vector>

using namespace words::sound;

namespace {

// Converting to QString lets QCOMPARE print both values when they differ.
QString q(const std::string& text) {
    return QString::fromStdString(text);
}

std::vector<std::string> toPhones(const QStringList& list) {
    std::vector<std::string> phones;
    for (const QString& phone : list) phones.push_back(phone.toStdString());
    return phones;
}

// Joins with single spaces and no breaks, which is what syllabify's output becomes once each '. '
// is removed.
std::string joined(const std::vector<std::string>& phones) {
    std::string out;
    for (const std::string& phone : phones) out += (out.empty() ? "" : " ") + phone;
    return out;
}

// Questions about the letter after, the one three before (padding and beyond), the letter
// itself, the letter before and the one three after; answers with no phone and with two; answers
// without a vowel that have one to fall back on, and how likely it is.
const char* const kTinyRules = R"(; a tiny rule set
(set! tiny_rules '(
(a ((n.name is #)
    (((ax0 0.6) (ey1 0.4) ax0))
    ((p.p.p.name is #)
     (((ae1 1) ae1))
     ((p.p.p.name is 0)
      (((aa1 0.5) (ey1 0.5) ey1))
      (((_epsilon_ 0.9) (ax0 0.1) _epsilon_))))))
(b (((b 1) b)))
(c ((n.n.n.name is 0) (((s 1) s)) (((k 1) k))))
(d ((name is d) (((d 1) d)) (((t 1) t))))
(e (((_epsilon_ 1) _epsilon_)))
(n (((n 1) n)))
(o ((n.name is o)
    (((_epsilon_ 0.6) (ow1 0.4) _epsilon_))
    (((_epsilon_ 0.5) (uw1 0.25) (ah0 0.25) _epsilon_))))
(r ((n.name is #) (((er0 0.002) (r 0.9) (y-er1 0.098) r)) (((r 1) r))))
(w (((w 1) w)))
(x ((p.name is #) (((z 1) z)) (((k-s 1) k-s))))
))
)";

// The compact text that compactForm expects from kTinyRules and that pronounce parses. It ends
// with the end line, which the rejected and cutsAndChanges cases show is required.
const char* const kTinyCompact =
    "a ?e# =ax0 ?a# =ae1 ?a0 =ey1 =/ax0/111\n"
    "b =b\n"
    "c ?g0 =s =k\n"
    "d ?dd =d =t\n"
    "e =\n"
    "n =n\n"
    "o ?eo =/ow1/667 =/uw1/500\n"
    "r ?e# =r/y-er1/109 =r\n"
    "w =w\n"
    "x ?c# =z =k-s\n"
    "end\n";

}  // namespace

class TestPronunciation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void measures_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("syllables");
        QTest::addColumn<QString>("stress");
        QTest::addColumn<QString>("rhyme");
        QTest::addColumn<QString>("ipa");
        // stress has one digit per vowel. rhyme starts at the last vowel stressed 1 or 2 and drops
        // the digits, so banana (010) rhymes on ae n ax.
        QTest::newRow("banana") << "b ax0 . n ae1 . n ax0" << 3 << "010"
                                << "ae n ax"
                                << "/bəˈnæ.nə/";
        QTest::newRow("cat") << "k ae1 t" << 1 << "1"
                             << "ae t"
                             << "/ˈkæt/";
        QTest::newRow("hat") << "hh ae1 t" << 1 << "1"
                             << "ae t"
                             << "/ˈhæt/";
        QTest::newRow("acrobat") << "ae1 . k r ax0 . b ae1 t" << 3 << "101"
                                 << "ae t"
                                 << "/ˈæ.krəˈbæt/";
        QTest::newRow("what") << "w ah1 t" << 1 << "1"
                              << "ah t"
                              << "/ˈwʌt/";
        QTest::newRow("about") << "ax0 . b aw1 t" << 2 << "01"
                               << "aw t"
                               << "/əˈbaʊt/";
        // Secondary stress counts for the rhyme too: aa2 is the last stressed vowel, so the rhyme
        // is aa r k.
        QTest::newRow("aardvark") << "aa1 r d . v aa2 r k" << 2 << "12"
                                  << "aa r k"
                                  << "/ˈɑrdˌvɑrk/";
        QTest::newRow("above: ah both ways") << "ah0 . b ah1 v" << 2 << "01"
                                             << "ah v"
                                             << "/əˈbʌv/";
        QTest::newRow("butter: er unstressed") << "b ah1 . t er0" << 2 << "10"
                                               << "ah t er"
                                               << "/ˈbʌ.tɚ/";
        QTest::newRow("bird: er stressed") << "b er1 d" << 1 << "1"
                                           << "er d"
                                           << "/ˈbɝd/";
        QTest::newRow("celebrate: secondary last") << "s eh1 . l ax0 . b r ey2 t" << 3 << "102"
                                                   << "ey t"
                                                   << "/ˈsɛ.ləˌbreɪt/";
        QTest::newRow("every other phone")
            << "ch ao1 . dh oy0 . sh ih2 . zh uh0 . jh iy0 . th ow0 . ng uw0 . y eh0 . g ay0 "
               ". f ey0 . hh er0 p"
            << 11 << "10200000000"
            << "ih zh uh jh iy th ow ng uw y eh g ay f ey hh er p"
            << "/ˈtʃɔ.ðɔɪˌʃɪ.ʒʊ.dʒi.θoʊ.ŋu.jɛ.ɡaɪ.feɪ.hɚp/";
        // With no stressed vowel the rhyme starts at the last vowel, and with no vowel at all it
        // is every phone.
        QTest::newRow("no stress: from the last vowel") << "t ax0 . d ey0" << 2 << "00"
                                                        << "ey"
                                                        << "/tə.deɪ/";
        QTest::newRow("no vowel") << "hh m" << 0 << ""
                                  << "hh m"
                                  << "/hm/";
        QTest::newRow("empty") << "" << 0 << ""
                               << ""
                               << "";
        QTest::newRow("breaks alone") << ". . ." << 0 << ""
                                      << ""
                                      << "";
        // Extra blanks, tabs and leading or repeated breaks are ignored in the counts, but a break
        // between two phones still shows in the IPA as /ˈkæ.t/.
        QTest::newRow("stray blanks and breaks") << " . k  ae1\t. . t " << 1 << "1"
                                                 << "ae t"
                                                 << "/ˈkæ.t/";
        // A vowel with no digit still counts as a syllable, with stress 0.
        QTest::newRow("bare vowel is unstressed") << "k ae t" << 1 << "0"
                                                  << "ae t"
                                                  << "/kæt/";
        // Unknown phones pass through unchanged; ae7 is not taken as a vowel, so only ae1 makes a
        // syllable.
        QTest::newRow("unknown phones stand") << "x ae1 q9 ae7" << 1 << "1"
                                              << "ae q9 ae7"
                                              << "/ˈxæq9ae7/";
    }
    void measures() {
        QFETCH(QString, stored);
        QFETCH(int, syllables);
        QFETCH(QString, stress);
        QFETCH(QString, rhyme);
        QFETCH(QString, ipa);
        const std::string text = stored.toStdString();
        QCOMPARE(words::sound::syllables(text), syllables);
        QCOMPARE(q(words::sound::stress(text)), stress);
        QCOMPARE(q(words::sound::rhyme(text)), rhyme);
        QCOMPARE(q(words::sound::ipa(text)), ipa);
    }

    void syllabify_data() {
        QTest::addColumn<QStringList>("phones");
        QTest::addColumn<QString>("stored");
        QTest::newRow("banana") << QStringList{"b", "ax0", "n", "ae1", "n", "ax0"}
                                << "b ax0 . n ae1 . n ax0";
        // The break goes before the longest onset the next vowel can take. s t r and b l move to
        // the next syllable, while m p and t s cannot start one, so the break falls inside them.
        QTest::newRow("three: s t r")
            << QStringList{"ax0", "s", "t", "r", "ey1"} << "ax0 . s t r ey1";
        QTest::newRow("three after a coda")
            << QStringList{"eh1", "k", "s", "t", "r", "ax0"} << "eh1 k . s t r ax0";
        QTest::newRow("two: b l") << QStringList{"ax0", "b", "l", "ey1", "z"} << "ax0 . b l ey1 z";
        QTest::newRow("pair not an onset")
            << QStringList{"k", "ae1", "m", "p", "ax0", "s"} << "k ae1 m . p ax0 s";
        QTest::newRow("t s is no onset") << QStringList{"ih1", "t", "s", "ax0"} << "ih1 t . s ax0";
        // ng never begins a syllable, so it stays with the vowel before it even when a vowel
        // follows.
        QTest::newRow("ng ends a syllable")
            << QStringList{"s", "ih1", "ng", "er0"} << "s ih1 ng . er0";
        QTest::newRow("ng before g")
            << QStringList{"f", "ih1", "ng", "g", "er0"} << "f ih1 ng . g er0";
        // Two vowels next to each other are split by a break with no consonant between them.
        QTest::newRow("vowels side by side")
            << QStringList{"k", "ey1", "aa0", "s"} << "k ey1 . aa0 s";
        QTest::newRow("secondary kept")
            << QStringList{"r", "ih0", "l", "ey2", "t"} << "r ih0 . l ey2 t";
        // Consonants before the first vowel or after the last have nowhere else to go, so they
        // join that syllable with no break.
        QTest::newRow("leading cluster joins")
            << QStringList{"k", "s", "t", "r", "iy1", "m"} << "k s t r iy1 m";
        QTest::newRow("leading ng joins") << QStringList{"ng", "ax0"} << "ng ax0";
        QTest::newRow("trailing cluster joins") << QStringList{"ae1", "s", "k", "t"} << "ae1 s k t";
        QTest::newRow("no vowel") << QStringList{"hh", "m"} << "hh m";
        QTest::newRow("nothing") << QStringList{} << "";
        // Empty entries, lone breaks, blanks and entries holding a space are dropped rather than
        // copied into the output.
        QTest::newRow("breaks, blanks and empties left out")
            << QStringList{"k", "", ".", "a b", " ", "ae1", "t"} << "k ae1 t";
    }
    void syllabify() {
        QFETCH(QStringList, phones);
        QFETCH(QString, stored);
        QCOMPARE(q(words::sound::syllabify(toPhones(phones))), stored);
    }

    // Breaks only ever fall between phones: every vowel heads one syllable, and nothing is
    // lost, added or moved. Where they fall is the plain walk's.
    void syllabifyProperties() {
        // The two-letter entries include the vowel names; the loop below tells them apart with
        // isVowel.
        const std::vector<std::string> names = {
            "aa", "ae", "ah", "ao", "aw", "ax", "ay", "eh", "er", "ey", "ih", "iy", "ow", "oy",
            "uh", "uw", "b",  "ch", "d",  "dh", "f",  "g",  "hh", "jh", "k",  "l",  "m",  "n",
            "ng", "p",  "r",  "s",  "sh", "t",  "th", "v",  "w",  "y",  "z",  "zh"};
        // The clusters' consonants come up more often, so long onsets are tried too.
        const std::vector<std::string> clustered = {"s", "t", "r", "p", "k", "l", "w", "y"};
        std::mt19937 random(33);
        for (int run = 0; run < 4000; ++run) {
            // Lists of 0 to 12 phones, so the empty and vowel-free cases come up too.
            std::vector<std::string> phones(random() % 13);
            int vowels = 0;
            for (std::string& phone : phones) {
                phone = random() % 3 == 0 ? clustered[random() % clustered.size()]
                                          : names[random() % names.size()];
                // Only two-letter names are tested for vowels here. Each vowel gets a random
                // stress digit from 0 to 2 and is counted, and each counted vowel must become
                // exactly one syllable.
                if (phone.size() == 2 && isVowel(phone)) {
                    phone += static_cast<char>('0' + random() % 3);
                    ++vowels;
                }
            }
            const std::string stored = words::sound::syllabify(phones);
            QCOMPARE(words::sound::syllables(stored), vowels);
            std::string withoutBreaks;
            // Dropping each '. ' must give back the plain joined list, which shows that breaks sit
            // only between phones and nothing else changed.
            for (std::size_t at = 0; at < stored.size();) {
                if (stored.compare(at, 2, ". ") == 0) {
                    at += 2;
                } else {
                    withoutBreaks += stored[at++];
                }
            }
            QCOMPARE(q(withoutBreaks), q(joined(phones)));
            // The break positions must equal those referenceSyllabify gives for the same list.
            QCOMPARE(q(stored), q(referenceSyllabify(phones)));
        }
    }

    void compactForm() {
        // An empty result would mean the Scheme-style text was refused.
        const auto compact = compactLetterSoundRules(kTinyRules);
        QVERIFY(compact);
        QCOMPARE(q(*compact), q(kTinyCompact));
    }

    void pronounce_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("stored");
        // The rule for a first asks whether the next letter is the end (#), which gives ax0. Then
        // it asks about the letter three before: the padding gives ae1, a place beyond the padding
        // gives ey1, and any letter gives a choice with no phone.
        QTest::newRow("last letter") << "a"
                                     << "ax0";
        QTest::newRow("after another") << "ba"
                                       << "b ax0";
        QTest::newRow("three before: beyond the padding") << "bab"
                                                          << "b ey1 b";
        QTest::newRow("first letter: three before is beyond") << "ab"
                                                              << "ey1 b";
        QTest::newRow("three before: the padding") << "bbab"
                                                   << "b b ae1 b";
        // Here the a chooses no phone and the word would have no vowel, so its fallback ax0 is
        // used. In bbbaba the last a already gives ax0, so the other a adds nothing.
        QTest::newRow("no vowel chosen: the one there is") << "bbbab"
                                                           << "b b b ax0 b";
        QTest::newRow("a vowel chosen: no other") << "bbbaba"
                                                  << "b b b b ax0";
        // In boon both o's choose no phone. The first offers ow1 at 0.4 and the second uw1 and ah0
        // at 0.25, so ow1 wins. In bonbon uw1 and ah0 tie, and the first listed, uw1, is used
        // once.
        QTest::newRow("no vowel chosen: the likeliest") << "boon"
                                                        << "b ow1 n";
        QTest::newRow("no vowel chosen: the first of equals") << "bonbon"
                                                              << "b uw1 n b n";
        // The r chosen for the final letter gives way to its fallback y-er1, written as the two
        // phones y er1.
        QTest::newRow("no vowel chosen: two phones") << "br"
                                                     << "b y er1";
        // With no vowel offered at all, one is still supplied: the glide w becomes uw1, the r in
        // nrn becomes er1, and ah1 goes in before the nasal in bnx.
        QTest::newRow("no vowel offered: a glide says it") << "rwn"
                                                           << "r uw1 n";
        QTest::newRow("no vowel offered: then an r") << "nrn"
                                                     << "n er1 n";
        QTest::newRow("no vowel offered: then a nasal") << "bnx"
                                                        << "b ah1 n k s";
        QTest::newRow("before: the padding") << "xa"
                                             << "z ax0";
        // x after a letter gives k-s, which is split into k and s, and the syllable break falls
        // between them.
        QTest::newRow("split phone, then a break") << "axa"
                                                   << "ey1 k . s ax0";
        // c asks about the letter three after: beyond the padding gives s, while the padding or a
        // letter gives k. Each of these words has no vowel, so ah1 is put at the start.
        QTest::newRow("three after: beyond; a fricative says the vowel") << "cb"
                                                                         << "ah1 s b";
        QTest::newRow("three after: the padding; the first of equals") << "cbb"
                                                                       << "ah1 k b b";
        QTest::newRow("three after: a letter") << "cbbb"
                                               << "ah1 k b b b";
        // d asks about the letter itself, giving d, and ah1 goes in front because there is no
        // vowel.
        QTest::newRow("the letter itself") << "d"
                                           << "ah1 d";
        // A word whose letters give no phone, one with a letter that has no tree, a capital, an
        // apostrophe and the empty word all give an empty result.
        QTest::newRow("no phone at all") << "e"
                                         << "";
        QTest::newRow("letter without a tree") << "ga"
                                               << "";
        QTest::newRow("capital") << "Ba"
                                 << "";
        QTest::newRow("apostrophe") << "b'a"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void pronounce() {
        QFETCH(QString, word);
        QFETCH(QString, stored);
        // The rules are parsed again for each row from the compact text, and a null result fails
        // the row before pronounce is reached.
        const auto rules = LetterToSound::fromCompact(kTinyCompact);
        QVERIFY(rules);
        QCOMPARE(q(rules->pronounce(word.toStdString())), stored);
    }

    void rejected_data() {
        QTest::addColumn<QString>("text");
        // Each row breaks one rule of the compact format. The breaks range from a missing or cut
        // end line to bad spacing; unknown features, values or phones; and fallback odds outside 1
        // to 1000 or written with a leading 0.
        QTest::newRow("empty") << "";
        QTest::newRow("no end") << "b =b\n";
        QTest::newRow("end cut") << "b =b\nend";
        QTest::newRow("after the end") << "b =b\nend\nc =k\n";
        QTest::newRow("question without no") << "b ?eh =b\nend\n";
        QTest::newRow("question alone") << "b ?eh\nend\n";
        QTest::newRow("token past the tree") << "b =b =k\nend\n";
        QTest::newRow("unknown feature") << "b ?hh =b =k\nend\n";
        QTest::newRow("unknown value") << "b ?eA =b =k\nend\n";
        QTest::newRow("question too short") << "b ?e =b =k\nend\n";
        QTest::newRow("question too long") << "b ?ehh =b =k\nend\n";
        QTest::newRow("unknown phone") << "b =bx\nend\n";
        QTest::newRow("vowel without stress") << "b =ax\nend\n";
        QTest::newRow("vowel with stress 3") << "b =ax3\nend\n";
        QTest::newRow("empty part") << "b =k-\nend\n";
        QTest::newRow("fallback without odds") << "o =/uw1\nend\n";
        QTest::newRow("fallback without phones") << "o =//5\nend\n";
        QTest::newRow("fallback without a vowel") << "o =/b/5\nend\n";
        QTest::newRow("fallback beside a vowel") << "o =ax0/uw1/5\nend\n";
        QTest::newRow("fallback odds 0") << "o =/uw1/0\nend\n";
        QTest::newRow("fallback odds over 1000") << "o =/uw1/1001\nend\n";
        QTest::newRow("fallback odds with a leading 0") << "o =/uw1/05\nend\n";
        QTest::newRow("fallback odds not a number") << "o =/uw1/5a\nend\n";
        QTest::newRow("bare token") << "b b\nend\n";
        QTest::newRow("double space") << "b  =b\nend\n";
        QTest::newRow("trailing space") << "b =b \nend\n";
        QTest::newRow("letter alone") << "b\nend\n";
        QTest::newRow("letter twice") << "b =b\nb =b\nend\n";
        QTest::newRow("capital letter") << "B =b\nend\n";
        QTest::newRow("blank line") << "\nend\n";
        QTest::newRow("carriage return") << "b =b\r\nend\n";
        // Passing the length 10 keeps the embedded NUL, which a literal read up to its terminator
        // would stop at.
        QTest::newRow("NUL") << QString::fromUtf8("b =b\0\nend\n", 10);
    }
    void rejected() {
        QFETCH(QString, text);
        // toStdString keeps every character, the NUL included, for fromCompact to see.
        const std::string bytes = text.toStdString();
        QVERIFY(!LetterToSound::fromCompact(bytes));
    }

    // Cut anywhere, the text is never taken for a smaller rule set; changed anywhere, it is
    // either refused or gives guesses made only of phones and breaks.
    void cutsAndChanges() {
        const std::string whole = kTinyCompact;
        // Every proper prefix, down to the empty text, must be refused, so a cut file is never
        // read as fewer rules.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            QVERIFY2(!LetterToSound::fromCompact(whole.substr(0, length)),
                     std::to_string(length).c_str());
        }
        // The replacement characters are symbols the format itself uses, so many changed texts
        // still parse and reach pronounce.
        const std::string alphabet = "abcdefgx?=-# 0\n12/";
        std::mt19937 random(33);
        for (int run = 0; run < 3000; ++run) {
            std::string text = whole;
            // Three positions are overwritten, possibly the same one more than once, and the
            // length stays the same.
            for (int change = 0; change < 3; ++change) {
                text[random() % text.size()] = alphabet[random() % alphabet.size()];
            }
            const auto rules = LetterToSound::fromCompact(text);
            if (!rules) continue;
            for (const char* word : {"a", "ab", "axa", "cbbb", "bbab", "dex"}) {
                const std::string guess = rules->pronounce(word);
                std::size_t at = 0;
                while (at < guess.size()) {
                    // find returns npos after the last phone; min brings it back to the end so the
                    // last phone is read too.
                    const std::size_t end = std::min(guess.find(' ', at), guess.size());
                    const std::string phone = guess.substr(at, end - at);
                    // Each token must be a break, a consonant, or a phone for which stressOf gives
                    // 0 or more.
                    QVERIFY2(phone == "." || isConsonant(phone) || stressOf(phone) >= 0,
                             (text + " -> " + guess).c_str());
                    at = end + 1;
                }
            }
        }
    }

    void rulesRejected_data() {
        QTest::addColumn<QString>("scm");
        // Each text must be refused. The causes are no rule list, unbalanced parentheses, a
        // question four letters back, a two-letter value, an unknown phone, or a letter given
        // twice.
        QTest::newRow("no rules") << "(define x 1)";
        QTest::newRow("unbalanced") << "(set! r '((b (((b 1) b))))";
        QTest::newRow("unknown feature") << "(set! r '((b ((p.p.p.p.name is a) (((b 1) b)) "
                                            "(((p 1) p))))))";
        QTest::newRow("long value") << "(set! r '((b ((n.name is ab) (((b 1) b)) "
                                       "(((p 1) p))))))";
        QTest::newRow("unknown phone") << "(set! r '((b (((bb 1) bb)))))";
        QTest::newRow("letter twice") << "(set! r '((b (((b 1) b))) (b (((b 1) b)))))";
    }
    void rulesRejected() {
        QFETCH(QString, scm);
        QVERIFY(!compactLetterSoundRules(scm.toStdString()));
    }

    void shippedRules() {
        // The rule file is read from the source tree; it must stay under 1 MiB and must parse.
        QFile file(QStringLiteral(TAMBREL_SOURCE_DIR "/data/letter-sounds.txt"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray text = file.readAll();
        QVERIFY(text.size() < 1024 * 1024);
        const auto rules = LetterToSound::fromCompact(text.toStdString());
        QVERIFY(rules);
        QCOMPARE(q(rules->pronounce("cat")), QStringLiteral("k ae1 t"));
        QCOMPARE(words::sound::syllables(rules->pronounce("banana")), 3);
        // Both o's of "croon" leave the vowel to the other; no tree gives "nth" one.
        QCOMPARE(q(rules->pronounce("croon")), QStringLiteral("k r uw1 n"));
        QCOMPARE(q(rules->pronounce("nth")), QStringLiteral("ah1 n th"));
    }
};

QTEST_APPLESS_MAIN(TestPronunciation)
#include "tst_pronunciation.moc"
