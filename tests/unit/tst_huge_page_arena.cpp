#include "cli/HugePageArena.h"

#include <QFile>
#include <QTest>

#include <cstdint>
#include <cstring>

class TestHugePageArena : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Blocks are aligned as operator new's, lie inside the arena one after the other, each of
    // them all usable, until the next would not fit; a smaller one may still.
    void blocksFillTheArenaAndNoMore() {
        constexpr std::size_t kSize = std::size_t{4} << 20;
        HugePageArena arena(kSize);
        char *first = nullptr, *end = nullptr;
        for (const std::size_t size :
             {std::size_t{700000}, std::size_t{1}, std::size_t{245001}, std::size_t{3} << 20}) {
            auto* block = static_cast<char*>(arena.allocate(size));
            QVERIFY(block && block >= end);
            QCOMPARE(reinterpret_cast<std::uintptr_t>(block) % __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                     0u);
            QVERIFY(arena.owns(block) && arena.owns(block + size - 1));
            std::memset(block, 1, size);
            first = first ? first : block;
            end = block + size;
        }
        const std::size_t used = 700000 + 16 + 245008 + (std::size_t{3} << 20);
        QVERIFY(!arena.allocate(kSize - used + 1));
        QVERIFY(!arena.allocate(SIZE_MAX));
        QVERIFY(arena.allocate(kSize - used));
        QVERIFY(!arena.allocate(1));
        int outside = 0;
        QVERIFY(!arena.owns(&outside));
        QVERIFY(!arena.owns(first - 1));
        QVERIFY(!arena.owns(first + kSize));

        // Asked for huge pages: the system marks the arena's mapping so ("hg"), whether or not
        // it then has a huge page to give.
        if (!QFile::exists("/sys/kernel/mm/transparent_hugepage"))
            QSKIP("this system has no transparent huge pages to ask for");
        QFile maps("/proc/self/smaps");
        QVERIFY(maps.open(QIODevice::ReadOnly | QIODevice::Text));
        const auto at = reinterpret_cast<quintptr>(first);
        bool inArena = false, marked = false;
        for (QByteArray line = maps.readLine(); !line.isEmpty(); line = maps.readLine()) {
            const QList<QByteArray> range = line.split(' ').front().split('-');
            bool isRange = false;
            const quintptr from = range.front().toULongLong(&isRange, 16);
            if (isRange && range.size() == 2)
                inArena = from <= at && at < range.back().toULongLong(nullptr, 16);
            if (inArena && line.startsWith("VmFlags:")) marked = line.contains(" hg");
        }
        QVERIFY(marked);
    }
};

QTEST_GUILESS_MAIN(TestHugePageArena)
#include "tst_huge_page_arena.moc"
