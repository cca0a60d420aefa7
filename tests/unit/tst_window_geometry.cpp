#include "shell/Centring.h"
#include "shell/SplashLayout.h"

#include <QTest>

using centring::centredEdge;

class TestWindowGeometry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void centringIsExactAndUnclamped() {
        // Larger than the screen: the middles still meet, so the edge goes negative.
        QCOMPARE(centredEdge(19200, 20000), -400.0f);
        // Half a twip stays half a twip.
        QCOMPARE(centredEdge(19200, 7001), 6099.5f);
        QCOMPARE(centredEdge(19200, 19200), 0.0f);
        QCOMPARE(centredEdge(15360, 5055), 5152.5f);
    }

    void splashWindowGrowsABandBelowThePicture() {
        const splash_layout::Layout l = splash_layout::layout(6000, 4500);
        QCOMPARE(l.imageHeight, 4800.0f);
        QCOMPARE(l.windowWidth, 6000.0f);
        QCOMPARE(l.windowHeight, 4800.0f);
        // The check box covers the picture's lowest 95 twips and stops 20 short of the edge.
        QCOMPARE(l.checkTop, 4405.0f);
        QCOMPARE(l.checkTop + l.checkHeight, l.windowHeight - 20);
        QCOMPARE(l.checkLeft, 120.0f);
        QCOMPARE(l.checkWidth, 4215.0f);
    }

    void fourLinesTraceTheWindowsOutermostPixels() {
        const splash_layout::Layout l = splash_layout::layout(6000, 4500);
        const auto& [left, top, right, bottom] = l.lines;
        QCOMPARE(QList<float>({left.x1, left.y1, left.x2, left.y2}),
                 QList<float>({0, 0, 0, 10000}));
        QCOMPARE(QList<float>({top.x1, top.y1, top.x2, top.y2}), QList<float>({0, 0, 10000, 0}));
        QCOMPARE(QList<float>({right.x1, right.y1, right.x2, right.y2}),
                 QList<float>({5990, 0, 5990, 10000}));
        QCOMPARE(QList<float>({bottom.x1, bottom.y1, bottom.x2, bottom.y2}),
                 QList<float>({0, 4790, 10000, 4790}));
    }

    void linesStopAtTenThousandTwipsOnALargePicture() {
        const splash_layout::Layout l = splash_layout::layout(12000, 11000);
        QCOMPARE(l.windowWidth, 12000.0f);
        QCOMPARE(l.windowHeight, 11300.0f);
        // Past 10000 twips the top and bottom edges, and the sides, have no line.
        QCOMPARE(l.lines[1].x2, 10000.0f);
        QCOMPARE(l.lines[3].x2, 10000.0f);
        QCOMPARE(l.lines[0].y2, 10000.0f);
        QCOMPARE(l.lines[2].x1, 11990.0f);
        QCOMPARE(l.lines[3].y1, 11290.0f);
    }

    void narrowPictureLeavesTheCheckBoxReachingPastTheEdge() {
        const splash_layout::Layout l = splash_layout::layout(3000, 1500);
        QVERIFY(l.checkLeft + l.checkWidth > l.windowWidth);
        QCOMPARE(l.checkTop, 1405.0f);
    }
};

QTEST_APPLESS_MAIN(TestWindowGeometry)
#include "tst_window_geometry.moc"
