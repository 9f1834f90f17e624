#include "main_window.h"

#include "draw_map.h"
#include "form1_description.h"
#include "load_errors.h"
#include "region_loader.h"
#include "wrapping.h"

#include <QCoreApplication>
#include <iostream>

TForm1* Form1 = nullptr;
TRegionTable Regions;
std::int32_t OffsetX = 0;
std::int32_t OffsetY = 0;

namespace {

// The message box names no file; a user who started the program from a
// terminal learns there which one to mend.
void WriteLoadDiagnostic(const ELoadError& error)
{
    std::cerr << QCoreApplication::applicationName().toStdString() << ": " << error.FileName() << ": " << error.what()
              << ".\n";
}

} // namespace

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
        LoadRegions(Regions);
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
    std::int32_t* offset = nullptr;
    std::int32_t step = 0;
    switch (key) {
    case 'a': offset = &OffsetX, step = PanStep; break;
    case 'd': offset = &OffsetX, step = -PanStep; break;
    case 'w': offset = &OffsetY, step = PanStep; break;
    case 's': offset = &OffsetY, step = -PanStep; break;
    default: return;
    }
    Form1->Repaint();
    *offset = WrappingAdd(*offset, step);
    DrawMap(Form1->Canvas(), Regions, OffsetX, OffsetY);
}
