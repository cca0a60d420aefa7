/*
 * Wraps COM automation through IDispatch. Argument owns one VARIANT, Dispatch owns one interface
 * reference, and ComScope pairs CoInitializeEx with CoUninitialize. Each get, call, run and put
 * looks up the member's DISPID by name and then invokes it, and a failing HRESULT becomes a
 * StepFailure carrying the server's description or the system's message. get and call wrap the
 * resulting object in a new Dispatch, while run and put discard the result.
 */
#include "results/DispatchWindows.h"

#include "generation/StepFailure.h"

#include <objbase.h>
#include <oleauto.h>
#include <windows.h>

#include <iterator>
#include <vector>

namespace automation {

namespace {

// What went wrong, in the automation server's words when it gave any, else the system's.
QString reasonOf(HRESULT status, const EXCEPINFO* exception = nullptr) {
    // The server's own description wins whenever it is non-empty.
    if (exception && exception->bstrDescription && SysStringLen(exception->bstrDescription) > 0)
        return QString::fromWCharArray(exception->bstrDescription,
                                       int(SysStringLen(exception->bstrDescription)));
    wchar_t* text = nullptr;
    // The system allocates the message buffer; it is released with LocalFree after being copied.
    FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, DWORD(status), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString reason = text ? QString::fromWCharArray(text).trimmed() : QString();
    LocalFree(text);
    // Without a system message, the status is shown as eight hex digits; a status of 0x1234 reads
    // Automation error 0x00001234.
    if (reason.isEmpty())
        reason = QStringLiteral("Automation error 0x%1.").arg(ulong(status), 8, 16, QChar(u'0'));
    return reason;
}

const QString kNotRunning = QStringLiteral("The spreadsheet application is not running.");

DISPID idOf(IDispatch* object, const wchar_t* member) {
    if (!object) throw StepFailure(kNotRunning);
    DISPID id = DISPID_UNKNOWN;
    auto* name = const_cast<LPOLESTR>(member);
    // Looks up exactly one name in the user's locale, giving one DISPID.
    const HRESULT status = object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(status)) throw StepFailure(reasonOf(status));
    return id;
}

// The arguments go last to first, as IDispatch takes them; an assigned value goes first and is
// named as the property's new value.
VARIANT invoke(IDispatch* object, DISPID id, WORD kind, std::initializer_list<Argument> arguments,
               const Argument* assigned = nullptr) {
    if (!object) throw StepFailure(kNotRunning);
    std::vector<VARIANT> values;
    // For arguments (a, b) with an assigned value v, the array becomes [v, b, a].
    if (assigned) values.push_back(assigned->value());
    for (auto it = std::rbegin(arguments); it != std::rend(arguments); ++it)
        values.push_back(it->value());
    // A property put must name its single value DISPID_PROPERTYPUT, or the server does not accept
    // it as the new value.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{values.data(), assigned ? &named : nullptr, UINT(values.size()),
                          assigned ? 1u : 0u};
    VARIANT result;
    // Initialised so that callers can VariantClear the result even when the call leaves it
    // untouched.
    VariantInit(&result);
    EXCEPINFO exception{};
    const HRESULT status = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters,
                                          &result, &exception, nullptr);
    // Some servers fill in the exception only on request, so this must run before the description
    // is read.
    if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
    const QString reason = FAILED(status) ? reasonOf(status, &exception) : QString();
    // The exception strings are freed after the reason has been copied into a QString.
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    if (FAILED(status)) throw StepFailure(reason);
    return result;
}

// The result is taken by value and cleared here. QueryInterface adds its own reference, so
// clearing drops only the one the result held.
Dispatch objectOf(VARIANT result) {
    IDispatch* object = nullptr;
    if (result.vt == VT_DISPATCH && result.pdispVal)
        result.pdispVal->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&object));
    VariantClear(&result);
    if (!object) throw StepFailure(QStringLiteral("The spreadsheet application gave no object."));
    return Dispatch(object);
}

}  // namespace

Argument::Argument() {
    VariantInit(&m_value);
}

// The source is re-initialised so that its destructor clears nothing this object now owns.
Argument::Argument(Argument&& other) noexcept : m_value(other.m_value) {
    VariantInit(&other.m_value);
}

Argument::~Argument() {
    // Frees whatever the variant owns, such as a BSTR or a safe array.
    VariantClear(&m_value);
}

Argument Argument::text(const QString& text) {
    Argument a;
    a.m_value.vt = VT_BSTR;
    // The explicit length copies every UTF-16 unit of the text.
    a.m_value.bstrVal =
        SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()), UINT(text.size()));
    return a;
}

Argument Argument::int16(short value) {
    Argument a;
    a.m_value.vt = VT_I2;
    a.m_value.iVal = value;
    return a;
}

Argument Argument::int32(int value) {
    Argument a;
    a.m_value.vt = VT_I4;
    a.m_value.lVal = value;
    return a;
}

Argument Argument::boolean(bool value) {
    Argument a;
    a.m_value.vt = VT_BOOL;
    a.m_value.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return a;
}

Argument Argument::noValues() {
    Argument a;
    a.m_value.vt = VT_ARRAY | VT_VARIANT;
    // An empty vector of VARIANTs, with lower bound 0 and no elements.
    a.m_value.parray = SafeArrayCreateVector(VT_VARIANT, 0, 0);
    return a;
}

Dispatch::~Dispatch() {
    if (m_object) m_object->Release();
}

Dispatch Dispatch::create(const wchar_t* name) {
    CLSID id;
    // An unknown ProgID or an unregistered class yields an empty Dispatch instead of a failure;
    // any other creation error throws.
    if (FAILED(CLSIDFromProgID(name, &id))) return {};
    IDispatch* object = nullptr;
    const HRESULT status = CoCreateInstance(id, nullptr, CLSCTX_LOCAL_SERVER | CLSCTX_INPROC_SERVER,
                                            IID_IDispatch, reinterpret_cast<void**>(&object));
    if (status == REGDB_E_CLASSNOTREG) return {};
    if (FAILED(status)) throw StepFailure(reasonOf(status));
    return Dispatch(object);
}

Dispatch Dispatch::get(const wchar_t* member, std::initializer_list<Argument> arguments) const {
    return objectOf(invoke(m_object, idOf(m_object, member), DISPATCH_PROPERTYGET, arguments));
}

Dispatch Dispatch::call(const wchar_t* member, std::initializer_list<Argument> arguments) const {
    return objectOf(invoke(m_object, idOf(m_object, member), DISPATCH_METHOD, arguments));
}

void Dispatch::run(const wchar_t* member, std::initializer_list<Argument> arguments) const {
    VARIANT result = invoke(m_object, idOf(m_object, member), DISPATCH_METHOD, arguments);
    VariantClear(&result);
}

void Dispatch::put(const wchar_t* member, const Argument& value) const {
    // A null member addresses the object's default value, DISPID_VALUE.
    const DISPID id = member ? idOf(m_object, member) : DISPID_VALUE;
    VARIANT result = invoke(m_object, id, DISPATCH_PROPERTYPUT, {}, &value);
    VariantClear(&result);
}

ComScope::ComScope() : m_status(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}

ComScope::~ComScope() {
    // Only a successful initialisation, S_FALSE included, is balanced with CoUninitialize.
    if (SUCCEEDED(m_status)) CoUninitialize();
}

}  // namespace automation
