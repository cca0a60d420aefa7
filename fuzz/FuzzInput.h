#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

// One fuzz input cut into fields at every byte 0xFF. That byte never occurs in UTF-8, so the
// texts the fields hold lose nothing by it, and seed files stay easy to write by hand:
// printf 'control\xfffirst text\xffsecond text'.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : m_fields(QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                           static_cast<qsizetype>(size))
                       .split('\xff')) {}

    qsizetype count() const { return m_fields.size(); }
    // Field i as raw bytes; empty past the last field.
    QByteArray bytes(qsizetype i) const { return i < m_fields.size() ? m_fields[i] : QByteArray(); }
    // Field i as UTF-8 text.
    QString text(qsizetype i) const { return QString::fromUtf8(bytes(i)); }
    // Byte b of field i, or 0 past its end.
    std::uint8_t byte(qsizetype i, qsizetype b) const {
        const QByteArray field = bytes(i);
        return b < field.size() ? static_cast<std::uint8_t>(field[b]) : 0;
    }
    // The first eight bytes of field i as a double, when it has that many.
    bool rawDouble(qsizetype i, double& value) const {
        const QByteArray field = bytes(i);
        if (field.size() < qsizetype(sizeof value)) return false;
        std::memcpy(&value, field.constData(), sizeof value);
        return true;
    }

private:
    QList<QByteArray> m_fields;
};
