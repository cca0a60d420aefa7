#pragma once

#include "results/ExportLayout.h"

#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class MainWindow;
namespace steps {
struct Step;
}

// "Save Results As Text File": every row of the list, ticked or not, in the layout chosen in
// the layout box. The file goes through a QSaveFile, so a failed save leaves any old file as
// it was instead of half-written or emptied.
class TextExportCommand {
public:
    static const QString kLocation;

    explicit TextExportCommand(MainWindow& window);
    ~TextExportCommand();
    void run();

private:
    int openFile();
    int closeFile();
    [[noreturn]] void fail(const QString& description);
    int loopHead(int bodyLine, int doneLine);
    void write(QByteArrayView line);
    void writePending();
    // The steps of one one-line layout, numbered from `first` (the empty line text) on.
    void addOneLineSteps(std::vector<steps::Step>& table, int first, export_layout::Layout layout);

    MainWindow& m_window;
    QString m_custom;    // the separator x the user typed
    QString m_fileName;  // what the save dialog returned
    QString m_dialogTitle;
    QStringList m_dialogFilters;
    export_layout::Layout m_layout = export_layout::Layout::Unknown;
    std::unique_ptr<QSaveFile> m_file;
    QByteArray m_pending;   // lines not yet handed to the file
    QString m_writeError;   // the system's reason for the first failed write
    bool m_failed = false;  // a reported failure: the save did not happen, so no "Done."

    int m_count = 0;  // rows, read when a walk starts
    int m_i = 0;      // 0-based position of the walk
    bool m_walking = false;
    QByteArray m_line;  // the line of a one-line layout, as it goes into the file
};
