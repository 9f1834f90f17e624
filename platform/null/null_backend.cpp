// The null window system's entry points (system.h): what every backend
// supplies beside its peers.
#include "backend/system.h"
#include "null/null_peers.h"
#include "platform/error_report.h"
#include "text/windows1251.h"

namespace {

// A system's connection and message loop. With no user there is nothing
// to wait for: the loop ends at once, as a closed window would end it.
class TNullApplication final : public TApplicationPeer {
public:
    int RunMessageLoop() override { return 0; }
};

std::unique_ptr<TApplicationPeer> MakeNullApplicationPeer(int /*argc*/, char** /*argv*/)
{
    return std::make_unique<TNullApplication>();
}

// The form's native window, on the one screen the system has.
std::unique_ptr<TFormPeer> MakeNullFormPeer(TForm& /*form*/)
{
    return std::make_unique<TNullFormPeer>(NullScreen());
}

// The system's modal stop box with one OK button; here no one can see it,
// and it is closed as soon as shown (the report also goes to standard
// error, error_report.cpp).
void ShowNullErrorBox(const TErrorReport& /*report*/) {}

// Lower case by the system's rules; this one knows Latin and Cyrillic.
std::u16string NullLowerCase(std::u16string_view text)
{
    std::u16string lower(text);
    for (char16_t& c : lower) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'А' && c <= u'Я'))
            c = static_cast<char16_t>(c + 0x20);
        else if (c >= u'Ѐ' && c <= u'Џ')
            c = static_cast<char16_t>(c + 0x50);
    }
    return lower;
}

} // namespace

const TBackend& ThisBackend()
{
    // The keyboard types in Windows-1251, the region files' code page.
    static constexpr TBackend backend{CommandLineProgramPath, MakeNullApplicationPeer, MakeNullFormPeer,
                                      ShowNullErrorBox,       NullLowerCase,           UnicodeToWindows1251};
    return backend;
}
