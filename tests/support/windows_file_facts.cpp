// Reads what Windows shows of a program file or a window, for the package
// tests that run under Wine:
//   windows_file_facts version FILE   the version strings, one NAME=VALUE a line
//   windows_file_facts icons FILE     the first icon group: WIDTH COLOURS a line
//   windows_file_facts manifest FILE  the manifest resource
//   windows_file_facts texts TITLE    the texts of the window whose title starts
//                                     with TITLE and of its controls, one a line
// Text is written as UTF-8.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

void PrintLine(std::wstring_view text)
{
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
    std::printf("%s\n", utf8.c_str());
}

int PrintVersion(const wchar_t* file)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
    std::vector<char> block(size);
    if (size == 0 || !GetFileVersionInfoW(file, 0, size, block.data())) return 1;
    // The strings are kept under the file's first language and code page.
    struct TTranslation {
        WORD language, codePage;
    };
    void* translations = nullptr;
    UINT translationsSize = 0;
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &translations, &translationsSize) ||
        translationsSize < sizeof(TTranslation))
        return 1;
    const auto* first = static_cast<const TTranslation*>(translations);
    wchar_t table[32];
    swprintf(table, 32, L"\\StringFileInfo\\%04x%04x\\", first->language, first->codePage);
    for (const wchar_t* name : {L"ProductName", L"ProductVersion", L"FileVersion", L"FileDescription",
                                L"LegalCopyright", L"OriginalFilename", L"CompanyName"}) {
        void* value = nullptr;
        UINT length = 0;
        const std::wstring path = std::wstring(table) + name;
        if (VerQueryValueW(block.data(), path.c_str(), &value, &length) && length > 0)
            PrintLine(std::wstring(name) + L"=" + static_cast<const wchar_t*>(value));
    }
    void* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueW(block.data(), L"\\", &fixed, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
        const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
        std::printf("FixedFileVersion=%u.%u.%u.%u\n", unsigned{HIWORD(info->dwFileVersionMS)},
                    unsigned{LOWORD(info->dwFileVersionMS)}, unsigned{HIWORD(info->dwFileVersionLS)},
                    unsigned{LOWORD(info->dwFileVersionLS)});
    }
    return 0;
}

BOOL CALLBACK TakeFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found)
{
    *reinterpret_cast<LPWSTR*>(found) = IS_INTRESOURCE(name) ? name : _wcsdup(name);
    return FALSE;
}

#pragma pack(push, 2)
struct TGroupIconEntry {
    BYTE width, height, colourCount, reserved;
    WORD planes, bitCount;
    DWORD bytesInRes;
    WORD id;
};
#pragma pack(pop)

int PrintIcons(const wchar_t* file)
{
    const HMODULE module = LoadLibraryExW(file, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) return 1;
    LPWSTR name = nullptr;
    EnumResourceNamesW(module, RT_GROUP_ICON, TakeFirstName, reinterpret_cast<LONG_PTR>(&name));
    const HRSRC resource = name == nullptr ? nullptr : FindResourceW(module, name, RT_GROUP_ICON);
    if (resource == nullptr) return 1;
    const auto* group = static_cast<const WORD*>(LockResource(LoadResource(module, resource)));
    const auto* entries = reinterpret_cast<const TGroupIconEntry*>(group + 3);
    for (WORD i = 0; i < group[2]; ++i)
        std::printf("%d %d\n", entries[i].width == 0 ? 256 : entries[i].width, entries[i].colourCount);
    return 0;
}

int PrintManifest(const wchar_t* file)
{
    const HMODULE module = LoadLibraryExW(file, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    const HRSRC resource = module == nullptr ? nullptr : FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST);
    if (resource == nullptr) return 1;
    const auto* text = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    std::fwrite(text, 1, SizeofResource(module, resource), stdout);
    return 0;
}

std::wstring WindowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Asked by message, since a rich edit control of another process keeps its
// text where GetWindowText does not look.
std::wstring ControlText(HWND control)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                             2000, &copied))
        return {};
    text.resize(copied);
    return text;
}

BOOL CALLBACK PrintControlText(HWND control, LPARAM)
{
    PrintLine(ControlText(control));
    return TRUE;
}

struct TWindowSearch {
    std::wstring_view titleStart;
    HWND found;
};

BOOL CALLBACK FindByTitleStart(HWND window, LPARAM search)
{
    auto* wanted = reinterpret_cast<TWindowSearch*>(search);
    if (!WindowText(window).starts_with(wanted->titleStart)) return TRUE;
    wanted->found = window;
    return FALSE;
}

// The first window whose title starts with TITLE_START: NSIS ends its
// caption with a space.
int PrintTexts(const wchar_t* titleStart)
{
    TWindowSearch search{titleStart, nullptr};
    EnumWindows(FindByTitleStart, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) return 1;
    PrintLine(WindowText(search.found));
    EnumChildWindows(search.found, PrintControlText, 0);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) return 2;
    const std::wstring_view what = argv[1];
    if (what == L"version") return PrintVersion(argv[2]);
    if (what == L"icons") return PrintIcons(argv[2]);
    if (what == L"manifest") return PrintManifest(argv[2]);
    if (what == L"texts") return PrintTexts(argv[2]);
    return 2;
}
