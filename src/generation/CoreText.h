#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringDecoder>

#include <string>
#include <string_view>

// Text crossing the core's edge, both ways: the one place where the window's words become Qt
// text, and the few places where Qt text goes back.

// A path as the word core takes it: the bytes of the file's name on POSIX; on Windows UTF-8,
// which the core widens to the system's UTF-16, in the system's own separators, as the core's
// messages show it.
inline std::string corePath(const QString& path) {
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(path).toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

// The core's UTF-8 as a QString, whole: QString::fromUtf8 drops a U+FEFF at the start, taking
// it for a byte-order mark, where a word (or the piece of one that proper case hands back) may
// begin with it. One decoder serves a whole list.
class FromCore {
public:
    QString operator()(std::string_view utf8) {
        return m_decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
    }

private:
    QStringDecoder m_decode{QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                        QStringConverter::Flag::ConvertInitialBom};
};

// Bytes that are no UTF-8 (a row of a file another tool wrote), as UTF-8 that reads as the
// window shows them: every broken sequence replaced the way Qt replaces it when it decodes.
inline std::string wellFormed(std::string_view bytes) {
    const QByteArray utf8 = FromCore()(bytes).toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// Qt text as the core takes it. A surrogate without its other half, which no word of a file
// holds, has no UTF-8 and is replaced.
inline std::string toCore(QStringView text) {
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}
