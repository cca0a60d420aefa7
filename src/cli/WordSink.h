#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

#include <memory>

// Where the words go: standard output, or a file that is replaced only once everything has
// been written (an old file stays as it was when the run fails). Writes are handed straight to
// the system: the caller gathers large blocks.
class WordSink {
public:
    // An empty path is standard output. Throws CliFailure when the file cannot be opened.
    explicit WordSink(const QString& path);
    ~WordSink();

    // False once the reader has gone away (a closed pipe): the run then ends quietly.
    // Throws CliFailure for any other failed write.
    bool write(QByteArrayView bytes);
    // Makes the file take the place of the old one. Throws CliFailure when that fails.
    void finish();

private:
    [[noreturn]] void fail(const QString& reason) const;

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    bool m_readerGone = false;
};
