#include "results/CalcSpreadsheet.h"
#include "results/ExportFolder.h"
#include "results/SheetContents.h"
#include "results/SpreadsheetProgram.h"
#include "shell/StepFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads a workbook back with openpyxl: every cell's value and type, and the column widths.
const char* const kReader = R"(
import json, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
cells = {c.coordinate: [c.value, c.data_type] for row in sheet.iter_rows() for c in row
         if c.value is not None}
widths = {k: d.width for k, d in sheet.column_dimensions.items() if d.customWidth}
print(json.dumps({"cells": cells, "widths": widths}))
)";

QJsonObject readWorkbook(const QString& file) {
    QProcess python;
    // Debian's own interpreter sees Debian's python3-openpyxl.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), kReader, file});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning().noquote() << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

QString expectThrows(const std::function<void()>& action) {
    try {
        action();
    } catch (const StepFailure& failure) {
        return failure.description();
    }
    return QStringLiteral("(nothing thrown)");
}

}  // namespace

class TestCalcSpreadsheet : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home;
    QString record;  // where the stand-in program writes its arguments

    // A stand-in for the spreadsheet program that writes its arguments, one a line.
    QString standIn(const QString& folder, const QString& name) {
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(name);
        QFile script(path);
        if (!script.open(QIODevice::WriteOnly)) return {};
        script.write(
            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.part'\nmv '%1.part' '%1'\n")
                .arg(record)
                .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    QStringList recordedArguments() {
        if (!QTest::qWaitFor([this] { return QFile::exists(record); }, 10000)) return {};
        QFile file(record);
        if (!file.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }

    QString exportFolder() const {
        return home.filePath(QStringLiteral("cache/Quorvane/Tambrel/spreadsheets"));
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(home.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Tambrel"));
        // Workbooks go to a cache folder of the test's own, never the user's.
        qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
        record = home.filePath(QStringLiteral("arguments.txt"));
    }

    void init() {
        QFile::remove(record);
        qunsetenv("TAMBREL_SPREADSHEET");
        qunsetenv("TAMBREL_SPREADSHEET_ARGS");
    }

    void fitsColumnsToTheirLongestText() {
        SheetContents sheet;
        sheet.setCell(1, 1, QStringLiteral("Generated Words"));
        sheet.setCell(3, 1, QStringLiteral("apple"));
        sheet.setCell(2, 2, QStringLiteral("a😀b"));  // a surrogate pair is one character
        sheet.setCell(2, 4, QStringLiteral(""));
        sheet.autoFitColumns();
        sheet.setCell(4, 1, QStringLiteral("written after the fit, not fitted"));
        QCOMPARE(sheet.columnWidth(1), 16.0);
        QCOMPARE(sheet.columnWidth(2), 4.0);
        QCOMPARE(sheet.columnWidth(3), 0.0);
        QCOMPARE(sheet.columnWidth(4), 0.0);
        QCOMPARE(sheet.cell(2, 2), QStringLiteral("a😀b"));
        QCOMPARE(sheet.cell(3, 2), QString());
        QCOMPARE(sheet.rowCount(), 4);
        QCOMPARE(sheet.columnCount(), 4);
    }

    void writesTextCellsAndWidthsAndOpensTheWorkbook() {
        const QString program = standIn(home.filePath(QStringLiteral("bin")), "calc-stand-in");
        qputenv("TAMBREL_SPREADSHEET", program.toUtf8());
        auto app = CalcSpreadsheet::create();
        app->addWorkbook();
        app->setVisible(true);
        app->setTitle(1, QStringLiteral("Generated Words"));
        app->setValue(2, 1, QStringLiteral("apple"));
        app->setValue(4, 1, QStringLiteral("=1+1"));
        app->setValue(5, 1, QStringLiteral("0012"));
        app->setValue(6, 1, QStringLiteral("café"));
        app->setValue(2, 2, QStringLiteral("a considerably longer text"));
        app->autoFitColumns();
        app->release();

        const QStringList arguments = recordedArguments();
        QCOMPARE(arguments.size(), 3);
        QCOMPARE(arguments.mid(0, 2), QStringList({"--calc", "-n"}));
        const QFileInfo file(arguments[2]);
        QCOMPARE(file.absolutePath(), QDir(exportFolder()).absolutePath());
        QCOMPARE(file.suffix(), QStringLiteral("xlsx"));
        QCOMPARE(QFile::permissions(exportFolder()) & 0x0077, QFile::Permissions());

        const QJsonObject workbook = readWorkbook(file.absoluteFilePath());
        const QJsonObject cells = workbook.value("cells").toObject();
        const auto text = [](const QString& value) { return QJsonArray{value, "s"}; };
        QCOMPARE(cells.size(), 6);
        QCOMPARE(cells.value("A1").toArray(), text("Generated Words"));
        QCOMPARE(cells.value("A2").toArray(), text("apple"));
        QVERIFY(!cells.contains("A3"));
        QCOMPARE(cells.value("A4").toArray(), text("=1+1"));  // text, not a formula
        QCOMPARE(cells.value("A5").toArray(), text("0012"));  // text, not a number
        QCOMPARE(cells.value("A6").toArray(), text("café"));
        QCOMPARE(cells.value("B2").toArray(), text("a considerably longer text"));
        const QJsonObject widths = workbook.value("widths").toObject();
        // The file stores a width with the cell padding added (16 characters are 16.71).
        const double a = widths.value("A").toDouble();
        const double b = widths.value("B").toDouble();
        QVERIFY2(a >= 16 && a < 16.75, qPrintable(QString::number(a)));
        QVERIFY2(b >= 27 && b < 27.75, qPrintable(QString::number(b)));
    }

    void findsTheProgramOnThePathAndPassesExtraArguments() {
        const QString bin = home.filePath(QStringLiteral("path"));
        standIn(bin, QStringLiteral("soffice"));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.toUtf8());
        qputenv("TAMBREL_SPREADSHEET_ARGS", "-env:UserInstallation=file:///tmp/p \"two words\"");
        auto app = CalcSpreadsheet::create();
        qputenv("PATH", path);
        QCOMPARE(static_cast<CalcSpreadsheet&>(*app).program(), QDir(bin).filePath("soffice"));
        app->addWorkbook();
        app->setVisible(true);
        app->setTitle(1, QStringLiteral("Generated Words"));
        app->release();
        const QStringList arguments = recordedArguments();
        QCOMPARE(arguments.size(), 5);
        QCOMPARE(arguments.mid(0, 4),
                 QStringList({"-env:UserInstallation=file:///tmp/p", "two words", "--calc", "-n"}));
        QVERIFY(QFile::exists(arguments[4]));
    }

    void refusesWhenThereIsNothingToStartOrWrite() {
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", home.filePath(QStringLiteral("empty")).toUtf8());
        const QString none = expectThrows([] { CalcSpreadsheet::create(); });
        qputenv("PATH", path);
        QCOMPARE(none, spreadsheet_program::kMissing);
        qputenv("TAMBREL_SPREADSHEET", home.filePath(QStringLiteral("no-such-program")).toUtf8());
        QCOMPARE(expectThrows([] { CalcSpreadsheet::create(); }), spreadsheet_program::kMissing);

        CalcSpreadsheet app(QStringLiteral("/bin/true"));
        QCOMPARE(expectThrows([&] { app.setValue(2, 1, QStringLiteral("x")); }),
                 QStringLiteral("No workbook is open."));
        app.addWorkbook();
        QVERIFY(expectThrows([&] {
                    app.setValue(2, 1, QString(40000, QLatin1Char('x')));
                }).startsWith(QStringLiteral("Text too long")));
        QVERIFY(expectThrows([&] {
                    app.setValue(1048577, 1, QStringLiteral("x"));
                }).contains(QStringLiteral("outside the sheet")));

        // Never made visible: nothing is written and nothing starts.
        const int before = QDir(exportFolder()).entryList(QDir::Files).size();
        app.setValue(2, 1, QStringLiteral("x"));
        app.release();
        QCOMPARE(QDir(exportFolder()).entryList(QDir::Files).size(), before);
    }

    void prunesOnlyOldWorkbooks() {
        QTemporaryDir folder;
        const QDateTime now = QDateTime::currentDateTime();
        const auto make = [&](const QString& name, qint64 ageSeconds) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.setFileTime(now.addSecs(-ageSeconds), QFileDevice::FileModificationTime));
        };
        make(QStringLiteral("workbook-old.xlsx"), export_folder::kKeepSeconds + 60);
        make(QStringLiteral("workbook-new.xlsx"), export_folder::kKeepSeconds - 60);
        make(QStringLiteral("notes-old.txt"), export_folder::kKeepSeconds + 60);
        export_folder::prune(folder.path(), now);
        QDir dir(folder.path());
        QCOMPARE(dir.entryList(QDir::Files, QDir::Name),
                 QStringList({"notes-old.txt", "workbook-new.xlsx"}));
    }
};

QTEST_GUILESS_MAIN(TestCalcSpreadsheet)
#include "tst_calc_spreadsheet.moc"
