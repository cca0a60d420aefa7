#include "results/XlsxFile.h"

#include "results/SheetContents.h"
#include "shell/StepFailure.h"

#include <QFile>

#include <xlsxwriter.h>

namespace xlsx_file {

namespace {
QString describe(lxw_error error) {
    return QStringLiteral("Cannot write the workbook: %1.")
        .arg(QString::fromUtf8(lxw_strerror(error)));
}

void check(lxw_error error) {
    if (error != LXW_NO_ERROR) throw StepFailure(describe(error));
}
}  // namespace

void write(const SheetContents& sheet, const QString& path) {
    const QByteArray fileName = QFile::encodeName(path);
    // Rows go out in order, so they are streamed to the file as they come instead of being
    // gathered into a shared string table first: a full list is written in half the time.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(fileName.constData(), &options);
    if (!workbook) throw StepFailure(QStringLiteral("Cannot write the workbook: out of memory."));
    // The workbook must be closed on every path, or its temporary files stay behind.
    try {
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook, nullptr);
        if (!worksheet)
            throw StepFailure(QStringLiteral("Cannot write the workbook: out of memory."));
        for (int c = 1; c <= sheet.columnCount(); ++c) {
            const double width = sheet.columnWidth(c);
            if (width <= 0) continue;
            const auto column = static_cast<lxw_col_t>(c - 1);
            check(worksheet_set_column(worksheet, column, column, width, nullptr));
        }
        QByteArray utf8;
        for (int r = 1; r <= sheet.rowCount(); ++r) {
            const std::vector<QString>& cells = sheet.row(r);
            for (std::size_t c = 0; c < cells.size(); ++c) {
                if (cells[c].isEmpty()) continue;
                utf8 = cells[c].toUtf8();
                check(worksheet_write_string(worksheet, static_cast<lxw_row_t>(r - 1),
                                             static_cast<lxw_col_t>(c), utf8.constData(), nullptr));
            }
        }
    } catch (...) {
        workbook_close(workbook);
        QFile::remove(path);
        throw;
    }
    const lxw_error closed = workbook_close(workbook);
    if (closed != LXW_NO_ERROR) {
        QFile::remove(path);
        throw StepFailure(describe(closed));
    }
}

}  // namespace xlsx_file
