#include "web/web_application.h"

#include <emscripten/emscripten.h>

namespace {

// The browser runs the message loop: main returns to it, leaving the
// program's objects alive, and the page's events call in from then on.
class TWebApplication final : public TApplicationPeer {
public:
    int RunMessageLoop() override
    {
        emscripten_exit_with_live_runtime();
        return 0;
    }
};

} // namespace

std::unique_ptr<TApplicationPeer> MakeWebApplicationPeer(int /*argc*/, char** /*argv*/)
{
    return std::make_unique<TWebApplication>();
}
