// Reads what a screen reader is given of a window's client area through
// MSAA, from a process of its own as a reader does, and prints it in UTF-8,
// a line a fact:
//     name NAME | description TEXT | role NUMBER | focus CHILD | children COUNT
//     child ID NAME                  (for each child, from 1)
// It ends with 2 where no window has that title, 3 where the window gives
// no object.
//     msaa_reader TITLE
#include "tests/support/msaa_child.h"
#include "win32/win32_api.h"

#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

void Print(const char* what, const std::wstring& text)
{
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), length, nullptr, nullptr);
    std::printf("%s %s\n", what, utf8.c_str());
}

std::wstring Text(HRESULT (STDMETHODCALLTYPE IAccessible::*read)(VARIANT, BSTR*), IAccessible& object, long child)
{
    BSTR text = nullptr;
    if ((object.*read)(MsaaChild(child), &text) != S_OK || text == nullptr) return L"(none)";
    std::wstring copy(text, SysStringLen(text));
    SysFreeString(text);
    return copy;
}

void PrintObject(IAccessible& object)
{
    Print("name", Text(&IAccessible::get_accName, object, CHILDID_SELF));
    Print("description", Text(&IAccessible::get_accDescription, object, CHILDID_SELF));
    VARIANT role;
    VariantInit(&role);
    if (object.get_accRole(MsaaChild(CHILDID_SELF), &role) == S_OK && role.vt == VT_I4)
        std::printf("role %ld\n", role.lVal);
    VARIANT focus;
    VariantInit(&focus);
    if (object.get_accFocus(&focus) == S_OK && focus.vt == VT_I4)
        std::printf("focus %ld\n", focus.lVal);
    else
        std::printf("focus none\n");
    long count = 0;
    if (object.get_accChildCount(&count) != S_OK) count = -1;
    std::printf("children %ld\n", count);
    for (long id = 1; id <= count; ++id)
        Print(("child " + std::to_string(id)).c_str(), Text(&IAccessible::get_accName, object, id));
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) return 1;
    const HWND window = FindWindowW(nullptr, argv[1]);
    if (window == nullptr) return 2;
    CoInitialize(nullptr);
    IAccessible* object = nullptr;
    const HRESULT found = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                     reinterpret_cast<void**>(&object));
    if (FAILED(found) || object == nullptr) {
        std::printf("no object: %08lx\n", static_cast<unsigned long>(found));
        return 3;
    }
    PrintObject(*object);
    object->Release();
    CoUninitialize();
    return 0;
}
