// The bounded draw, seeded and unseeded, fed draws that land at both ends of its rejection zone,
// each verdict worked out here from the rule; the unseeded draw's source is scripted by this test
// (its own fillFromSystemRandom, linked with the real SystemRandom.cpp). And the seeded draw's
// counts over many draws.
#include "RandomnessChecks.h"
#include "cli/CliOptions.h"
#include "cli/IndexDraw.h"
#include "cli/SystemBytes.h"
#include "cli/SystemRandom.h"

#include <QList>
#include <QTest>

#include <algorithm>
#include <cstring>

namespace {

// What the scripted source hands out next (the rest of a block 0xA5 bytes), and the sizes it was
// asked for. A draw that reads past its script fails rather than loops for ever.
QByteArray g_script;
QList<std::size_t> g_asked;

// Follows the draws of every row: a word no row scripts before it.
constexpr quint64 kSentinel = 0x5EED5EED;

const CliFailure kRanOut{CliFailure::Runtime, "the script ran out"};

// Hands out the outputs it is given, in turn, in place of the Mersenne Twister.
struct ScriptedEngine {
    QList<quint64> outputs;
    quint64 operator()() {
        if (outputs.isEmpty()) throw kRanOut;
        return outputs.takeFirst();
    }
};

// The rule, written plainly: a draw x of k bits stands for floor(x * n / 2^k), unless the low k
// bits of x * n fall below 2^k mod n; then it is thrown away and the next draw decides. (x is
// below 2^k and n at most 2^k, with k at most 32, so x * n fits in 64 bits.)
struct Verdict {
    quint32 index = 0;
    qsizetype used = 0;  // draws taken
};
Verdict referenceDraw(const QList<quint64>& draws, quint64 n, int bits) {
    const quint64 whole = quint64{1} << bits;
    for (qsizetype i = 0; i < draws.size(); ++i) {
        const quint64 product = draws[i] * n;
        if (product % whole >= whole % n) return {static_cast<quint32>(product / whole), i + 1};
    }
    return {0, 0};
}

// The draw of `bits` bits whose product with n has the low word `low`. The low words that occur
// are the multiples of g, the largest power of two that divides both n and 2^k; n / g is odd, so
// it has an inverse modulo 2^k / g (Newton's step doubles the bits that are right).
quint64 drawGivingLow(quint64 n, int bits, quint64 low) {
    const quint64 whole = quint64{1} << bits;
    const quint64 g = std::min(n & (~n + 1), whole);
    const quint64 odd = n / g;
    quint64 inverse = 1;
    for (int step = 0; step < 6; ++step) inverse *= 2 - odd * inverse;
    const quint64 x = (low / g) * inverse % (whole / g);
    if (low % g != 0 || x * n % whole != low) qFatal("no draw gives the low word %llu", low);
    return x;
}

}  // namespace

// The system's random source as this test scripts it.
std::string fillFromSystemRandom(unsigned char* bytes, std::size_t size) {
    g_asked.append(size);
    if (g_script.isEmpty()) return kRanOut.message;
    const QByteArray part = g_script.left(static_cast<qsizetype>(size));
    g_script.remove(0, part.size());
    std::memcpy(bytes, part.constData(), static_cast<std::size_t>(part.size()));
    std::memset(bytes + part.size(), 0xA5, size - static_cast<std::size_t>(part.size()));
    return {};
}

class TestBoundedDraw : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // For each n and each draw width: 0; the last draw thrown away (low word threshold - g, g = 1
    // for odd n) twice over, then the first kept (low word threshold); the last low word below n
    // and the first at n (where the threshold need not be worked out); and the largest draw.
    // The seeded draw takes 32 bits; the unseeded one 16 while n is at most 2^16, else 32.
    void edges_data() {
        QTest::addColumn<bool>("seeded");
        QTest::addColumn<quint64>("n");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QList<quint64>>("draws");
        // Few words; 2^15 and its neighbours; the shipped list; 2^16 and its neighbours, where the
        // unseeded draw widens; 2^31 and its neighbours (just above it half the 32-bit draws are
        // thrown away); 3 * 2^30 (a quarter are); and the largest n.
        const quint64 sizes[] = {6,          32767,      32768,     32769,      61228,
                                 65535,      65536,      65537,     0x7FFFFFFF, 0x80000000,
                                 0x80000001, 0xC0000000, 0xFFFFFFFF};
        for (const bool seeded : {true, false}) {
            for (const quint64 n : sizes) {
                const int bits = seeded || n > (1u << 16) ? 32 : 16;
                const quint64 whole = quint64{1} << bits;
                const quint64 top = whole - 1;
                const quint64 threshold = whole % n;
                const quint64 g = std::min(n & (~n + 1), whole);
                const auto giving = [&](quint64 low) { return drawGivingLow(n, bits, low); };
                const auto row = [&](const char* name, const QList<quint64>& draws) {
                    QTest::addRow("%s n=%llu %s", seeded ? "seeded" : "system", n, name)
                        << seeded << n << bits << draws;
                };
                row("zero", {0, top});
                if (threshold > 0) {
                    const quint64 rejected = giving(threshold - g);
                    row("last rejected twice", {rejected, rejected, giving(threshold), top});
                    row("first accepted", {giving(threshold), top});
                }
                row("last below n", {giving(n - g), top});
                if (n < whole) row("at n", {giving(n), top});
                row("largest", {top, top});
            }
        }
    }
    void edges() {
        QFETCH(bool, seeded);
        QFETCH(quint64, n);
        QFETCH(int, bits);
        QFETCH(QList<quint64>, draws);
        const Verdict expected = referenceDraw(draws, n, bits);
        QVERIFY(expected.used > 0);
        // After the draw, the next word tells how many draws it took.
        QList<quint64> script = draws;
        script << kSentinel << kSentinel;
        quint32 index = 0;
        quint32 next = 0;
        quint32 expectedNext = 0;
        try {
            if (seeded) {
                // Each engine output gives two 32-bit draws, low half first. A draw of n = 2^31
                // shows the next draw without its lowest bit.
                ScriptedEngine engine;
                for (qsizetype i = 0; i + 1 < script.size(); i += 2)
                    engine.outputs << (script[i] | script[i + 1] << 32);
                BasicIndexDraw<ScriptedEngine> draw(engine);
                index = draw.below(static_cast<quint32>(n));
                next = draw.below(1u << 31);
                expectedNext = static_cast<quint32>(script[expected.used] >> 1);
            } else {
                // The source's bytes are the draws in turn, each as the machine stores it; a draw
                // of n = 2^16 shows the next 16 bits as they are.
                g_script.clear();
                for (const quint64 x : script) {
                    const auto word = static_cast<quint32>(x);
                    const auto half = static_cast<quint16>(x);
                    if (bits == 32)
                        g_script.append(reinterpret_cast<const char*>(&word), 4);
                    else
                        g_script.append(reinterpret_cast<const char*>(&half), 2);
                }
                quint16 following = 0;
                std::memcpy(&following, g_script.constData() + expected.used * bits / 8, 2);
                expectedNext = following;
                SystemDraw draw;
                index = draw.below(static_cast<quint32>(n));
                next = draw.below(1u << 16);
            }
        } catch (const CliFailure& failure) {
            QFAIL(failure.message.c_str());
        }
        QCOMPARE(index, expected.index);
        QCOMPARE(next, expectedNext);
    }

    // The unseeded draw reads its source in blocks: 4 KiB first, so a short run asks for little,
    // then each twice the last, up to 64 KiB. Every 16-bit word comes out once, in order, across
    // the blocks' ends.
    void systemBlocks() {
        const QList<std::size_t> blocks = {4096, 8192, 16384, 32768, 65536, 65536, 65536};
        std::size_t bytes = 0;
        for (const std::size_t size : blocks) bytes += size;
        g_script.clear();
        for (quint32 i = 0; i < bytes / 2; ++i) {
            const auto word = static_cast<quint16>(i * 40503u);
            g_script.append(reinterpret_cast<const char*>(&word), 2);
        }
        g_asked.clear();
        SystemDraw draw;
        try {
            // One word into the last block, so it is read.
            for (quint32 i = 0; i < (bytes - 65536) / 2 + 1; ++i) {
                const quint32 word = draw.below(1u << 16);
                if (word != static_cast<quint16>(i * 40503u))
                    QFAIL(qPrintable(QString("word %1 is %2").arg(i).arg(word)));
            }
        } catch (const CliFailure& failure) {
            QFAIL(failure.message.c_str());
        }
        QCOMPARE(g_asked, blocks);
    }

    // Seeded counts, per index or per index mod a divisor of n, pass a chi-square test at the
    // significance RandomnessChecks.h states. The seeds are fixed, so each row gives the same
    // sum every run. With n = 3 * 2^30, a draw that kept every draw would give the multiples
    // of 3 twice the share of the others.
    void seededCounts_data() {
        QTest::addColumn<quint32>("n");
        QTest::addColumn<quint32>("bins");
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("draws");
        QTest::newRow("six") << 6u << 6u << quint64{1} << 600'000;
        QTest::newRow("the shipped list") << 61228u << 61228u << quint64{2} << 3'000'000;
        QTest::newRow("three quarters of 2^32, mod 12")
            << 0xC0000000u << 12u << quint64{3} << 1'200'000;
    }
    void seededCounts() {
        QFETCH(quint32, n);
        QFETCH(quint32, bins);
        QFETCH(quint64, seed);
        QFETCH(int, draws);
        IndexDraw draw(seed);
        const ChiSquare sum = drawnCounts(draw, n, bins, draws);
        QVERIFY2(sum.passes(), sum.describe().constData());
    }
};

QTEST_GUILESS_MAIN(TestBoundedDraw)
#include "tst_bounded_draw.moc"
