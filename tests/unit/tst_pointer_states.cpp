/*
 * Checks afterMove, which picks the next pointer shape from the current shape and the kind of
 * place under the pointer.
 */
#include "shell/PointerStates.h"

#include <QTest>

using namespace pointer_states;

class TestPointerStates : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void movesSwitchBetweenHandAndArrow_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("to");
        // Place values go into the table as plain ints and are cast back to Place in the test.
        const int button = int(Place::PushButton);
        const int surface = int(Place::Surface);
        QTest::newRow("arrow, button") << kDefault << button << kHand;
        QTest::newRow("hand, button") << kHand << button << kHand;
        QTest::newRow("hand, surface") << kHand << surface << kDefault;
        QTest::newRow("arrow, surface") << kDefault << surface << kDefault;
        // The hourglass of a long command is never replaced by a move.
        QTest::newRow("busy, button") << kBusy << button << kBusy;
        QTest::newRow("busy, surface") << kBusy << surface << kBusy;
    }
    void movesSwitchBetweenHandAndArrow() {
        QFETCH(int, from);
        QFETCH(int, place);
        QFETCH(int, to);
        // Over a push button the pointer becomes the hand and over the surface the arrow, while a
        // busy pointer stays busy either way.
        QCOMPARE(afterMove(from, Place(place)), to);
    }
};

QTEST_APPLESS_MAIN(TestPointerStates)
#include "tst_pointer_states.moc"
