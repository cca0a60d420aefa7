#include "FilterSetup.h"
#include "TestWindow.h"
#include "app/MainWindow.h"

#include <QHash>
#include <QPushButton>
#include <QTest>

using namespace filter_setup;

// A filtered run must give every passing row the same chance, as drawing any row and retrying
// until one passes would.
class TestFilterUniformity : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPassingWordEquallyLikely() {
        // Eight passing words between runs of failing ones of very different lengths: a sampler
        // that takes the next passing word after a random row, or that leans on the row
        // numbers in any way, favours the words after long gaps.
        const QList<int> gaps = {0, 0, 1, 2, 13, 0, 40, 5};
        QStringList words;
        QStringList passing;
        for (int i = 0; i < gaps.size(); ++i) {
            for (int g = 0; g < gaps[i]; ++g) words.append(QStringLiteral("x%1_%2").arg(i).arg(g));
            passing.append(QStringLiteral("b%1").arg(i));
            words.append(passing.last());
        }
        words.append({"z1", "z2", "z3"});

        TestWindow t(words);
        MainWindow& w = *t.window;
        startsWith(w, "b");
        const int draws = 16000;
        count(w, draws);
        t.click(w.PushButton1);

        QHash<QString, int> seen;
        for (const QString& row : t.rows()) ++seen[row];
        QCOMPARE(seen.size(), passing.size());
        const double expected = static_cast<double>(draws) / passing.size();
        double chiSquare = 0;
        for (const QString& word : passing) {
            const double d = seen.value(word) - expected;
            chiSquare += d * d / expected;
        }
        // 7 degrees of freedom: 24.32 is exceeded by chance once in a thousand runs; the seed
        // is fixed, so the outcome is the same every time.
        QVERIFY2(chiSquare < 24.32, qPrintable(QStringLiteral("chi-square %1").arg(chiSquare)));
    }
};

QTEST_MAIN(TestFilterUniformity)
#include "tst_filter_uniformity.moc"
