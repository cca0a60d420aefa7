#pragma once

// Late-bound automation on Windows: objects reached through IDispatch by member name, as any
// automation client reaches them. Every failure throws StepFailure with the automation server's
// own description when it gave one.
#include <QString>

#include <oaidl.h>

#include <initializer_list>
#include <utility>

namespace automation {

// One argument of a call, owned: cleared when it goes.
class Argument {
public:
    static Argument text(const QString& text);
    static Argument int16(short value);
    static Argument int32(int value);
    static Argument boolean(bool value);
    // An empty array of values, for a call that takes a list of options.
    static Argument noValues();
    Argument(Argument&& other) noexcept;
    Argument(const Argument&) = delete;
    Argument& operator=(const Argument&) = delete;
    ~Argument();
    const VARIANT& value() const { return m_value; }

private:
    Argument();
    VARIANT m_value;
};

// A late-bound automation object, released when it goes.
class Dispatch {
public:
    Dispatch() = default;
    explicit Dispatch(IDispatch* object) : m_object(object) {}
    Dispatch(Dispatch&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    Dispatch& operator=(Dispatch&& other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    ~Dispatch();
    explicit operator bool() const { return m_object != nullptr; }

    // A new object of the server registered under `name`; an empty object when no server is
    // registered under it.
    static Dispatch create(const wchar_t* name);

    // The object a property hands back.
    Dispatch get(const wchar_t* member, std::initializer_list<Argument> arguments = {}) const;
    // The object a method hands back.
    Dispatch call(const wchar_t* member, std::initializer_list<Argument> arguments = {}) const;
    // A method whose result, if any, is of no use.
    void run(const wchar_t* member, std::initializer_list<Argument> arguments = {}) const;
    // member := value; no member name assigns to the object itself (its default property).
    void put(const wchar_t* member, const Argument& value) const;

private:
    IDispatch* m_object = nullptr;
};

// COM on this thread while it lives; the window's thread may have it already, which this
// balances without undoing.
class ComScope {
public:
    ComScope();
    ~ComScope();
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    long m_status;
};

}  // namespace automation
