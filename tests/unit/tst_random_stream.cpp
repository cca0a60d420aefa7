// The unseeded draws' raw bytes, read as the program reads them (system_random_bytes), judged
// by FIPS 140-2's tests (rngtest, from rng-tools5); two runs differ and no 4 KiB of them comes
// twice.
#include "RandomnessChecks.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

namespace {

// 4 MiB a run: the first blocks (4 to 32 KiB) and 63 of 64 KiB.
constexpr qsizetype kRunBytes = 4 << 20;
// Every block the source is read in is a whole number of these, and starts at one.
constexpr qsizetype kChunk = 4096;

QByteArray streamBytes() {
    QProcess process;
    process.start(SYSTEM_RANDOM_BYTES_PROGRAM, {QString::number(kRunBytes)});
    if (!process.waitForFinished(10000) || process.exitCode() != 0) return {};
    return process.readAllStandardOutput();
}

}  // namespace

class TestRandomStream : public QObject {
    Q_OBJECT

    QByteArray m_first;
    QByteArray m_second;

private Q_SLOTS:
    void initTestCase() {
        m_first = streamBytes();
        m_second = streamBytes();
        QCOMPARE(m_first.size(), kRunBytes);
        QCOMPARE(m_second.size(), kRunBytes);
    }

    // Every block past the first 4 KiB is the ChaCha20 stream of a key of its own: a key read
    // once and used again would start each block with the same bytes.
    void noChunkTwice() {
        QSet<QByteArray> seen;
        for (const QByteArray* run : {&m_first, &m_second}) {
            for (qsizetype at = 0; at < kRunBytes; at += kChunk) {
                const QByteArray chunk = run->mid(at, kChunk);
                QVERIFY2(!seen.contains(chunk),
                         qPrintable(QString("the 4 KiB at %1 came before").arg(at)));
                seen.insert(chunk);
            }
        }
    }

    // rngtest judges each 20,000-bit block on its own (the first 32 bits only prime its
    // continuous test). Random data fails about one block in 1,250 (one in 1,230 when measured
    // on 200 MB of /dev/urandom); taking one in 1,000, the failures of 3,355 blocks are a Poisson
    // count of mean 3.4, above 17 with probability below 10^-7.
    void fips140() {
        const QString rngtest = QStandardPaths::findExecutable("rngtest");
        QVERIFY2(!rngtest.isEmpty(), "rngtest is missing: scripts/bootstrap test installs it");
        QProcess process;
        process.start(rngtest, QStringList{});
        QVERIFY(process.waitForStarted());
        process.write(m_first + m_second);
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(20000));
        const QString report = QString::fromUtf8(process.readAllStandardError());
        const auto count = [&](const char* what) {
            const QRegularExpressionMatch match =
                QRegularExpression(QString("FIPS 140-2 %1: (\\d+)").arg(what)).match(report);
            return match.hasMatch() ? match.captured(1).toLongLong() : -1;
        };
        const qint64 failures = count("failures");
        const qint64 blocks = (2 * kRunBytes * 8 - 32) / 20000;
        QCOMPARE(count("successes") + failures, blocks);
        const CountRange range = poissonRange(static_cast<double>(blocks) / 1000);
        QVERIFY2(range.holds(static_cast<std::uint64_t>(failures)),
                 qPrintable(QString("%1 of %2 blocks failed, at most %3 by chance:\n%4")
                                .arg(failures)
                                .arg(blocks)
                                .arg(range.high)
                                .arg(report)));
    }
};

QTEST_GUILESS_MAIN(TestRandomStream)
#include "tst_random_stream.moc"
