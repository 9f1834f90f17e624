#include "app/main_window.h"

#include "app/form1_description.h"
#include "geometry/wrapping.h"
#include "platform/program_name.h"
#include "region/load_errors.h"
#include "region/region_loader.h"
#include "render/draw_map.h"

#include <algorithm>
#include <array>
#include <iostream>

TForm1* Form1 = nullptr;
std::int32_t OffsetX = 0;
std::int32_t OffsetY = 0;

namespace {

// The one table that LoadRegions writes into; everything else reads it
// through Regions.
TRegionTable LoadedRegions;

// The message box names no file; a user who started the program from a
// terminal learns there which one to mend.
void WriteLoadDiagnostic(const ELoadError& error)
{
    std::cerr << RunningProgram().DiagnosticPrefix() << ": " << error.FileName() << ": " << error.what() << ".\n";
}

} // namespace

const TRegionTable& Regions = LoadedRegions;

void ReleaseRegions()
{
    LoadedRegions = {};
}

TForm1::TForm1()
{
    THandlerTable handlers;
    handlers.Notify["FormCreate"] = [this] { FormCreate(); };
    handlers.Notify["Button1Click"] = [this] { Button1Click(); };
    handlers.KeyPress["FormKeyPress"] = [this](char& key) { FormKeyPress(key); };
    Button1 = LoadFormDescription(*this, Form1Description(), handlers).at("Button1");
}

void TForm1::FormCreate()
{
    Form1->SetWindowState(wsMaximized);
    try {
        LoadRegions(LoadedRegions);
    } catch (const ELoadError& error) {
        WriteLoadDiagnostic(error);
        throw;
    }
}

void TForm1::Button1Click()
{
    OffsetX = InitialOffset;
    OffsetY = InitialOffset;
    Form1->Button1->SetVisible(false);
    DrawMap(Form1->Canvas(), Regions, OffsetX, OffsetY);
}

void TForm1::FormKeyPress(char& key)
{
    struct TPanningKey {
        char Key;
        std::int32_t* Offset;
        std::int32_t Step;
    };
    // A larger offset moves the map left or up.
    const std::array<TPanningKey, 4> panningKeys{{
        {'a', &OffsetX, PanStep},
        {'d', &OffsetX, -PanStep},
        {'w', &OffsetY, PanStep},
        {'s', &OffsetY, -PanStep},
    }};
    const auto pan =
        std::find_if(panningKeys.begin(), panningKeys.end(), [&](const TPanningKey& p) { return p.Key == key; });
    if (pan == panningKeys.end()) return;
    Form1->Repaint();
    *pan->Offset = WrappingAdd(*pan->Offset, pan->Step);
    DrawMap(Form1->Canvas(), Regions, OffsetX, OffsetY);
}
