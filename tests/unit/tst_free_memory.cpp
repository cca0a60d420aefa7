#include "results/ResultsModel.h"
#include "shell/FreeMemory.h"

#include <QFile>
#include <QTest>

#include <cstring>
#include <string>
#include <vector>

// What the system counts as this process's memory, in bytes.
static qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : -1;
}

static QString inMiB(qint64 before, qint64 after) {
    return QStringLiteral("%1 MiB before, %2 MiB after").arg(before >> 20).arg(after >> 20);
}

class TestFreeMemory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Blocks freed between blocks still in use stay the process's memory until given back: the
    // C library returns only free space at the heap's top by itself, and here none is at the top.
    void freedBlocksAreGivenBack() {
        constexpr std::size_t kBlock = 8 * 1024;  // well below the size mapped on its own
        constexpr std::size_t kBlocks = 4096;     // 32 MiB
        constexpr std::size_t kKeptEvery = 16;    // the last of every 16 stays: 30 MiB freed
        std::vector<char*> blocks;
        blocks.reserve(kBlocks);
        for (std::size_t i = 0; i < kBlocks; ++i) {
            blocks.push_back(new char[kBlock]);
            std::memset(blocks.back(), static_cast<int>(i), kBlock);
        }
        volatile long sum = 0;
        for (char* block : blocks) sum = sum + block[kBlock / 2];
        std::vector<char*> kept;
        for (std::size_t i = 0; i < kBlocks; ++i) {
            if (i % kKeptEvery == kKeptEvery - 1)
                kept.push_back(blocks[i]);
            else
                delete[] blocks[i];
        }

        const qint64 before = residentBytes();
        QVERIFY(before > 0);
        giveBackFreeMemory();
        const qint64 after = residentBytes();
        for (char* block : kept) delete[] block;
        QVERIFY2(before - after >= qint64(16) << 20, qPrintable(inMiB(before, after)));
    }

    // Every run clears the list before it fills it: a cleared list that kept its words' text
    // would hold the memory of its largest run (kept whole, of every run) until the program ends.
    void aClearedListGivesItsWordsBack() {
        const std::string word(1000, 'w');
        ResultsModel model;
        {
            words::WordBlock drawn;
            for (int i = 0; i < 20000; ++i) drawn.append(word);  // 20 MB of text
            model.appendWords(drawn);
        }
        giveBackFreeMemory();
        const qint64 before = residentBytes();
        QVERIFY(before > 0);
        model.clear();
        giveBackFreeMemory();
        const qint64 after = residentBytes();
        QCOMPARE(model.count(), 0);
        QVERIFY2(before - after >= qint64(16) << 20, qPrintable(inMiB(before, after)));
    }
};

QTEST_GUILESS_MAIN(TestFreeMemory)
#include "tst_free_memory.moc"
