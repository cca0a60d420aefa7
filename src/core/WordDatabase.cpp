#include "core/WordDatabase.h"

#include "core/FileSystem.h"
#include "core/InfoTable.h"
#include "core/PhoneCode.h"
#include "core/Topics.h"
#include "core/Unicode.h"
#include "core/WordInfo.h"
#include "core/WordsFailure.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <unordered_map>

namespace words {

namespace {

// Characters, not bytes: "café" has length 4.
void lengthInCharacters(sqlite3_context* context, int, sqlite3_value** arguments) {
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const int bytes = sqlite3_value_bytes(arguments[0]);
    sqlite3_result_int64(context, static_cast<sqlite3_int64>(unicode::characters(
                                      std::string_view(text, static_cast<std::size_t>(bytes)))));
}

// The words of a result reach the reader through an aggregate over the query, so SQLite walks
// every row inside one step of its virtual machine: a step per row costs about as much again as
// reading the row.
constexpr const char* kEachWord = "tambrel_each_word";

struct RowReader {
    WordDatabase::RowCallback row;
    void* context;
    std::exception_ptr failure;
};

void handOverWord(sqlite3_context* context, int, sqlite3_value** arguments) {
    auto* reader = static_cast<RowReader*>(sqlite3_user_data(context));
    if (reader->failure) return;
    try {
        reader->row(reader->context, arguments);
    } catch (...) {
        // Nothing may unwind through SQLite's own frames; the failure is rethrown once it returns.
        reader->failure = std::current_exception();
        sqlite3_result_error(context, "interrupted", -1);
    }
}

std::string_view textOf(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value)))
                : std::string_view();
}

void noResult(sqlite3_context* context) {
    sqlite3_result_null(context);
}

// The aggregate exists while its reader does.
class EachWordFunction {
public:
    EachWordFunction(sqlite3* db, RowReader& reader) : m_db(db) {
        sqlite3_create_function(db, kEachWord, -1, SQLITE_UTF8, &reader, nullptr, handOverWord,
                                noResult);
    }
    ~EachWordFunction() {
        sqlite3_create_function(m_db, kEachWord, -1, SQLITE_UTF8, nullptr, nullptr, nullptr,
                                nullptr);
    }
    EachWordFunction(const EachWordFunction&) = delete;
    EachWordFunction& operator=(const EachWordFunction&) = delete;

private:
    sqlite3* m_db;
};

// The statement's own text, without the blanks and semicolon that may close it. It is wrapped
// on lines of its own, so a comment at its end cannot swallow the closing parenthesis.
std::string statementText(sqlite3_stmt* statement) {
    std::string text(sqlite3_sql(statement));
    while (!text.empty() && std::strchr(" \t\r\n;", text.back())) text.pop_back();
    return text;
}

std::string quotedName(const char* name) {
    std::string quoted = "\"";
    for (const char* c = name; *c; ++c) {
        if (*c == '"') quoted += '"';
        quoted += *c;
    }
    return quoted + '"';
}

// The length text is typed by the user and lands in the query as it stands, so the query is
// allowed to read tables `words` and `word_spellings` (the words of a spelling) and call len(),
// and nothing else. Table `word_info` is read only
// by this program's own statements, while `readsInfo` (the user data) is set.
int authorize(void* readsInfo, int action, const char* first, const char* second, const char*,
              const char*) {
    switch (action) {
        case SQLITE_SELECT:
            return SQLITE_OK;
        case SQLITE_READ:
            return first && (sqlite3_stricmp(first, "words") == 0 ||
                             sqlite3_stricmp(first, "word_spellings") == 0 ||
                             (*static_cast<bool*>(readsInfo) &&
                              (sqlite3_stricmp(first, "word_info") == 0 ||
                               sqlite3_stricmp(first, "word_sound") == 0)))
                       ? SQLITE_OK
                       : SQLITE_DENY;
        case SQLITE_FUNCTION:
            return second && (sqlite3_stricmp(second, "len") == 0 ||
                              sqlite3_stricmp(second, kEachWord) == 0)
                       ? SQLITE_OK
                       : SQLITE_DENY;
        default:
            return SQLITE_DENY;
    }
}

// A query built from typed text must not be able to keep the window waiting for ever
// (a self-join of a large table, say); it is stopped after a generous amount of work.
constexpr int kProgressInterval = 1000;
constexpr int kMaxProgressCalls = 200000;  // about 200 million virtual machine steps

int stopRunaway(void* calls) {
    return ++*static_cast<int*>(calls) > kMaxProgressCalls ? 1 : 0;
}

std::string messageOf(sqlite3* db) {
    return sqlite3_errmsg(db);
}

bool onlyBlanksAfter(const char* tail) {
    for (; tail && *tail; ++tail) {
        if (!std::strchr(" \t\r\n", *tail)) return false;
    }
    return true;
}

// A letter by its Unicode category, in text that is valid UTF-8 throughout.
bool hasLetter(std::string_view utf8) {
    if (!unicode::isValidUtf8(utf8)) return false;
    for (std::size_t i = 0; i < utf8.size();)
        if (unicode::isLetter(unicode::next(utf8, i))) return true;
    return false;
}

}  // namespace

bool isWordText(std::string_view text) {
    const char* bytes = text.data();
    const std::size_t n = text.size();
    // Eight bytes at a time, the last eight (or four) overlapping the ones before: the whole
    // shipped list is plain ASCII, and a word is a few bytes.
    const auto load = [bytes](std::size_t at, std::size_t size) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, size);
        return word;
    };
    std::uint64_t high = 0;
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 <= n; i += 8) high |= load(i, 8);
        high |= load(n - 8, 8);
    } else if (n >= 4) {
        high = load(0, 4) | load(n - 4, 4);
    } else {
        for (std::size_t i = 0; i < n; ++i) high |= static_cast<unsigned char>(bytes[i]);
    }
    if (high & 0x8080808080808080u) return hasLetter(text);
    const auto letter = [](char c) { return static_cast<unsigned char>((c | 0x20) - 'a') < 26; };
    return std::any_of(text.begin(), text.end(), letter);
}

WordDatabase::~WordDatabase() {
    close();
}

std::string WordDatabase::queryAll(spelling::Spelling spelling) {
    return spelling::wordsOf(spelling);
}

std::string WordDatabase::queryOfLength(std::string_view lengthText, spelling::Spelling spelling) {
    return spelling::wordsOf(spelling) + " where len(word)=" + std::string(lengthText);
}

void WordDatabase::useFromOneThreadOnly() {
    sqlite3_config(SQLITE_CONFIG_SINGLETHREAD);
}

void WordDatabase::open(const std::string& path) {
    close();
    // Only an ordinary file will do: opening a pipe put in its place would wait for ever.
    if (!files::isRegularFile(path)) throw WordsFailure("Could not find file '" + path + "'.");
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db ? messageOf(db) : sqlite3_errstr(rc);
        // SQLite names neither the file nor the reason (a permission, say); the user needs both.
        message += " '" + path + "'";
        if (const int error = db ? sqlite3_system_errno(db) : 0)
            message += std::string(": ") + std::strerror(error);
        sqlite3_close(db);
        throw WordsFailure(message);
    }
    // A file that is no word database (not a database at all, an empty one, one without the
    // table or its column) cannot be opened as one: it is refused here, not by the first query.
    // Preparing a statement reads the file's schema and writes nothing.
    sqlite3_stmt* probe = nullptr;
    if (sqlite3_prepare_v2(db, "select word from words", -1, &probe, nullptr) != SQLITE_OK) {
        const std::string message = messageOf(db);
        sqlite3_close(db);
        throw WordsFailure(message);
    }
    sqlite3_finalize(probe);
    sqlite3_create_function(db, "len", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            lengthInCharacters, nullptr, nullptr);
    sqlite3_set_authorizer(db, authorize, &m_readsInfo);
    m_db = db;
}

void WordDatabase::forEachRow(std::string_view sql,
                              const std::function<void(std::string_view)>& row) {
    if (!m_db) throw WordsFailure("Operation is not allowed when the object is closed.");
    const std::string text(sql);
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(m_db, text.c_str(), static_cast<int>(text.size()), &statement, &tail) !=
        SQLITE_OK) {
        throw WordsFailure(messageOf(m_db));
    }
    if (!statement || !onlyBlanksAfter(tail)) {
        sqlite3_finalize(statement);
        throw WordsFailure("Characters found after end of SQL statement.");
    }
    int wordColumn = -1;
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        if (sqlite3_stricmp(sqlite3_column_name(statement, c), "word") == 0) wordColumn = c;
    }
    if (wordColumn < 0) {
        sqlite3_finalize(statement);
        throw WordsFailure(
            "Item cannot be found in the collection corresponding to the requested name or "
            "ordinal.");
    }
    const std::string each = std::string("select ") + kEachWord + '(' +
                             quotedName(sqlite3_column_name(statement, wordColumn)) + ") from (\n" +
                             statementText(statement) + "\n)";
    sqlite3_finalize(statement);
    walk(
        each,
        [&row](sqlite3_value** values) {
            // A row without a word has nothing to list: it is left out, so the row count and the
            // draws cover words only. (SQLite gives no text for a NULL, and an empty text for an
            // empty word.)
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
            if (text)
                row(std::string_view(text,
                                     static_cast<std::size_t>(sqlite3_value_bytes(values[0]))));
        },
        false);
}

bool WordDatabase::canRead(const char* sql) const {
    if (!m_db) return false;
    sqlite3_stmt* probe = nullptr;
    m_readsInfo = true;
    const bool readable = sqlite3_prepare_v2(m_db, sql, -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    m_readsInfo = false;
    return readable;
}

bool WordDatabase::hasWordInfo() const {
    return canRead("select word, level, pos, definitions from word_info");
}

bool WordDatabase::hasWordSounds() const {
    return canRead("select word, source, pronunciations, topics from word_sound");
}

bool WordDatabase::hasSpellings() const {
    return canRead("select word, spellings, american from word_spellings");
}

void WordDatabase::forEachWord(bool withInfo, bool definitions, int levelCeiling,
                               const std::function<void(const WordRow&)>& row, bool withSounds,
                               const std::string& statement) {
    // Words the table holds in another form than the list's (a wrong type, a blob) know nothing.
    std::unordered_map<std::string, std::pair<std::string, std::uint64_t>> sounds;
    if (withSounds) {
        walk(
            std::string("select ") + kEachWord + "(word, pronunciations, topics) from word_sound",
            [&sounds](sqlite3_value** values) {
                if (sqlite3_value_type(values[0]) != SQLITE_TEXT) return;
                const bool text = sqlite3_value_type(values[1]) == SQLITE_TEXT;
                const sqlite3_int64 topics = sqlite3_value_type(values[2]) == SQLITE_INTEGER
                                                 ? sqlite3_value_int64(values[2])
                                                 : 0;
                sounds.try_emplace(std::string(textOf(values[0])),
                                   text ? sound::unpackPhones(textOf(values[1])) : std::string(),
                                   static_cast<std::uint64_t>(topics) &
                                       ((std::uint64_t{1} << topics::kTopicCount) - 1));
            },
            true);
    }
    InfoTable info;
    if (withInfo) {
        // Rows left out here cost SQLite far less than handing them over.
        const std::string read =
            std::string("select ") + kEachWord + "(word, level, pos" +
            (definitions ? ", definitions" : "") + ") from word_info" +
            (levelCeiling > 0 ? " where level <= " + std::to_string(levelCeiling) : "");
        walk(
            read,
            [&info, definitions](sqlite3_value** values) {
                // Only a listed word, already checked, ever looks its entry up.
                if (sqlite3_value_type(values[0]) != SQLITE_TEXT) return;
                const std::string_view word = textOf(values[0]);
                const sqlite3_int64 level = sqlite3_value_int64(values[1]);
                const bool known = sqlite3_value_type(values[1]) == SQLITE_INTEGER &&
                                   level >= info::kLowestLevel && level <= info::kHighestLevel;
                const auto text = [](sqlite3_value* value) {
                    return sqlite3_value_type(value) == SQLITE_TEXT ? textOf(value)
                                                                    : std::string_view();
                };
                info.add(word, known ? static_cast<int>(level) : 0, text(values[2]),
                         definitions ? text(values[3]) : std::string_view());
            },
            true);
        info.sort();
    }
    // The statement the window runs for the whole list (or the spelling's), wrapped as every
    // query is: the rows come in its order.
    const std::string each =
        std::string("select ") + kEachWord + "(\"word\") from (\n" + statement + "\n)";
    walk(
        each,
        [&row, &info, withInfo, &sounds](sqlite3_value** values) {
            if (sqlite3_value_type(values[0]) != SQLITE_TEXT) return;
            WordRow r;
            r.word = textOf(values[0]);
            if (r.word.empty() || !isWordText(r.word)) return;
            if (withInfo) info.fill(r);
            if (!sounds.empty())
                if (const auto found = sounds.find(std::string(r.word)); found != sounds.end()) {
                    r.pronunciations = found->second.first;
                    r.topics = found->second.second;
                }
            row(r);
        },
        false);
}

void WordDatabase::walkRows(const std::string& each, RowCallback row, void* context,
                            bool readsInfo) {
    RowReader reader{row, context, nullptr};
    const EachWordFunction function(m_db, reader);
    sqlite3_stmt* statement = nullptr;
    // The information table is out of reach of typed text; only this program's own statement
    // reads it.
    m_readsInfo = readsInfo;
    if (sqlite3_prepare_v2(m_db, each.c_str(), static_cast<int>(each.size()), &statement,
                           nullptr) != SQLITE_OK) {
        m_readsInfo = false;
        throw WordsFailure(messageOf(m_db));
    }
    int progressCalls = 0;
    sqlite3_progress_handler(m_db, kProgressInterval, stopRunaway, &progressCalls);
    const int rc = sqlite3_step(statement);
    sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
    const std::string failure = rc == SQLITE_ROW ? std::string() : messageOf(m_db);
    sqlite3_finalize(statement);
    m_readsInfo = false;
    if (reader.failure) std::rethrow_exception(reader.failure);
    if (!failure.empty()) throw WordsFailure(failure);
}

void WordDatabase::close() {
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

}  // namespace words
