/*
 * A table model whose rows index a shared UTF-8 word block, optionally an entry of extra cells for
 * lists with several columns, and a tick. Qt text is made from the UTF-8 only when data or cell
 * asks for it, through m_shown. Tooltips and accessible descriptions come from meaning, which
 * looks the word up in the word-information file; asToolTip turns that plain text into HTML with
 * bold leads and wrapped rest. Inserts and removals are announced with begin/end calls so attached
 * views stay in step, and setColumns and clear reset the model.
 */
#include "results/ResultsModel.h"

#include <algorithm>

namespace {

// A tooltip stays a few lines tall.
constexpr qsizetype kMostMeanings = 4;

// A tooltip line this many characters long at most, broken between words here rather than by
// the tip itself, which wraps short texts into a narrow column.
constexpr qsizetype kLineLength = 72;

// Packs words greedily: a row of 70 characters plus a 3-character word needs 70 + 1 + 3 = 74 > 72,
// so the word starts a new row. A word longer than 72 sits alone on its row, unbroken.
QString wrapped(const QString& line) {
    QStringList rows{QString()};
    // Runs of spaces collapse to one; an empty line gives one empty row and so returns "".
    for (const QString& word : line.split(u' ', Qt::SkipEmptyParts)) {
        if (!rows.last().isEmpty() && rows.last().size() + 1 + word.size() > kLineLength)
            rows.append(QString());
        rows.last() += (rows.last().isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // Escaping comes after the lengths are measured, so "&" counts as one character, not five.
    for (QString& row : rows) row = row.toHtmlEscaped();
    return rows.join(QStringLiteral("<br>"));
}

// Where a line's lead ends: at its first colon outside brackets, after "noun (plant)", so that
// a heading naming the American form, "colour (American: color)", stands out whole.
qsizetype leadEnd(const QString& line) {
    // Brackets nest by depth; only a colon at depth 0 counts. "noun (plant): a tree" gives 12,
    // while "colour (American: color)" has no such colon.
    int depth = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'(')
            ++depth;
        else if (line[i] == u')')
            --depth;
        else if (line[i] == u':' && depth == 0)
            return i;
    }
    // With no lead colon the caller bolds the whole line.
    return -1;
}

// The tooltip as rich text: the heading and the part of speech stand out.
QString asToolTip(const QString& meaning) {
    QStringList lines;
    for (const QString& line : meaning.split(u'\n')) {
        const qsizetype colon = leadEnd(line);
        // The rest keeps its colon: "noun (plant): a tree" becomes "<b>noun (plant)</b>: a tree".
        const QString part = colon < 0 ? line : line.left(colon);
        lines << QStringLiteral("<b>%1</b>").arg(part.toHtmlEscaped()) +
                     wrapped(line.mid(part.size()));
    }
    // nowrap stops the tip from wrapping lines itself, so breaks come only from the inserted
    // <br>s.
    return QStringLiteral("<p style=\"white-space:nowrap\">") + lines.join(QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

}  // namespace

ResultsModel::ResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

int ResultsModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : count();
}

int ResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QString ResultsModel::cell(int row, int column) const {
    // Column 0 is the word; a row without extra cells shows "" in every other column, and value
    // gives "" past the end of its list.
    if (column == 0) return text(row);
    const std::int32_t more = m_rows[static_cast<std::size_t>(row)].more;
    if (more < 0) return QString();
    return m_moreCells[static_cast<std::size_t>(more)].value(column - 1);
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
    // An index left over from before a removal or clear may point past the rows.
    if (!index.isValid() || index.row() >= count()) return {};
    if (role == Qt::DisplayRole) return cell(index.row(), index.column());
    // Only column 0 has a tick, a tooltip and a description.
    if (index.column() != 0) return {};
    if (role == Qt::CheckStateRole) return isChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
        const QString text = meaning(index.row());
        if (text.isEmpty()) return {};
        // Screen readers get the plain text; only the tooltip gets HTML.
        return role == Qt::ToolTipRole ? asToolTip(text) : text;
    }
    return {};
}

void ResultsModel::setWordInfoFile(const QString& path) {
    m_wordInfo.open(path);
}

QString ResultsModel::meaning(int row) const {
    // A word with no entry has neither tooltip nor description.
    const std::optional<WordInfo> info = m_wordInfo.find(text(row));
    if (!info) return {};
    QStringList lines;
    // What it is and how it sounds first: "colour (American: color)  /ˈkʌl.ɚ/ · 2 syllables".
    QString heading = text(row);
    if (!info->american.isEmpty()) heading += QStringLiteral(" (American: %1)").arg(info->american);
    if (!info->pronunciation.isEmpty())
        heading +=
            QStringLiteral("  %1 \u00b7 %2")
                .arg(info->pronunciation,
                     info->syllables == 1 ? QStringLiteral("1 syllable")
                                          : QStringLiteral("%1 syllables").arg(info->syllables));
    // The heading is left out when it would be the bare word alone.
    if (!info->american.isEmpty() || !info->pronunciation.isEmpty()) lines << heading;
    // At most four parts; value(i) gives "" when there are fewer definitions than parts.
    for (qsizetype i = 0; i < info->parts.size() && i < kMostMeanings; ++i) {
        const QString definition = info->definitions.value(i);
        // What it is about, and as a noun what kind of thing: "noun (animal; a kind of canine)".
        QString about = info->topicsOfPart(i).join(u", ");
        // kindOf only ever qualifies noun lines: "noun (animal; a kind of canine)".
        if (info->parts[i] == u"noun" && !info->kindOf.isEmpty())
            about += (about.isEmpty() ? QString() : QStringLiteral("; ")) +
                     QStringLiteral("a kind of ") + info->kindOf;
        const QString part =
            about.isEmpty() ? info->parts[i] : QStringLiteral("%1 (%2)").arg(info->parts[i], about);
        lines << (definition.isEmpty() ? part : part + QStringLiteral(": ") + definition);
    }
    return lines.join(u'\n');
}

bool ResultsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != 0) return false;
    // Anything but Qt::Checked, partial ticks included, unticks the row.
    setChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags ResultsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == 0) result |= Qt::ItemIsUserCheckable;
    return result;
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_columns.size()) {
        return m_columns[section];
    }
    return {};
}

void ResultsModel::setColumns(const QStringList& titles) {
    beginResetModel();
    m_columns = titles;
    endResetModel();
}

void ResultsModel::setChecked(int row, bool checked) {
    // An unchanged tick sends no change notice.
    if (row < 0 || row >= count() || isChecked(row) == checked) return;
    m_rows[static_cast<std::size_t>(row)].checked = checked;
    const QModelIndex changed = index(row, 0);
    Q_EMIT dataChanged(changed, changed, {Qt::CheckStateRole});
}

void ResultsModel::toggleChecked(const std::vector<int>& rows) {
    if (rows.empty()) return;
    for (int row : rows) {
        bool& checked = m_rows[static_cast<std::size_t>(row)].checked;
        checked = !checked;
    }
    // One notice from the first row to the last; since the list is ascending, this range covers
    // every flipped row.
    Q_EMIT dataChanged(index(rows.front(), 0), index(rows.back(), 0), {Qt::CheckStateRole});
}

void ResultsModel::appendWords(const words::WordBlock& words) {
    if (words.empty()) return;
    beginInsertRows({}, count(), count() + static_cast<int>(words.size()) - 1);
    // A run appends its rows in many small blocks: room for exactly one more block each time
    // would copy every row so far on every block.
    const std::size_t needed = m_rows.size() + words.size();
    // Doubling: at capacity 1000 with 1000 rows, a block of 10 reserves 2000, and the next 99 such
    // blocks copy nothing.
    if (needed > m_rows.capacity()) m_rows.reserve(std::max(needed, 2 * m_rows.capacity()));
    for (std::size_t i = 0; i < words.size(); ++i) {
        m_words.append(words[i]);
        // Each row refers to its word by index in m_words.
        m_rows.push_back(Row{lastWord()});
    }
    endInsertRows();
}

void ResultsModel::appendRow(const QStringList& cells) {
    beginInsertRows({}, count(), count());
    // An empty cell list still adds one row, with "" as its word.
    m_words.append(toCore(cells.value(0)));
    Row row{lastWord()};
    if (cells.size() > 1) {
        // The index the entry pushed below will have.
        row.more = static_cast<std::int32_t>(m_moreCells.size());
        m_moreCells.push_back(cells.mid(1));
    }
    m_rows.push_back(row);
    endInsertRows();
}

void ResultsModel::removeAt(int row) {
    if (row < 0 || row >= count()) return;
    beginRemoveRows({}, row, row);
    // The row's word and extra cells stay stored; the other rows keep their indexes into them,
    // since nothing there shifts.
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void ResultsModel::clear() {
    if (m_rows.empty()) return;
    beginResetModel();
    m_rows.clear();
    // Returns the memory that doubling growth had reserved.
    m_rows.shrink_to_fit();
    m_words.release();
    m_moreCells.clear();
    endResetModel();
}
