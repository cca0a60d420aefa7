/*
 * Checks promotion. drawnNumber maps a draw in [0, 1) onto 1 to 100. promote takes exactly one
 * draw from a RandomSource and hands a page to the opener only when that draw gives 7.
 */
#include "generation/RandomSource.h"
#include "shell/Promotion.h"

#include <QTest>

using promotion::drawnNumber;

class TestPromotion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawsStandForOneToAHundred() {
        // The cases fit one plus the whole part of the draw times a hundred: 0.065 gives 6.5, so
        // 7, and 0.0699 gives 6.99, still 7.
        QCOMPARE(drawnNumber(0.0), 1);
        QCOMPARE(drawnNumber(0.055), 6);
        QCOMPARE(drawnNumber(0.065), 7);
        QCOMPARE(drawnNumber(0.0699), 7);
        QCOMPARE(drawnNumber(0.075), 8);
        QCOMPARE(drawnNumber(0.999999), 100);
    }

    void opensTheHomePageExactlyOnTheDrawsThatGiveSeven() {
        // Over 3000 seeds about 30 pages are expected; the bounds checked after the loop leave
        // room for chance.
        int opened = 0;
        // A second source with the same seed gives the draws promote should see, so both the page
        // and the number of draws taken can be checked.
        for (std::uint64_t seed = 0; seed < 3000; ++seed) {
            RandomSource expected;
            expected.seed(seed);
            const double first = expected.next();
            const double second = expected.next();

            RandomSource random;
            random.seed(seed);
            QList<QUrl> pages;
            promotion::promote(random, [&](const QUrl& page) { pages.append(page); });

            const bool seven = first >= 0.06 && first < 0.07;
            QCOMPARE(pages.size(), seven ? 1 : 0);
            if (seven) QCOMPARE(pages.first(), QUrl("https://tambrel.quorvane.example/"));
            opened += pages.size();
            // Exactly one draw was taken: the next one belongs to the generation run.
            QCOMPARE(random.next(), second);
        }
        // About one start in a hundred.
        QVERIFY2(opened >= 12 && opened <= 50, qPrintable(QString::number(opened)));
    }

    void withoutAnOpenerNothingOpens() {
        RandomSource random;
        // Find a seed whose first draw gives 7, then promote it with no opener at all.
        std::uint64_t seed = 0;
        // The loop stops at the first seed whose first draw lands on 7, so promote reaches the
        // point where it would open a page.
        for (;; ++seed) {
            random.seed(seed);
            if (drawnNumber(random.next()) == 7) break;
        }
        random.seed(seed);
        // With an empty opener, nothing may be called, and one draw must still be used up.
        promotion::promote(random, {});
        RandomSource after;
        after.seed(seed);
        after.next();
        QCOMPARE(random.next(), after.next());
    }
};

QTEST_GUILESS_MAIN(TestPromotion)
#include "tst_promotion.moc"
