// A thin layer over SQLite: cached statements, bound values, UTF-8 conversion, and failures as ErrorInfo.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "platform/database/storage/Records.h"

struct sqlite3;
struct sqlite3_stmt;

namespace odb {

class Connection;

// A text in UTF-8, bound as it is.
struct Utf8 {
    std::string text;
};

// One run of a cached statement. Bound texts and bytes are not copied: they must outlive it.
class Statement {
public:
    template <class... Arguments>
    Statement(Connection& connection, const char* sql, const Arguments&... arguments) : Statement(sql, connection) {
        (Bind(arguments), ...);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // False after the last row.
    bool Step();

    bool IsNull(int column) const;
    std::int64_t Integer(int column) const;
    int Int(int column) const { return static_cast<int>(Integer(column)); }
    bool Flag(int column) const { return Integer(column) != 0; }
    std::string Text(int column) const;
    // The text as the file holds it.
    std::string StoredText(int column) const;
    Bytes Blob(int column) const;
    // Never a Reference.
    Scalar AnyValue(int column) const;

private:
    // Delegated to, so that the destructor runs when a Bind throws.
    Statement(const char* sql, Connection& connection);

    template <class T>
    requires std::integral<T> || std::is_enum_v<T>
    void Bind(T value) { BindInteger(static_cast<std::int64_t>(value)); }
    void Bind(double value);
    void Bind(const std::string& text);
    void Bind(const Utf8& text);
    void Bind(const Bytes& bytes);
    void Bind(const Reference& reference) { BindInteger(reference.id); }
    void Bind(const Scalar& value);
    void BindInteger(std::int64_t value);

    Connection& m_connection;
    sqlite3_stmt* m_statement;
    int m_bound = 0;
};

class Connection {
public:
    Connection(const std::string& path, bool create);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    // `sql` must be a literal: its address is the key of the statement cache.
    template <class... Arguments>
    void Run(const char* sql, const Arguments&... arguments) {
        Statement(*this, sql, arguments...).Step();
    }
    // The first column of the first row; 0 without one.
    template <class... Arguments>
    std::int64_t Integer(const char* sql, const Arguments&... arguments) {
        Statement statement(*this, sql, arguments...);
        return statement.Step() ? statement.Integer(0) : 0;
    }
    void RunScript(const char* sql);

    bool InTransaction() const;
    // Throws unless `result` is a success.
    void Check(int result);
    [[noreturn]] void Fail(const char* reason);
    const ErrorInfo& LastFailure() const { return m_lastFailure; }

    // A text that the code page cannot hold exactly is read in the form that is shown, with a question mark for each
    // letter that it lacks. Writing that form again stores the text that it was read from, so that what is read and
    // saved stays as it was stored, and a name never becomes the look-alike of another. A form read from several
    // texts stands for none of them: writing it throws.
    void RememberStored(const std::string& shown, const std::string& stored);
    // The text that reading UTF-8 gives, from this file or from elsewhere.
    std::string ReadForm(std::string utf8);
    // The UTF-8 that writing the text stores.
    std::string StoredForm(const std::string& text);
    // The same for a text written over the one in `column` of the row that `sql` selects: where that reads as `text`,
    // it stays, so that a place written back keeps what it held even where its shown form stands for other texts too.
    template <class... Arguments>
    Utf8 WrittenOver(const std::string& text, int column, const char* sql, const Arguments&... arguments) {
        if (const std::string* given = GivenUtf8Of(text)) return {*given};
        if (text.find('?') != std::string::npos) {
            Statement held(*this, sql, arguments...);
            if (held.Step()) {
                std::string before = held.StoredText(column);
                if (ReadForm(before) == text) return {std::move(before)};
            }
        }
        return {StoredForm(text)};
    }
    // The UTF-8 to store for a text that was read in a shown form; null for any other text.
    const std::string* StoredTextOf(const std::string& text);
    // Until EndStoringAs, writing the text that reading `utf8` gives stores `utf8`, before all else. Gives that text.
    const std::string& StoreAs(const std::string& utf8);
    void EndStoringAs() { m_storingAs.reset(); }

private:
    friend class Statement;
    sqlite3_stmt* Prepared(const char* sql);

    std::string m_path;
    ErrorInfo m_lastFailure{""};
    sqlite3* m_handle = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> m_statements;
    std::unordered_map<std::string, std::optional<std::string>> m_storedTexts;  // empty where ambiguous
    std::optional<std::pair<std::string, std::string>> m_storingAs;             // shown, stored

    const std::string* GivenUtf8Of(const std::string& text) const {
        return m_storingAs && m_storingAs->first == text ? &m_storingAs->second : nullptr;
    }
};

}  // namespace odb
