// A stand-in spreadsheet application for the Windows export's tests: an in-process automation
// server that registers itself (regsvr32) under the name "Excel.Application", or the name
// TAMBREL_AUTOMATION_NAME gives, and makes a line "create NAME" for each new application. Every
// object it hands out accepts any member; each call is appended to the file TAMBREL_AUTOMATION_LOG
// names, one line each, as
//   get|put|call MEMBER(ARG, ...) [= VALUE]
// with each argument as TYPE:VALUE (I2:1, I4:2, BOOL:true, BSTR:text), "[default]" for the
// default member. A get or a call hands back a new object. When TAMBREL_AUTOMATION_FAIL names a
// member, every call of it fails with the description "The stand-in refuses MEMBER."
#include <objbase.h>
#include <oleauto.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// {8A0F5C3E-2B7D-4E61-9C1A-5D3B7E2F9A41}
const CLSID kStandIn = {
    0x8a0f5c3e, 0x2b7d, 0x4e61, {0x9c, 0x1a, 0x5d, 0x3b, 0x7e, 0x2f, 0x9a, 0x41}};
// The class id as the braced text that registry keys use. DllRegisterServer stores it as the
// ProgID's CLSID value and builds the key path CLSID\<id> from it, and DllUnregisterServer deletes
// that same path.
const wchar_t kClsid[] = L"{8A0F5C3E-2B7D-4E61-9C1A-5D3B7E2F9A41}";

// DllMain sets this on process attach, so that DllRegisterServer asks for the path of this DLL
// rather than the path of the program that loaded it.
HMODULE module = nullptr;
// Live StandIn objects: each constructor raises it and each destructor lowers it. DllCanUnloadNow
// lets the DLL go only at zero.
std::atomic<long> objects{0};

// Every name that GetIDsOfNames has been asked for, shared by all objects so that one DISPID means
// the same member on any of them. As a function-local static, it is built on first use.
std::vector<std::wstring>& names() {
    static std::vector<std::wstring> all;
    return all;
}

// Read afresh at each call, so a test can change the log, name or failing member between calls. An
// unset variable, or a value of 1024 characters or more, comes back empty. GetEnvironmentVariableW
// returns 0 when the variable is unset, and the needed size (larger than the buffer) when the
// value does not fit.
std::wstring environment(const wchar_t* name) {
    wchar_t value[1024];
    const DWORD n = GetEnvironmentVariableW(name, value, DWORD(std::size(value)));
    return n > 0 && n < std::size(value) ? std::wstring(value, n) : std::wstring();
}

// Registration, unregistration, the create line and the error source all read the name here, so
// they agree only while the environment stays the same.
std::wstring progId() {
    const std::wstring name = environment(L"TAMBREL_AUTOMATION_NAME");
    return name.empty() ? L"Excel.Application" : name;
}

// Two passes: the call with no buffer returns the byte count needed, and the second call fills a
// string of exactly that size. Lengths are passed explicitly, so no terminating null is written,
// and empty text gives n = 0 and an empty string.
std::string utf8(const std::wstring& text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string out(std::size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

// For a SAFEARRAY of VARIANTs, only the first dimension's element count is shown: three cells log
// as ARRAY:3, and a null parray logs as ARRAY:0. Any other type logs its VARTYPE number, so a
// VT_R8 double logs as VT5.
std::wstring shown(const VARIANT& value) {
    switch (value.vt) {
        case VT_I2:
            return L"I2:" + std::to_wstring(value.iVal);
        case VT_I4:
            return L"I4:" + std::to_wstring(value.lVal);
        case VT_BOOL:
            // Any nonzero VARIANT_BOOL logs as true, so VARIANT_TRUE (-1) and 1 both give
            // BOOL:true.
            return value.boolVal ? L"BOOL:true" : L"BOOL:false";
        case VT_ARRAY | VT_VARIANT:
            return L"ARRAY:" +
                   std::to_wstring(value.parray ? value.parray->rgsabound[0].cElements : 0);
        case VT_BSTR:
            // SysStringLen reads the stored length, so embedded nulls stay in the logged text.
            return L"BSTR:" + std::wstring(value.bstrVal, SysStringLen(value.bstrVal));
        default:
            return L"VT" + std::to_wstring(value.vt);
    }
}

// The log is opened, appended to and closed for every line, so each line is on disk before the
// call returns and a test may read the file at any point. Binary mode keeps each newline a single
// \n. With no log variable, the line is dropped.
void record(const std::wstring& line) {
    const std::wstring path = environment(L"TAMBREL_AUTOMATION_LOG");
    if (path.empty()) return;
    if (FILE* file = _wfopen(path.c_str(), L"ab")) {
        const std::string bytes = utf8(line) + "\n";
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

// Has no type information and answers every member through IDispatch alone, so a chain such as
// a.b(1).c resolves to another object of this class at each step.
class StandIn : public IDispatch {
public:
    StandIn() { ++objects; }
    virtual ~StandIn() { --objects; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_IDispatch) {
            *out = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --m_references;
        if (left == 0) delete this;
        return left;
    }
    // Reports no type infos, and GetTypeInfo refuses, so members are known only through
    // GetIDsOfNames.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    // Every name is a member: its number is its place in the list of names seen.
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* requested, UINT count, LCID,
                                            DISPID* ids) override {
        // Ids start at 1, so none collides with DISPID_VALUE (0), which Invoke reads as the
        // default member. Names compare exactly, case included: asking for Open, then Close, then
        // Open again yields 1, 2, 1.
        for (UINT i = 0; i < count; ++i) {
            std::vector<std::wstring>& all = names();
            std::size_t at = 0;
            while (at < all.size() && all[at] != requested[i]) ++at;
            if (at == all.size()) all.emplace_back(requested[i]);
            ids[i] = DISPID(at + 1);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT*) override {
        // An id outside 1 to n, other than 0, is logged by its number, so -4 becomes ?-4.
        const std::wstring member = id == DISPID_VALUE ? L"[default]"
                                    : id >= 1 && std::size_t(id) <= names().size()
                                        ? names()[std::size_t(id - 1)]
                                        : L"?" + std::to_wstring(id);
        // A put or putref flag wins over a method flag. DISPATCH_METHOD | DISPATCH_PROPERTYGET
        // logs as call, and only a bare property get logs as get.
        const bool put = kind & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
        std::wstring line = put ? L"put " : kind & DISPATCH_METHOD ? L"call " : L"get ";
        line += member + L"(";
        // Arguments come last to first; a put's value is the named one, first.
        const UINT named = put ? parameters->cNamedArgs : 0;
        // Walking i down from cArgs prints the arguments in source order, and for a put the named
        // value at the front stops the walk. For example, put Cells(1, 2) = "x" arrives as cArgs
        // 3, cNamedArgs 1, rgvarg {BSTR x, I4 2, I4 1} and logs put Cells(I4:1, I4:2) = BSTR:x.
        for (UINT i = parameters->cArgs; i > named; --i) {
            line += shown(parameters->rgvarg[i - 1]);
            if (i - 1 > named) line += L", ";
        }
        line += L")";
        if (put && named > 0) line += L" = " + shown(parameters->rgvarg[0]);
        record(line);
        // The line is recorded before this check, so a refused member still shows in the log.
        // Without an EXCEPINFO, the caller gets the bare DISP_E_EXCEPTION.
        if (environment(L"TAMBREL_AUTOMATION_FAIL") == member) {
            if (exception) {
                *exception = EXCEPINFO{};
                exception->wCode = 1001;
                exception->bstrSource = SysAllocString(progId().c_str());
                exception->bstrDescription =
                    SysAllocString((L"The stand-in refuses " + member + L".").c_str());
            }
            return DISP_E_EXCEPTION;
        }
        // The new object's single reference passes to the caller through the VARIANT; a put leaves
        // result untouched.
        if (!put && result) {
            VariantInit(result);
            result->vt = VT_DISPATCH;
            result->pdispVal = new StandIn;
        }
        return S_OK;
    }

private:
    // Starts at one, so whoever calls new holds the first reference, and Release deletes the
    // object when the count reaches zero.
    std::atomic<ULONG> m_references{1};
};

// Lives as one global whose AddRef and Release return fixed counts and never delete it.
class Factory : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *out = static_cast<IClassFactory*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    // The new object starts with one reference. QueryInterface adds the caller's, and Release
    // drops the first, so on success the caller holds the only one, and for an unknown interface
    // the object is deleted at once.
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        record(L"create " + progId());
        StandIn* object = new StandIn;
        const HRESULT status = object->QueryInterface(iid, out);
        object->Release();
        return status;
    }
    // Keeps no lock count; DllCanUnloadNow looks only at live objects.
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

Factory factory;

// Creates the key, or opens it if it exists, and writes one REG_SZ value; a null name sets the
// key's default value. The byte count includes the terminating null, so a 4-character value takes
// (4 + 1) * 2 = 10 bytes.
bool setValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
    HKEY handle;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle,
                        nullptr) != ERROR_SUCCESS)
        return false;
    const LONG status =
        RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       DWORD((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
    return status == ERROR_SUCCESS;
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) module = instance;
    return TRUE;
}

HRESULT WINAPI DllGetClassObject(REFCLSID id, REFIID iid, void** out) {
    if (id != kStandIn) return CLASS_E_CLASSNOTAVAILABLE;
    // Only this class id is served, and the one global factory answers for IUnknown or
    // IClassFactory.
    return factory.QueryInterface(iid, out);
}

HRESULT WINAPI DllCanUnloadNow() {
    return objects == 0 ? S_OK : S_FALSE;
}

HRESULT WINAPI DllRegisterServer() {
    wchar_t path[MAX_PATH];
    if (!GetModuleFileNameW(module, path, MAX_PATH)) return E_FAIL;
    const std::wstring clsid = std::wstring(L"CLSID\\") + kClsid;
    // The && chain stops at the first failed write and returns E_FAIL; keys written before that
    // failure stay in place.
    const bool done = setValue(progId() + L"\\CLSID", nullptr, kClsid) &&
                      setValue(clsid, nullptr, L"Tambrel's stand-in spreadsheet") &&
                      setValue(clsid + L"\\ProgID", nullptr, progId()) &&
                      setValue(clsid + L"\\InprocServer32", nullptr, path) &&
                      setValue(clsid + L"\\InprocServer32", L"ThreadingModel", L"Apartment");
    return done ? S_OK : E_FAIL;
}

HRESULT WINAPI DllUnregisterServer() {
    // Both results are ignored and S_OK is returned either way, so unregistering when nothing is
    // registered still succeeds.
    RegDeleteTreeW(HKEY_CLASSES_ROOT, progId().c_str());
    RegDeleteTreeW(HKEY_CLASSES_ROOT, (std::wstring(L"CLSID\\") + kClsid).c_str());
    return S_OK;
}

}  // extern "C"
